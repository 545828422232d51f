/*
 * Converts a QTextDocument to RTF in one pass over its paragraphs: the body is written first while
 * fonts, colours and lists are collected in order of first use, then the header is built with the
 * tables that give those indices meaning, and the body is appended after it. Character codes are
 * written only where the tracked Etat changes, and codesEnAttente_ records when a space must end a
 * control word before text.
 */
#include "documents/EcritureRTF.h"

#include "documents/FormatsRTF.h"
#include "documents/UnitesRTF.h"
#include "regles/Codec1252.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype kLongueurLigneImage = 128;

// The character state an RTF reader holds: codes are written only where it changes.
struct Etat {
    // -1 matches no real font or size, so the first Format always writes \f and \fs. Colour 0 is
    // the colour table's empty first entry, the reader's automatic colour.
    int police = -1;
    int demiPoints = -1;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    int couleur = 0;
    int fond = 0;
    int position = 0;
    bool protege = false;
};

// A list level's numbering (\levelnfc) and the text of its marker (\leveltext: its length, then the
// number's place or the bullet).
struct Numerotation {
    int nfc;
    const char* texte;
};

Numerotation NumerotationDe(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListDecimal:
        return {0, "\\'02\\'%1.;"};
    case QTextListFormat::ListUpperRoman:
        return {1, "\\'02\\'%1.;"};
    case QTextListFormat::ListLowerRoman:
        return {2, "\\'02\\'%1.;"};
    case QTextListFormat::ListUpperAlpha:
        return {3, "\\'02\\'%1.;"};
    case QTextListFormat::ListLowerAlpha:
        return {4, "\\'02\\'%1.;"};
    default:
        return {23, "\\'01\\u8226 ?;"};
    }
}

int Twips(double pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsParPixel));
}

// No delimiter follows the number; the next backslash, or the space Texte adds when
// codesEnAttente_ is set, ends the word.
void Nombre(QByteArray& sortie, const char* mot, long long valeur) {
    sortie += '\\';
    sortie += mot;
    sortie += QByteArray::number(valeur);
}

class EcritureRTF {
public:
    explicit EcritureRTF(const QTextDocument& document) : document_(document) {}
    QByteArray Ecrit();

private:
    void Paragraphe(const QTextBlock& bloc);
    void Format(const QTextCharFormat& format);
    void Texte(const QString& texte);
    void Image(const QTextImageFormat& format);
    void Lien(const QTextCharFormat& format, const QString& texte);
    QByteArray TableDesListes() const;
    int Police(const QTextCharFormat& format);
    int Couleur(const QColor& couleur);
    static void Echappe(const QString& texte, QByteArray& sortie);

    const QTextDocument& document_;
    QByteArray corps_;
    Etat etat_;
    bool codesEnAttente_ = false; // a control word was written: the next text needs its delimiter
    QStringList polices_;
    QList<QColor> couleurs_;
    QList<const QTextList*> listes_; // \ls n is listes_[n - 1]
};

