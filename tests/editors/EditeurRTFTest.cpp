// The rich-text editor as an author uses it: opened by its prefix, saved again with Oui or as a
// derived file with Non, the character toggles, the lists that toggle, the context menu's enabling
// and undo kinds, what the reader then shows, a text-with-image document opened as text, and the
// question before closing with unsaved text.
#include "editors/EditeurRTF.h"

#include "documents/FormatsRTF.h"
#include "documents/LecteurRTF.h"
#include "tests/documents/DocumentsRTF.h"
#include "tests/editors/TestEditeur.h"
#include "tests/support/ClicFenetre.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextEdit>
#include <QTextList>

using namespace Qt::StringLiterals;

namespace {

const QString kQuestionFermeture = u"Voulez-vous abandonner ce document sans sauver les modifications ?"_s;

// This lists the context menu's items as strings: "-" for a separator, a "~" prefix for a disabled
// item, and plain text for an enabled one. The menu is deleted when the function returns.
QStringList Menu(EditeurRTF& e) {
    std::unique_ptr<QMenu> menu(e.MenuContextuel());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items.append(action->isSeparator() ? u"-"_s
                                           : (action->isEnabled() ? u""_s : u"~"_s) + action->text());
    }
    return items;
}

// The anchor goes at debut and the cursor at fin. For example, (0, 4) selects the four characters
// of "gras".
void Selectionne(QTextEdit& vue, int debut, int fin) {
    QTextCursor curseur = vue.textCursor();
    curseur.setPosition(debut);
    curseur.setPosition(fin, QTextCursor::KeepAnchor);
    vue.setTextCursor(curseur);
}

} // namespace

class EditeurRTFTest : public TestEditeur {
protected:
    // With an empty name, the editor opens on a new, unsaved document.
    std::unique_ptr<EditeurRTF> Ouvre(const QString& nom = {}) {
        return OuvreEditeur<EditeurRTF>(u"RTF_"_s, nom);
    }
};

TEST_F(EditeurRTFTest, OuvertParSonPrefixeAuClavierEtNomme) {
    auto e = Ouvre();
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur RTF - Non enregistré"_s);
    // There are nineteen tooltips in tool order. The loop runs to kNombreOutils, so this list must
    // cover every tool.
    const QStringList bulles{u"Nouveau"_s,  u"Ouvrir"_s,  u"Enregistrer"_s, u"Couper"_s,  u"Copier"_s,
                             u"Coller"_s,   u"Défaire"_s, u"Refaire"_s,     u"Gras"_s,    u"Italique"_s,
                             u"Souligné"_s, u"Normal"_s,  u"Police"_s,      u"Couleur"_s, u"Gauche"_s,
                             u"Centré"_s,   u"Droite"_s,  u"Liste"_s,       u"Puces"_s};
    for (int i = 0; i < EditeurRTF::kNombreOutils; ++i) {
        EXPECT_EQ(e->Btn(i)->toolTip(), bulles[i]);
        EXPECT_TRUE(e->Btn(i)->accessibleDescription().startsWith(u"Raccourci : "_s)) << i;
    }
    EXPECT_EQ(QApplication::focusWidget(), e->Vue()) << "the view has the focus when the window is active";
    // Plain Tab types a character in the view, so Ctrl+Tab is the key that moves focus out of it.
    QTest::keyClick(e->Vue(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(QApplication::focusWidget(), e->Vue()) << "Ctrl+Tab leaves the view";
    EXPECT_TRUE(e->Vue()->toPlainText().isEmpty());
    // Tab is a character of the text: the round starts from the first tool.
    VerifieClavierEtNoms(*e, e->Btn(0));
}

TEST_F(EditeurRTFTest, EnregistreDeuxFoisOuiGardeUnFichierNonEnFaitUnSecond) {
    auto e = Ouvre();
    Tape(e->Vue(), u"Le texte"_s);
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Exercices().isEmpty()) << "a blank title saves nothing";
    Tape(e->Saisie(0), u"Premier"_s);
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices().size(), 1);
    const QString nom = Exercices()[0];
    // Only the prefix is checked. The rest of the name is left to the editor.
    EXPECT_TRUE(nom.startsWith(u"RTF_12_"_s));
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur RTF - "_s + nom);

    e->Saisie(0)->setText(u"Dernier titre"_s);
    // Oui to the question asked on this second save keeps the same file and overwrites it.
    messages->reponses = {Reponse::Oui};
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices(), QStringList{nom});
    const QByteArray octets = LitOctets(Exo(nom));
    EXPECT_TRUE(octets.startsWith("{\\rtf1"));
    // The RTF block is followed by a blank line, the title, an empty RENOMMER key and a final
    // blank line.
    EXPECT_TRUE(octets.endsWith("}\r\n\r\n[TITRE]Dernier titre\r\n[RENOMMER]\r\n\r\n"))
        << octets.right(60).toStdString();

    // Non writes a second file, and the editor switches to editing it.
    messages->reponses = {Reponse::Non};
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Exercices().size(), 2);
    EXPECT_NE(e->NomFichierEdite(), nom);
    // Annuler writes nothing, so the count stays at two.
    messages->reponses = {Reponse::Annuler};
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Exercices().size(), 2);
}

