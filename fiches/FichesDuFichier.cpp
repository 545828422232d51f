/*
 * Builds the worksheet document from either a single screen file, a lesson archive holding a
 * script and its screen files, or a caller's list of screen files. The course title always comes
 * from a description file one folder above the source's folder, and the lesson title from the
 * screen's own title, the archive's script, or the caller. Each readable screen becomes one sheet
 * through FicheDeLEcran, in the order met. An error text is set, in French, only when nothing
 * usable could be read, and it is returned alongside whatever was filled in so far.
 */
#include "fiches/FichesDuFichier.h"

#include "modules/C_EncapsulationZIP.h"
#include "regles/EditionModule.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"
#include "regles/TypesEcrans.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString TitreDuCours(const QString& chemin) {
    // "../" is resolved by cleanPath, so "/c/cours/exo/A.txt" looks in "/c/cours/descr.txt", the
    // folder above the one holding the file.
    const QString descr = QFileInfo(chemin).absoluteDir().filePath(QStringLiteral("../descr.txt"));
    return LitCleFichier(QStringLiteral("[TITRE]"), QDir::cleanPath(descr));
}

bool EstModule(const QString& chemin) {
    // The "MOD_" prefix is matched case-sensitively and the extension is not, so "MOD_a.ZIP"
    // counts as a module while "mod_a.zip" does not.
    return QFileInfo(chemin).fileName().startsWith(QStringLiteral("MOD_")) &&
           QFileInfo(chemin).suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0;
}

} // namespace

LectureFiches FichesDuFichier(const QString& chemin, bool corrige) {
    LectureFiches lecture;
    lecture.document.corrige = corrige;
    const QFileInfo info(chemin);
    if (!info.isFile()) {
        lecture.erreur = QStringLiteral("Fichier introuvable : ") + QDir::toNativeSeparators(chemin);
        return lecture;
    }
    // The course title is read before the file's kind is checked, so a rejected file still carries
    // it.
    lecture.document.cours = TitreDuCours(info.absoluteFilePath());
    if (!EstModule(chemin)) {
        if (TypeDuFichier(info.fileName()) == nullptr) {
            lecture.erreur =
                QStringLiteral("Ce fichier n'est pas un écran ni un module : ") + info.fileName();
            return lecture;
        }
        // A lone screen gives exactly one sheet, and the lesson takes that sheet's title.
        lecture.document.ecrans.append(FicheDeLEcran(info.fileName(), LitFichier(info.absoluteFilePath())));
        lecture.document.lecon = lecture.document.ecrans.first().titre;
        return lecture;
    }
    LectureModule issue = LectureModule::Lu;
    const QByteArray script =
        LitFichierDuModule(info.absoluteFilePath(), QStringLiteral("script.dat"), &issue);
    // An unreadable script stops the whole module, whereas an unreadable screen below is only
    // skipped.
    if (issue != LectureModule::Lu) {
        lecture.erreur = QStringLiteral("Le module ne peut pas être lu : ") + info.fileName();
        return lecture;
    }
    const ScriptModule module = LitScriptModule(TexteDuFichier(script));
    lecture.document.lecon = module.titre;
    for (const QString& granule : module.granules) {
        // Everything after the first '|' is taken: "x|ecran.txt" gives "ecran.txt", and a granule
        // with no '|' gives an empty name, which the check below is expected to reject.
        const QString nom = granule.section(u'|', 1);
        // A name from the archive is looked up inside it only, and only as a bare name.
        if (!EstNomSimple(nom) || TypeDuFichier(nom) == nullptr) {
            continue;
        }
        const QByteArray octets = LitFichierDuModule(info.absoluteFilePath(), nom, &issue);
        if (issue == LectureModule::Lu) {
            lecture.document.ecrans.append(FicheDeLEcran(nom, TexteDuFichier(octets)));
        }
    }
    // Skipped granules raise no error of their own; only a module left with no sheet at all fails.
    if (lecture.document.ecrans.isEmpty()) {
        lecture.erreur = QStringLiteral("Le module ne contient aucun écran : ") + info.fileName();
    }
    return lecture;
}

LectureFichesEcrans FichesDesEcrans(const QStringList& chemins, const QString& lecon, bool corrige) {
    LectureFichesEcrans lecture;
    lecture.document.corrige = corrige;
    lecture.document.lecon = lecon;
    for (const QString& chemin : chemins) {
        const QFileInfo info(chemin);
        if (!info.isFile() || TypeDuFichier(info.fileName()) == nullptr) {
            // Only the file name is kept for the report, not the full path.
            lecture.absents.append(info.fileName());
            continue;
        }
        // The course title is taken from the first screen that passes, not from the first path
        // given.
        if (lecture.document.ecrans.isEmpty()) {
            lecture.document.cours = TitreDuCours(info.absoluteFilePath());
        }
        lecture.document.ecrans.append(FicheDeLEcran(info.fileName(), LitFichier(info.absoluteFilePath())));
    }
    if (lecture.document.ecrans.isEmpty()) {
        lecture.erreur = QStringLiteral("Aucun écran de ce choix n'a pu être lu.");
    }
    return lecture;
}

QString NomDuPdfDeFiches(const QString& nomSource, bool corrige) {
    // completeBaseName drops only the last suffix: "MOD_a.b.zip" becomes "Fiche_MOD_a.b.pdf", or
    // "Corrige_MOD_a.b.pdf" with the answers.
    return (corrige ? QStringLiteral("Corrige_") : QStringLiteral("Fiche_")) +
           QFileInfo(nomSource).completeBaseName() + QStringLiteral(".pdf");
}
