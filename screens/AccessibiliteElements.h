#pragma once

class QObject;
class QAccessibleInterface;
class QString;

// The accessibility layer of the players: each element a pupil acts on is an object of its own for
// assistive technology. A ZoneElements shows its elements as children (role, name, state from
// AnnonceElement, the press action); an ElementActivable shows its kind, its state and the press
// action. Installing it more than once installs it once.
void InstalleAccessibiliteElements();

// The factory Qt asks for a widget's accessible interface (installed above; tests call it alone).
QAccessibleInterface* InterfaceAccessibleElements(const QString& classe, QObject* objet);
