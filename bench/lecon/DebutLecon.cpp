// The start of a lesson as the start window does it, one per process: the archive unpacked into the
// unpacking folder, the first screen made and shown, up to its first paint; or, for the floor, the
// same screen opened from files already unpacked. Prints the microseconds of that work alone (the
// process's and Qt's start are not counted). Before it, as in the program, the libraries are loaded
// ahead while the start window waits for the pupil (left out with "sans-prechargement").
//   bench_lecon lecon RESSOURCES ARCHIVE TAMPON [sans-prechargement]
//   bench_lecon ecran RESSOURCES DOSSIER_DEPLIE [sans-prechargement]
#include "core/ApresAffichage.h"
#include "core/RegistreEcrans.h"
#include "documents/EnregistrementDocuments.h"
#include "media/Cues.h"
#include "media/ModuleMultimedia.h"
#include "modules/C_EncapsulationZIP.h"
#include "modules/IndexationModule.h"
#include "platform/Prechargement.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "regles/TypesEcrans.h"
#include "screens/EnregistrementEcrans.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThreadPool>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 4 || (args[1] != u"lecon" && args[1] != u"ecran") ||
        (args[1] == u"lecon" && args.size() < 5)) {
        std::fprintf(stderr, "usage: bench_lecon lecon|ecran ...\n");
        return 2;
    }
    const bool depuisLArchive = args[1] == u"lecon";
    G().dossiers.Ressources = QDir(args[2]).absolutePath() + u'/';
    G().dossiers.Tampon = QDir(args[depuisLArchive ? 4 : 3]).absolutePath() + u'/';
    G().services.media = std::make_unique<ModuleMultimedia>();
    EnregistreLecteursDocuments();
    EnregistreLecteursExercices();
    if (!args.contains(QStringLiteral("sans-prechargement"))) {
        plateforme::PrechargeBibliotheques();
        QThreadPool::globalInstance()->waitForDone();
    }

    QElapsedTimer chrono;
    chrono.start();
    if (depuisLArchive && !DecompresseModule(G().dossiers.Tampon, args[3])) {
        return 3;
    }
    const QString description = LitFichier(G().dossiers.Tampon + kNomScript);
    const QString valeur = LitCle(QStringLiteral("[00]"), description);
    const QString nom = valeur.mid(valeur.indexOf(u'|') + 1);
    const TypeEcran* type = TypeDuFichier(nom);
    if (type == nullptr) {
        return 4;
    }
    CuesDuDossier cues(G().dossiers.Ressources);
    auto ecran = CreeLecteur(*type,
                             OuvertureEcran{G().dossiers.Tampon + nom, false,
                                            [&cues](const QString& cue) { return cues.Choisit(cue); }},
                             nullptr);
    if (!ecran) {
        return 5;
    }
    QEventLoop attente;
    ApresPremierePeinture(*ecran, [&attente] { attente.quit(); });
    ecran->show();
    attente.exec();
    const qint64 microsecondes = chrono.nsecsElapsed() / 1000;
    std::printf("%lld\n", static_cast<long long>(microsecondes));
    G().services.media = std::make_unique<MediaMuet>(); // closes the sound device before the statics go
    return 0;
}
