#pragma once

#include <QDialog>
#include <functional>

// Every modal window of the program is opened through this one function, so that a test can drive
// the opened window (or stand in for it) instead of a person.
using OuvreurModal = std::function<int(QDialog&)>;

int OuvreModal(QDialog& fenetre);
