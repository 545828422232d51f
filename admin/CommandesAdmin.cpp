/*
 * Runs the technician's command line. ExecuteAdmin cuts the arguments with Decoupe, finds the
 * command by name in kCommandes and checks its options and word count against that entry. Only
 * then does it load the installation parameters, apply --bilans, send library message boxes to the
 * console and call the entry's function. Each command writes its results to the standard output
 * and its messages to the error output, and returns status 0, 1 or 2; fiche instead passes on the
 * exit code of a separate program.
 */
#include "admin/CommandesAdmin.h"

#include "admin/BarreProgres.h"
#include "admin/ListeComptes.h"
#include "admin/MessagesConsole.h"
#include "admin/VerificationCours.h"
#include "core/Demarrage.h"
#include "modules/IndexationModule.h"
#include "platform/FichierAtomique.h"
#include "regles/Globales.h"
#include "users/ExportsGestion.h"
#include "users/ReglesGestion.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <array>
#include <memory>

namespace {

// A command line cut into its words: the options with their values, the rest in order.
struct Ligne {
    QHash<QString, QString> options; // "--groupe" -> "3B"; an option without value -> ""
    // The words that are not options, in their order; the first is the command's name, so a
    // command taking N arguments needs N + 1 words.
    QStringList mots;
    QString erreur;
    QString dossierOutils; // where quillane4-fiche lies: beside this program
};

// Options every command takes.
const QStringList kOptionsAValeur = {QStringLiteral("--programme"), QStringLiteral("--bilans"),
                                     QStringLiteral("--groupe"), QStringLiteral("-o")};
// -h is stored under --help by Decoupe, so only --help needs to be tested afterwards.
const QStringList kOptionsSimples = {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("--csv"),
                                     QStringLiteral("--corrige")};

// Options may stand anywhere among the words, and a repeated option keeps its last value. For
// exporte bilans --groupe 3B out.tsv this gives options {--groupe: 3B} and words [exporte, bilans,
// out.tsv].
Ligne Decoupe(const QStringList& arguments) {
    Ligne ligne;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& mot = arguments[i];
        if (kOptionsAValeur.contains(mot)) {
            if (i + 1 >= arguments.size()) {
                ligne.erreur = QStringLiteral("l'option ") + mot + QStringLiteral(" attend une valeur");
                return ligne;
            }
            // The next word is taken as the value whatever it is, so --groupe --csv sets the group
            // to "--csv".
            ligne.options.insert(mot, arguments[++i]);
        } else if (kOptionsSimples.contains(mot)) {
            ligne.options.insert(mot == u"-h" ? QStringLiteral("--help") : mot, QString());
        } else if (mot.startsWith(u'-') && mot.size() > 1) {
            ligne.erreur = QStringLiteral("option inconnue : ") + mot;
            return ligne;
        } else {
            ligne.mots.append(mot);
        }
    }
    return ligne;
}

// Writes the error, a blank line and the help to the error output, and returns status 2; an empty
// help leaves only the error line.
int Usage(Console& console, const QString& erreur, const QString& aide) {
    console.erreurs << QStringLiteral("Erreur : ") << erreur << QStringLiteral("\n\n") << aide;
    return kSortieUsage;
}

// One entry of kCommandes: ExecuteAdmin finds it by name and checks the line against its option
// list and word count before calling execute, whose return becomes the exit status.
struct Commande {
    const char* nom;
    const char* aide;    // the text of --help, without the common options
    QStringList options; // the options it takes beyond the common ones
    qsizetype arguments; // the words after the command's name
    int (*execute)(const Ligne&, Console&);
};

const QString kOptionsCommunes =
    QStringLiteral("Options communes :\n"
                   "  --programme DOSSIER  dossier du programme (celui qui contient Ressources/param.txt) ;\n"
                   "                       par défaut, celui de quillane4-admin\n"
                   "  --bilans DOSSIER     dossier des bilans à utiliser au lieu de celui de param.txt\n"
                   "  --help               cette aide\n");

