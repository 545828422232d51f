#pragma once

#include "core/ChoisisseursQt.h"

// Installs the windows' implementations of the seams (message boxes, launcher, choosers) in the
// global state; the program calls it once at start, with the title chooser of the modules layer;
// tests install their doubles instead.
void InstalleServicesQt(ChoixParTitre titres = {});
