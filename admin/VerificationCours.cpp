/*
 * Checks a course folder without writing to it, gathering each fault as a file name and a message
 * saying what to do. VerifieCours passes every screen of exo whose name has a known type, then
 * every module archive, to one Verification object and reports progress after each. Index then
 * compares the titles Archive returned with the module index. Every finding goes through Note into
 * the public problemes list, which is returned in the order found.
 */
#include "admin/VerificationCours.h"

#include "modules/C_EncapsulationZIP.h"
#include "modules/ContenuModule.h"
#include "modules/IndexationModule.h"
#include "platform/Systeme.h"
#include "regles/EcranVide.h"
#include "regles/Globales.h"
#include "regles/MediasEcran.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"
#include "regles/TypesEcrans.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

// Advice that ends each message about a damaged screen file; kRefaireModule plays the same part
// for module archives.
const QString kRefaire =
    QStringLiteral("enregistrez-le de nouveau depuis son éditeur ou remettez une copie de "
                   "sauvegarde");
const QString kRefaireModule = QStringLiteral("enregistrez de nouveau le module depuis l'éditeur de modules");

class Verification {
public:
    explicit Verification(const QString& dossierCours) : cours_(dossierCours) {}

    // The four-letter prefix of the name gives the screen type. RTF_ files are checked as RTF
    // documents; all others are checked as tagged text, then for emptiness, and then for the media
    // and link they name.
    void Ecran(const QString& nom) {
        const QString fichier = QStringLiteral("exo/") + nom;
        QFile f(cours_.filePath(fichier));
        if (!f.open(QIODevice::ReadOnly)) {
            Note(fichier, QStringLiteral("le fichier ne peut pas être lu : vérifiez ses droits d'accès"));
            return;
        }
        const QByteArray octets = f.readAll();
        const QString prefixe = nom.left(4);
        // An RTF screen stops after its structure check, so its media and link are not looked at.
        if (prefixe == u"RTF_") {
            if (!RtfEntier(octets)) {
                Note(fichier, QStringLiteral("le document est coupé ou abîmé : ") + kRefaire);
            }
            return;
        }
        // A file that fails the tagged-text check is read no further, so a cut file gets a single
        // message.
        if (!TexteBalise(octets)) {
            Note(fichier, QStringLiteral("le fichier est coupé ou abîmé (une ligne n'est pas de la forme "
                                         "[CLE]valeur ou la dernière n'est pas finie) : ") +
                              kRefaire);
            return;
        }
        const QString texte = TexteDuFichier(octets);
        if (EcranVide(prefixe, texte)) {
            Note(fichier,
                 QStringLiteral("l'écran s'ouvrirait sur « Exercice vide ! » : complétez-le dans son "
                                "éditeur ou retirez-le des modules"));
        }
        for (const MediaNomme& media : MediasDeLEcran(texte)) {
            Nomme(fichier, media.cle, media.nom, QString::fromLatin1(media.dossier));
        }
        Nomme(fichier, QStringLiteral("[LIEN]"), LitCle(QStringLiteral("[LIEN]"), texte),
              QStringLiteral("exo"));
    }

