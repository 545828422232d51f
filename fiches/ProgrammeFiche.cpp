/*
 * Parses the worksheet command line, reads the named screen or module and writes its sheets as one
 * PDF. Every message, including the success count, goes to the given error stream. Usage faults
 * return 2 before any file is touched, while read or write failures return 1.
 */
#include "fiches/ProgrammeFiche.h"

#include "fiches/FichesDuFichier.h"

#include <QDir>
#include <QFileInfo>

int ExecuteFiche(const QStringList& arguments, QTextStream& erreurs) {
    QString source;
    QString cible;
    bool corrige = false;
    // "--corrige" may appear anywhere and more than once; a second "-o", a trailing "-o" with
    // nothing after it, or a second source all end in the usage error.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--corrige") {
            corrige = true;
        } else if (arguments[i] == u"-o" && i + 1 < arguments.size() && cible.isEmpty()) {
            cible = arguments[++i];
        } else if (!arguments[i].startsWith(u'-') && source.isEmpty()) {
            source = arguments[i];
        } else {
            erreurs << QStringLiteral("Erreur : argument inattendu : ") << arguments[i] << u'\n';
            return 2;
        }
    }
    if (source.isEmpty() || cible.isEmpty()) {
        erreurs << QStringLiteral("Erreur : il faut un écran ou un module et « -o FICHIER.pdf »\n");
        return 2;
    }
    // A relative source is handed on as given, while the target is made absolute below so that the
    // message names the real file.
    const LectureFiches lecture = FichesDuFichier(source, corrige);
    if (!lecture.erreur.isEmpty()) {
        erreurs << lecture.erreur << u'\n';
        return 1;
    }
    const QString chemin = QFileInfo(cible).absoluteFilePath();
    if (!EcritPdfFiches(lecture.document, chemin)) {
        erreurs << QStringLiteral("Le fichier ") << QDir::toNativeSeparators(chemin)
                << QStringLiteral(" n'a pas pu être écrit.\n");
        return 1;
    }
    // At least one sheet is certain here, because FichesDuFichier leaves the error empty only when
    // it has added a sheet; exactly one sheet takes the singular wording.
    erreurs << lecture.document.ecrans.size()
            << (lecture.document.ecrans.size() == 1 ? QStringLiteral(" fiche écrite dans ")
                                                    : QStringLiteral(" fiches écrites dans "))
            << QDir::toNativeSeparators(chemin) << u'\n';
    return 0;
}
