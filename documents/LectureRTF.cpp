/*
 * Turns RTF bytes into a QTextDocument in one pass, with one LectureRTF object for each call. Lit
 * scans the input. Braces push and pop Groupe states, which hold the character and paragraph
 * formatting and the current destination. Control words go through LitControle to Applique, and
 * text bytes go through Octet and Caractere into a buffer. Vide inserts that buffer as one run
 * whenever the format changes, or when a paragraph, picture or destination needs it. The font,
 * colour, list and override tables fill member tables as they are read, so they must come before
 * the text that refers to them.
 */
#include "documents/LectureRTF.h"

#include "documents/FormatsRTF.h"
#include "documents/UnitesRTF.h"
#include "regles/Codec1252.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextOption>
#include <QUrl>

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Deeper groups are read as if their braces were not there: memory stays bounded.
constexpr int kProfondeurMax = 200;
// Parameters are 16-bit in practice; anything larger is a broken or hostile document.
constexpr qint64 kParametreMax = 1'000'000;
// Longer control words are looked up by their first 32 letters; every entry in the table is
// shorter than that, so such a word matches nothing and is ignored.
constexpr qsizetype kLettresMax = 32;
// Caps the stored hexadecimal digits, or \bin bytes, of one picture; further data for it is
// dropped.
constexpr qsizetype kTailleImageMax = 16 * 1024 * 1024;
// The largest \fs accepted, in half-points, which is 1638 points.
constexpr int kDemiPointsMax = 3276;
// Tab stops kept for one paragraph; any further \tx is ignored.
constexpr int kTabulationsMax = 64;
// \ilvl and \pnlvl are clamped to 0..8, and a \list keeps at most nine \listlevel entries.
constexpr qsizetype kNiveauxMax = 9;
// Caps both the \listid table and the \ls table; entries beyond the cap are not recorded.
constexpr qsizetype kListesMax = 1000;
// Characters kept from one \listtext or \pntext.
constexpr qsizetype kMarqueMax = 64;
// Characters kept from one field instruction.
constexpr qsizetype kInstructionMax = 2048;

// Where a group's text and control words go. A new group inherits its parent's destination, and a
// destination word changes it for that group only.
enum class Destination {
    Texte,
    Ignoree,
    Polices,
    Couleurs,
    Image,
    Listes,
    Substitutions,
    Marque,
    Pn,
    Instruction
};

// What a control word means once it is looked up. A word missing from the table is Inconnu, and
// Applique does nothing with it.
enum class Mot {
    Inconnu,
    // Destinations
    Polices,
    Couleurs,
    Image,
    Ignoree,
    // \shppict is read through whether or not \* comes before it, so the \pict inside it shows.
    Transparente,
    Listes,
    Substitutions,
    Marque,
    Pn,
    Instruction,
    // Document
    PoliceParDefaut,
    TabulationParDefaut,
    ReserveUnicode,
    Unicode,
    Binaire,
    // Characters
    Par,
    Ligne,
    Tab,
    Caractere,
    Plain,
    Police,
    Taille,
    Gras,
    Italique,
    Souligne,
    SansSouligne,
    Barre,
    Couleur,
    Fond,
    Cache,
    Exposant,
    Indice,
    SansPosition,
    Protege,
    // Paragraphs
    Pard,
    Gauche,
    Centre,
    Droite,
    Justifie,
    RetraitGauche,
    RetraitDroit,
    RetraitPremiere,
    EspaceAvant,
    EspaceApres,
    TabPosition,
    TabCentre,
    TabDroite,
    TabDecimale,
    // Lists: the list table, its overrides, a paragraph's list, the older numbering groups
    Liste,
    NiveauListe,
    Numerotation,
    IdentifiantListe,
    SubstitutionListe,
    NiveauParagraphe,
    PnPuce,
    PnCorps,
    PnNiveau,
    PnDecimal,
    PnMajuscules,
    PnMinuscules,
    PnRomainMajuscules,
    PnRomainMinuscules,
    // Colour table
    Rouge,
    Vert,
    Bleu,
    // Font table
    JeuCaracteres,
    // Pictures
    Png,
    Jpeg,
    LargeurImage,
    HauteurImage,
    LargeurVoulue,
    HauteurVoulue,
    EchelleX,
    EchelleY,
};

struct EntreeMot {
    Mot mot;
    char16_t caractere = 0; // for Mot::Caractere
};

