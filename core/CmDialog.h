#pragma once

#include "regles/Choisisseurs.h"

#include <array>

class QTextEdit;

// The choosers as the editors call them. Each goes through the chooser seam (G().services), so a
// test answers it without a dialog; defaults are filled in here, before the seam.

// The classic sixteen-colour palette (0xRRGGBB), in the order of the system's colour lists: the
// colour dialog's custom colours and the font dialog's colours.
inline constexpr std::array<unsigned, 16> kCouleursClassiques = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// A module, screen or document of the current course by its title; "" when nothing was chosen.
QString ChoisitTitre(const QString& motif);

// An existing file to open, in the dialog titled "Ouvrir". No filter: "Tous les fichiers (*.*)";
// no folder: the current folder.
FichierChoisi OuvreFichier(const QList<FiltreFichier>& filtres = {}, const QString& dossier = {});

// Any colour, starting on depart (0xRRGGBB); -1 when cancelled.
int ChoisitCouleur(int depart);

// The font dialog on a rich-text view's selection: starts from the selection's face, size, effects
// and colour, and applies what was chosen to it. False when cancelled (nothing changes).
bool ChoisitPolice(QTextEdit& vue);
// What the font dialog starts from, and how its answer is applied.
FormatCaracteres FormatDeSelection(const QTextEdit& vue);
void AppliqueFormat(QTextEdit& vue, const FormatCaracteres& format);
