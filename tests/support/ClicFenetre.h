#pragma once

#include "core/EtiquetteCliquable.h"
#include "screens/EcranExercice.h"
#include "screens/ZoneElements.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

// Clicks as a person does: at a point of the window, where the pointer lands on whatever is drawn
// there. A widget covered by another, or outside the window, fails the test rather than taking a
// click it would never get. `point` is in the target's coordinates; by default the centre of its
// visible part.
inline void CliqueAuPoint(QWidget* cible, QPoint point = {-1, -1}, Qt::MouseButton bouton = Qt::LeftButton) {
    ASSERT_NE(cible, nullptr);
    QWidget* fenetre = cible->window();
    const QRect visible = cible->visibleRegion().boundingRect();
    ASSERT_FALSE(visible.isEmpty()) << cible->objectName().toStdString() << " n'est pas visible";
    const QPoint local = point.x() >= 0 ? point : visible.center();
    const QPoint dansFenetre = cible->mapTo(fenetre, local);
    ASSERT_TRUE(fenetre->rect().contains(dansFenetre))
        << cible->objectName().toStdString() << " hors de la fenêtre";
    QWidget* touche = fenetre->childAt(dansFenetre);
    ASSERT_TRUE(touche == cible || (touche != nullptr && cible->isAncestorOf(touche)))
        << cible->objectName().toStdString() << " est couvert par "
        << (touche ? touche->objectName().toStdString() + " (" + touche->metaObject()->className() + ")"
                   : std::string("rien"));
    QTest::mouseClick(touche, bouton, {}, touche->mapFrom(fenetre, dansFenetre));
}

// Clicks an element drawn by a zone, through the window (scrolled into view first, as a person
// would scroll to it).
inline void CliqueElement(ZoneElements* zone, int element) {
    const QRect rect = zone->Rect(element);
    for (QWidget* w = zone->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* defilement = qobject_cast<QScrollArea*>(w)) {
            defilement->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 2,
                                      rect.height());
            break;
        }
    }
    CliqueAuPoint(zone, rect.center());
}

namespace detail {

inline bool DansUnDefilement(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

// What the pupil can act on: the captions and every widget that takes the focus.
inline bool Actionnable(const QWidget* w) {
    return qobject_cast<const EtiquetteCliquable*>(w) != nullptr || (w->focusPolicy() & Qt::ClickFocus);
}

// The widget found at a point of the window is the target or a part of it.
inline void AtteintAuPoint(const QWidget& fenetre, const QWidget* cible, QPoint dansFenetre,
                           const std::string& quoi) {
    EXPECT_TRUE(fenetre.rect().contains(dansFenetre)) << quoi << " hors de la fenêtre";
    const QWidget* touche = fenetre.childAt(dansFenetre);
    EXPECT_TRUE(touche == cible || (touche != nullptr && cible->isAncestorOf(touche)))
        << quoi << " est couvert en (" << dansFenetre.x() << ", " << dansFenetre.y() << ") par "
        << (touche ? touche->objectName().toStdString() + " (" + touche->metaObject()->className() + ", y " +
                         std::to_string(touche->mapTo(&fenetre, QPoint()).y()) + ", h " +
                         std::to_string(touche->height()) + ")"
                   : std::string("rien"));
}

} // namespace detail

// The layout of a screen as the pupil meets it: every visible caption and element lies inside the
// window and is what the pointer finds at its centre; the instruction is not under a caption; the
// first focus is on the exercise, never on a caption that checks or ends (Suite alone on an empty
// screen excepted), or on Commencer when it shows.
inline void VerifieDisposition(EcranExercice& ecran, const std::string& nom) {
    const QList<QWidget*> enfants = ecran.findChildren<QWidget*>();
    for (const QWidget* w : enfants) {
        if (!w->isVisible() || !detail::Actionnable(w) || !w->isEnabled()) {
            continue;
        }
        const QRect visible = w->visibleRegion().boundingRect();
        if (visible.isEmpty()) {
            EXPECT_TRUE(detail::DansUnDefilement(w))
                << nom << " : " << w->objectName().toStdString() << " n'est visible nulle part";
            continue;
        }
        const auto* zone = qobject_cast<const ZoneElements*>(w);
        // A zone is a transparent sheet under its elements: what counts is each element.
        if (zone == nullptr) {
            detail::AtteintAuPoint(ecran, w, w->mapTo(&ecran, visible.center()),
                                   nom + " : " + w->objectName().toStdString() + " « " +
                                       w->accessibleName().toStdString() + " »");
        } else {
            for (int i = 0; i < zone->Nombre(); ++i) {
                const QPoint centre = zone->Rect(i).center();
                if (!zone->Apparence(i).visible) {
                    continue;
                }
                if (!zone->visibleRegion().contains(centre)) {
                    EXPECT_TRUE(detail::DansUnDefilement(zone))
                        << nom << " : l'élément « " << zone->Texte(i).toStdString()
                        << " » est hors de la fenêtre";
                    continue;
                }
                detail::AtteintAuPoint(ecran, zone, zone->mapTo(&ecran, centre),
                                       nom + " : l'élément « " + zone->Texte(i).toStdString() + " »");
            }
        }
    }
    const QRect consigne = ecran.EtiqConsigne()->geometry();
    for (int i = 0; i < ecran.NombreBtn(); ++i) {
        const EtiquetteCliquable* bouton = ecran.Btn(i);
        if (bouton->isHidden()) {
            continue;
        }
        EXPECT_TRUE(ecran.rect().contains(bouton->geometry()))
            << nom << " : « " << bouton->text().toStdString() << " » dépasse de la fenêtre";
        if (ecran.EtiqConsigne()->isVisible() && !ecran.EtiqConsigne()->text().isEmpty()) {
            EXPECT_FALSE(consigne.intersects(bouton->geometry()))
                << nom << " : la consigne passe sous « " << bouton->text().toStdString() << " »";
        }
    }
    const QWidget* focus = QApplication::focusWidget();
    for (const RoleBouton role : {RoleBouton::Verifier, RoleBouton::Abandonner, RoleBouton::Passer,
                                  RoleBouton::Recommencer, RoleBouton::Repeter, RoleBouton::Aide}) {
        EXPECT_TRUE(focus == nullptr || focus != ecran.BtnDuRole(role))
            << nom << " : le premier focus est sur « " << ecran.BtnDuRole(role)->text().toStdString() << " »";
    }
    if (!ecran.Termine()) {
        EXPECT_TRUE(focus != ecran.BtnDuRole(RoleBouton::Suite))
            << nom << " : le premier focus est sur Suite";
    }
    // A screen that shows its model first starts on Commencer (the model is read by Tab).
    if (const EtiquetteCliquable* commencer = ecran.BtnDuRole(RoleBouton::Commencer);
        commencer != nullptr && !commencer->isHidden()) {
        EXPECT_EQ(focus, commencer) << nom << " : le premier focus n'est pas sur Commencer";
    }
}
