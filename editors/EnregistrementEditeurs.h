#pragma once

// Registers the editor of every kind that has one, against its prefix (at start-up).
void EnregistreEditeurs();
