#pragma once

#include "regles/Echelle.h"
#include "regles/EditionExercice.h"

#include <QRectF>
#include <QWidget>

#include <array>

class QLabel;
struct BoiteMillemes;

// The page of a text-with-image document as the reader draws it, smaller: the instruction, the
// frame, the picture and the text in front of it. The author moves a box with the left button or
// the arrow keys and sizes it with the right button or Shift and the arrows; Etiq_Coordonnees and
// the box's description say where it stands. Boxes are held in the frame's pixels, unrounded.
class ApercuTXT : public QWidget {
    Q_OBJECT
public:
    enum Boite : int { kTexte, kImage };

    explicit ApercuTXT(QWidget* parent = nullptr);

    QWidget* Cadre() const { return cadre_; }
    // kTexte: EtiqTexte; kImage: Apercu.
    QLabel* Zone(Boite boite) const { return zones_[boite]; }
    QLabel* EtiqCoordonnees() const { return coordonnees_; }
    // The box in the frame's pixels, from its top left.
    QRectF Place(Boite boite) const { return places_[boite]; }
    BoiteMillemes Millemes(Boite boite) const;
    void PlaceMillemes(Boite boite, const BoiteMillemes& millemes);

    // A new document's page: the text box in the middle of the frame, no picture.
    void RemetANeuf();
    void MontreConsigne(const QString& consigne);
    void MontreTexte(const QString& texte);
    void MontrePolice(const PoliceEditeur& police, Qt::Alignment alignement);
    // The picture of the file, fitted to the frame when asked; false when it cannot be read (the
    // preview stays as it was).
    bool MontreImage(const QString& chemin, bool ajuste);
    void OteImage();
    bool AvecImage() const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Change(Boite boite, const QRectF& place);
    void Dispose();
    bool Souris(Boite boite, QEvent* evenement);
    bool Touche(Boite boite, QEvent* evenement);

    Echelle echelle_;
    QLabel* consigne_;
    QWidget* cadre_;
    QLabel* coordonnees_;
    std::array<QLabel*, 2> zones_{};
    std::array<QRectF, 2> places_{};
    QPointF pointeur_; // where the pointer was last, in global coordinates
    Qt::MouseButton bouton_ = Qt::NoButton;
};
