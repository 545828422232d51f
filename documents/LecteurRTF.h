#pragma once

#include "regles/Echelle.h"
#include "regles/TypesEcrans.h"

#include <QDialog>
#include <QRect>

class EtiquetteCliquable;
class QTextEdit;
class QTimer;

// The rich-text reader: an RTF document (full screen when asked or when the installation says so)
// in a scrolling view fitted to the window, and "Suite", shown after a short delay so that a pupil
// does not skip the document by a click meant for the previous screen. The pupil may type in the
// view; nothing is saved.
class LecteurRTF : public QDialog {
    Q_OBJECT
public:
    explicit LecteurRTF(const OuvertureEcran& document, QWidget* parent = nullptr);

    // The invisible frame the view fills, in pixels.
    QRect Cadre() const { return cadre_; }
    QTextEdit* Vue() const { return vue_; }
    EtiquetteCliquable* Btn_terminer() const { return suite_; }
    // Shows "Suite" when it runs out.
    QTimer* Minuterie() const { return minuterie_; }
    // The document's full path, from [NOMFIC].
    QString Document() const { return document_; }
    double FacteurPolice() const { return echelle_.Facteur(); }

    // The work file the fitted document is written to before it is shown.
    static QString FichierDeTravail();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void AfficheDocument(const QString& chemin, double rapportLargeur);

    Echelle echelle_;
    QRect cadre_;
    QString document_;
    QTextEdit* vue_;
    EtiquetteCliquable* suite_;
    QTimer* minuterie_;
};