// Paragraph marks go between paragraphs only, so the last one gets none; the CRLF after \par ends
// the word, hence nothing is pending.
QByteArray EcritureRTF::Ecrit() {
    bool premier = true;
    for (QTextBlock bloc = document_.begin(); bloc.isValid(); bloc = bloc.next()) {
        if (!premier) {
            corps_ += "\\par\r\n";
            codesEnAttente_ = false;
        }
        premier = false;
        Paragraphe(bloc);
    }
    corps_ += "\r\n}\r\n";

    // \deff0 names font 0, so the table gets the default family even when no text asked for a
    // font.
    if (polices_.isEmpty()) {
        polices_.append(document_.defaultFont().family());
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036";
    Nombre(rtf, "deftab", Twips(document_.defaultTextOption().tabStopDistance()));
    rtf += "{\\fonttbl";
    for (int i = 0; i < polices_.size(); ++i) {
        rtf += "{";
        Nombre(rtf, "f", i);
        rtf += "\\fnil\\fcharset0 ";
        Echappe(polices_[i], rtf);
        rtf += ";}";
    }
    rtf += "}\r\n";
    // The table opens with an empty entry, so the first collected colour is index 1, as Couleur
    // counts.
    if (!couleurs_.isEmpty()) {
        rtf += "{\\colortbl ;";
        for (const QColor& couleur : couleurs_) {
            Nombre(rtf, "red", couleur.red());
            Nombre(rtf, "green", couleur.green());
            Nombre(rtf, "blue", couleur.blue());
            rtf += ';';
        }
        rtf += "}\r\n";
    }
    // The tables stay in the header; \viewkind4 is followed by the body's "\pard", the backslash
    // after which RTFALEchelle inserts its \deftab.
    rtf += TableDesListes();
    rtf += "\\viewkind4\\uc1";
    rtf += corps_;
    return rtf;
}

void EcritureRTF::Paragraphe(const QTextBlock& bloc) {
    const QTextBlockFormat format = bloc.blockFormat();
    // \pard resets every paragraph property, so each paragraph writes its full set; left alignment
    // is the default and writes nothing.
    corps_ += "\\pard";
    switch (format.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter:
        corps_ += "\\qc";
        break;
    case Qt::AlignRight:
        corps_ += "\\qr";
        break;
    case Qt::AlignJustify:
        corps_ += "\\qj";
        break;
    default:
        break;
    }
    const QTextList* liste = bloc.textList();
    double gauche = format.leftMargin();
    double premiere = format.textIndent();
    if (liste != nullptr) {
        // A list item of the list table, its bullet or number hanging in the list's indent.
        qsizetype numero = listes_.indexOf(liste);
        if (numero < 0) {
            numero = listes_.size();
            listes_.append(liste);
        }
        Nombre(corps_, "ls", numero + 1);
        // The level is the list's indent clamped to 1..9, less one, so indent 0 also gives level
        // 0.
        Nombre(corps_, "ilvl", std::clamp(liste->format().indent(), 1, 9) - 1);
        const double retrait = liste->format().indent() * document_.indentWidth();
        gauche += retrait;
        if (premiere == 0) {
            premiere = -document_.indentWidth() / 2;
        }
    }
    const struct {
        const char* mot;
        double pixels;
    } mesures[] = {{"li", gauche},
                   {"ri", format.rightMargin()},
                   {"fi", premiere},
                   {"sb", format.topMargin()},
                   {"sa", format.bottomMargin()}};
    // Measures that round to zero twips are left out.
    for (const auto& mesure : mesures) {
        if (Twips(mesure.pixels) != 0) {
            Nombre(corps_, mesure.mot, Twips(mesure.pixels));
        }
    }
    // Each tab writes its kind, nothing for a left tab, then \tx with its position.
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        switch (tab.type) {
        case QTextOption::CenterTab:
            corps_ += "\\tqc";
            break;
        case QTextOption::RightTab:
            corps_ += "\\tqr";
            break;
        case QTextOption::DelimiterTab:
            corps_ += "\\tqdec";
            break;
        case QTextOption::LeftTab:
            break;
        }
        Nombre(corps_, "tx", Twips(tab.position));
    }
    // The paragraph's codes end in a control word, so the first text needs a delimiter.
    codesEnAttente_ = true;
    if (liste != nullptr) {
        // The marker takes the paragraph mark's character format, written before the group opens
        // so the tracked state still holds after it closes.
        Format(bloc.charFormat());
        // For readers that know no lists, the marker as text.
        corps_ += "{\\listtext ";
        QString marque = liste->itemText(bloc);
        // Bullet styles, and a list that gives no text, write U+2022.
        if (marque.isEmpty() || liste->format().style() == QTextListFormat::ListDisc ||
            liste->format().style() == QTextListFormat::ListCircle ||
            liste->format().style() == QTextListFormat::ListSquare) {
            marque = QString(QChar(0x2022));
        }
        Echappe(marque, corps_);
        corps_ += "\\tab}";
        codesEnAttente_ = false;
    }
    bool vide = true;
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid()) {
            continue;
        }
        vide = false;
        const QTextCharFormat caracteres = fragment.charFormat();
        if (caracteres.isImageFormat()) {
            Image(caracteres.toImageFormat());
            continue;
        }
        // An anchor without a target is written as plain text.
        if (caracteres.isAnchor() && !caracteres.anchorHref().isEmpty()) {
            Lien(caracteres, fragment.text());
            continue;
        }
        Format(caracteres);
        Texte(fragment.text());
    }
    // With no fragments no Format ran, so the mark's font size is written here.
    if (vide) {
        // An empty paragraph keeps its height: the size of its mark.
        Format(bloc.charFormat());
    }
}

