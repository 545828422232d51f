#pragma once

#include "regles/Echelle.h"
#include "regles/TypesEcrans.h"

#include <QDialog>
#include <QRect>

class QLabel;
class EtiquetteCliquable;

// A lesson record (ten "[KEY]value" lines) that the reader shows as the lesson report.
struct RapportDeLecon {
    QString bilan;
};

// The text-with-image reader: a document (full screen when asked or when the installation says
// so), or the lesson report. On closing it stops the sounds.
class LecteurTXT : public QDialog {
    Q_OBJECT
public:
    explicit LecteurTXT(const OuvertureEcran& document, QWidget* parent = nullptr);
    explicit LecteurTXT(const RapportDeLecon& rapport, QWidget* parent = nullptr);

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

public Q_SLOTS:
    void done(int resultat) override;

private:
    explicit LecteurTXT(QWidget* parent);
    void Dispose(bool pleinEcran);
    void PlaceCadre();
    void AfficheDocument(const QString& chemin);
    void AfficheBilan(const QString& bilan);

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
