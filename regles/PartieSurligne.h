#pragma once

#include "regles/SuiviEcran.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>

// The rules of a highlighting screen, apart from its window: the marked text cut into elements and
// laid out, the colour chooser, the clicks (free or judged at once), the check and Passer, the
// comments, the counters and the error line.

enum class ModeSurligne { Couleur = 0, Souligne = 1, Barre = 2 };

// Inside the screen, line breaks are carried by this character (so it breaks a line in the text too).
inline constexpr char16_t kSautSurligne = u'\u00AC';
inline constexpr int kNombreCouleurs = 4; // yellow, red, blue, green

struct ExerciceSurligne {
    QString texte;        // [EXERCICE], each "|" a kSautSurligne, and one more at the end
    QString commentaires; // [COMMENTAIRES], each "|" a "\n", and one more at the end
    std::array<QString, kNombreCouleurs> etiquettes; // [DELIM0] to [DELIM3]
    QString consigne;
    ModeSurligne mode = ModeSurligne::Couleur;
    bool autocorrection = false;
    bool montrer = false;
    // [DELIM3] "Hors sélection": green marks what must not be painted.
    bool HorsSelection() const { return etiquettes[3] == QStringLiteral("Hors sélection"); }
};
ExerciceSurligne LitExerciceSurligne(const QString& texteFichier);

// One piece of the cut text.
struct MorceauSurligne {
    enum class Genre { Element, Espace, Saut };
    Genre genre = Genre::Element;
    QString texte;   // Element: trimmed
    int marque = -1; // Element: 0 yellow, 1 red, 2 blue, 3 green; -1 unmarked
};
// The opening mark of a colour ("{" and º, ¹, ² or ³).
QString MarqueSurligne(int couleur);

// "{" and one of º ¹ ² ³ open a marked group (spaces included), "}" closes it; outside a group each
// space ends an element and counts as a gap.
QList<MorceauSurligne> DecoupeSurligne(const QString& texte);

// The elements' top-left corners in canvas units, from their widths: a gap per space, 1.2 line
// steps per line break, a new line when an element would pass x = 985.
QList<QPointF> DisposeSurligne(const QList<MorceauSurligne>& morceaux,
                               const std::function<double(int)>& largeur, double largeurEspace,
                               double hauteur, double haut);

// The colour chooser.
struct ChoixCouleurs {
    std::array<bool, kNombreCouleurs> visibles{}; // each option shown
    bool cache = true;                            // fewer than two options: no chooser
    int choisie = 0;                              // the option selected at the start
    double taillePolice = 14;
    bool gras = true;
};
ChoixCouleurs ChoixDesCouleurs(const ExerciceSurligne& exercice);

enum class FondElement { Blanc, Jaune, Rouge, Bleu, Vert, JauneFonce, Gris };
enum class TexteElement { Noir, Blanc, Vert, RougeFonce, Rouge, Violet };
FondElement FondDeLOption(int option);

struct ElementSurligne {
    QString texte;
    int marque = -1;
    bool fige = false;
    FondElement fond = FondElement::Blanc;
    TexteElement couleur = TexteElement::Noir;
    bool souligne = false;
    bool barre = false;
};

enum class CueSurligne { Aucune, Reussi, Echec, Annule, Possible };

// A cue to play for an element, in order; the window shows the element's new look first.
struct SonSurligne {
    int element = -1;
    CueSurligne cue = CueSurligne::Aucune;
    bool attendre = false;
};

class PartieSurligne {
public:
    PartieSurligne(ExerciceSurligne exercice, SuiviEcran& suivi);

    bool EstVide() const { return exercice_.texte.size() <= 1; }
    // Cuts the text into elements and counts what must be found.
    void Prepare();
    // [MONTRER]: the solution, in purple.
    void MontreSolution();
    // Commencer: every element back to black on white.
    void Commence();

    struct Effet {
        bool change = false;
        QList<SonSurligne> sons;
        bool commentaireChange = false; // the auto-correction line shows `commentaire`
        QString commentaire;
        TexteElement couleurCommentaire = TexteElement::Noir;
        bool fin = false; // everything found: the screen ends as a success
    };
    // A click with the option selected in the chooser.
    Effet Clique(int element, int option);

    struct Verification {
        IssueVerification issue = IssueVerification::Continue;
        QList<SonSurligne> sons;
        QString commentaires; // for the comment window, "|" after each
    };
    // Vérifier, and Passer (passer = true) which shows the answers.
    Verification Verifie(bool passer);

    const ExerciceSurligne& Exercice() const { return exercice_; }
    const ChoixCouleurs& Choix() const { return choix_; }
    const QList<MorceauSurligne>& Morceaux() const { return morceaux_; }
    const QList<ElementSurligne>& Elements() const { return elements_; }
    int Restants() const { return suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves; }
    // The label of the option whose colour this is; "" when none.
    QString LibelleDuFond(FondElement fond) const;
    // The comment line of an element: "" when none. Colour mode with a prefix, or the underline modes'
    // forms (auto-correction, or free with "On doit souligner : "...).
    QString CommentaireCouleur(int element, const QString& prefixe) const;
    QString CommentaireTrait(int element, bool libre) const;

private:
    QString LigneDeCommentaire(int element) const;
    bool EstCible(int element) const;
    void Termine();

    ExerciceSurligne exercice_;
    SuiviEcran& suivi_;
    ChoixCouleurs choix_;
    QList<MorceauSurligne> morceaux_;
    QList<ElementSurligne> elements_;
};
