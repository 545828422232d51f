// Alt and a letter is a command, never text typed into the field that has the focus.
#include "core/ToucheAlt.h"
#include "tests/support/Frappe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Alt+Z and Alt+Shift+Z use a letter that no command in this dialog answers.
TEST(ToucheAlt, UneLettreSansCommandeNEstPasTapee) {
    InstalleAltSansCommande(); // once, whoever calls it first
    QDialog fenetre;
    auto* formulaire = new QFormLayout(&fenetre);
    auto* nom = new QLineEdit(&fenetre);
    auto* texte = new QPlainTextEdit(&fenetre);
    auto* etiquette = new QLabel(u"&Nom :"_s, &fenetre);
    // Alt+N reaches the line edit through this buddy; the focus check after the loop relies on it.
    etiquette->setBuddy(nom);
    formulaire->addRow(etiquette, nom);
    formulaire->addRow(u"Texte :"_s, texte);
    int clics = 0;
    auto* bouton = new QPushButton(u"&Valider"_s, &fenetre);
    // Not auto-default, so the count below comes only from the button's own letter, Alt+V.
    bouton->setAutoDefault(false);
    QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; });
    formulaire->addRow(bouton);
    fenetre.show();
    fenetre.activateWindow();
    // The test stops here if the window never becomes active, since the Alt checks below depend on
    // its shortcuts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));

    // In each field "ab" is typed, then Alt+Z and Alt+Shift+Z, which must add nothing, so both
    // fields end as "ab€".
    for (QWidget* champ : {static_cast<QWidget*>(nom), static_cast<QWidget*>(texte)}) {
        champ->setFocus();
        QTest::keyClicks(champ, u"ab"_s);
        QTest::keyClick(champ, Qt::Key_Z, Qt::AltModifier);
        QTest::keyClick(champ, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
        // What AltGr makes is text.
        QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier, u"€"_s);
        QApplication::sendEvent(champ, &euro);
    }
    EXPECT_EQ(nom->text(), u"ab€"_s);
    EXPECT_EQ(texte->toPlainText(), u"ab€"_s);
    // The commands still answer their letters.
    QTest::keyClick(texte, Qt::Key_V, Qt::AltModifier);
    // Alt+V clicks the button through its mnemonic, and the count is read only once the wait
    // returns.
    EXPECT_TRUE(AttendLesClicsAnimes());
    EXPECT_EQ(clics, 1);
    // Alt+N moves the focus to the buddy field and leaves the text typed in the other field
    // unchanged.
    QTest::keyClick(texte, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), nom);
    EXPECT_EQ(texte->toPlainText(), u"ab€"_s);
}
