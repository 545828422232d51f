#include "users/Depart.h"

#include "core/Demarrage.h"
#include "core/Globales.h"
#include "core/MiseAJour.h"

#include <QCloseEvent>
#include <QIcon>

Depart::Depart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Depart"));
    resize(640, 480);
}

void Depart::Demarre(const QString& dossierProgramme) {
    ChargeParametresInstallation(dossierProgramme);
    CreeDossiersDeTravail();
    setWindowTitle(G().reglages.TitreApplication);
    setWindowIcon(QIcon(G().dossiers.Ressources + QStringLiteral("icone.ico")));
    G().ChaineEchange.clear();
    VerifieEmplacement();
    ChargeParametresPartages();
}

void Depart::closeEvent(QCloseEvent* evenement) {
    EtapesDeSortie();
    evenement->accept();
}
