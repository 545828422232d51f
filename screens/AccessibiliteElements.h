#pragma once

#include <QAccessible>

class QObject;
class QString;
class ZoneElements;

// The accessibility layer of the players: each element a pupil acts on is an object of its own for
// assistive technology. A ZoneElements shows its elements as children (role, name, state from
// AnnonceElement, the press action); an ElementActivable shows its kind, its state and the press
// action; an EtiquetteCliquable (a caption that acts, in every window) is a button. Installing it
// more than once installs it once.
void InstalleAccessibiliteElements();

// The events of a zone's element: its state or its name changed (raised only for an element that
// assistive technology has already met: a long text's words cost nothing until a reader asks), or
// the keyboard reached it.
void SignaleChangement(ZoneElements& zone, int element, const QAccessible::State& change, bool nom);
void SignaleFocus(ZoneElements& zone, int element);

// The factory Qt asks for a widget's accessible interface (installed above; tests call it alone).
QAccessibleInterface* InterfaceAccessibleElements(const QString& classe, QObject* objet);