// Built once, on first use. The keys view string literals, so lookups with views into the RTF
// buffer compare by content. \sect and \page end a paragraph as \par does; every underline variant
// gives a plain underline; \cb and \chcbpat set the background as \highlight does.
const std::unordered_map<std::string_view, EntreeMot>& Mots() {
    static const std::unordered_map<std::string_view, EntreeMot> mots = {
        {"fonttbl", {Mot::Polices}},
        {"colortbl", {Mot::Couleurs}},
        {"pict", {Mot::Image}},
        {"shppict", {Mot::Transparente}},
        {"stylesheet", {Mot::Ignoree}},
        {"info", {Mot::Ignoree}},
        {"header", {Mot::Ignoree}},
        {"headerl", {Mot::Ignoree}},
        {"headerr", {Mot::Ignoree}},
        {"headerf", {Mot::Ignoree}},
        {"footer", {Mot::Ignoree}},
        {"footerl", {Mot::Ignoree}},
        {"footerr", {Mot::Ignoree}},
        {"footerf", {Mot::Ignoree}},
        {"footnote", {Mot::Ignoree}},
        {"annotation", {Mot::Ignoree}},
        {"fldinst", {Mot::Instruction}},
        {"objdata", {Mot::Ignoree}},
        {"nonshppict", {Mot::Ignoree}},
        {"listtable", {Mot::Listes}},
        {"listoverridetable", {Mot::Substitutions}},
        {"listtext", {Mot::Marque}},
        {"pntext", {Mot::Marque}},
        {"pn", {Mot::Pn}},
        {"list", {Mot::Liste}},
        {"listlevel", {Mot::NiveauListe}},
        {"levelnfc", {Mot::Numerotation}},
        {"listid", {Mot::IdentifiantListe}},
        {"ls", {Mot::SubstitutionListe}},
        {"ilvl", {Mot::NiveauParagraphe}},
        {"pnlvlblt", {Mot::PnPuce}},
        {"pnlvlbody", {Mot::PnCorps}},
        {"pnlvl", {Mot::PnNiveau}},
        {"pndec", {Mot::PnDecimal}},
        {"pnucltr", {Mot::PnMajuscules}},
        {"pnlcltr", {Mot::PnMinuscules}},
        {"pnucrm", {Mot::PnRomainMajuscules}},
        {"pnlcrm", {Mot::PnRomainMinuscules}},
        {"protect", {Mot::Protege}},
        {"revtbl", {Mot::Ignoree}},
        {"filetbl", {Mot::Ignoree}},
        {"xe", {Mot::Ignoree}},
        {"tc", {Mot::Ignoree}},
        {"deff", {Mot::PoliceParDefaut}},
        {"deftab", {Mot::TabulationParDefaut}},
        {"uc", {Mot::ReserveUnicode}},
        {"u", {Mot::Unicode}},
        {"bin", {Mot::Binaire}},
        {"par", {Mot::Par}},
        {"sect", {Mot::Par}},
        {"page", {Mot::Par}},
        {"line", {Mot::Ligne}},
        {"tab", {Mot::Tab}},
        {"emdash", {Mot::Caractere, 0x2014}},
        {"endash", {Mot::Caractere, 0x2013}},
        {"emspace", {Mot::Caractere, 0x2003}},
        {"enspace", {Mot::Caractere, 0x2002}},
        {"qmspace", {Mot::Caractere, 0x2005}},
        {"bullet", {Mot::Caractere, 0x2022}},
        {"lquote", {Mot::Caractere, 0x2018}},
        {"rquote", {Mot::Caractere, 0x2019}},
        {"ldblquote", {Mot::Caractere, 0x201C}},
        {"rdblquote", {Mot::Caractere, 0x201D}},
        {"plain", {Mot::Plain}},
        {"f", {Mot::Police}},
        {"fs", {Mot::Taille}},
        {"b", {Mot::Gras}},
        {"i", {Mot::Italique}},
        {"ul", {Mot::Souligne}},
        {"uld", {Mot::Souligne}},
        {"uldash", {Mot::Souligne}},
        {"uldb", {Mot::Souligne}},
        {"ulth", {Mot::Souligne}},
        {"ulw", {Mot::Souligne}},
        {"ulwave", {Mot::Souligne}},
        {"ulnone", {Mot::SansSouligne}},
        {"strike", {Mot::Barre}},
        {"striked", {Mot::Barre}},
        {"cf", {Mot::Couleur}},
        {"highlight", {Mot::Fond}},
        {"cb", {Mot::Fond}},
        {"chcbpat", {Mot::Fond}},
        {"v", {Mot::Cache}},
        {"super", {Mot::Exposant}},
        {"sub", {Mot::Indice}},
        {"nosupersub", {Mot::SansPosition}},
        {"pard", {Mot::Pard}},
        {"ql", {Mot::Gauche}},
        {"qc", {Mot::Centre}},
        {"qr", {Mot::Droite}},
        {"qj", {Mot::Justifie}},
        {"li", {Mot::RetraitGauche}},
        {"lin", {Mot::RetraitGauche}},
        {"ri", {Mot::RetraitDroit}},
        {"rin", {Mot::RetraitDroit}},
        {"fi", {Mot::RetraitPremiere}},
        {"sb", {Mot::EspaceAvant}},
        {"sa", {Mot::EspaceApres}},
        {"tx", {Mot::TabPosition}},
        {"tqc", {Mot::TabCentre}},
        {"tqr", {Mot::TabDroite}},
        {"tqdec", {Mot::TabDecimale}},
        {"red", {Mot::Rouge}},
        {"green", {Mot::Vert}},
        {"blue", {Mot::Bleu}},
        {"fcharset", {Mot::JeuCaracteres}},
        {"pngblip", {Mot::Png}},
        {"jpegblip", {Mot::Jpeg}},
        {"picw", {Mot::LargeurImage}},
        {"pich", {Mot::HauteurImage}},
        {"picwgoal", {Mot::LargeurVoulue}},
        {"pichgoal", {Mot::HauteurVoulue}},
        {"picscalex", {Mot::EchelleX}},
        {"picscaley", {Mot::EchelleY}},
    };
    return mots;
}

// The character formatting a group carries. Equality decides when buffered text must be inserted,
// and when the cached Qt format can be used again.
struct Caracteres {
    int police = -1; // -1: the document's default font
    int demiPoints = kDemiPointsParDefaut;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    bool cache = false;
    int couleur = 0; // in the colour table; 0 is the automatic colour
    int fond = 0;
    int position = 0; // 1 superscript, -1 subscript
    bool protege = false;
    QString lien; // the target of the HYPERLINK field the characters stand in
    bool operator==(const Caracteres&) const = default;
};

// Paragraph formatting as read, in twips; FormatParagraphe turns it into pixels.
struct Paragraphe {
    Qt::Alignment alignement = Qt::AlignLeft;
    int gauche = 0; // twips
    int droite = 0;
    int premiere = 0;
    int avant = 0;
    int apres = 0;
    QList<QTextOption::Tab> tabulations;
    QTextOption::TabType typeTabulation = QTextOption::LeftTab; // for the next \tx
    int ls = 0;     // the list override the paragraph belongs to (\ls), 0: none
    int niveau = 0; // its level in that list (\ilvl)
    QTextListFormat::Style pn = QTextListFormat::ListStyleUndefined; // an older numbering group
};

struct Groupe {
    Caracteres caracteres;
    Paragraphe paragraphe;
    int reserveUnicode = 1;
    Destination destination = Destination::Texte;
    bool ouvreImage = false;
};

// symboles is set by charset 2 or by the name Symbol. Such a font is not applied as a family, and
// its byte 0xB7 is read as a bullet.
struct Police {
    QString nom;
    bool symboles = false;
};

// Hexadecimal digits are decoded only when the picture's group closes; the sizes are its RTF
// parameters as given.
struct Image {
    QByteArray octets; // hexadecimal digits, or bytes from \bin
    bool binaire = false;
    bool pris = false; // PNG or JPEG
    int largeur = 0;   // pixels
    int hauteur = 0;
    int largeurVoulue = 0; // twips
    int hauteurVoulue = 0;
    int echelleX = 100;
    int echelleY = 100;
};

// Built once by decoding each byte on its own; Octet and the font names index it with the raw
// byte.
const std::array<QChar, 256>& Table1252() {
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[static_cast<std::size_t>(i)] = DepuisCp1252(QByteArray(1, static_cast<char>(i))).at(0);
        }
        return t;
    }();
    return table;
}

