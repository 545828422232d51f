#pragma once

#include <QString>
#include <QStringList>

// Groups of an editor's main text: an opening mark, the group, "}". The cloze and the reconstruction
// mark with "{" alone, the highlighting with "{" and one of four signs; the tools are the same.

inline const QString kAccolade = QStringLiteral("{");

struct TexteSelectionne {
    QString texte;
    int debut = 0; // the selection (or the caret when longueur is 0)
    int longueur = 0;
};

// Encadrer: the mark before the selection and "}" after it, leaving out a space at either end; an
// empty group at the caret when nothing is selected (the caret inside it).
TexteSelectionne Encadre(const QString& texte, int debut, int longueur, const QString& marque = kAccolade);
// Désencadrer sélection: the selection without its marks and closing braces (one group selected
// loses both).
TexteSelectionne DesencadreSelection(const QString& texte, int debut, int longueur,
                                     const QStringList& marques = {kAccolade});
// Désencadrer tout.
QString DesencadreTout(const QString& texte, const QStringList& marques = {kAccolade});
