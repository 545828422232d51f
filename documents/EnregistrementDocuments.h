#pragma once

// Registers the document readers against their prefixes in the screen kinds table (core/TypesEcrans.h),
// so the lesson runner and the exercise screens can open them. Called once at start-up.
void EnregistreLecteursDocuments();
