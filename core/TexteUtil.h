#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;
class QListWidget;

// Accent folding for tolerant comparison: only the small letters of French are folded; hyphens and
// apostrophes become spaces.
QString SansAccents(const QString& texte);
// The text cut into blocks of n characters and shuffled, leaving no block in place when it can.
QString MelangeBlocs(const QString& texte, int n);
// The numbers premier to dernier, each on two digits, shuffled.
QString OrdreAleatoire(int dernier, int premier);
int CompteCaractere(const QString& texte, QChar caractere);

QString NomPolice(int numero);
int TaillePolice(int numero);

struct StylePolice {
    int police = 0;
    int taille = 5;
    bool gras = false;
    QColor couleur; // invalid: the control keeps its colour
};
// Sets the control's font and text colour; returns the description ("Arial 14 Gras").
QString AppliquePolice(QWidget& controle, const StylePolice& style);
QString DescriptionPolice(const StylePolice& style);

// Index of the first line equal to the text (or beginning with it), letter case ignored; -1 if none.
int ChercheDansListe(const QStringList& liste, const QString& texte, bool prefixe);
// Selects the line at index, or the last line when index is beyond it; nothing in an empty list.
void SelectionBornee(QListWidget& liste, int index);

// A name free in the folder: every "?" of the pattern is drawn among A-Z and 0-9. Returns "" when
// the pattern cannot give a free name (no "?", or every draw taken after many attempts).
QString NomUnique(const QString& dossier, const QString& modele);
