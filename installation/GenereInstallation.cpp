// Lays out the installation tree beside the executable: Ressources/ (settings, kinds, help texts,
// cue sounds, icon) and an empty Bases/. Run at build time.
#include "core/PresetsDossiers.h"
#include "installation/Icone.h"
#include "installation/SyntheseSons.h"
#include "platform/FichierAtomique.h"
#include "regles/Codec1252.h"
#include "regles/Script.h"
#include "regles/TypesEcrans.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

// Writes through EcritAtomique and names the failing path on stderr. The returned flag lets main
// fold each write into its overall result.
bool Ecrit(const QString& chemin, const QByteArray& octets) {
    if (!plateforme::EcritAtomique(chemin, octets)) {
        std::fprintf(stderr, "impossible d'écrire %s\n", qPrintable(chemin));
        return false;
    }
    return true;
}

// Builds param.txt by setting keys one by one in an empty text: the application name twice, then
// one key per folder. Each folder key pairs kClesDossiers[i] with the i-th value of the default
// preset for that name.
QString ParametresInstallation() {
    const QString nom = QStringLiteral("Quillane4");
    QString texte;
    texte = EcritCle(QStringLiteral("[APPLI]"), texte, nom);
    texte = EcritCle(QStringLiteral("[NOM_APPLI]"), texte, nom);
    const auto valeurs = ValeursPreset(PresetDossiers::ParDefaut, nom);
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        texte = EcritCle(QString::fromLatin1(kClesDossiers[i]), texte, valeurs[i]);
    }
    return texte;
}

// One line per screen type, label and prefix joined by "|". Every line, the last included, ends
// with kFinLigne.
QString TypesExos() {
    QString texte;
    for (const auto& type : kTypesEcrans) {
        texte += VersQString(type.libelle) + u'|' + VersQString(type.prefixe) + kFinLigne;
    }
    return texte;
}

// The source keeps one block of readable lines per key; the file wants one line per key with "|".
QString Aides(const QString& cheminSource) {
    // An unreadable source gives an empty text, and main still writes that out as aides.txt.
    QFile source(cheminSource);
    if (!source.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString texte;
    QString cle;
    QStringList lignes;
    // termine closes the current block: it drops trailing blank lines and joins the rest with "|".
    // Lines before the first key are discarded because cle is still empty. Example: under "[A]",
    // the lines "un", "deux" and "" become "[A]" with "un|deux".
    const auto termine = [&] {
        while (!lignes.isEmpty() && lignes.last().isEmpty()) {
            lignes.removeLast();
        }
        if (!cle.isEmpty()) {
            texte = EcritCle(cle, texte, lignes.join(u'|'));
        }
        lignes.clear();
    };
    for (const auto& ligne : QString::fromUtf8(source.readAll()).split(u'\n')) {
        // Lines starting with "#" are remarks in the source and never reach a value.
        if (ligne.startsWith(u'#')) {
            continue;
        }
        // A key line starts with "[" and ends with "]" once trimmed. Any other line, blank ones
        // included, joins the current block.
        if (ligne.startsWith(u'[') && ligne.trimmed().endsWith(u']')) {
            termine();
            cle = ligne.trimmed();
        } else {
            lignes.append(ligne);
        }
    }
    // This final call stores the last key's block, since no later key line closes it.
    termine();
    return texte;
}

// Each entry gives a file name and its notes as start frequency, end frequency and seconds. The
// names are a cue name plus two characters and ".wav", the form NomsDuCue matches. Only annule01
// slides in pitch, from 600 to 300 Hz.
std::vector<std::pair<const char*, std::vector<Note>>> Cues() {
    return {
        {"reussi01.wav", {{523.25, 523.25, 0.12}, {659.25, 659.25, 0.12}, {783.99, 783.99, 0.24}}},
        {"reussi02.wav", {{783.99, 783.99, 0.10}, {1046.5, 1046.5, 0.26}}},
        {"echec01.wav", {{329.63, 329.63, 0.15}, {261.63, 261.63, 0.25}}},
        {"echec02.wav", {{220.0, 220.0, 0.12}, {174.61, 174.61, 0.20}}},
        {"possib01.wav", {{880.0, 880.0, 0.25}}},
        {"annule01.wav", {{600.0, 300.0, 0.20}}},
    };
}

} // namespace

int main(int argc, char** argv) {
    // Takes the program folder, the source folder and, optionally, a folder for the desktop icon
    // theme.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage : %s DOSSIER_PROGRAMME DOSSIER_SOURCE [DOSSIER_ICONES]\n", argv[0]);
        return 2;
    }
    // The offscreen platform lets the GUI application start at build time without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // painting the icon needs the GUI module
    const QDir programme(QString::fromLocal8Bit(argv[1]));
    const QDir source(QString::fromLocal8Bit(argv[2]));
    programme.mkpath(QStringLiteral("Ressources"));
    programme.mkpath(QStringLiteral("Bases"));
    const QString ressources = programme.filePath(QStringLiteral("Ressources")) + u'/';

    // Each later step is written as `... && ok`, so every file is still attempted after a failure.
    // The exit code is 1 if any of them failed.
    bool ok = EcritFichier(ressources + QStringLiteral("param.txt"), ParametresInstallation());
    ok = EcritFichier(ressources + QStringLiteral("type_exos.txt"), TypesExos()) && ok;
    ok = EcritFichier(ressources + QStringLiteral("aides.txt"),
                      Aides(source.filePath(QStringLiteral("aides.txt")))) &&
         ok;
    for (const auto& [nom, notes] : Cues()) {
        ok = Ecrit(ressources + QString::fromLatin1(nom), FichierWav(SyntheseNotes(notes))) && ok;
    }
    ok = Ecrit(ressources + QStringLiteral("icone.ico"), FichierIcone()) && ok;
    // The desktop's icon theme: one picture per usual size, "hicolor/48x48/apps/..." laid out as installed.
    if (argc == 4) {
        const QDir icones(QString::fromLocal8Bit(argv[3]));
        // DessineIcone scales its 48-unit drawing to each side. The 16-pixel picture is therefore
        // the same drawing at a third of the scale.
        for (const int cote : {16, 24, 32, 48, 64, 128, 256}) {
            const QString dossier = QStringLiteral("hicolor/%1x%1/apps").arg(cote);
            icones.mkpath(dossier);
            ok = DessineIcone(cote).save(
                     icones.filePath(dossier + QStringLiteral("/org.quillane.Quillane4.png"))) &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}
