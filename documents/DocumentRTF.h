#pragma once

#include <QString>

// A rich-text document ("RTF_" file) as the reader prepares it: plain logic, no widget.

// The RTF fitted to the window before it is shown: every font size (the control word fs followed by
// a number, in half-points) multiplied by the height factor and rounded, and after every
// "\viewkind4\" the default tab stop "\deftab" of the width ratio times 720 twips, so that a
// document authored at the base size looks the same at full screen. Every other character is copied
// unchanged, the bytes of a \bin run included.
QString RTFALEchelle(const QString& rtf, double facteurHauteur, double rapportLargeur);
