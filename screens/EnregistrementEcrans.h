#pragma once

// Registers the exercise players against their file prefix, so that the lesson runner, the module
// editor and the editors' "Tester" open them through the kinds table. Called once at start-up.
void EnregistreLecteursExercices();
