#pragma once

#include <QDialog>

class QPlainTextEdit;
class EtiquetteCliquable;

// A long comment under an exercise screen. In: ChaineEchange holding [TEXTE] ("|" for each line
// break) and [PLEIN_ECRAN]. The caller places the window.
class Commentaire : public QDialog {
    Q_OBJECT
public:
    explicit Commentaire(QWidget* parent = nullptr);

    QPlainTextEdit* AfficheTexte() const { return texte_; }
    EtiquetteCliquable* BtnSuite() const { return suite_; }

protected:
    void done(int resultat) override;

private:
    QPlainTextEdit* texte_;
    EtiquetteCliquable* suite_;
};
