#pragma once

#include "core/Echelle.h"

#include <QDialog>
#include <QRect>

class QLabel;
class EtiquetteCliquable;

// The text-with-image reader. In: ChaineEchange "[NOMFIC]" + the document's full path and
// optionally "[PLEIN_ECRAN]1"; or a lesson record (it holds "[ATR]"), shown as the lesson report.
// Reads and empties ChaineEchange at load; on closing stops the sounds and empties it.
class LecteurTXT : public QDialog {
    Q_OBJECT
public:
    explicit LecteurTXT(QWidget* parent = nullptr);

    bool ModeBilan() const { return modeBilan_; }
    // 0: the instruction; 1: the text (the report in report mode).
    QLabel* EtiqTexte(int index) const { return index == 0 ? consigne_ : texte_; }
    QLabel* Apercu() const { return apercu_; }
    // 0: "Suite"; 1: "Ecouter".
    EtiquetteCliquable* Btn(int index) const { return index == 0 ? suite_ : ecouter_; }
    // The invisible page frame, in pixels.
    QRect Cadre() const { return cadre_; }
    // The document's full path, from [NOMFIC]; "" in report mode.
    QString Document() const { return document_; }
    // The sound "Ecouter" plays; "" when the document has none.
    QString CheminSon() const { return son_; }
    double FacteurPolice() const { return echelle_.Facteur(); }

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;

public Q_SLOTS:
    void done(int resultat) override;

private:
    void Dispose(bool pleinEcran);
    void AfficheDocument(const QString& chemin);
    void AfficheBilan(const QString& bilan);
    void Survole(EtiquetteCliquable* survolee);

    bool modeBilan_ = false;
    Echelle echelle_;
    QRectF cadreUnites_;
    QRect cadre_;
    QString document_;
    QString son_;
    QLabel* consigne_;
    QLabel* apercu_;
    QLabel* texte_;
    EtiquetteCliquable* suite_;
    EtiquetteCliquable* ecouter_;
};
