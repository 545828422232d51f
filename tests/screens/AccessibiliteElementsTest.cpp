// What assistive technology receives from each player: every element the pupil acts on is an
// accessible object of its own, with its role, its name said with its state, changed by a gesture
// (the accessible press, or typing). The events themselves reach only a platform whose
// accessibility is on (not the offscreen one): scripts/verifie-accessibilite.sh sees them.
#include "screens/ElementActivable.h"
#include "screens/ElementsTrous.h"
#include "screens/ZoneElements.h"
#include "tests/screens/EcranDeTest.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace {

// The elements the pupil acts on, as assistive technology sees them: a drawing zone's children, or
// the widgets of a class that show, in reading order.
QList<QAccessibleInterface*> Elements(QWidget& ecran, const char* classe) {
    QList<QAccessibleInterface*> elements;
    if (auto* zone = ecran.findChild<ZoneElements*>()) {
        QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(zone);
        for (int i = 0; i < parent->childCount(); ++i) {
            elements.append(parent->child(i));
        }
        return elements;
    }
    QList<QWidget*> widgets;
    for (QWidget* w : ecran.findChildren<QWidget*>()) {
        if (w->inherits(classe) && w->isVisible()) {
            widgets.append(w);
        }
    }
    // In reading order: a raised label comes last among its parent's children.
    const auto place = [&ecran](const QWidget* w) {
        const QPoint p = w->mapTo(&ecran, QPoint());
        return std::pair(p.y(), p.x());
    };
    std::sort(widgets.begin(), widgets.end(), [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
    for (QWidget* w : widgets) {
        elements.append(QAccessible::queryAccessibleInterface(w));
    }
    return elements;
}

struct CasGenre {
    const char* nom;
    QString fichier;
    QString cles;
    const char* classe; // of the element widgets, when no zone draws them
    int nombre;
    QAccessible::Role role;
    QString premier; // the first element's name
    int cible;       // the element the gesture acts on; -1: none
    QString frappe;  // typed into it; "" : the accessible press
    QString apres;   // its name after the gesture
    bool selection;  // the gesture selects it (a state change is raised)
};

void PrintTo(const CasGenre& cas, std::ostream* sortie) {
    *sortie << cas.nom;
}

const CasGenre kGenres[] = {
    {"relier",
     u"RET_essai.txt"_s,
     u"[EXERCICE]Le chien/aboie|La poule/pond|Le chat/miaule\r\n"_s,
     "",
     6,
     QAccessible::ListItem,
     u"élément « La poule », à relier"_s,
     2,
     {},
     u"élément « Le chien », sélectionné"_s,
     true},
    {"désordre",
     u"DES_essai.txt"_s,
     u"[REP0]Le chat/mange/la souris\r\n[INTRUS]les\r\n"_s,
     "",
     4,
     QAccessible::ListItem,
     u"mot « Le chat », à placer"_s,
     1,
     {},
     u"mot « mange », dans la phrase"_s,
     false},
    {"qcm",
     u"QCM_essai.txt"_s,
     u"[QUEST]Léa … un vélo.\r\n[REP0]Ja\r\n[REP1]Fà\r\n"_s,
     "ElementActivable",
     2,
     QAccessible::CheckBox,
     u"réponse « a », non sélectionnée"_s,
     1,
     {},
     u"réponse « à », sélectionnée"_s,
     true},
    {"paragraphes",
     u"DPA_essai.txt"_s,
     u"[EXERCICE]Il était une fois un loup.|Il avait faim.\r\n"_s,
     "ElementActivable",
     2,
     QAccessible::Button,
     {},
     -1,
     {},
     {},
     false},
    {"étiquettes",
     u"TRO_essai.txt"_s,
     u"[EXERCICE]Le {chat} dort.\r\n[DRAG]1\r\n[INTRUS]chien"_s,
     "EtiquetteAPlacer",
     2,
     QAccessible::ListItem,
     u"étiquette « chat »"_s,
     0,
     {},
     u"étiquette « chat », sélectionnée"_s,
     true},
    {"trous", u"TRO_essai.txt"_s, u"[EXERCICE]Le {chat} {dort}."_s, "SaisieTrou", 2,
     QAccessible::EditableText, u"trou 1 sur 2, vide"_s, 0, u"ch"_s, u"trou 1 sur 2, rempli"_s, false},
};

} // namespace

class AccessibiliteElementsTest : public TestEcran, public testing::WithParamInterface<CasGenre> {
protected:
    std::unique_ptr<EcranExercice> OuvreCas(const CasGenre& cas) {
        auto ecran = Ouvre<EcranExercice>(cas.cles, cas.fichier);
        EtiquetteCliquable* commencer = ecran->BtnDuRole(RoleBouton::Commencer);
        if (commencer && commencer->isVisible()) {
            QTest::mouseClick(commencer, Qt::LeftButton);
        }
        return ecran;
    }
};

TEST_P(AccessibiliteElementsTest, ChaqueElementEstUnObjetNommeQuiSuitSesChangements) {
    const CasGenre& cas = GetParam();
    auto ecran = OuvreCas(cas);
    QList<QAccessibleInterface*> elements = Elements(*ecran, cas.classe);
    ASSERT_EQ(elements.size(), cas.nombre);
    for (QAccessibleInterface* e : elements) {
        EXPECT_EQ(e->role(), cas.role);
        EXPECT_FALSE(e->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(e->state().focusable);
        if (cas.frappe.isEmpty()) {
            ASSERT_TRUE(e->actionInterface());
            EXPECT_TRUE(
                e->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
    }
    if (!cas.premier.isEmpty()) {
        EXPECT_EQ(elements[0]->text(QAccessible::Name), cas.premier);
    }
    if (cas.cible < 0) {
        return;
    }
    QAccessibleInterface* cible = elements[cas.cible];
    if (cas.frappe.isEmpty()) {
        cible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        auto* saisie = qobject_cast<QWidget*>(cible->object());
        saisie->setFocus();
        QTest::keyClicks(saisie, cas.frappe);
    }
    cible = Elements(*ecran, cas.classe)[cas.cible];
    EXPECT_EQ(cible->text(QAccessible::Name), cas.apres);
    EXPECT_EQ(cible->state().selected || cible->state().checked, cas.selection);
}

INSTANTIATE_TEST_SUITE_P(Genres, AccessibiliteElementsTest, testing::ValuesIn(kGenres),
                         [](const testing::TestParamInfo<CasGenre>& info) {
                             return std::to_string(info.index);
                         });

// The keyboard moves through a drawn zone: the element reached is the focused child, so that a
// screen reader says where the pupil is.
TEST_F(AccessibiliteElementsTest, LeClavierDeplaceLeFocusAccessibleDansLaZone) {
    auto ecran = Ouvre<EcranExercice>(u"[EXERCICE]Le chien/aboie|La poule/pond|Le chat/miaule\r\n"_s,
                                      u"RET_essai.txt"_s);
    ZoneElements& zone = *ecran->findChild<ZoneElements*>();
    TabulationVersLaZone(*ecran, zone);
    QTest::keyClick(&zone, Qt::Key_Right);
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(&zone);
    EXPECT_EQ(parent->text(QAccessible::Name), u"Éléments à relier"_s);
    QAccessibleInterface* focus = parent->focusChild();
    ASSERT_TRUE(focus);
    EXPECT_EQ(parent->indexOfChild(focus), zone.Courant());
    EXPECT_TRUE(focus->state().focused);

    // Its place on screen is the element's, for a reader's magnifier.
    EXPECT_EQ(focus->rect(),
              QRect(zone.mapToGlobal(zone.Rect(zone.Courant()).topLeft()), zone.Rect(zone.Courant()).size()));
}
