/*
 * Turns the keyed values of a text-with-image file into a DocumentTXT, reading each key with
 * LitCle and converting the numbers, alignment, font and colour, and formats a lesson record into
 * the report's labelled lines.
 */
#include "documents/DocumentTXT.h"

#include "regles/Script.h"
#include "regles/TexteUtil.h"

#include <QStringList>

#include <algorithm>

namespace {

// The key is given as a Latin-1 literal such as "[AL]" and its value read as a whole number.
int Entier(const char* cle, const QString& texte) {
    return ValeurEntiere(LitCle(QString::fromLatin1(cle), texte));
}

BoiteMillemes Boite(const char* x, const char* y, const char* l, const char* h, const QString& texte) {
    return {Entier(x, texte), Entier(y, texte), Entier(l, texte), Entier(h, texte)};
}

} // namespace

// Hexadecimal digits are read until the first other character; the mask keeps only the last six,
// stored blue-green-red. Example: "FF0000" gives bgr 0xFF0000, so red 0, green 0 and blue 255.
QColor CouleurDocument(const QString& valeur) {
    quint32 bgr = 0;
    for (const QChar c : valeur) {
        const int chiffre = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (chiffre < 0) {
            break;
        }
        bgr = ((bgr << 4) | static_cast<quint32>(chiffre)) & 0xFFFFFFu;
    }
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

DocumentTXT LitDocumentTXT(const QString& texteFichier) {
    DocumentTXT document;
    document.consigne = LitCle(QStringLiteral("[CONSIGNE]"), texteFichier);
    document.texte = LitCle(QStringLiteral("[TEXTE]"), texteFichier);
    // A "|" in the stored text stands for a line break.
    document.texte.replace(u'|', u'\n');
    document.son = LitCle(QStringLiteral("[SON]"), texteFichier);
    document.image = LitCle(QStringLiteral("[IMG]"), texteFichier);
    document.boiteTexte = Boite("[TX]", "[TY]", "[TW]", "[TH]", texteFichier);
    document.boiteImage = Boite("[IX]", "[IY]", "[IW]", "[IH]", texteFichier);
    // 1 is right, 2 centred, any other value left.
    switch (Entier("[AL]", texteFichier)) {
    case 1:
        document.alignement = Qt::AlignRight;
        break;
    case 2:
        document.alignement = Qt::AlignHCenter;
        break;
    default:
        document.alignement = Qt::AlignLeft;
    }
    // Any non-zero [FB] means bold; [FN] and [FS] are font numbers turned into a family and a
    // size.
    document.gras = Entier("[FB]", texteFichier) != 0;
    document.police = NomPolice(Entier("[FN]", texteFichier));
    document.taille = TaillePolice(Entier("[FS]", texteFichier));
    document.couleur = CouleurDocument(LitCle(QStringLiteral("[FC]"), texteFichier));
    return document;
}

// Example: a frame at (100, 50) sized 800 x 600 with x = 250 and y = 500 gives left 100 + 200 =
// 300 and top 50 + 300 = 350.
QRectF PlaceDansCadre(const QRectF& cadre, const BoiteMillemes& boite) {
    return {cadre.left() + cadre.width() * boite.x / 1000.0, cadre.top() + cadre.height() * boite.y / 1000.0,
            std::max(0.0, cadre.width() * boite.l / 1000.0),
            std::max(0.0, cadre.height() * boite.h / 1000.0)};
}

// Labels are padded on the left, never cut: "Cours : " has 8 characters and gets 14 spaces; each
// value is the record's key read as written.
QString TexteRapport(const QString& bilan) {
    const auto ligne = [&](const QString& libelle, const char* cle) -> QString {
        return QString(libelle + QStringLiteral(" : ")).rightJustified(22) +
               LitCle(QString::fromLatin1(cle), bilan);
    };
    return QStringList{QString(),
                       QString(),
                       ligne(QStringLiteral("Cours"), "[BAS]"),
                       ligne(QStringLiteral("Leçon"), "[MOD]"),
                       ligne(QStringLiteral("Durée"), "[DUM]"),
                       QString(),
                       ligne(QStringLiteral("A trouver"), "[ATR]"),
                       ligne(QStringLiteral("Trouvés"), "[TRO]"),
                       ligne(QStringLiteral("Erreurs"), "[ERR]"),
                       ligne(QStringLiteral("Aides"), "[HLP]"),
                       QString(),
                       ligne(QStringLiteral("Exercices terminés"), "[TER]"),
                       ligne(QStringLiteral("Exercices passés"), "[PAS]")}
        .join(u'\n');
}