// A course given by its folder, or by its name among the courses ("Bases/") of the program.
QString DossierCours(const QString& cours) {
    // An existing folder path wins over a course name; a relative path is taken from the current
    // directory.
    if (QFileInfo(cours).isDir()) {
        return QDir(cours).absolutePath();
    }
    const QString parmiLesCours = QDir(G().dossiers.Application).filePath(QStringLiteral("Bases/") + cours);
    // A bare name is looked up under Bases/ of the application folder, so "Anglais" gives
    // <Application>/Bases/Anglais. Names holding a separator, and "..", are not looked up at all.
    if (!cours.contains(u'/') && !cours.contains(u'\\') && cours != u".." &&
        QFileInfo(parmiLesCours).isDir()) {
        return parmiLesCours;
    }
    return {};
}

int CoursIntrouvable(const QString& cours, Console& console) {
    console.erreurs << QStringLiteral("Cours introuvable : ") << cours
                    << QStringLiteral(" (donnez le chemin de son dossier ou son nom dans Bases)\n");
    return kSortieUsage;
}

int Verifie(const Ligne& ligne, Console& console) {
    // mots[1] exists because ExecuteAdmin has already checked that this command has exactly one
    // argument.
    const QString dossier = DossierCours(ligne.mots[1]);
    if (dossier.isEmpty()) {
        return CoursIntrouvable(ligne.mots[1], console);
    }
    QList<Probleme> problemes;
    {
        BarreProgres barre(console, QStringLiteral("Vérification"));
        problemes =
            VerifieCours(dossier, [&](qsizetype fait, qsizetype total) { barre.Avance(fait, total); });
    }
    // Problems go to the standard output, one per line, and the count goes to the error output, so
    // a redirected output holds only the list.
    for (const Probleme& probleme : std::as_const(problemes)) {
        console.sortie << probleme.fichier << QStringLiteral(" : ") << probleme.message << u'\n';
    }
    console.sortie.flush();
    if (problemes.isEmpty()) {
        console.erreurs << QStringLiteral("Aucun problème dans ") << QDir::toNativeSeparators(dossier)
                        << u'\n';
        return kSortieReussie;
    }
    console.erreurs << problemes.size()
                    << (problemes.size() == 1 ? QStringLiteral(" problème trouvé dans ")
                                              : QStringLiteral(" problèmes trouvés dans "))
                    << QDir::toNativeSeparators(dossier) << u'\n';
    return kSortieProblemes;
}

int Reindexe(const Ligne& ligne, Console& console) {
    const QString dossier = DossierCours(ligne.mots[1]);
    if (dossier.isEmpty()) {
        return CoursIntrouvable(ligne.mots[1], console);
    }
    const ResultatReindexation resultat = ReecritIndexCours(dossier);
    if (!resultat.ecrit) {
        console.erreurs << QStringLiteral("L'index des modules n'a pas pu être écrit : ")
                        << QDir::toNativeSeparators(resultat.chemin) << u'\n';
        return kSortieProblemes;
    }
    console.erreurs << QStringLiteral("Réindexation terminée : ") << resultat.modules
                    << (resultat.modules == 1 ? QStringLiteral(" module indexé\n")
                                              : QStringLiteral(" modules indexés\n"));
    // A written index may still have refused modules; each one is listed on the standard output
    // and turns the status into 1.
    for (const QString& refuse : resultat.refuses) {
        console.sortie << QStringLiteral("mod/") << refuse
                       << QStringLiteral(" : module refusé, resté sans titre\n");
    }
    return resultat.refuses.isEmpty() ? kSortieReussie : kSortieProblemes;
}

