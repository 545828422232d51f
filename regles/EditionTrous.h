#pragma once

#include <QList>
#include <QString>

// The cloze editor's own rules: braces around a selection, and the options that exclude each other.

struct TexteSelectionne {
    QString texte;
    int debut = 0; // the selection (or the caret when longueur is 0)
    int longueur = 0;
};

// Encadrer sélection: braces around the selection, leaving out a space at either end; "{}" at the
// caret when nothing is selected.
TexteSelectionne Encadre(const QString& texte, int debut, int longueur);
// Désencadrer sélection: the selection without its braces (one hole selected loses both).
TexteSelectionne DesencadreSelection(const QString& texte, int debut, int longueur);
// Désencadrer tout.
QString DesencadreTout(const QString& texte);

// The cloze options, in the order of the list.
enum OptionTrous : int { kMontrer, kGlisser, kSequentielles, kAutocorrection, kTolMajuscules, kTolAccents };
inline constexpr int kNombreOptionsTrous = 6;

struct EtatOptionsTrous {
    QList<bool> cochees = QList<bool>(kNombreOptionsTrous, false);
    // The label of the [INTRUS] field; "" leaves it as it is.
    QString libelleIntrus;
};

// An option ticked or cleared: the options it excludes are cleared, so that no two excluded options
// are ever ticked together.
EtatOptionsTrous ChangeOptionTrous(QList<bool> cochees, int option, bool cochee);
// The label of the [INTRUS] field for options read from a file.
QString LibelleIntrus(const QList<bool>& cochees);
