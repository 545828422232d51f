/*
 * An application-wide event filter drops Alt+letter key presses aimed at text-entry widgets, so
 * such presses never type a character; other events, other keys and other widgets pass through
 * untouched.
 */
#include "core/ToucheAlt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

class AltSansCommande final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        const Qt::KeyboardModifiers modificateurs = touche->modifiers();
        // Ctrl+Alt is AltGr on some systems: its characters are text.
        if (!(modificateurs & Qt::AltModifier) || (modificateurs & Qt::ControlModifier)) {
            return false;
        }
        // A plain letter is a key code from A to Z whose one-character text uppercases to that
        // code; an AltGr character such as "€" on the E key fails this test and is let through.
        const bool lettre = touche->key() >= Qt::Key_A && touche->key() <= Qt::Key_Z &&
                            touche->text().size() == 1 &&
                            touche->text().at(0).toUpper().unicode() == static_cast<char16_t>(touche->key());
        const bool saisie =
            qobject_cast<QLineEdit*>(objet) != nullptr || qobject_cast<QPlainTextEdit*>(objet) != nullptr ||
            qobject_cast<QTextEdit*>(objet) != nullptr || qobject_cast<QAbstractSpinBox*>(objet) != nullptr;
        return lettre && saisie;
    }
};

} // namespace

void InstalleAltSansCommande() {
    // The static pointer keeps repeated calls from stacking filters; with no application yet
    // nothing is installed and a later call can still do it, the filter then being owned by qApp.
    static AltSansCommande* filtre = nullptr;
    if (filtre == nullptr && qApp != nullptr) {
        filtre = new AltSansCommande(qApp);
        qApp->installEventFilter(filtre);
    }
}
