#pragma once

#include "regles/SuiviEcran.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

// The rules of a text-reconstruction screen, apart from its window: the text cut into words and
// delimiters, the words the pupil types (each reveals every place it occurs), the timed previews,
// Passer, the counters and the error line.

struct ExerciceReconstitution {
    QString texte;           // [EXERCICE]
    bool montrer = false;    // [MONTRER]: the whole text before Commencer
    bool majuscules = false; // [TMAJ]: capitals ignored
    bool accents = false;    // [TACC]: accents folded
};
ExerciceReconstitution LitExerciceReconstitution(const QString& texteFichier);

struct JetonReconstitution {
    enum class Genre { Mot, Delimiteur, Saut };
    Genre genre = Genre::Mot;
    QString texte;
    bool aTrouver = false; // a word outside braces, still masked
    bool trouve = false;   // typed by the pupil
    bool corrige = false;  // shown by Passer
};
// "|" and the punctuation end words (apostrophes and hyphens stay inside them); "{" and "}" show
// nothing and give the words between them. A line break ends the text.
QList<JetonReconstitution> DecoupeReconstitution(const QString& texte);

// How a token looks at a moment: the words still to find are masked or, in a preview, shown.
enum class AspectJeton { Normal, Masque, Apercu, Trouve, Corrige };

// The tokens' top-left corners in canvas units from their widths: a line break goes down 1.3 line
// steps, a token that would pass `droite` starts a new line; tokens follow one another with nothing
// in between (the text's spaces are tokens of their own).
QList<QPointF> DisposeReconstitution(const QList<JetonReconstitution>& jetons,
                                     const std::function<double(int)>& largeur, double hauteur, double haut,
                                     double droite);

// Previews: one, and one more per ten words; each lasts 200 ms per word left, from 1 to 3 seconds.
int NombreApercus(int aTrouver);
int DureeApercuMs(int restants);
// "Il en reste 2 à trouver."
QString CommentaireRestants(int restants);

class PartieReconstitution {
public:
    PartieReconstitution(ExerciceReconstitution exercice, SuiviEcran& suivi);

    bool EstVide() const { return exercice_.texte.isEmpty(); }
    bool Montrer() const { return exercice_.montrer; }
    // Cuts the text, counts the words to find and the previews.
    void Prepare();

    struct Placement {
        QList<int> trouves; // the tokens this word revealed
        bool erreur = false;
        QString mot; // the entry without its end spaces
        bool fin = false;
    };
    // The pupil places the entry.
    Placement Place(const QString& saisie);
    // Passer: every word left is shown, corrected.
    void Passe();
    // Aperçu: false when none is left; otherwise counted as a help.
    bool Apercu();

    AspectJeton Aspect(int jeton, bool apercu) const;
    const QList<JetonReconstitution>& Jetons() const { return jetons_; }
    int ApercusRestants() const { return apercus_; }
    int Restants() const { return suivi_.compteurs.ATrouver - suivi_.compteurs.Trouves; }
    const QStringList& MotsFaux() const { return motsFaux_; }

private:
    bool Correspond(const QString& saisie, int jeton) const;

    ExerciceReconstitution exercice_;
    SuiviEcran& suivi_;
    QList<JetonReconstitution> jetons_;
    QStringList formes_;     // each token in the form it is compared in
    QStringList sansAccent_; // the same, accents folded ([TACC] only)
    QStringList motsFaux_;
    int apercus_ = 0;
};
