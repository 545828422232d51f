#pragma once

#include "editors/CadreEditeur.h"

class ApercuTXT;
class QLineEdit;

// The text-with-image document editor: the title, the instruction, the text, a sound, a picture of
// the course and the Renommer switch, with a preview of the page as the reader shows it, in which
// the author places the text and the picture with the mouse or the keyboard. The toolbar sets the
// text's font, colour and alignment; none of them, nor a box moved, makes the document modified.
class EditeurTXT : public CadreEditeur {
    Q_OBJECT
public:
    enum : int { kTitre, kConsigne, kTexte, kSon, kImage, kRenommer };
    // The tools past the seven common ones.
    enum : int { kOutilImage = kCommentaireSonore + 1, kCouleur, kGauche, kCentre, kDroit };

    explicit EditeurTXT(const TypeEcran& type, QWidget* parent = nullptr);

    ApercuTXT* Apercu() const { return apercu_; }
    Qt::Alignment Alignement() const { return alignement_; }

protected:
    void OutilPropre(int index) override;
    bool PeutEnregistrer() const override;
    PoliceEditeur PoliceNouvelle() const override;
    QList<ChampEdite> ClesPropres() const override;
    void LitClesPropres(const QString& texteFichier) override;
    void PendantChargement(bool nouveau) override;
    void PoliceAppliquee() override;

private:
    QLineEdit* Ligne(int numero) const;
    void Aligne(Qt::Alignment alignement);
    void ChangeImage(const QString& nom);

    ApercuTXT* apercu_;
    Qt::Alignment alignement_ = Qt::AlignHCenter;
};