// Builds the state the format asks for, writes a code only for each field that differs from etat_,
// then makes it the current state.
void EcritureRTF::Format(const QTextCharFormat& format) {
    Etat nouveau;
    nouveau.police = Police(format);
    double points = format.fontPointSize();
    // A format with no point size takes the default font's; when that is also unset in points,
    // kDemiPointsParDefaut is used.
    if (points <= 0) {
        points = document_.defaultFont().pointSizeF();
    }
    nouveau.demiPoints = points > 0 ? static_cast<int>(std::lround(points * 2)) : kDemiPointsParDefaut;
    // Weights above Medium, DemiBold included, count as bold.
    nouveau.gras = format.fontWeight() > QFont::Medium;
    nouveau.italique = format.fontItalic();
    nouveau.souligne = format.fontUnderline();
    nouveau.barre = format.fontStrikeOut();
    // A NoBrush style means no colour was set, which gives index 0, the automatic colour.
    nouveau.couleur = format.foreground().style() != Qt::NoBrush ? Couleur(format.foreground().color()) : 0;
    nouveau.fond = format.background().style() != Qt::NoBrush ? Couleur(format.background().color()) : 0;
    nouveau.protege = format.boolProperty(kProprieteProtegee);
    nouveau.position = format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                       : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? -1
                                                                                       : 0;
    const auto bascule = [&](bool avant, bool apres, const char* oui, const char* non) {
        if (avant != apres) {
            corps_ += apres ? oui : non;
            codesEnAttente_ = true;
        }
    };
    const auto numero = [&](int avant, int apres, const char* mot) {
        if (avant != apres) {
            Nombre(corps_, mot, apres);
            codesEnAttente_ = true;
        }
    };
    numero(etat_.police, nouveau.police, "f");
    numero(etat_.demiPoints, nouveau.demiPoints, "fs");
    bascule(etat_.gras, nouveau.gras, "\\b", "\\b0");
    bascule(etat_.italique, nouveau.italique, "\\i", "\\i0");
    bascule(etat_.souligne, nouveau.souligne, "\\ul", "\\ulnone");
    bascule(etat_.barre, nouveau.barre, "\\strike", "\\strike0");
    bascule(etat_.protege, nouveau.protege, "\\protect", "\\protect0");
    numero(etat_.couleur, nouveau.couleur, "cf");
    numero(etat_.fond, nouveau.fond, "highlight");
    if (etat_.position != nouveau.position) {
        corps_ += nouveau.position > 0 ? "\\super" : nouveau.position < 0 ? "\\sub" : "\\nosupersub";
        codesEnAttente_ = true;
    }
    etat_ = nouveau;
}

// Empty text writes nothing and leaves the pending delimiter for the next text.
void EcritureRTF::Texte(const QString& texte) {
    if (texte.isEmpty()) {
        return;
    }
    if (codesEnAttente_) {
        corps_ += ' ';
        codesEnAttente_ = false;
    }
    Echappe(texte, corps_);
}

// Static, so the header can escape font names with it as well.
void EcritureRTF::Echappe(const QString& texte, QByteArray& sortie) {
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
        case u'{':
        case u'}':
            sortie += '\\';
            sortie += static_cast<char>(u);
            continue;
        case u'\t':
            sortie += "\\tab ";
            continue;
        // A line break inside a paragraph (Qt's U+2028) becomes \line.
        case QChar::LineSeparator:
            sortie += "\\line ";
            continue;
        case QChar::Nbsp:
            sortie += "\\~";
            continue;
        // The placeholder of an inline object carries no text; images are written by Image.
        case QChar::ObjectReplacementCharacter:
            continue;
        default:
            break;
        }
        if (u >= 0x20 && u < 0x7F) {
            sortie += static_cast<char>(u);
        } else if (u < 0x20) {
            continue; // control characters have no place in a text
        } else if (const QByteArray octet = VersCp1252(QString(c)); octet != "?") {
            sortie += "\\'";
            sortie += octet.toHex();
        } else {
            Nombre(sortie, "u", static_cast<qint16>(u));
            sortie += '?';
        }
    }
}

// The image is looked up among the document's resources by name, as a QImage or a QPixmap; when
// none is found or PNG encoding fails, nothing is written.
void EcritureRTF::Image(const QTextImageFormat& format) {
    const QVariant ressource = document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image = qvariant_cast<QImage>(ressource);
    if (image.isNull()) {
        image = qvariant_cast<QPixmap>(ressource).toImage();
    }
    if (image.isNull()) {
        return;
    }
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "PNG")) {
        return;
    }
    corps_ += "{\\pict\\pngblip";
    Nombre(corps_, "picw", image.width());
    Nombre(corps_, "pich", image.height());
    // picw and pich are in pixels; the goal sizes are the displayed size in twips, the format's
    // size when set, else the image's.
    Nombre(corps_, "picwgoal", Twips(format.width() > 0 ? format.width() : image.width()));
    Nombre(corps_, "pichgoal", Twips(format.height() > 0 ? format.height() : image.height()));
    const QByteArray hexa = png.toHex();
    // The PNG bytes go as hexadecimal, 128 characters a line, each line after a CRLF.
    for (qsizetype i = 0; i < hexa.size(); i += kLongueurLigneImage) {
        corps_ += "\r\n";
        corps_ += hexa.mid(i, kLongueurLigneImage);
    }
    corps_ += "}";
}