int Exporte(const Ligne& ligne, Console& console) {
    const QString& quoi = ligne.mots[1];
    // The first argument chooses the export; anything but bilans or collecteurs is a usage error
    // with status 2.
    const bool bilans = quoi == u"bilans";
    if (!bilans && quoi != u"collecteurs") {
        console.erreurs << QStringLiteral("Export inconnu : ") << quoi
                        << QStringLiteral(" (bilans ou collecteurs)\n");
        return kSortieUsage;
    }
    // All user lines are taken first. With --groupe, only those whose record file belongs to the
    // group are kept, and the count printed at the end is of these lines.
    QStringList lignes = LignesUtilisateurs();
    if (ligne.options.contains(QStringLiteral("--groupe"))) {
        const QString groupe = ligne.options.value(QStringLiteral("--groupe"));
        lignes.removeIf([&](const QString& l) { return !EstDuGroupe(NomFichierDeLaLigne(l), groupe); });
    }
    Export resultat;
    // The records export takes the users' file names; the collectors export takes the whole user
    // lines.
    if (bilans) {
        QStringList fichiers;
        for (const QString& l : std::as_const(lignes)) {
            fichiers.append(NomFichierDeLaLigne(l));
        }
        resultat = ExporteBilans(fichiers);
    } else {
        resultat = ExporteCollecteurs(lignes);
    }
    const QString cible = QFileInfo(ligne.mots[2]).absoluteFilePath();
    // If the write fails, no count is printed and the status is 1.
    if (!plateforme::EcritAtomique(cible, resultat.octets)) {
        console.erreurs << QStringLiteral("Le fichier ") << QDir::toNativeSeparators(cible)
                        << QStringLiteral(" n'a pas pu être écrit.\n");
        return kSortieProblemes;
    }
    console.erreurs << lignes.size()
                    << (lignes.size() == 1 ? QStringLiteral(" utilisateur, ")
                                           : QStringLiteral(" utilisateurs, "))
                    << resultat.lignes
                    << (bilans ? QStringLiteral(" bilan(s) écrit(s) dans ")
                               : QStringLiteral(" ligne(s) écrite(s) dans "))
                    << QDir::toNativeSeparators(cible) << u'\n';
    return kSortieReussie;
}

int Comptes(const Ligne& ligne, Console& console) {
    if (!QFileInfo(G().dossiers.Bilans).isDir()) {
        console.erreurs << QStringLiteral("Dossier des bilans introuvable : ")
                        << QDir::toNativeSeparators(G().dossiers.Bilans) << u'\n';
        return kSortieProblemes;
    }
    const QList<Compte> comptes = ListeComptes();
    // The list goes to the standard output, in columns by default or as CSV with --csv.
    console.sortie << (ligne.options.contains(QStringLiteral("--csv")) ? ComptesEnCsv(comptes)
                                                                       : ComptesEnColonnes(comptes));
    return kSortieReussie;
}

// The PDF writer needs Qt Gui: a small program of its own draws the sheets, so that this one keeps
// to Qt Core and runs where no graphics library is installed.
int Fiche(const Ligne& ligne, Console& console) {
    // -o is in fiche's option list but the parser does not require it, so its absence is checked
    // here; the error is shown without help text.
    if (!ligne.options.contains(QStringLiteral("-o"))) {
        return Usage(console, QStringLiteral("il manque « -o FICHIER.pdf »"), QString());
    }
    // Both paths are made absolute and passed in the order ECRAN|MODULE -o FICHIER.pdf, with
    // --corrige appended when it was given.
    QStringList arguments = {QFileInfo(ligne.mots[1]).absoluteFilePath(), QStringLiteral("-o"),
                             QFileInfo(ligne.options.value(QStringLiteral("-o"))).absoluteFilePath()};
    if (ligne.options.contains(QStringLiteral("--corrige"))) {
        arguments.append(QStringLiteral("--corrige"));
    }
    QProcess programme;
    programme.setProgram(QDir(ligne.dossierOutils).filePath(QStringLiteral("quillane4-fiche")));
    programme.setArguments(arguments);
    programme.start();
    // -1 waits with no time limit; false here is reported as a program that could not be started.
    if (!programme.waitForFinished(-1)) {
        console.erreurs << QStringLiteral("Le programme des fiches n'a pas pu être lancé : ")
                        << QDir::toNativeSeparators(programme.program()) << u'\n';
        return kSortieProblemes;
    }
    // Once the child has ended, its outputs are read as UTF-8 and relayed: its results to the
    // standard output, its messages to the error output.
    console.sortie << QString::fromUtf8(programme.readAllStandardOutput());
    console.erreurs << QString::fromUtf8(programme.readAllStandardError());
    // A crash gives status 1; after a normal end, the child's own exit code becomes this program's
    // status.
    if (programme.exitStatus() != QProcess::NormalExit) {
        return kSortieProblemes;
    }
    return programme.exitCode();
}

