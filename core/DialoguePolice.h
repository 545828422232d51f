#pragma once

#include "regles/Choisisseurs.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

// The font dialog: Qt's list of the screen fonts with their styles, sizes and effects (underline,
// strike-through), and the colour of the characters among the sixteen classic colours (and the
// starting colour when it is another).
class DialoguePolice : public QDialog {
    Q_OBJECT
public:
    explicit DialoguePolice(const FormatCaracteres& depart, QWidget* parent = nullptr);

    FormatCaracteres Format() const;
    QFontDialog* Polices() const { return polices_; }
    QComboBox* Couleurs() const { return couleurs_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QFontDialog* polices_;
    QComboBox* couleurs_;
};