void EcritureRTF::Lien(const QTextCharFormat& format, const QString& texte) {
    // A HYPERLINK field: its result is a group, so the characters' state after it is the one before.
    corps_ += "{\\field{\\*\\fldinst{HYPERLINK \"";
    // Double quotes in the target become %22 so they cannot end the quoted instruction.
    Echappe(QString(format.anchorHref()).replace(u'"', QStringLiteral("%22")), corps_);
    corps_ += "\"}}{\\fldrslt{";
    // The result group is closed after the text, so the reader drops the link's character codes;
    // etat_ is restored to match, and the closing braces end any control word.
    const Etat avant = etat_;
    codesEnAttente_ = false;
    Format(format);
    Texte(texte);
    corps_ += "}}}";
    etat_ = avant;
    codesEnAttente_ = false;
}

// Each list gets a listtemplateid, a listid and an override ls all equal to its position plus one,
// the \ls that Paragraphe writes.
QByteArray EcritureRTF::TableDesListes() const {
    if (listes_.isEmpty()) {
        return {};
    }
    // Every level up to the list's own carries its numbering, so that \ilvl finds it.
    QByteArray table = "{\\*\\listtable";
    QByteArray substitutions = "{\\*\\listoverridetable";
    for (qsizetype i = 0; i < listes_.size(); ++i) {
        const QTextListFormat format = listes_[i]->format();
        const Numerotation numerotation = NumerotationDe(format.style());
        table += "\r\n{\\list\\listtemplateid" + QByteArray::number(i + 1);
        // Levels 0 to indent-1 are written; %1 becomes the level in two hex digits, and
        // \levelnumbers \'01 points at the number's place in the marker text, a bullet having
        // none. Each level's indents repeat Paragraphe's: a hang of half an indentWidth and a left
        // margin of level+1 indentWidths.
        for (int niveau = 0; niveau < std::clamp(format.indent(), 1, 9); ++niveau) {
            table += "{\\listlevel\\levelnfc" + QByteArray::number(numerotation.nfc) +
                     "\\leveljc0\\levelfollow0\\levelstartat1{\\leveltext" +
                     QByteArray(numerotation.texte)
                         .replace("%1", QByteArray::number(niveau, 16).rightJustified(2, '0')) +
                     "}{\\levelnumbers" + (numerotation.nfc == 23 ? QByteArray(";") : QByteArray("\\'01;")) +
                     "}";
            Nombre(table, "fi", -Twips(document_.indentWidth() / 2));
            Nombre(table, "li", Twips((niveau + 1) * document_.indentWidth()));
            table += "}";
        }
        Nombre(table, "listid", i + 1);
        table += "}";
        substitutions += "{\\listoverride";
        Nombre(substitutions, "listid", i + 1);
        substitutions += "\\listoverridecount0";
        Nombre(substitutions, "ls", i + 1);
        substitutions += "}";
    }
    return table + "}\r\n" + substitutions + "}\r\n";
}

// The format's first family, or the default font's, is the font; the index of its first use is its
// \f number.
int EcritureRTF::Police(const QTextCharFormat& format) {
    const QStringList familles = format.fontFamilies().toStringList();
    const QString famille = familles.isEmpty() ? document_.defaultFont().family() : familles.first();
    qsizetype index = polices_.indexOf(famille);
    if (index < 0) {
        index = polices_.size();
        polices_.append(famille);
    }
    return static_cast<int>(index);
}

// Colours are compared on rgb(), which ignores alpha; the returned index is 1-based because of the
// table's empty first entry.
int EcritureRTF::Couleur(const QColor& couleur) {
    const QColor opaque = couleur.toRgb();
    for (qsizetype i = 0; i < couleurs_.size(); ++i) {
        if (couleurs_[i].rgb() == opaque.rgb()) {
            return static_cast<int>(i + 1);
        }
    }
    couleurs_.append(opaque);
    return static_cast<int>(couleurs_.size());
}

} // namespace

// A fresh writer each call, so tables and state never carry over between documents.
QByteArray EcritRTF(const QTextDocument& document) {
    return EcritureRTF(document).Ecrit();
}
