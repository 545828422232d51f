#pragma once

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The notice shown at start while "info.txt" exists in the resources folder.
class Info : public QDialog {
    Q_OBJECT
public:
    Info(const QString& texte, const QString& fichier, QWidget* parent = nullptr);

    QCheckBox* Check1() const { return coche_; }
    QPushButton* BtnOk() const { return ok_; }
    QPlainTextEdit* EtiqTexte() const { return texte_; }

private:
    QPlainTextEdit* texte_;
    QCheckBox* coche_;
    QPushButton* ok_;
};

// Shows the notice when "info.txt" exists.
void AfficheInfoSiPresente();
