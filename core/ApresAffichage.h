#pragma once

#include <functional>

class QWidget;

// Runs the action once, from the event loop, after the window's first paint: what must follow the
// window's showing (the lesson benchmark stops its clock there) never delays it.
void ApresPremierePeinture(QWidget& fenetre, std::function<void()> action);
