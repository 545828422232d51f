#pragma once

#include "regles/PartieSurligne.h"
#include "screens/AireDefilante.h"
#include "screens/EcranExercice.h"

#include <QList>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QToolButton;
class ZoneElements;

// The highlighting screen: a marked text cut into elements the pupil paints with one of up to four
// colours, underlines or strikes through. The rules are PartieSurligne's; this window lays the
// elements out, shows the colour chooser, colours the elements and forwards clicks and keys.
class ExoSurligne : public EcranExercice {
    Q_OBJECT
public:
    explicit ExoSurligne(const TypeEcran& type, QWidget* parent = nullptr);
    ~ExoSurligne() override;

    const PartieSurligne* Partie() const { return partie_.get(); }
    // The elements, drawn by one widget; a text taller than its place scrolls.
    ZoneElements* Zone() const { return zone_; }
    QScrollArea* Defilement() const { return defilement_; }
    QToolButton* Option(int i) const { return options_[static_cast<std::size_t>(i)]; }
    int OptionChoisie() const;
    QLabel* CommentaireAutocorrection() const { return commentaireAuto_; }
    QPointF PlaceElement(int element) const { return places_.value(element); }

protected:
    void ChargeModele(const QString& texteFichier) override;
    bool EstVide() const override;
    void VideEcran() override;
    void Demarre() override;
    void Commence() override;
    IssueVerification Verifie(bool passer) override;
    void DisposeConsigne() override;

private:
    void DisposeChoix();
    void Clique(int element);
    void Affiche(int element);
    void AfficheTout();
    void Joue(const SonSurligne& son);
    void OuvreCommentaires(const QString& texte);
    void CommenteRestants();

    ExerciceSurligne exercice_;
    std::unique_ptr<PartieSurligne> partie_;
    AireDefilante* defilement_;
    ZoneElements* zone_;
    QList<QPointF> places_;
    std::array<QToolButton*, kNombreCouleurs> options_{};
    QLabel* commentaireAuto_;
};