    // Returns the title the index should give the archive.
    QString Archive(const QString& nom) {
        // An archive that is refused, or whose script.dat cannot be read, gets an empty title.
        // VerifieCours still pairs it with the archive, so Index expects that empty title,
        // matching the "resté sans titre" outcome of reindexe.
        const QString fichier = QStringLiteral("mod/") + nom;
        const ExamenModule examen = ExamineModule(cours_.filePath(fichier));
        if (!examen.lisible) {
            Note(fichier,
                 QStringLiteral("l'archive ne s'ouvre pas (abîmée ou incomplète) : ") + kRefaireModule);
            return {};
        }
        if (examen.chevauchement) {
            Note(fichier,
                 QStringLiteral("archive refusée : ses fichiers partagent leurs données, comme dans une "
                                "archive piégée : ") +
                     kRefaireModule);
            return {};
        }
        if (examen.tropDEntrees) {
            Note(fichier, QStringLiteral("archive refusée : elle contient plus de %1 fichiers : ")
                                  .arg(G().reglages.EntreesMaxLecon) +
                              kRefaireModule);
            return {};
        }
        if (examen.tropGrand) {
            Note(fichier,
                 QStringLiteral("archive refusée : décompressée, elle dépasserait %1 Mo : allégez le "
                                "module ou relevez [TAILLE_MAX_LECON]")
                     .arg(G().reglages.TailleMaxLeconMo));
        }
        if (!examen.refusees.isEmpty()) {
            Note(fichier,
                 QStringLiteral("fichiers refusés à la décompression (") + examen.refusees.join(u", ") +
                     QStringLiteral(") : l'archive a été modifiée hors du programme : ") + kRefaireModule);
        }
        if (examen.lectureScript != LectureModule::Lu) {
            Note(fichier, QStringLiteral("la description du module (script.dat) manque ou est illisible : ") +
                              kRefaireModule);
            return {};
        }
        const QString script = TexteDuFichier(examen.script);
        QStringList manquants;
        // Granules are read under CleGranule(0), CleGranule(1) and so on, until the first empty
        // value. The screen name is the part after the first '|', so x|ECRAN names ECRAN, and a
        // value with no '|' is taken whole.
        for (int n = 0;; ++n) {
            const QString granule = LitCle(CleGranule(n), script);
            if (granule.isEmpty()) {
                break;
            }
            const QString ecran = granule.mid(granule.indexOf(u'|') + 1);
            // The comparison with the archive's file names is exact, case included.
            if (!examen.noms.contains(ecran)) {
                manquants.append(ecran);
            }
        }
        if (!manquants.isEmpty()) {
            Note(fichier, QStringLiteral("écrans annoncés mais absents de l'archive (") +
                              manquants.join(u", ") + QStringLiteral(") : ") + kRefaireModule);
        }
        return TitreDuScript(examen.script);
    }

    // The index as it should be, file name to title, against the index as it is.
    void Index(const QList<std::pair<QString, QString>>& attendu) {
        const QString fichier = QStringLiteral("mod/") + kNomIndex;
        QStringList lignes;
        ChargeListeTriee(cours_.filePath(fichier), lignes);
        QHash<QString, QString> index; // by file name in lower case: courses made on Windows
        for (const QString& ligne : std::as_const(lignes)) {
            const LigneIndex lue = LitLigneIndex(ligne);
            // Each index line is split at its first '|': the part before it, in lower case, is the
            // key, and the title comes from LitLigneIndex.
            index.insert(ligne.left(ligne.indexOf(u'|')).toLower(), lue.titre);
        }
        const QString reindexe = QStringLiteral(" : lancez « quillane4-admin reindexe » sur ce cours");
        // Each expected archive is looked up without regard to case and then removed, so whatever
        // remains in index names no archive.
        for (const auto& [archive, titre] : attendu) {
            const auto trouve = index.constFind(archive.toLower());
            if (trouve == index.constEnd()) {
                Note(fichier,
                     QStringLiteral("le module ") + archive + QStringLiteral(" manque à l'index") + reindexe);
            } else if (*trouve != titre) {
                Note(fichier, QStringLiteral("le titre de ") + archive + QStringLiteral(" est « ") + *trouve +
                                  QStringLiteral(" » à l'index mais « ") + titre +
                                  QStringLiteral(" » dans l'archive") + reindexe);
            }
            index.remove(archive.toLower());
        }
        QStringList orphelines = index.keys();
        // The leftovers are sorted so the report's order does not depend on the hash.
        std::sort(orphelines.begin(), orphelines.end());
        for (const QString& archive : std::as_const(orphelines)) {
            Note(fichier, QStringLiteral("l'index nomme ") + archive + QStringLiteral(", qui n'existe pas") +
                              reindexe);
        }
    }

    // Appended to by Note, in the order the checks run, and returned by VerifieCours at the end.
    QList<Probleme> problemes;

private:
    void Note(const QString& fichier, const QString& message) { problemes.append({fichier, message}); }