// The command table gives, for each command, the name typed, the help shown by --help, its extra
// options, the exact number of words after the name, and the function to run.
const std::array<Commande, 5> kCommandes = {{
    {"verifie",
     "quillane4-admin verifie COURS\n"
     "Vérifie un cours sans rien écrire : chaque écran se lit selon son type, chaque son, image et\n"
     "document d'aide qu'il nomme existe, chaque archive de module s'ouvrirait (taille et fichiers\n"
     "acceptés), l'index des modules s'accorde avec les archives. Une ligne par problème : le fichier\n"
     "et ce qu'il faut faire.\n"
     "COURS : le dossier du cours, ou son nom dans le dossier Bases du programme.\n"
     "Sortie : 0 aucun problème, 1 problèmes trouvés, 2 ligne de commande erronée.\n",
     {},
     1,
     Verifie},
    {"reindexe",
     "quillane4-admin reindexe COURS\n"
     "Refait l'index des modules du cours (mod/index.txt) à partir de ses archives, comme le bouton\n"
     "de l'éditeur de modules.\n"
     "Sortie : 0 index écrit, 1 index non écrit ou modules refusés, 2 ligne de commande erronée.\n",
     {},
     1,
     Reindexe},
    {"exporte",
     "quillane4-admin exporte bilans|collecteurs [--groupe G] FICHIER\n"
     "Écrit dans FICHIER l'export des bilans (tableau séparé par des tabulations) ou des collecteurs\n"
     "d'erreurs de tous les utilisateurs, ou de ceux du groupe G : les mêmes octets que l'écran de\n"
     "gestion. Le fichier est remplacé s'il existe.\n"
     "Sortie : 0 fichier écrit, 1 fichier non écrit, 2 ligne de commande erronée.\n",
     {QStringLiteral("--groupe")},
     2,
     Exporte},
    {"comptes",
     "quillane4-admin comptes [--csv]\n"
     "Liste les comptes du dossier des bilans : identifiant, groupe, genre (élève ou administrateur)\n"
     "et dernière leçon, en colonnes ou, avec --csv, séparés par des virgules.\n"
     "Sortie : 0 liste écrite, 1 dossier des bilans introuvable, 2 ligne de commande erronée.\n",
     {QStringLiteral("--csv")},
     0,
     Comptes},
    {"fiche",
     "quillane4-admin fiche ECRAN|MODULE -o FICHIER.pdf [--corrige]\n"
     "Écrit en PDF (A4) la fiche à imprimer d'un écran (fichier du dossier exo du cours) ou d'un\n"
     "module (archive MOD_….zip du dossier mod : une fiche par écran, dans l'ordre de la leçon).\n"
     "Avec --corrige, le corrigé. Le fichier est remplacé s'il existe.\n"
     "Sortie : 0 fichier écrit, 1 fichier non écrit, 2 ligne de commande erronée.\n",
     {QStringLiteral("-o"), QStringLiteral("--corrige")},
     1,
     Fiche},
}};