TEST_F(EditeurRTFTest, GrasItaliqueSouligneBasculentNormalEnleveTout) {
    // The document reads "gras tout lien rien": "gras" is bold, "tout" is italic, underlined and
    // protected, and "lien" is a hyperlink field. In the plain text, "gras" spans 0–4 and "tout"
    // spans 5–9.
    ASSERT_TRUE(EcritOctets(Exo(u"RTF_12_A.txt"_s),
                            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\viewkind4\\uc1\\pard\\f0 {\\b gras} "
                            "{\\i\\ul\\protect tout} {\\field{\\*\\fldinst{HYPERLINK \"https://a.fr\"}}"
                            "{\\fldrslt lien}} rien}\r\n\r\n[TITRE]T\r\n[RENOMMER]\r\n\r\n"));
    auto e = Ouvre(u"RTF_12_A.txt"_s);
    QTextEdit& vue = *e->Vue();
    const auto format = [&](const QString& mot) { return FormatDuMot(*vue.document(), mot); };
    // The cases run in order, each on the state the previous one left. In case three, "gras" is
    // bold again but "tout" is not, so the 0–10 selection is only partly bold and all of it
    // becomes bold.
    const struct {
        int debut, fin, outil;
        const char16_t* mot;
        bool gras, italique, souligne;
    } cas[] = {
        {0, 4, EditeurRTF::kGras, u"gras", false, false, false}, // bold: Gras takes it off
        {0, 4, EditeurRTF::kGras, u"gras", true, false, false},  // and puts it back
        {0, 10, EditeurRTF::kGras, u"tout", true, true, true},   // part lacks it: all of it gets it
        {5, 9, EditeurRTF::kItalique, u"tout", true, false, true},
        {5, 9, EditeurRTF::kSouligne, u"tout", true, false, false},
    };
    for (const auto& c : cas) {
        Selectionne(vue, c.debut, c.fin);
        CliqueAuPoint(e->Btn(c.outil));
        const QTextCharFormat f = format(QString::fromUtf16(c.mot));
        // Any weight above Medium counts as bold.
        EXPECT_EQ(f.fontWeight() > QFont::Medium, c.gras) << c.debut << " " << c.outil;
        EXPECT_EQ(f.fontItalic(), c.italique) << c.debut << " " << c.outil;
        EXPECT_EQ(f.fontUnderline(), c.souligne) << c.debut << " " << c.outil;
        // After a tool click, focus goes back to the view so the author can keep typing.
        EXPECT_EQ(QApplication::focusWidget(), &vue);
    }
    // The toggles above leave protection and the link in place. Only Normal removes them.
    EXPECT_TRUE(format(u"tout"_s).boolProperty(kProprieteProtegee));
    EXPECT_EQ(format(u"lien"_s).anchorHref(), u"https://a.fr"_s);
    vue.selectAll();
    QTest::keyClick(e.get(), Qt::Key_Space, Qt::ControlModifier); // Normal
    for (const QString& mot : {u"gras"_s, u"tout"_s, u"lien"_s}) {
        const QTextCharFormat f = format(mot);
        EXPECT_FALSE(f.fontWeight() > QFont::Medium || f.fontItalic() || f.fontUnderline())
            << mot.toStdString();
        EXPECT_FALSE(f.boolProperty(kProprieteProtegee) || f.isAnchor()) << mot.toStdString();
        // After Normal, the text colour is set explicitly instead of being left unset.
        EXPECT_NE(f.foreground().style(), Qt::NoBrush) << "the colour made explicit";
    }
}