// -1 for any other character lets callers reject a bad \' escape and skip stray characters in
// picture data.
int ValeurHexa(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The numbering of a list level (\levelnfc) as a Qt list style; bullets and anything unknown as
// bullets.
QTextListFormat::Style StyleDeNumerotation(int nfc) {
    // A value outside 0..4, including the placeholder StyleDeListe passes for a missing level,
    // gives a disc.
    switch (nfc) {
    case 0:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
}

// The target of a field's instruction when it is a link (HYPERLINK "target", or \l "mark" for a
// place in the document); "" for any other field.
QString CibleDuChamp(const QString& instruction) {
    // Capture 1 is the optional \l switch, 2 a quoted target and 3 an unquoted one. For example,
    // HYPERLINK \l "fin" gives "#fin", and HYPERLINK "page.htm" gives page.htm.
    static const QRegularExpression lien(
        QStringLiteral(R"re(^\s*HYPERLINK\s+(\\l\s+)?(?:"([^"]*)"|(\S+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch trouve = lien.match(instruction);
    if (!trouve.hasMatch()) {
        return {};
    }
    // captured(2) is null, not merely empty, when the quoted branch did not match; an empty quoted
    // target therefore stays empty and gives no link.
    const QString cible = trouve.captured(2).isNull() ? trouve.captured(3) : trouve.captured(2);
    return trouve.capturedLength(1) > 0 && !cible.isEmpty() ? u'#' + cible : cible;
}

// A list that a writer (pandoc) gives only as text: a hanging paragraph that starts with a bullet or
// a number, then a tab.
const QRegularExpression& MarqueEnTexte() {
    // Group 1 is set only for a bullet, which lets FermeBloc choose a disc over decimal numbering.
    // For example, "12.\tText" matches its first 4 characters.
    static const QRegularExpression marque(QStringLiteral("^(?:(\u2022)|\\d{1,3}[.)])\t"));
    return marque;
}

bool EstLettre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

// One parse: it holds the cursor, the group stack and every table, and only Lit is public. It
// keeps a reference to the bytes, so they must outlive it.
class LectureRTF {
public:
    LectureRTF(const QByteArray& rtf, QTextDocument& document)
        : rtf_(rtf), document_(document), curseur_(&document) {}

    void Lit();

private:
    Groupe& Courant() { return pile_.back(); }
    void OuvreGroupe();
    void FermeGroupe();
    void LitControle();
    void Applique(std::string_view mot, bool avecParametre, qint64 parametre);
    void AppliqueDestination(Destination destination);
    void Octet(unsigned char octet);
    void Caractere(char16_t c);
    void Vide();
    void FinParagraphe();
    // dernier: the document's last paragraph, which a writer's final \par leaves empty.
    void FermeBloc(const Paragraphe& paragraphe, bool dernier = false);
    QTextListFormat::Style StyleDeListe(const Paragraphe& paragraphe) const;
    void MetDansUneListe(QTextListFormat::Style style, const Paragraphe& paragraphe);
    QTextCharFormat FormatCaracteres(const Caracteres& caracteres);
    QTextBlockFormat FormatParagraphe(const Paragraphe& paragraphe) const;
    void FinImage();
    void FinPolice();

    const QByteArray& rtf_;
    QTextDocument& document_;
    QTextCursor curseur_;
    qsizetype pos_ = 0;
    QList<Groupe> pile_;
    Paragraphe dernierParagraphe_; // the document's last paragraph, once its closing brace is read
    // Braces opened past kProfondeurMax; their closing braces pop nothing.
    int profondeurEnTrop_ = 0;
    bool etoile_ = false;   // "\*" seen: the next control word names a destination to skip if unknown
    int aSauter_ = 0;       // fallback characters left after \u
    char16_t suspendu_ = 0; // a high surrogate waiting for its pair

    // Text waiting to be inserted; all of it has the format formatTampon_.
    QString tampon_;
    Caracteres formatTampon_;
    // The last Caracteres turned into a Qt format, with its result. FinPolice clears it, because a
    // font number may then name a different family.
    bool formatEnCache_ = false;
    Caracteres caracteresEnCache_;
    QTextCharFormat formatQt_;

    QHash<int, Police> polices_;
    int policeParDefaut_ = 0;
    int numeroPolice_ = 0;
    QString nomPolice_;
    bool policeSymboles_ = false;
    QList<QColor> couleurs_;
    // -1 until the current colour entry gives that component.
    int rouge_ = -1;
    int vert_ = -1;
    int bleu_ = -1;
    Image image_;
    // Numbers the resource names, so that each picture gets its own URL.
    int images_ = 0;

    QHash<int, QList<int>> niveauxListes_; // \listid: the numbering (\levelnfc) of each level
    QList<int> niveauxEnCours_;            // the levels of the \list being read
    int identifiantEnCours_ = 0;           // the \listid of the \listoverride being read
    QHash<int, int> substitutions_;        // \ls: its \listid
    // The key is the \ls times 16 plus the level.
    QHash<qint64, QTextList*> listes_;     // one Qt list for each \ls and level
    // The style and level of the \pn group being read; each \pn resets them to decimal, level 0.
    QTextListFormat::Style styleGroupePn_ = QTextListFormat::ListDecimal;
    int niveauGroupePn_ = 0;
    QString marque_; // the bullet or number a writer put before the item (\listtext, \pntext)
    Caracteres caracteresMarque_;
    QString instruction_; // a field's instruction
};

void LectureRTF::Lit() {
    document_.clear();
    // Undo is off while reading, so the insertions are not recorded as undo steps; the previous
    // setting comes back at the end.
    const bool annulation = document_.isUndoRedoEnabled();
    document_.setUndoRedoEnabled(false);
    QTextOption option = document_.defaultTextOption();
    // The default tab distance holds until \deftab replaces it.
    option.setTabStopDistance(kTabulationParDefaut / kTwipsParPixel);
    document_.setDefaultTextOption(option);
    // One change for the whole document: a view lays it out once, not after every run of text.
    curseur_.beginEditBlock();

    // Whatever comes before the first brace is not part of the document.
    pos_ = rtf_.indexOf('{');
    // With no brace at all the loop does not run, and only the final FermeBloc touches the empty
    // document.
    if (pos_ < 0) {
        pos_ = rtf_.size();
    }
    const qsizetype taille = rtf_.size();
    const char* donnees = rtf_.constData();
    while (pos_ < taille) {
        const char c = donnees[pos_];
        if (c == '{') {
            ++pos_;
            OuvreGroupe();
        } else if (c == '}') {
            ++pos_;
            FermeGroupe();
            if (pile_.isEmpty()) {
                break; // the document's closing brace: what follows is not RTF
            }
        } else if (c == '\\') {
            LitControle();
        } else if (c == '\r' || c == '\n') {
            ++pos_;
        } else {
            ++pos_;
            // A literal tab goes straight to Caractere, so in the font or colour table it is
            // dropped and never becomes part of a name.
            if (c == '\t') {
                Caractere(u'\t');
            } else {
                Octet(static_cast<unsigned char>(c));
            }
        }
    }
    // Closes the last paragraph with the outermost group's formatting once its brace was read. If
    // the input ended first, the innermost open group's formatting is used.
    FermeBloc(pile_.isEmpty() ? dernierParagraphe_ : Courant().paragraphe, true);
    curseur_.endEditBlock();
    document_.setUndoRedoEnabled(annulation);
}

void LectureRTF::OuvreGroupe() {
    aSauter_ = 0;
    // Past the limit nothing is pushed, and the text inside goes on with the deepest group's
    // state.
    if (pile_.size() >= kProfondeurMax) {
        ++profondeurEnTrop_;
        return;
    }
    // The new group copies its parent's formatting and destination. ouvreImage is cleared so that
    // only the \pict group itself builds the picture.
    Groupe groupe = pile_.isEmpty() ? Groupe{} : Courant();
    groupe.ouvreImage = false;
    pile_.append(groupe);
}

void LectureRTF::FermeGroupe() {
    aSauter_ = 0;
    // A \* whose control word never came does not carry past the group.
    etoile_ = false;
    if (profondeurEnTrop_ > 0) {
        --profondeurEnTrop_;
        return;
    }
    // A closing brace with no group open is ignored.
    if (pile_.isEmpty()) {
        return;
    }
    const Groupe ferme = pile_.takeLast();
    // The outermost group's paragraph is kept for the final FermeBloc in Lit.
    if (pile_.isEmpty()) {
        dernierParagraphe_ = ferme.paragraphe;
    }
    // A group of the font table that closes with a name pending, an entry without its ';', still
    // records it.
    if (ferme.destination == Destination::Polices && !nomPolice_.isEmpty()) {
        FinPolice();
    }
    if (ferme.ouvreImage) {
        FinImage();
    }
    const Destination parent = pile_.isEmpty() ? Destination::Ignoree : Courant().destination;
    // Nested groups inside \pn carry Pn too, so only the outermost one copies its style and level
    // into the paragraph around it.
    if (ferme.destination == Destination::Pn && parent != Destination::Pn) {
        // The older numbering: the group describes the paragraph it stands in.
        Courant().paragraphe.pn = styleGroupePn_;
        Courant().paragraphe.niveau = niveauGroupePn_;
    }
    // For {\field{\*\fldinst HYPERLINK "a.htm"}{\fldrslt text}}, closing the fldinst group sets
    // the link on the field group. The fldrslt group opened next copies it, and the link ends when
    // the field group closes.
    if (ferme.destination == Destination::Instruction && parent != Destination::Instruction) {
        // The field's result, a sibling group, inherits the target.
        Courant().caracteres.lien = CibleDuChamp(instruction_);
    }
}

void LectureRTF::LitControle() {
    const qsizetype taille = rtf_.size();
    const char* donnees = rtf_.constData();
    ++pos_; // the backslash
    if (pos_ >= taille) {
        return;
    }
    const char c = donnees[pos_];
    // A control symbol: a backslash and one character that is not a letter.
    if (!EstLettre(c)) {
        ++pos_;
        switch (c) {
        case '\'': {
            const int fort = pos_ < taille ? ValeurHexa(donnees[pos_]) : -1;
            const int faible = pos_ + 1 < taille ? ValeurHexa(donnees[pos_ + 1]) : -1;
            // Without two hex digits the escape gives nothing, and the characters after the quote
            // are read as text.
            if (fort < 0 || faible < 0) {
                return;
            }
            pos_ += 2;
            // For example, \'e9 gives 14 and 9, which make the byte 233; Octet decodes it.
            Octet(static_cast<unsigned char>(fort * 16 + faible));
            return;
        }
        // Escaped braces and backslashes are literal bytes.
        case '\\':
        case '{':
        case '}':
            Octet(static_cast<unsigned char>(c));
            return;
        case '~':
            Caractere(0x00A0);
            return;
        case '_':
            Caractere(0x2011);
            return;
        case '-':
            Caractere(0x00AD);
            return;
        case '*':
            etoile_ = true;
            return;
        // A backslash before a line break counts as \par.
        case '\r':
        case '\n':
            Applique("par", false, 0);
            return;
        case '\t':
            Caractere(u'\t');
            return;
        default:
            return;
        }
    }
    const qsizetype debut = pos_;
    while (pos_ < taille && EstLettre(donnees[pos_])) {
        ++pos_;
    }
    const std::string_view mot(donnees + debut,
                               static_cast<std::size_t>(std::min(pos_ - debut, kLettresMax)));
    bool avecParametre = false;
    bool negatif = false;
    qint64 parametre = 0;
    // A '-' is a sign only when a digit follows it; in \li- alone the '-' is read as text.
    if (pos_ + 1 < taille && donnees[pos_] == '-' && EstChiffre(donnees[pos_ + 1])) {
        negatif = true;
        ++pos_;
    }
    while (pos_ < taille && EstChiffre(donnees[pos_])) {
        avecParametre = true;
        // The value stops at kParametreMax and cannot overflow: \fs99999999 reads as 1000000, and
        // Applique then clamps it to its own range.
        parametre = std::min(parametre * 10 + (donnees[pos_] - '0'), kParametreMax);
        ++pos_;
    }
    if (negatif) {
        parametre = -parametre;
    }
    // Only one space is taken; any further spaces are text.
    if (pos_ < taille && donnees[pos_] == ' ') {
        ++pos_; // the delimiting space belongs to the control word
    }
    Applique(mot, avecParametre, parametre);
}

void LectureRTF::AppliqueDestination(Destination destination) {
    // Inside groups past the depth limit the destination stays as it is.
    if (pile_.isEmpty() || profondeurEnTrop_ > 0) {
        return;
    }
    // Buffered text was gathered under the old destination, so it is inserted first.
    Vide();
    if (destination == Destination::Image) {
        if (Courant().destination != Destination::Texte) {
            destination = Destination::Ignoree; // a picture inside anything else is not shown
        } else {
            // image_ is reset here and the group is marked, so that FermeGroupe builds the picture
            // when this group closes.
            image_ = Image{};
            Courant().ouvreImage = true;
        }
    }
    Courant().destination = destination;
}

void LectureRTF::Applique(std::string_view mot, bool avecParametre, qint64 p) {
    const auto trouve = Mots().find(mot);
    const EntreeMot entree = trouve == Mots().end() ? EntreeMot{Mot::Inconnu} : trouve->second;
    // The star applies to this word only, whatever the word is.
    const bool etoile = std::exchange(etoile_, false);
    if (pile_.isEmpty()) {
        return;
    }
    if (entree.mot == Mot::Binaire) {
        // Raw bytes follow, braces and backslashes included: never read them as RTF.
        const qsizetype n = std::min<qsizetype>(std::max<qint64>(p, 0), rtf_.size() - pos_);
        // The bytes are kept only inside a picture and only when they fit under the cap; otherwise
        // they are skipped whole.
        if (Courant().destination == Destination::Image && image_.octets.size() + n <= kTailleImageMax) {
            image_.binaire = true;
            image_.octets.append(rtf_.constData() + pos_, n);
        }
        pos_ += n;
        return;
    }
    // After \*, a known destination is read as usual and \shppict as if there were no star; any
    // other word makes the whole group ignored.
    if (etoile) {
        switch (entree.mot) {
        case Mot::Transparente:
            return;
        case Mot::Polices:
        case Mot::Couleurs:
        case Mot::Image:
        case Mot::Ignoree:
        case Mot::Listes:
        case Mot::Substitutions:
        case Mot::Marque:
        case Mot::Pn:
        case Mot::Instruction:
            break;
        default:
            AppliqueDestination(Destination::Ignoree);
            return;
        }
    }
    Groupe& groupe = Courant();
    if (aSauter_ > 0) {
        --aSauter_;
        return;
    }
    const int n = static_cast<int>(p);
    // A flag with no parameter or a non-zero one turns on; a zero parameter, as in \b0, turns it
    // off.
    const bool actif = !avecParametre || p != 0;
    switch (entree.mot) {
    case Mot::Polices:
        AppliqueDestination(Destination::Polices);
        return;
    case Mot::Couleurs:
        AppliqueDestination(Destination::Couleurs);
        // Each \colortbl starts the table again; its entries are numbered from 0 in the order of
        // their ';'.
        couleurs_.clear();
        return;
    case Mot::Image:
        AppliqueDestination(Destination::Image);
        return;
    case Mot::Ignoree:
        AppliqueDestination(Destination::Ignoree);
        return;
    case Mot::Listes:
        AppliqueDestination(Destination::Listes);
        return;
    case Mot::Substitutions:
        AppliqueDestination(Destination::Substitutions);
        return;
    case Mot::Marque:
        AppliqueDestination(Destination::Marque);
        // The bullet text is cleared only when the destination took, which it does not inside a
        // group past the depth limit.
        if (Courant().destination == Destination::Marque) {
            marque_.clear();
        }
        return;
    case Mot::Pn:
        AppliqueDestination(Destination::Pn);
        styleGroupePn_ = QTextListFormat::ListDecimal;
        niveauGroupePn_ = 0;
        return;
    case Mot::Instruction:
        AppliqueDestination(Destination::Instruction);
        instruction_.clear();
        return;
    default:
        break;
    }
    // From here a control word acts by where the group's text goes; each table destination takes
    // only its own words.
    switch (groupe.destination) {
    case Destination::Ignoree:
        return;
    case Destination::Listes:
        // \list{\listlevel\levelnfc0}{\listlevel\levelnfc4}\listid7 stores {0, 4} under 7, because
        // \listid comes after the levels.
        if (entree.mot == Mot::Liste) {
            niveauxEnCours_.clear();
        } else if (entree.mot == Mot::NiveauListe && niveauxEnCours_.size() < kNiveauxMax) {
            niveauxEnCours_.append(0);
        } else if (entree.mot == Mot::Numerotation && !niveauxEnCours_.isEmpty()) {
            niveauxEnCours_.last() = n;
        } else if (entree.mot == Mot::IdentifiantListe && niveauxListes_.size() < kListesMax) {
            niveauxListes_.insert(n, niveauxEnCours_);
        }
        return;
    case Destination::Substitutions:
        // \listoverride\listid7\ls1 maps override 1 to list 7; the \listid must come before the
        // \ls.
        if (entree.mot == Mot::IdentifiantListe) {
            identifiantEnCours_ = n;
        } else if (entree.mot == Mot::SubstitutionListe && substitutions_.size() < kListesMax) {
            substitutions_.insert(n, identifiantEnCours_);
        }
        return;
    case Destination::Pn:
        switch (entree.mot) {
        case Mot::PnPuce:
            styleGroupePn_ = QTextListFormat::ListDisc;
            break;
        case Mot::PnNiveau:
            // \pnlvl counts from 1, so \pnlvl3 gives level 2.
            niveauGroupePn_ = std::clamp(n - 1, 0, static_cast<int>(kNiveauxMax) - 1);
            break;
        case Mot::PnDecimal:
            styleGroupePn_ = QTextListFormat::ListDecimal;
            break;
        case Mot::PnMajuscules:
            styleGroupePn_ = QTextListFormat::ListUpperAlpha;
            break;
        case Mot::PnMinuscules:
            styleGroupePn_ = QTextListFormat::ListLowerAlpha;
            break;
        case Mot::PnRomainMajuscules:
            styleGroupePn_ = QTextListFormat::ListUpperRoman;
            break;
        case Mot::PnRomainMinuscules:
            styleGroupePn_ = QTextListFormat::ListLowerRoman;
            break;
        default:
            break;
        }
        return;
    case Destination::Instruction:
        if (entree.mot != Mot::Unicode && entree.mot != Mot::ReserveUnicode) {
            return;
        }
        break;
    case Destination::Marque:
        // \par inside \listtext does not end a paragraph.
        if (entree.mot == Mot::Par) {
            return;
        }
        break;
    case Destination::Polices:
        if (entree.mot == Mot::Police) {
            // A new \f inside the table first records the previous entry if that entry's ';' was
            // missing.
            if (!nomPolice_.isEmpty()) {
                FinPolice();
            }
            numeroPolice_ = n;
            policeSymboles_ = false;
        } else if (entree.mot == Mot::JeuCaracteres) {
            policeSymboles_ = n == 2;
        }
        return;
    case Destination::Couleurs:
        if (entree.mot == Mot::Rouge) {
            // Components are clamped to 0..255; they take effect at the entry's ';'.
            rouge_ = std::clamp(n, 0, 255);
        } else if (entree.mot == Mot::Vert) {
            vert_ = std::clamp(n, 0, 255);
        } else if (entree.mot == Mot::Bleu) {
            bleu_ = std::clamp(n, 0, 255);
        }
        return;
    case Destination::Image:
        switch (entree.mot) {
        case Mot::Png:
        case Mot::Jpeg:
            image_.pris = true;
            break;
        case Mot::LargeurImage:
            image_.largeur = n;
            break;
        case Mot::HauteurImage:
            image_.hauteur = n;
            break;
        case Mot::LargeurVoulue:
            image_.largeurVoulue = n;
            break;
        case Mot::HauteurVoulue:
            image_.hauteurVoulue = n;
            break;
        case Mot::EchelleX:
            image_.echelleX = n;
            break;
        case Mot::EchelleY:
            image_.echelleY = n;
            break;
        default:
            break;
        }
        return;
    case Destination::Texte:
        break;
    }
    Caracteres& car = groupe.caracteres;
    Paragraphe& par = groupe.paragraphe;
    switch (entree.mot) {
    case Mot::PoliceParDefaut:
        policeParDefaut_ = n;
        break;
    case Mot::TabulationParDefaut:
        // \deftab is in twips; zero or less keeps the current distance.
        if (n > 0) {
            QTextOption option = document_.defaultTextOption();
            option.setTabStopDistance(n / kTwipsParPixel);
            document_.setDefaultTextOption(option);
        }
        break;
    case Mot::ReserveUnicode:
        groupe.reserveUnicode = std::clamp(n, 0, 10);
        break;
    case Mot::Unicode:
        // A signed 16-bit number; out of that range the \u is ignored and its fallback shown.
        if (avecParametre && p >= -32768 && p <= 65535) {
            Caractere(static_cast<char16_t>(p < 0 ? p + 65536 : p));
            aSauter_ = groupe.reserveUnicode;
        }
        break;
    case Mot::Par:
        FinParagraphe();
        break;
    case Mot::Ligne:
        Caractere(QChar::LineSeparator);
        break;
    case Mot::Tab:
        Caractere(u'\t');
        break;
    case Mot::Caractere:
        Caractere(entree.caractere);
        break;
    case Mot::Plain:
        // \plain resets every character property, including the font to the default (-1) and any
        // link.
        car = Caracteres{};
        break;
    case Mot::Police:
        car.police = n;
        break;
    case Mot::Taille:
        // \fs alone restores the default size; any parameter is clamped to 2..kDemiPointsMax
        // half-points.
        car.demiPoints = avecParametre ? std::clamp(n, 2, kDemiPointsMax) : kDemiPointsParDefaut;
        break;
    case Mot::Gras:
        car.gras = actif;
        break;
    case Mot::Italique:
        car.italique = actif;
        break;
    case Mot::Souligne:
        car.souligne = actif;
        break;
    case Mot::SansSouligne:
        car.souligne = false;
        break;
    case Mot::Barre:
        car.barre = actif;
        break;
    case Mot::Couleur:
        car.couleur = n;
        break;
    case Mot::Fond:
        car.fond = n;
        break;
    case Mot::Cache:
        car.cache = actif;
        break;
    case Mot::Exposant:
        car.position = 1;
        break;
    case Mot::Indice:
        car.position = -1;
        break;
    case Mot::SansPosition:
        car.position = 0;
        break;
    case Mot::Protege:
        car.protege = actif;
        break;
    case Mot::SubstitutionListe:
        par.ls = n;
        break;
    case Mot::NiveauParagraphe:
        par.niveau = std::clamp(n, 0, static_cast<int>(kNiveauxMax) - 1);
        break;
    case Mot::Pard:
        // \pard also drops list membership and tab stops.
        par = Paragraphe{};
        break;
    case Mot::Gauche:
        par.alignement = Qt::AlignLeft;
        break;
    case Mot::Centre:
        par.alignement = Qt::AlignHCenter;
        break;
    case Mot::Droite:
        par.alignement = Qt::AlignRight;
        break;
    case Mot::Justifie:
        par.alignement = Qt::AlignJustify;
        break;
    case Mot::RetraitGauche:
        par.gauche = n;
        break;
    case Mot::RetraitDroit:
        par.droite = n;
        break;
    case Mot::RetraitPremiere:
        par.premiere = n;
        break;
    case Mot::EspaceAvant:
        par.avant = n;
        break;
    case Mot::EspaceApres:
        par.apres = n;
        break;
    case Mot::TabCentre:
        par.typeTabulation = QTextOption::CenterTab;
        break;
    case Mot::TabDroite:
        par.typeTabulation = QTextOption::RightTab;
        break;
    case Mot::TabDecimale:
        par.typeTabulation = QTextOption::DelimiterTab;
        break;
    case Mot::TabPosition:
        // The position is in twips. A \tqc, \tqr or \tqdec before it sets the type of this stop
        // only, and the type then goes back to left; decimal stops align on a comma.
        if (par.tabulations.size() < kTabulationsMax && n >= 0) {
            QTextOption::Tab tab(n / kTwipsParPixel, par.typeTabulation);
            if (par.typeTabulation == QTextOption::DelimiterTab) {
                tab.delimiter = u',';
            }
            par.tabulations.append(tab);
        }
        par.typeTabulation = QTextOption::LeftTab;
        break;
    default:
        break; // a control word this reader does not need
    }
}

void LectureRTF::Octet(unsigned char octet) {
    if (pile_.isEmpty()) {
        return;
    }
    Groupe& groupe = Courant();
    // Bytes in the list tables and \pn groups carry no text.
    switch (groupe.destination) {
    case Destination::Ignoree:
    case Destination::Listes:
    case Destination::Substitutions:
    case Destination::Pn:
        return;
    case Destination::Polices:
        // ';' ends a font entry; until then the decoded bytes build the name.
        if (octet == ';') {
            FinPolice();
        } else {
            nomPolice_ += Table1252()[octet];
        }
        return;
    case Destination::Couleurs:
        if (octet == ';') {
            // \red255\green0\blue0; gives red; a bare ';' gives the invalid QColor that stands for
            // the automatic colour; a missing component counts as 0.
            couleurs_.append(rouge_ < 0 && vert_ < 0 && bleu_ < 0
                                 ? QColor()
                                 : QColor(std::max(rouge_, 0), std::max(vert_, 0), std::max(bleu_, 0)));
            rouge_ = vert_ = bleu_ = -1;
        }
        return;
    case Destination::Image:
        // Only hex digits are kept, so spaces and line breaks in the data are skipped; once \bin
        // was read, hex text is ignored.
        if (!image_.binaire && ValeurHexa(static_cast<char>(octet)) >= 0 &&
            image_.octets.size() < kTailleImageMax) {
            image_.octets.append(static_cast<char>(octet));
        }
        return;
    case Destination::Texte:
    case Destination::Marque:
    case Destination::Instruction:
        break;
    }
    // Font -1 means the \deff font.
    const auto police =
        polices_.constFind(groupe.caracteres.police < 0 ? policeParDefaut_ : groupe.caracteres.police);
    // A bullet of a symbol font (as a rich-edit control writes its bullets) is the bullet sign.
    if (octet == 0xB7 && police != polices_.cend() && police->symboles) {
        Caractere(0x2022);
        return;
    }
    Caractere(Table1252()[octet].unicode());
}

void LectureRTF::Caractere(char16_t c) {
    if (pile_.isEmpty()) {
        return;
    }
    if (aSauter_ > 0) {
        --aSauter_;
        return;
    }
    const Groupe& groupe = Courant();
    if (groupe.destination == Destination::Instruction) {
        if (instruction_.size() < kInstructionMax) {
            instruction_ += QChar(c);
        }
        return;
    }
    if (groupe.destination == Destination::Marque) {
        if (marque_.size() < kMarqueMax) {
            marque_ += QChar(c);
            // The bullet text takes the format of its last character; FermeBloc uses that format
            // when it inserts the text.
            caracteresMarque_ = groupe.caracteres;
        }
        return;
    }
    // Hidden text (\v) is dropped.
    if (groupe.destination != Destination::Texte || groupe.caracteres.cache) {
        return;
    }
    // Characters beyond the basic plane come as two \u; a lone half is no character.
    if (QChar::isHighSurrogate(c)) {
        // Two high halves in a row: the first becomes U+FFFD.
        if (suspendu_ != 0) {
            Caractere(QChar::ReplacementCharacter);
        }
        suspendu_ = c;
        return;
    }
    QString caracteres;
    if (QChar::isLowSurrogate(c)) {
        if (suspendu_ != 0) {
            caracteres.append(QChar(suspendu_));
            caracteres.append(QChar(c));
        } else {
            caracteres = QChar(QChar::ReplacementCharacter);
        }
    } else {
        // A high half followed by anything but a low half gives U+FFFD before the character.
        if (suspendu_ != 0) {
            caracteres = QChar(QChar::ReplacementCharacter);
        }
        caracteres += QChar(c);
    }
    suspendu_ = 0;
    // A change of format inserts the run so far, so that each insertion has a single format.
    if (!tampon_.isEmpty() && !(formatTampon_ == groupe.caracteres)) {
        Vide();
    }
    formatTampon_ = groupe.caracteres;
    tampon_ += caracteres;
}

void LectureRTF::Vide() {
    if (tampon_.isEmpty()) {
        return;
    }
    // Every change of paragraph, destination, picture or format calls this first, so the text
    // lands before that change.
    curseur_.insertText(tampon_, FormatCaracteres(formatTampon_));
    tampon_.clear();
}

void LectureRTF::FinParagraphe() {
    FermeBloc(Courant().paragraphe);
    // The new block gets a default format. Its real format is set when it is closed in turn, from
    // the group's state at that time.
    curseur_.insertBlock(QTextBlockFormat(), FormatCaracteres(Courant().caracteres));
}

void LectureRTF::FermeBloc(const Paragraphe& paragraphe, bool dernier) {
    Vide();
    // The format is set first, so that MetDansUneListe can read and adjust the margins just set.
    curseur_.setBlockFormat(FormatParagraphe(paragraphe));
    if (dernier && curseur_.block().length() <= 1 && marque_.isEmpty()) {
        return; // no item: the list's properties only run on past the last paragraph mark
    }
    QTextListFormat::Style style = StyleDeListe(paragraphe);
    // The writer's bullet text is used up by this paragraph either way.
    const QString marque = std::exchange(marque_, QString());
    if (style != QTextListFormat::ListStyleUndefined) {
        // The list shows its own bullet or number: the writer's text of it is left out.
        MetDansUneListe(style, paragraphe);
        return;
    }
    QTextCursor debut(curseur_.block());
    if (!marque.isEmpty()) {
        // A bullet or number with no list around it is the paragraph's text.
        debut.insertText(marque, FormatCaracteres(caracteresMarque_));
    }
    // Only a hanging paragraph (negative \fi) is checked for a bullet or number typed as text.
    if (paragraphe.premiere >= 0) {
        return;
    }
    // For example, with \fi-360 a block "•\tItem" loses its first two characters and becomes a
    // disc item.
    const QRegularExpressionMatch trouve = MarqueEnTexte().match(curseur_.block().text());
    if (trouve.hasMatch()) {
        debut.setPosition(curseur_.block().position());
        debut.setPosition(curseur_.block().position() + static_cast<int>(trouve.capturedLength()),
                          QTextCursor::KeepAnchor);
        debut.removeSelectedText();
        style = trouve.capturedLength(1) > 0 ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal;
        MetDansUneListe(style, paragraphe);
    }
}

QTextListFormat::Style LectureRTF::StyleDeListe(const Paragraphe& p) const {
    if (p.ls > 0) {
        // An unknown \ls or level gives a placeholder that StyleDeNumerotation turns into a
        // bullet, so any \ls above 0 makes a list. Without \ls the \pn style is used, which is
        // Undefined when there is none.
        const QList<int> niveaux = niveauxListes_.value(substitutions_.value(p.ls, -1));
        return StyleDeNumerotation(niveaux.value(p.niveau, 23));
    }
    return p.pn;
}

void LectureRTF::MetDansUneListe(QTextListFormat::Style style, const Paragraphe& p) {
    const int retrait = p.niveau + 1;
    QTextBlockFormat format = curseur_.blockFormat();
    // The list's indent holds the item; the writer's hanging indent was for its bullet or number.
    format.setLeftMargin(std::max(0.0, format.leftMargin() - retrait * document_.indentWidth()));
    format.setTextIndent(0);
    curseur_.setBlockFormat(format);
    // Items of one \ls go on numbering across other paragraphs; the other lists go on only from the
    // paragraph before.
    const qint64 cle = p.ls > 0 ? qint64(p.ls) * 16 + p.niveau : -1;
    QTextList* liste = listes_.value(cle, nullptr);
    if (cle < 0) {
        const QTextList* precedente = curseur_.block().previous().textList();
        // A list without a key goes on only when the previous block's list has the same style and
        // indent.
        if (precedente != nullptr && precedente->format().style() == style &&
            precedente->format().indent() == retrait) {
            liste = const_cast<QTextList*>(precedente);
        }
    }
    if (liste != nullptr) {
        liste->add(curseur_.block());
        return;
    }
    QTextListFormat formatListe;
    formatListe.setStyle(style);
    formatListe.setIndent(retrait);
    liste = curseur_.createList(formatListe);
    if (cle >= 0) {
        listes_.insert(cle, liste);
    }
}

QTextCharFormat LectureRTF::FormatCaracteres(const Caracteres& c) {
    // The cached format is reused while the same Caracteres comes back, as it does for consecutive
    // runs.
    if (formatEnCache_ && caracteresEnCache_ == c) {
        return formatQt_;
    }
    QTextCharFormat format;
    const auto police = polices_.constFind(c.police < 0 ? policeParDefaut_ : c.police);
    // A symbol font is not set as the family, so its mapped characters show in the default font.
    if (police != polices_.cend() && !police->symboles && !police->nom.isEmpty()) {
        format.setFontFamilies({police->nom});
    }
    // \fs24 gives 12 points.
    format.setFontPointSize(c.demiPoints / 2.0);
    if (c.gras) {
        format.setFontWeight(QFont::Bold);
    }
    format.setFontItalic(c.italique);
    format.setFontUnderline(c.souligne);
    format.setFontStrikeOut(c.barre);
    // Index 0, an index outside the table and the automatic entry all keep the default colour.
    if (c.couleur > 0 && c.couleur < couleurs_.size() && couleurs_[c.couleur].isValid()) {
        format.setForeground(couleurs_[c.couleur]);
    }
    if (c.fond > 0 && c.fond < couleurs_.size() && couleurs_[c.fond].isValid()) {
        format.setBackground(couleurs_[c.fond]);
    }
    if (c.protege) {
        format.setProperty(kProprieteProtegee, true);
    }
    if (!c.lien.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(c.lien);
    }
    if (c.position != 0) {
        format.setVerticalAlignment(c.position > 0 ? QTextCharFormat::AlignSuperScript
                                                   : QTextCharFormat::AlignSubScript);
    }
    formatEnCache_ = true;
    caracteresEnCache_ = c;
    formatQt_ = format;
    return format;
}

// Each measure is turned from twips into pixels by kTwipsParPixel. Tab stops are set only when the
// paragraph gives some; otherwise the document's default distance applies.
QTextBlockFormat LectureRTF::FormatParagraphe(const Paragraphe& p) const {
    QTextBlockFormat format;
    format.setAlignment(p.alignement);
    format.setLeftMargin(p.gauche / kTwipsParPixel);
    format.setRightMargin(p.droite / kTwipsParPixel);
    format.setTextIndent(p.premiere / kTwipsParPixel);
    format.setTopMargin(p.avant / kTwipsParPixel);
    format.setBottomMargin(p.apres / kTwipsParPixel);
    if (!p.tabulations.isEmpty()) {
        format.setTabPositions(p.tabulations);
    }
    return format;
}

void LectureRTF::FinPolice() {
    QString nom = nomPolice_.trimmed();
    nomPolice_.clear();
    const bool symboles = policeSymboles_ || nom.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0;
    polices_.insert(numeroPolice_, Police{nom, symboles});
    // The cached Qt format may name the old family for this number, so it is dropped.
    formatEnCache_ = false;
}

void LectureRTF::FinImage() {
    // image_ is reset so that a later \pict starts clean.
    const Image image = std::exchange(image_, Image{});
    // A picture without \pngblip or \jpegblip, or without data, is skipped.
    if (!image.pris || image.octets.isEmpty()) {
        return;
    }
    const QByteArray octets = image.binaire ? image.octets : QByteArray::fromHex(image.octets);
    QImage contenu;
    // Data that does not decode leaves nothing in the document.
    if (!contenu.loadFromData(octets)) {
        return;
    }
    Vide();
    // The names rtf-image-1, rtf-image-2 and so on are unique within this document.
    const QString nom = QStringLiteral("rtf-image-%1").arg(++images_);
    document_.addResource(QTextDocument::ImageResource, QUrl(nom), contenu);
    QTextImageFormat format;
    format.setName(nom);
    // The size shown: the goal size in twips, scaled, or else the picture's own size.
    const double largeur = image.largeurVoulue > 0 ? image.largeurVoulue / kTwipsParPixel : contenu.width();
    const double hauteur = image.hauteurVoulue > 0 ? image.hauteurVoulue / kTwipsParPixel : contenu.height();
    // \picwgoal2880 with \picscalex50 gives half of 2880 / kTwipsParPixel. The scales are clamped
    // to 1..1000 percent, and the result to 1..10000 pixels.
    format.setWidth(std::clamp(largeur * std::clamp(image.echelleX, 1, 1000) / 100.0, 1.0, 10000.0));
    format.setHeight(std::clamp(hauteur * std::clamp(image.echelleY, 1, 1000) / 100.0, 1.0, 10000.0));
    curseur_.insertImage(format);
}

} // namespace

// Replaces the document's content with the parsed RTF; the reader lives only for this call, while
// the bytes it refers to are still alive.
void LitRTF(const QByteArray& rtf, QTextDocument& document) {
    LectureRTF(rtf, document).Lit();
}
