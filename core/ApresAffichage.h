#pragma once

#include <functional>

class QWidget;

// Runs the action once, from the event loop, after the window's first paint: work that may wait
// (loading libraries ahead of need) then never delays the window's showing.
void ApresPremierePeinture(QWidget& fenetre, std::function<void()> action);
