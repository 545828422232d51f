/*
 * Rescales an RTF text by walking it one control word at a time, and builds or loads the document
 * files of the rich-text reader and editor, reading either RTF or plain Windows-1252 text.
 */
#include "documents/DocumentRTF.h"

#include "documents/LectureRTF.h"
#include "documents/UnitesRTF.h"
#include "regles/Codec1252.h"

#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any size or length a document holds; the product stays a whole number.
constexpr qint64 kNombreMax = 1'000'000'000;

bool EstLettre(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool EstChiffre(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString RTFALEchelle(const QString& rtf, double facteurHauteur, double rapportLargeur) {
    QString resultat;
    resultat.reserve(rtf.size() + rtf.size() / 16);
    const qsizetype taille = rtf.size();
    qsizetype i = 0;
    while (i < taille) {
        const QChar c = rtf[i];
        // Plain characters, and a backslash that ends the text, are copied as they are.
        if (c != u'\\' || i + 1 >= taille) {
            resultat += c;
            ++i;
            continue;
        }
        if (!EstLettre(rtf[i + 1])) {
            // A control symbol (\\, \{, \', ...): its second character is never the start of a word.
            resultat += QStringView(rtf).mid(i, 2);
            i += 2;
            continue;
        }
        // A control word is letters, then a minus sign taken only when a digit follows it, then
        // digits; in "\fs-" with no digit the minus is left to be copied as text.
        qsizetype fin = i + 1;
        while (fin < taille && EstLettre(rtf[fin])) {
            ++fin;
        }
        const QStringView mot = QStringView(rtf).mid(i + 1, fin - i - 1);
        qsizetype finNombre = fin;
        if (finNombre + 1 < taille && rtf[finNombre] == u'-' && EstChiffre(rtf[finNombre + 1])) {
            ++finNombre;
        }
        qint64 nombre = 0;
        while (finNombre < taille && EstChiffre(rtf[finNombre])) {
            // Capped at kNombreMax at each digit, so an overlong number cannot overflow qint64.
            nombre = std::min(nombre * 10 + (rtf[finNombre].unicode() - u'0'), kNombreMax);
            ++finNombre;
        }
        const bool avecNombre = finNombre > fin && EstChiffre(rtf[finNombre - 1]);
        if (avecNombre && rtf[fin] == u'-') {
            nombre = -nombre;
        }
        // Example: "\fs24" with facteurHauteur 1.5 becomes "\fs36"; the space that delimits the
        // word is not consumed here and is copied on the next pass.
        if (mot == u"fs" && avecNombre) {
            resultat += QStringLiteral("\\fs");
            resultat += QString::number(std::llround(static_cast<double>(nombre) * facteurHauteur));
            i = finNombre;
            continue;
        }
        resultat += QStringView(rtf).mid(i, finNombre - i);
        i = finNombre;
        // The tab stop goes between "\viewkind4" and the backslash that follows it, and its twips
        // are truncated, not rounded.
        if (mot == u"viewkind" && avecNombre && nombre == 4 && i < taille && rtf[i] == u'\\') {
            resultat += QStringLiteral("\\deftab");
            resultat += QString::number(static_cast<qint64>(rapportLargeur * kTabulationParDefaut));
            // The backslash that followed \viewkind4 starts the next control word as before.
        }
        // The space that delimits the count is copied first, then at most the remaining
        // characters, so a count past the end stops at the end.
        if (mot == u"bin" && avecNombre && nombre > 0) {
            // Binary bytes: copied as they are, never read as control words.
            if (i < taille && rtf[i] == u' ') {
                resultat += rtf[i];
                ++i;
            }
            const qsizetype n = std::min<qsizetype>(nombre, taille - i);
            resultat += QStringView(rtf).mid(i, n);
            i += n;
        }
    }
    return resultat;
}

QByteArray FichierDocumentRTF(const QByteArray& rtf, const QString& titre, const QString& renommer) {
    QByteArray fichier = rtf;
    // The RTF gets a line break of its own so that the following "\r\n" makes the empty line.
    if (!fichier.endsWith("\r\n")) {
        fichier += "\r\n";
    }
    return fichier + "\r\n[TITRE]" + VersCp1252(titre) + "\r\n[RENOMMER]" + VersCp1252(renommer) + "\r\n\r\n";
}

void ChargeDocument(const QByteArray& contenu, QTextDocument& document) {
    // Leading whitespace is ignored when spotting the RTF header; other text has its CRLF and lone
    // CR turned into "\n" for setPlainText.
    if (contenu.trimmed().startsWith("{\\rtf")) {
        LitRTF(contenu, document);
        return;
    }
    document.setPlainText(
        DepuisCp1252(contenu).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
}
