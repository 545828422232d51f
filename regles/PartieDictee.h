#pragma once

#include "regles/SuiviEcran.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of a word-dictation screen, apart from its window: up to ten words heard one after the
// other and typed into rows of letter boxes (some letters given), in the dictation style (a check,
// and a bin of wrong words) or the autovalidation style (each letter judged at once).

inline constexpr int kMotsDictee = 10;
inline constexpr char16_t kPuce = u'\u2022'; // a letter not typed yet

enum class StyleDictee { Dictee, Autovalidation };

struct MotDictee {
    QString mot; // [MOTnn]: "{" and "}" around given letters
    QString son; // [SONnn]
    StyleDictee style = StyleDictee::Dictee;
};
// The words from [MOT00] up to the first empty one.
QList<MotDictee> LitMotsDictee(const QString& texteFichier);

// Whether a typed character goes into a box: any character with a Windows-1252 code from 32 up
// (œ, € and the typographic apostrophe among them).
bool CaractereTapable(QChar caractere);
// A typed letter against the expected one: the typographic apostrophe and the non-breaking spaces
// count as the plain ones, as in every typed answer.
bool MemeLettre(QChar tapee, QChar attendue);

enum class EtatLettre { Donnee, Noire, Verte, RougeFonce };

struct LettreDictee {
    QChar attendue;
    QChar montree = QChar(kPuce);
    EtatLettre etat = EtatLettre::Noire;
    // Only open boxes take the cursor.
    bool Ouverte() const { return etat == EtatLettre::Noire || etat == EtatLettre::RougeFonce; }
};

class PartieDictee {
public:
    PartieDictee(QList<MotDictee> mots, SuiviEcran& suivi);

    bool EstVide() const { return mots_.isEmpty(); }
    // Presents word n (also what "raz" does): its boxes, counted once more in ATrouver.
    void Presente(int numero);
    // The next word, presented; false after the last one.
    bool Suivant();

    struct Effet {
        bool change = false;
        bool motJuste = false; // autovalidation: the word is right (the success cue, waited for)
    };
    // A character typed (code 32 to 255) into the cursor box.
    Effet Frappe(QChar caractere);
    // Backspace: the cursor to the previous open box; the arrows: to the previous or next one.
    void Deplace(int pas);
    // A click on a box: the cursor goes there when it is open.
    bool Clique(int lettre);
    // Dictation style: Vérifier is offered when no box shows a bullet.
    bool Complet() const;

    struct Verification {
        bool juste = false;
        bool erreur = false; // the failure cue, waited for
    };
    // The word check; with passer the wrong boxes show their letter in dark red.
    Verification VerifieMot(bool passer);
    // After a wrong check: the cursor to the first open box after the first box.
    void ReprendApresErreur();
    // The end of the screen: never more found than presented.
    void Termine();

    int Numero() const { return numero_; }
    const MotDictee& Mot() const { return mots_[numero_]; }
    const QList<LettreDictee>& Lettres() const { return lettres_; }
    int Curseur() const { return curseur_; }
    const QStringList& Poubelle() const { return poubelle_; }

private:
    int OuverteDepuis(int depart, int pas) const;

    QList<MotDictee> mots_;
    SuiviEcran& suivi_;
    int numero_ = 0;
    QList<LettreDictee> lettres_;
    int curseur_ = 0;
    QStringList poubelle_;
};
