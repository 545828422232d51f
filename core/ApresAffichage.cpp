#include "core/ApresAffichage.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Watches the window's paints until the first one, then hands the action to the event loop (the
// paint reaches the screen when the window's painting ends) and goes.
class GuettePeinture final : public QObject {
public:
    GuettePeinture(QWidget& fenetre, std::function<void()> action)
        : QObject(&fenetre), action_(std::move(action)) {}

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint) {
            objet->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void ApresPremierePeinture(QWidget& fenetre, std::function<void()> action) {
    fenetre.installEventFilter(new GuettePeinture(fenetre, std::move(action)));
}
