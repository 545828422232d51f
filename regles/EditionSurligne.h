#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The highlighting editor's own rules: the four marks of its framing tools, the options that set
// the screen's mode and the labels that go with them, and the comment lines prepared for the
// marked groups.

// The options, in the order of the list.
enum OptionSurligne : int {
    kMettreEnCouleur,
    kSouligner,
    kBarrer,
    kAutocorrectionSurligne,
    kMontrerSurligne
};
inline constexpr int kNombreOptionsSurligne = 5;
// Each option's caption and flag key, in that order.
QList<std::pair<QString, QString>> OptionsSurligne();
inline constexpr int kLibellesSurligne = 4; // [DELIM0] to [DELIM3]: yellow, red, blue, green
inline const QString kHorsSelection = QStringLiteral("Hors sélection");

// The opening marks, yellow, red, blue and green.
QStringList MarquesSurligne();

struct EtatOptionsSurligne {
    QList<bool> cochees = QList<bool>(kNombreOptionsSurligne, false);
    // The label boxes' new texts; "" leaves a box as it is.
    std::array<QString, kLibellesSurligne> libelles;
};
// An option ticked or cleared. Ticking "Souligner" or "Barrer" clears the other modes and gives the
// labels of that mode ("Possible", the mode's name, "Hors sélection"); "Mettre en couleur", ticked
// or cleared, clears the other two. Clearing "Souligner" or "Barrer" changes nothing else: the
// screen then plays in colour, and the labels the author wrote stay.
EtatOptionsSurligne ChangeOptionSurligne(QList<bool> cochees, int option, bool cochee);
// In the underlining and striking-through modes there is no blue: its label is hidden and nothing
// may be framed in blue.
bool SansBleu(const QList<bool>& cochees);

// "Commentaires": each marked group of the text ("{" to the next "}"), once, on a line of its own at
// the end of the comment lines, unless the comment lines hold it already.
QString AjouteCommentaires(const QString& texte, const QString& commentaires);
