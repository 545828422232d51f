#include "users/Lecons.h"

#include "core/CurseurOccupe.h"
#include "core/Demarrage.h"
#include "core/FenetreModale.h"
#include "core/RegistreEcrans.h"
#include "media/Cues.h"
#include "modules/C_EncapsulationZIP.h"
#include "modules/IndexationModule.h"
#include "modules/ReservationTampon.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"
#include "users/Bilans.h"
#include "users/Cours.h"

#include <QDir>

namespace {

// The text after the first "|"; the whole value when there is none.
QString ApresPremiereBarre(const QString& valeur) {
    return valeur.mid(valeur.indexOf(u'|') + 1);
}

} // namespace

QString ArchiveDeLecon(const QString& ligneLecon) {
    const QString nom = SuiteDeLigne(ligneLecon);
    if (!EstNomSimple(nom)) {
        return {};
    }
    return G().CoursCourant + QStringLiteral("mod") + QDir::separator() + nom;
}

QString CleEcran(int numero) {
    return u'[' + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')) + u']';
}

bool LanceLecon(const QString& archive, QWidget* parent) {
    // Held until the lesson's end: another instance saving or trying a module must not empty it.
    const ReservationTampon reservation(G().reglages.TitreApplication);
    if (!reservation.Obtenue()) {
        return false;
    }
    bool ouverte = false;
    {
        const CurseurOccupe occupe;
        ouverte = DecompresseModule(G().dossiers.Tampon, archive) &&
                  FichierExiste(G().dossiers.Tampon + kNomScript);
    }
    if (!ouverte) {
        // Nothing plays and no record is written: an empty record would count as a lesson done.
        LesMessages().Affiche(IconeMessage::Attention, G().reglages.TitreApplication,
                              QStringLiteral("Cette leçon ne peut pas être ouverte : son archive est "
                                             "absente, abîmée ou trop volumineuse.") +
                                  kFinLigne + QStringLiteral("Prévenez votre enseignant."));
        return false;
    }
    JoueLecon(parent);
    return true;
}

void JoueLecon(QWidget* parent) {
    auto& g = G();
    const bool avecBilan =
        EstActif(LitCleFichier(QStringLiteral("[AVEC_BILAN]"), FichierParametresPartages()));
    const QDateTime debut = LHorloge().Maintenant();
    // Without an unpacking folder there is no lesson (and the working folder is not one).
    const QString description =
        g.dossiers.Tampon.isEmpty() ? QString() : LitFichier(g.dossiers.Tampon + kNomScript);
    g.Bilan = BilanLecon{};
    g.LeconEnCours = true;
    CuesDuDossier cues(g.dossiers.Ressources);
    const auto choisitCue = [&cues](const QString& cue) { return cues.Choisit(cue); };

    for (int numero = 0;; ++numero) {
        const QString valeur = LitCle(CleEcran(numero), description);
        if (valeur.isEmpty()) {
            break;
        }
        const QString nom = ApresPremiereBarre(valeur);
        // A name from the lesson's own file may only name a file of DossierTampon; like a name
        // of no known kind, it opens nothing and the lesson goes on.
        const TypeEcran* type = EstNomSimple(nom) ? TypeDuFichier(nom) : nullptr;
        if (type != nullptr) {
            if (auto ecran =
                    CreeLecteur(*type, OuvertureEcran{g.dossiers.Tampon + nom, false, choisitCue}, parent)) {
                OuvreModal(*ecran);
            }
        }
        if (g.Bilan.Abandon != 0) {
            break;
        }
    }

    if (g.Bilan.Abandon == 0) {
        EnregistreBilan(debut, avecBilan, parent);
    }
    g.LeconEnCours = false;
}
