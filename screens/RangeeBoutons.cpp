/*
 * Builds a screen's row of clickable captions from its definitions, each hidden at first and
 * parented to the window. A click, or the Alt or F1 shortcut of its role when the caption is shown
 * and enabled, emits clique with the definition's index. Definitions with an empty caption still
 * get a widget but no shortcut, and role lookups skip them. Dispose fits each caption to its text
 * in the given font and moves each standard role to the place the frame layout gives it.
 */
#include "screens/RangeeBoutons.h"

#include "core/EtiquetteCliquable.h"
#include "core/GroupeSurvol.h"
#include "regles/Echelle.h"
#include "regles/TexteUtil.h"

#include <QShortcut>

#include <QWidget>
#include <algorithm>

namespace {

// Background filled behind the Aide button only.
const QColor kFondAide{0xC0, 0xFF, 0xC0};

// Every button can be reached from the keyboard, without changing its caption.
QKeySequence RaccourciDuRole(RoleBouton role) {
    // Abandonner and Autre get an empty sequence, so the constructor creates no shortcut for them.
    switch (role) {
    case RoleBouton::Commencer:
        return QKeySequence(Qt::ALT | Qt::Key_C);
    case RoleBouton::Verifier:
        return QKeySequence(Qt::ALT | Qt::Key_V);
    case RoleBouton::Suite:
        return QKeySequence(Qt::ALT | Qt::Key_S);
    case RoleBouton::Passer:
        return QKeySequence(Qt::ALT | Qt::Key_P);
    case RoleBouton::Recommencer:
        return QKeySequence(Qt::ALT | Qt::Key_R);
    case RoleBouton::Repeter:
        return QKeySequence(Qt::ALT | Qt::Key_E);
    case RoleBouton::Aide:
        return QKeySequence(Qt::Key_F1);
    case RoleBouton::Abandonner: // Escape
    case RoleBouton::Autre:
        break;
    }
    return {};
}

// The letter of the caption that an Alt shortcut uses ("Répéter": its "é" for Alt+E); -1 for F1.
int LettreDuRaccourci(const QString& legende, const QKeySequence& raccourci) {
    // Only the first key of the sequence is read, without its modifiers; keys outside A–Z, such as
    // F1, underline nothing.
    const int touche = raccourci[0].key();
    if (touche < Qt::Key_A || touche > Qt::Key_Z) {
        return -1;
    }
    const QChar lettre(u'a' + (touche - Qt::Key_A));
    // Each caption character is lowered and stripped of accents before comparing, and the first
    // match wins: "Passer" with Alt+P gives 0.
    for (int i = 0; i < legende.size(); ++i) {
        if (SansAccents(QString(legende.at(i).toLower())) == QString(lettre)) {
            return i;
        }
    }
    return -1;
}

} // namespace

RangeeBoutons::RangeeBoutons(QList<DefinitionBouton> definitions, QWidget& fenetre)
    : QObject(&fenetre), definitions_(std::move(definitions)), survol_(new GroupeSurvol(fenetre)) {
    for (int i = 0; i < definitions_.size(); ++i) {
        const DefinitionBouton& definition = definitions_[i];
        auto* bouton = new EtiquetteCliquable(definition.legende, &fenetre);
        // Object names follow the definition's index: Btn0, Btn1, and so on.
        bouton->setObjectName(QStringLiteral("Btn%1").arg(i));
        bouton->hide();
        if (definition.role == RoleBouton::Aide) {
            QPalette palette = bouton->palette();
            palette.setColor(QPalette::Window, kFondAide);
            bouton->setPalette(palette);
            bouton->setAutoFillBackground(true);
        }
        // The index is captured by value, so each caption reports its own position in the
        // definitions.
        connect(bouton, &EtiquetteCliquable::clique, this, [this, i] { Q_EMIT clique(i); });
        survol_->Ajoute(bouton);
        const QKeySequence raccourci = RaccourciDuRole(definition.role);
        if (!raccourci.isEmpty() && !definition.legende.isEmpty()) {
            bouton->SouligneLettre(LettreDuRaccourci(definition.legende, raccourci));
            bouton->setAccessibleDescription(QStringLiteral("Raccourci : ") +
                                             raccourci.toString(QKeySequence::NativeText));
            auto* touche = new QShortcut(raccourci, &fenetre);
            connect(touche, &QShortcut::activated, this, [this, i] {
                // A shortcut fires only for a caption that is shown and enabled, so hiding a role
                // disables its key too.
                if (!boutons_[i]->isHidden() && boutons_[i]->isEnabled()) {
                    Q_EMIT clique(i);
                }
            });
        }
        boutons_.append(bouton);
    }
}

EtiquetteCliquable* RangeeBoutons::DuRole(RoleBouton role) const {
    for (int i = 0; i < definitions_.size(); ++i) {
        // The first definition with this role and a non-empty caption wins.
        if (definitions_[i].role == role && !definitions_[i].legende.isEmpty()) {
            return boutons_[i];
        }
    }
    return nullptr;
}

void RangeeBoutons::Montre(RoleBouton role, bool visible) {
    for (int i = 0; i < definitions_.size(); ++i) {
        // Unlike DuRole, this affects every definition with the role, not just the first.
        if (definitions_[i].role == role && !definitions_[i].legende.isEmpty()) {
            boutons_[i]->setVisible(visible);
        }
    }
}

bool RangeeBoutons::Contient(const QWidget* widget) const {
    return std::find(boutons_.cbegin(), boutons_.cend(), widget) != boutons_.cend();
}

bool RangeeBoutons::Visible(RoleBouton role) const {
    const EtiquetteCliquable* bouton = DuRole(role);
    return bouton != nullptr && !bouton->isHidden();
}

PlacesCadre RangeeBoutons::Dispose(const Echelle& echelle, const QFont& police) {
    std::array<double, kNombreRoles> largeurs{};
    double hauteur = 0;
    for (int i = 0; i < boutons_.size(); ++i) {
        boutons_[i]->setFont(police);
        boutons_[i]->AjusteATexte();
        // The height comes from the last caption measured; all share the same font.
        hauteur = echelle.UnitesY(boutons_[i]->height());
        if (!definitions_[i].legende.isEmpty()) {
            // Widths are indexed by role; a role with no caption keeps width 0, and a later
            // duplicate role overwrites an earlier one.
            largeurs[static_cast<std::size_t>(definitions_[i].role)] = echelle.UnitesX(boutons_[i]->width());
        }
    }
    const PlacesCadre places = DisposeCadre(largeurs, hauteur);
    for (int i = 0; i < boutons_.size(); ++i) {
        // Autre captions are left where the owner puts them.
        if (definitions_[i].role != RoleBouton::Autre) {
            const QPointF place = places.boutons[static_cast<std::size_t>(definitions_[i].role)];
            boutons_[i]->move(echelle.X(place.x()), echelle.Y(place.y()));
        }
    }
    return places;
}
