#pragma once

#include <QDialog>

// Every modal window of the program is opened through this one function, so that a test can drive
// the opened window (or stand in for it) instead of a person (G().services.ouvreurModal).
int OuvreModal(QDialog& fenetre);