TEST_F(EditeurRTFTest, ListeEtPucesBasculent) {
    auto e = Ouvre();
    QTextEdit& vue = *e->Vue();
    Tape(&vue, u"un"_s);
    QTest::keyClick(&vue, Qt::Key_Return);
    TapeTexte(&vue, u"deux"_s);
    vue.selectAll();
    // Ctrl+Shift+L applies a numbered list. DecritListes gives one token per paragraph, and "-"
    // means a paragraph outside any list.
    QTest::keyClick(e.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(DecritListes(*vue.document()), "a-4/1 a-4/1");
    CliqueAuPoint(e->Btn(EditeurRTF::kPuces));
    // Puces on a numbered list replaces its style instead of stacking a second list.
    EXPECT_EQ(DecritListes(*vue.document()), "a-1/1 a-1/1") << "bullets replace the numbers";
    CliqueAuPoint(e->Btn(EditeurRTF::kPuces));
    // A second Puces takes the paragraphs out of the list.
    EXPECT_EQ(DecritListes(*vue.document()), "- -");
    CliqueAuPoint(e->Btn(EditeurRTF::kListe));
    // The first Liste numbers the paragraphs and the second removes the numbering again.
    CliqueAuPoint(e->Btn(EditeurRTF::kListe));
    EXPECT_EQ(DecritListes(*vue.document()), "- -") << "Liste twice: no numbering";
    EXPECT_EQ(vue.document()->firstBlock().blockFormat().indent(), 0) << "nor its indent";
    EXPECT_EQ(vue.toPlainText(), u"un\ndeux"_s);
}

TEST_F(EditeurRTFTest, MenuDuTexteActifsEtGenresDAnnulation) {
    // The clipboard is emptied so that Coller starts disabled in the first case.
    QApplication::clipboard()->clear();
    auto e = Ouvre();
    QTextEdit& vue = *e->Vue();
    // The cases build on each other. After "abc def" and Backspace, the cut takes "abc", which
    // enables Coller. Undoing the paste leaves Défaire naming the cut and Refaire naming the
    // paste.
    const struct {
        const char* geste;
        std::function<void()> agit;
        QStringList menu;
    } cas[] = {
        {"rien",
         [] {},
         {u"~Défaire"_s, u"~Refaire"_s, u"-"_s, u"~Couper"_s, u"~Copier"_s, u"~Coller"_s, u"~Supprimer"_s,
          u"-"_s, u"~Sélectionner tout"_s}},
        {"saisie",
         [&] { TapeTexte(&vue, u"abc def"_s); },
         {u"Défaire (saisir)"_s, u"~Refaire"_s, u"-"_s, u"~Couper"_s, u"~Copier"_s, u"~Coller"_s,
          u"~Supprimer"_s, u"-"_s, u"Sélectionner tout"_s}},
        {"effacement",
         [&] { QTest::keyClick(&vue, Qt::Key_Backspace); },
         {u"Défaire (supprimer)"_s, u"~Refaire"_s, u"-"_s, u"~Couper"_s, u"~Copier"_s, u"~Coller"_s,
          u"~Supprimer"_s, u"-"_s, u"Sélectionner tout"_s}},
        {"coupe",
         [&] {
             Selectionne(vue, 0, 3);
             QTest::keyClick(&vue, Qt::Key_X, Qt::ControlModifier);
         },
         {u"Défaire (couper)"_s, u"~Refaire"_s, u"-"_s, u"~Couper"_s, u"~Copier"_s, u"Coller"_s,
          u"~Supprimer"_s, u"-"_s, u"Sélectionner tout"_s}},
        {"collage",
         [&] { QTest::keyClick(&vue, Qt::Key_V, Qt::ControlModifier); },
         {u"Défaire (coller)"_s, u"~Refaire"_s, u"-"_s, u"~Couper"_s, u"~Copier"_s, u"Coller"_s,
          u"~Supprimer"_s, u"-"_s, u"Sélectionner tout"_s}},
        {"annulation",
         [&] { CliqueAuPoint(e->Btn(EditeurRTF::kDefaire)); },
         {u"Défaire (couper)"_s, u"Refaire (coller)"_s, u"-"_s, u"~Couper"_s, u"~Copier"_s, u"Coller"_s,
          u"~Supprimer"_s, u"-"_s, u"Sélectionner tout"_s}},
        {"gras",
         [&] {
             // The whole text is selected, so Couper, Copier and Supprimer become enabled. The
             // formatting change has no undo kind of its own, so Défaire shows its generic label.
             vue.selectAll();
             CliqueAuPoint(e->Btn(EditeurRTF::kGras));
         },
         {u"Défaire (dernière opération)"_s, u"~Refaire"_s, u"-"_s, u"Couper"_s, u"Copier"_s, u"Coller"_s,
          u"Supprimer"_s, u"-"_s, u"Sélectionner tout"_s}},
    };
    for (const auto& c : cas) {
        c.agit();
        EXPECT_EQ(Menu(*e), c.menu) << c.geste;
    }
    // The chosen item acts: Supprimer, then Défaire (supprimer) brings the text back.
    std::unique_ptr<QMenu> menu(e->MenuContextuel());
    // Index 6 is Supprimer in the order the cases list. It acts on the selection left by the bold
    // case, which is the whole text.
    menu->actions()[6]->trigger();
    EXPECT_TRUE(vue.toPlainText().isEmpty());
    EXPECT_EQ(Menu(*e).value(0), u"Défaire (supprimer)"_s);
}

TEST_F(EditeurRTFTest, DocumentEnregistreMontreParLeLecteur) {
    auto e = Ouvre();
    QTextEdit& vue = *e->Vue();
    Tape(e->Saisie(0), u"Règles"_s);
    vue.setFocus();
    TapeTexte(&vue, u"Voir www.exemple.fr et le mot "_s);
    QCoreApplication::processEvents(); // the address becomes a link once its change is done
    // Ctrl+B on and then off again, so only "gras" is typed bold.
    QTest::keyClick(e.get(), Qt::Key_B, Qt::ControlModifier);
    TapeTexte(&vue, u"gras"_s);
    QTest::keyClick(e.get(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&vue, Qt::Key_Return);
    // Ctrl+Shift+P starts bullets. The tab typed next is kept as a character inside the list item.
    QTest::keyClick(e.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    TapeTexte(&vue, u"point\tun"_s);
    QTest::keyClick(&vue, Qt::Key_Return);
    TapeTexte(&vue, u"point deux"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(FormatDuMot(*vue.document(), u"exemple"_s).anchorHref(), u"http://www.exemple.fr"_s);
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Exercices().size(), 1);

    // The reader opens the saved file from disk, so what it shows comes only from what was
    // written.
    LecteurRTF lecteur(OuvertureEcran{Exo(Exercices()[0]), false});
    const QTextDocument& montre = *lecteur.Vue()->document();
    EXPECT_EQ(TexteBrut(montre), TexteBrut(*vue.document()));
    // The first paragraph is outside any list and the two points share one list, the same in the
    // reader as in the editor.
    EXPECT_EQ(DecritListes(montre), "- a-1/1 a-1/1");
    EXPECT_EQ(DecritListes(*vue.document()), "- a-1/1 a-1/1");
    // The author's font, made explicit in the file, at the base size.
    const QTextCharFormat gras = FormatDuMot(montre, u"gras"_s);
    EXPECT_EQ(gras.fontWeight(), QFont::Bold);
    // The editor's default family and size were written into the file, so the reader's bold word
    // has them.
    EXPECT_EQ(gras.fontFamilies().toStringList().value(0), vue.document()->defaultFont().family());
    EXPECT_DOUBLE_EQ(gras.fontPointSize(), vue.document()->defaultFont().pointSizeF());
    EXPECT_FALSE(FormatDuMot(montre, u"mot"_s).fontWeight() > QFont::Medium);
    EXPECT_EQ(FormatDuMot(montre, u"exemple"_s).anchorHref(), u"http://www.exemple.fr"_s);
    EXPECT_EQ(montre.defaultTextOption().tabStopDistance(),
              vue.document()->defaultTextOption().tabStopDistance())
        << "the same tab stops";
}

TEST_F(EditeurRTFTest, DocumentTexteEtImageOuvertCommeTexte) {
    const QString txt = u"[IMG]chat.jpg\r\n[TEXTE]Un chat|noir\r\n[TITRE]Le chat\r\n"_s;
    ASSERT_TRUE(EcritExercice(u"TXT_12_A.txt"_s, txt));
    choisisseurs->titreChoisi = u"TXT_12_A.txt"_s;
    auto e = Ouvre();
    QTest::keyClick(e.get(), Qt::Key_O, Qt::ControlModifier);
    // The chooser is offered only the RTF_ pattern, yet the TXT file it returns is still opened.
    EXPECT_EQ(choisisseurs->motifs, QStringList{u"RTF_*.*"_s});
    // The file's raw text is shown as plain text, with CRLF becoming line breaks. The title field
    // is filled from TITRE.
    EXPECT_EQ(e->Vue()->toPlainText(), u"[IMG]chat.jpg\n[TEXTE]Un chat|noir\n[TITRE]Le chat\n"_s);
    EXPECT_EQ(e->Saisie(0)->text(), u"Le chat"_s);
    // Saved, it becomes a rich-text document of its own: the text-with-image document stays.
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    // The text-with-image file is left byte for byte as it was.
    EXPECT_EQ(LitFichier(Exo(u"TXT_12_A.txt"_s)), txt);
    EXPECT_EQ(Exercices().size(), 2);
    // The save produced a new file with the RTF_ prefix, and the editor now edits that file.
    EXPECT_TRUE(e->NomFichierEdite().startsWith(u"RTF_"_s));
}

TEST_F(EditeurRTFTest, AbandonnerDuTexteNonEnregistreDemande) {
    auto intact = Ouvre();
    // An untouched document closes without asking anything.
    intact->close();
    EXPECT_FALSE(intact->isVisible()) << "untouched: closing asks nothing";
    EXPECT_TRUE(messages->messages.empty());
    auto e = Ouvre();
    Tape(e->Vue(), u"Un long travail"_s);
    // The queued Non answers the abandon question, so the close is refused.
    messages->reponses = {Reponse::Non};
    e->close();
    EXPECT_TRUE(e->isVisible()) << "Non keeps the window and the text";
    EXPECT_EQ(messages->messages.back().texte, kQuestionFermeture);
    // Nouveau and Ouvrir ask the same, and Non keeps the text.
    for (const auto touche : {Qt::Key_N, Qt::Key_O}) {
        messages->reponses = {Reponse::Non};
        const auto avantOutil = messages->messages.size();
        QTest::keyClick(e.get(), touche, Qt::ControlModifier);
        ASSERT_EQ(messages->messages.size(), avantOutil + 1);
        EXPECT_EQ(messages->messages.back().texte, kQuestionFermeture);
        EXPECT_EQ(e->Vue()->toPlainText(), u"Un long travail"_s);
    }
    Tape(e->Saisie(0), u"Titre"_s);
    // Once the document is saved, closing it raises no question, so the message count stays the
    // same.
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    const auto avant = messages->messages.size();
    e->close();
    EXPECT_FALSE(e->isVisible()) << "saved: closing asks nothing";
    EXPECT_EQ(messages->messages.size(), avant);
}