// Shown for --help with no command, and under every usage error found before a command is known.
const QString kAideGenerale = QStringLiteral(
    "quillane4-admin COMMANDE [OPTIONS]\n"
    "Outils du technicien pour Quillane4, sans affichage. Rien n'est écrit sans être demandé.\n"
    "Commandes :\n"
    "  verifie COURS                      vérifie les écrans, les médias, les archives et l'index\n"
    "  reindexe COURS                     refait l'index des modules du cours\n"
    "  exporte bilans|collecteurs FICHIER exporte les bilans ou les collecteurs d'erreurs\n"
    "  comptes                            liste les comptes du dossier des bilans\n"
    "  fiche ECRAN|MODULE -o FICHIER.pdf  écrit la fiche à imprimer (ou, avec --corrige, le corrigé)\n"
    "« quillane4-admin COMMANDE --help » décrit une commande.\n"
    "Sortie : 0 tout va bien, 1 problèmes trouvés, 2 ligne de commande erronée.\n");

} // namespace

// The steps run in this order so that usage errors and --help are answered before any installation
// parameter is read.
int ExecuteAdmin(const QStringList& arguments, const QString& dossierProgramme, Console& console,
                 const QString& dossierOutils) {
    Ligne ligne = Decoupe(arguments);
    ligne.dossierOutils = dossierOutils.isEmpty() ? dossierProgramme : dossierOutils;
    if (!ligne.erreur.isEmpty()) {
        return Usage(console, ligne.erreur, kAideGenerale);
    }
    // With no command word, --help alone prints the general help with status 0; anything else is a
    // usage error.
    if (ligne.mots.isEmpty()) {
        if (ligne.options.contains(QStringLiteral("--help"))) {
            console.sortie << kAideGenerale;
            return kSortieReussie;
        }
        return Usage(console, QStringLiteral("commande manquante"), kAideGenerale);
    }
    const Commande* commande = nullptr;
    for (const Commande& c : kCommandes) {
        if (ligne.mots.constFirst() == QLatin1StringView(c.nom)) {
            commande = &c;
        }
    }
    if (commande == nullptr) {
        return Usage(console, QStringLiteral("commande inconnue : ") + ligne.mots.constFirst(),
                     kAideGenerale);
    }
    // From here on, usage errors and --help show the command's own help followed by the common
    // options.
    const QString aide = QString::fromUtf8(commande->aide) + kOptionsCommunes;
    // --help is honoured before options and arguments are checked, so fiche --help needs no file.
    if (ligne.options.contains(QStringLiteral("--help"))) {
        console.sortie << aide;
        return kSortieReussie;
    }
    // Every command accepts --programme and --bilans; any other option must appear in the
    // command's own list, so comptes --groupe 3B is refused.
    for (auto it = ligne.options.cbegin(); it != ligne.options.cend(); ++it) {
        if (it.key() != u"--programme" && it.key() != u"--bilans" && !commande->options.contains(it.key())) {
            return Usage(console,
                         QStringLiteral("option inconnue de ") + QLatin1StringView(commande->nom) +
                             QStringLiteral(" : ") + it.key(),
                         aide);
        }
    }
    // exporte bilans out.tsv has 3 words, so 3 - 1 = 2 arguments, as its entry asks.
    if (ligne.mots.size() - 1 != commande->arguments) {
        return Usage(console, QStringLiteral("nombre d'arguments incorrect"), aide);
    }

    ChargeParametresInstallation(ligne.options.value(QStringLiteral("--programme"), dossierProgramme));
    // This is set after loading, so the folder given takes the place of the one from param.txt.
    if (ligne.options.contains(QStringLiteral("--bilans"))) {
        G().dossiers.Bilans = DossierDepuisReglage(ligne.options.value(QStringLiteral("--bilans")), {});
    }
    // Message boxes raised by the libraries during the command now go to the error output and get
    // MessagesConsole's cautious answers, instead of needing a display.
    G().services.messages = std::make_unique<MessagesConsole>(console);
    const int sortie = commande->execute(ligne, console);
    console.sortie.flush();
    console.erreurs.flush();
    return sortie;
}
