/*
 * Starts the pupil's program: a Qt application whose own dialogs speak French, one instance per
 * computer held through a lock file in the temporary folder, the sound module and the readers and
 * editors put in place, then the start window shown and the event loop run until it closes.
 */
#include "core/Demarrage.h"
#include "core/Info.h"
#include "core/ServicesQt.h"
#include "core/ToucheAlt.h"
#include "documents/EnregistrementDocuments.h"
#include "editors/EnregistrementEditeurs.h"
#include "media/ModuleMultimedia.h"
#include "modules/OuvreTitre.h"
#include "platform/Systeme.h"
#include "regles/Globales.h"
#include "regles/Messages.h"
#include "screens/EnregistrementEcrans.h"
#include "users/Depart.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quillane4"));
    // Qt's own dialogs (files, colours, fonts) speak French, as the rest of the program does.
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&traduction);
    }
    InstalleServicesQt(OuvreTitreModal);
    InstalleAltSansCommande();

    plateforme::VerrouInstance verrou(
        QDir(plateforme::DossierTemporaire()).filePath(QStringLiteral("quillane4.verrou")));
    // The lock object is a local of main, so it stays alive through the whole event loop below.
    if (!verrou.Acquiert()) {
        LesMessages().Affiche(
            IconeMessage::Attention, QStringLiteral("Attention !"),
            QStringLiteral("Une instance du programme est déjà en cours sur cet ordinateur. "
                           "Appuyez sur Alt-Tab pour la faire passer au premier plan. Cette "
                           "instance va se terminer."));
        // A second instance leaves with code 0 after the message, before any service, reader or
        // window is made.
        return 0;
    }

    G().services.media = std::make_unique<ModuleMultimedia>(); // opens the sound device on first use
    EnregistreLecteursDocuments();
    EnregistreLecteursExercices();
    EnregistreEditeurs();
    const QString dossierProgramme =
        DossierDuProgramme(QCoreApplication::applicationDirPath(), QStringLiteral(QUILLANE_DOSSIER_PARTAGE));
    // The two folders differ only when DossierDuProgramme chose the shared data folder over the
    // executable's own, and only then is sharing with the group switched on.
    if (dossierProgramme != QCoreApplication::applicationDirPath()) {
        plateforme::PartageAvecLeGroupe();
    }
    // The readers and editors are registered above, before the start window is built and started
    // on the program folder.
    Depart depart;
    depart.Demarre(dossierProgramme);
    application.setWindowIcon(depart.windowIcon());
    AfficheInfoSiPresente();
    depart.show();
    const int code = application.exec();
    G().services.media = std::make_unique<MediaMuet>(); // closes the sound device before the statics go
    return code;
}