    // A file named by a screen: a bare name of the course folder, present.
    void Nomme(const QString& fichier, const QString& cle, const QString& nom, const QString& dossier) {
        if (nom.isEmpty()) {
            return;
        }
        // A name that is not a bare file name is reported and not looked for on disk.
        if (!EstNomSimple(nom)) {
            Note(fichier,
                 cle + QStringLiteral(" nomme « ") + nom +
                     QStringLiteral(" », qui n'est pas un simple nom de fichier : le programme ne le "
                                    "suivra pas ; choisissez le fichier de nouveau dans l'éditeur"));
            return;
        }
        // The file must exist in the folder given for the key, inside the course folder; for
        // [LIEN] that folder is exo.
        if (!QFile::exists(cours_.filePath(dossier + u'/' + nom))) {
            Note(fichier, cle + QStringLiteral(" nomme « ") + nom + QStringLiteral(" », absent du dossier ") +
                              dossier +
                              QStringLiteral(" : remettez ce fichier ou choisissez-en un autre dans "
                                             "l'éditeur"));
        }
    }

    // Every line a tagged line ("[KEY]value"), the last one ended: a file cut short ends mid-line.
    static bool TexteBalise(const QByteArray& octets) {
        // An empty file, or one whose last byte is not a line end, fails at once.
        if (octets.isEmpty() || !octets.endsWith('\n')) {
            return false;
        }
        qsizetype debut = 0;
        while (debut < octets.size()) {
            qsizetype fin = octets.indexOf('\n', debut);
            if (fin < 0) {
                fin = octets.size();
            }
            const QByteArrayView ligne = QByteArrayView(octets).sliced(debut, fin - debut).trimmed();
            // Blank lines pass; any other line must start with '[' and contain a ']', so [TITRE]x
            // passes and TITRE x fails.
            if (!ligne.isEmpty() && (!ligne.startsWith('[') || !ligne.contains(']'))) {
                return false;
            }
            debut = fin + 1;
        }
        return true;
    }

    // An RTF document opens with "{\rtf" and closes every group it opens; tagged lines (its title)
    // may follow.
    static bool RtfEntier(const QByteArray& octets) {
        if (!octets.startsWith("{\\rtf")) {
            return false;
        }
        // profondeur counts the open groups; the document ends at the brace that brings it back to
        // zero.
        int profondeur = 0;
        for (qsizetype i = 0; i < octets.size(); ++i) {
            const char c = octets[i];
            if (c == '\\') {
                ++i; // an escaped brace is text
            } else if (c == '{') {
                ++profondeur;
            } else if (c == '}' && --profondeur == 0) {
                const QByteArray reste = octets.sliced(i + 1);
                // After that brace, only blank space or tagged lines may follow, so {\rtf1 {\b
                // x}}\n[TITRE]t\n passes. A text whose first group never closes fails.
                return reste.trimmed().isEmpty() || TexteBalise(reste);
            }
        }
        return false;
    }

    QDir cours_;
};

} // namespace

// avance may be empty. When it is set, it is called after each screen and each archive with the
// running count and the total.
QList<Probleme> VerifieCours(const QString& dossierCours, const Avancement& avance) {
    Verification verification(dossierCours);
    QStringList ecrans = plateforme::NomsDesFichiers(QDir(dossierCours).filePath(QStringLiteral("exo")));
    // Files whose name gives no screen type are not screens and are skipped.
    ecrans.removeIf([](const QString& nom) { return TypeDuFichier(nom) == nullptr; });
    // Sorted by name, so screens are checked and reported in that order.
    std::sort(ecrans.begin(), ecrans.end());
    const QStringList archives = ArchivesDuCours(dossierCours);
    // The total counts screens and archives only. The index check adds no step, so the bar reaches
    // 100 % before that check runs.
    const qsizetype total = ecrans.size() + archives.size();
    qsizetype fait = 0;
    const auto suivant = [&] {
        if (avance) {
            avance(++fait, total);
        }
    };
    for (const QString& ecran : std::as_const(ecrans)) {
        verification.Ecran(ecran);
        suivant();
    }
    QList<std::pair<QString, QString>> attendu;
    for (const QString& archive : archives) {
        attendu.append({archive, verification.Archive(archive)});
        suivant();
    }
    verification.Index(attendu);
    return verification.problemes;
}
