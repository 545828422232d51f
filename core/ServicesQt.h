#pragma once

// Installs the windows' implementations of the seams (message boxes, launcher, choosers) in the
// global state; the program calls it once at start, tests install their doubles instead.
void InstalleServicesQt();
