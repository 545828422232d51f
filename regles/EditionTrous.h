#pragma once

#include <QList>
#include <QString>

// The cloze editor's own rules: the options that exclude each other.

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
