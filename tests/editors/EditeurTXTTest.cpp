// The text-with-image editor: a new text centred, the demonstration document saved back as it was,
// a picture fitted to the frame, the boxes placed with the mouse at points of the window and the
// same with the keyboard (the place announced), the toolbar's font, colour and alignment that
// change nothing to save, and the document shown by the reader where the author placed it.
#include "editors/EditeurTXT.h"

#include "documents/DocumentTXT.h"
#include "documents/PlacementTXT.h"
#include "editors/ApercuTXT.h"
#include "tests/editors/TestEditeur.h"

#include <QImage>

using namespace Qt::StringLiterals;

namespace {

using E = EditeurTXT;

// The point of the window at the centre of a widget, where nothing else covers it.
QPoint PointDansLaFenetre(QWidget* cible) {
    // The centre of the widget in window coordinates; both checks ensure a real pointer at that
    // point would reach this widget or one of its children.
    QWidget* fenetre = cible->window();
    const QPoint point = cible->mapTo(fenetre, cible->rect().center());
    EXPECT_TRUE(fenetre->rect().contains(point))
        << cible->objectName().toStdString() << " hors de la fenêtre";
    QWidget* touche = fenetre->childAt(point);
    EXPECT_TRUE(touche == cible || (touche != nullptr && cible->isAncestorOf(touche)))
        << cible->objectName().toStdString() << " est couvert par "
        << (touche ? touche->objectName().toStdString() : std::string("rien"));
    return point;
}

// A press at a point of the window, the pointer moved by steps, and released where it stopped.
void Glisse(QWidget* cible, Qt::MouseButton bouton, QPoint mouvement) {
    // Events go to the window handle, so Qt finds the target from the point as it would for a real
    // pointer. The move to half way gives the drag an intermediate step before the end point.
    QWindow* fenetre = cible->window()->windowHandle();
    const QPoint depart = PointDansLaFenetre(cible);
    QTest::mousePress(fenetre, bouton, {}, depart);
    QTest::mouseMove(fenetre, depart + mouvement / 2);
    QTest::mouseMove(fenetre, depart + mouvement);
    QTest::mouseRelease(fenetre, bouton, {}, depart + mouvement);
}

// Creates the folders, then writes a dark green picture of the given size; it is always encoded as
// PNG, even when the name ends in .jpg.
bool EcritImage(const QString& chemin, QSize taille) {
    QDir().mkpath(QFileInfo(chemin).path());
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(chemin, "PNG");
}

} // namespace

class EditeurTXTTest : public TestEditeur {
protected:
    // An empty name opens a new, unsaved document with the "TXT_" prefix.
    std::unique_ptr<E> Ouvre(const QString& nom = {}) { return OuvreEditeur<E>(u"TXT_"_s, nom); }
    static QLabel* ZoneTexte(const E& e) { return e.Apercu()->Zone(ApercuTXT::kTexte); }
    static QLabel* ZoneImage(const E& e) { return e.Apercu()->Zone(ApercuTXT::kImage); }
    // Title and text typed; the document saved new: its text.
    QString NouveauDocument(E& e) {
        Tape(Ligne(e, E::kTitre), u"La lune"_s);
        Tape(Texte(e, E::kTexte), u"Au clair"_s);
        return EnregistreNouveau(e);
    }
};

TEST_F(EditeurTXTTest, NouveauTexteCentreEtPoliceDuDocument) {
    auto e = Ouvre();
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur texte avec image - Non enregistré"_s);
    // The label shows "Arial 24", while the saved file stores the font under its own codes ([FN],
    // [FS]), not as that text.
    EXPECT_EQ(e->EtiqPolice()->text(), u"Arial 24"_s);
    EXPECT_TRUE(ZoneTexte(*e)->isHidden()) << "no text, no box";
    const QString ecrit = NouveauDocument(*e);
    EXPECT_EQ(LitCle(u"[AL]"_s, ecrit), u"2"_s);
    EXPECT_EQ(LitCle(u"[FC]"_s, ecrit), u"000000"_s);
    EXPECT_EQ(LitCle(u"[FS]"_s, ecrit), u"10"_s);
    // Placements are in thousandths of the frame: a box at 250 with width 500 ends at 750, so it
    // is centred.
    EXPECT_EQ(LitCle(u"[TX]"_s, ecrit), u"250"_s) << "a new text in the middle of the frame";
    EXPECT_EQ(LitCle(u"[TW]"_s, ecrit), u"500"_s);
    // No picture was chosen, so no picture box is written.
    EXPECT_FALSE(ecrit.contains(u"[IX]"_s)) << "no picture, no picture box";
    EXPECT_TRUE(ZoneTexte(*e)->isVisible());
    EXPECT_EQ(ZoneTexte(*e)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Left-aligned, the document has no [AL].
    QTest::keyClick(e.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(ZoneTexte(*e)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Saving the existing document asks one question, answered Oui.
    messages->reponses = {Reponse::Oui};
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(LitFichier(Exo(e->NomFichierEdite())).contains(u"[AL]"_s));
}

TEST_F(EditeurTXTTest, OutilsDeLaBarre) {
    auto e = Ouvre();
    Tape(Texte(*e, E::kTexte), u"x"_s);
    // Each click changes the font label. From Arial 24, Reduire gives 22 Gras, then 22; Augmenter
    // goes back through 22 Gras, 24 and 24 Gras, and stays at 24 Gras. Police switches the family
    // and keeps size and weight.
    const struct {
        int outil;
        QString police;
    } cas[] = {
        {E::kReduire, u"Arial 22 Gras"_s},          {E::kReduire, u"Arial 22"_s},
        {E::kAugmenter, u"Arial 22 Gras"_s},        {E::kAugmenter, u"Arial 24"_s},
        {E::kAugmenter, u"Arial 24 Gras"_s},        {E::kAugmenter, u"Arial 24 Gras"_s},
        {E::kPolice, u"Times New Roman 24 Gras"_s},
    };
    for (const auto& c : cas) {
        QTest::mouseClick(e->Btn(c.outil), Qt::LeftButton);
        EXPECT_EQ(e->EtiqPolice()->text(), c.police) << c.outil;
    }
    EXPECT_EQ(ZoneTexte(*e)->font().family(), u"Times New Roman"_s) << "the preview in the font";
    EXPECT_TRUE(ZoneTexte(*e)->font().bold());
    // The fake colour chooser returns couleurChoisie; -1 stands for a cancelled dialog.
    choisisseurs->couleurChoisie = 0x102030;
    QTest::mouseClick(e->Btn(E::kCouleur), Qt::LeftButton);
    EXPECT_EQ(ZoneTexte(*e)->palette().color(QPalette::WindowText), QColor(0x10, 0x20, 0x30));
    choisisseurs->couleurChoisie = -1; // cancelled: the colour stays
    QTest::mouseClick(e->Btn(E::kCouleur), Qt::LeftButton);
    // The chooser opens on the current colour, and cancelling leaves that colour unchanged.
    EXPECT_EQ(choisisseurs->couleursDeDepart.last(), 0x102030);
    EXPECT_EQ(ZoneTexte(*e)->palette().color(QPalette::WindowText), QColor(0x10, 0x20, 0x30));
    for (const auto& [outil, lettre] :
         {std::pair{E::kGauche, u"G"_s}, {E::kCentre, u"C"_s}, {E::kDroit, u"D"_s}}) {
        EXPECT_EQ(e->Btn(outil)->text(), lettre);
    }
    EXPECT_TRUE(e->Btn(E::kCommentaireSonore)->isHidden());
    EXPECT_TRUE(e->Btn(E::kOutilImage)->isHidden());

    Tape(Ligne(*e, E::kTitre), u"Couleur"_s);
    const QString ecrit = EnregistreNouveau(*e);
    // 0x102030 is written as 302010: the bytes are stored in reverse order.
    EXPECT_EQ(LitCle(u"[FC]"_s, ecrit), u"302010"_s) << "blue, green, red";
    EXPECT_EQ(LitCle(u"[FN]"_s, ecrit), u"1"_s);
    EXPECT_EQ(LitCle(u"[FB]"_s, ecrit), u"1"_s);

    // Only the colour changed since: closing asks nothing, and the change is lost.
    choisisseurs->couleurChoisie = 0xFF0000;
    QTest::mouseClick(e->Btn(E::kCouleur), Qt::LeftButton);
    const auto avant = messages->messages.size();
    e->close();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(messages->messages.size(), avant);
}

TEST_F(EditeurTXTTest, TitreVideRienNestEnregistre) {
    auto e = Ouvre();
    Tape(Texte(*e, E::kTexte), u"Un texte sans titre"_s);
    // A title made only of spaces counts as empty, and nothing is saved.
    Tape(Ligne(*e, E::kTitre), u"   "_s);
    QTest::keyClick(e.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Exercices().isEmpty());
    // A title alone is enough: a document may be a picture only.
    Ligne(*e, E::kTitre)->clear();
    Texte(*e, E::kTexte)->clear();
    Tape(Ligne(*e, E::kTitre), u"Image seule"_s);
    const QString ecrit = EnregistreNouveau(*e);
    // With no text, the font and placement keys are left out entirely.
    EXPECT_EQ(ecrit, u"[TITRE]Image seule\r\n"_s) << "no text: no font, no place";
}

TEST_F(EditeurTXTTest, DocumentDeDemonstrationReecritALIdentique) {
    // The document comes from the course sources with LF line endings, converted to CRLF to match
    // the saved form.
    QFile source(QStringLiteral(QUILLANE_COURS_SOURCE "/exo/TXT_DEM_LUNE.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(source.readAll()).replace(u"\n"_s, u"\r\n"_s);
    ASSERT_TRUE(EcritExercice(u"TXT_DEM_LUNE.txt"_s, texte));
    // The picture is created where the course keeps images, so the document's picture can be
    // loaded.
    ASSERT_TRUE(EcritImage(Chemin(u"cours/img/lune.jpg"_s), QSize(400, 300)));
    EXPECT_EQ(RelitEtReecrit<E>(u"TXT_"_s, u"TXT_DEM_LUNE.txt"_s), VersCp1252(texte));

    auto e = Ouvre(u"TXT_DEM_LUNE.txt"_s);
    EXPECT_EQ(e->windowTitle(), u"Quillane4 - Editeur texte avec image - TXT_DEM_LUNE.txt"_s);
    EXPECT_EQ(Ligne(*e, E::kRenommer)->text(), u"X"_s);
    EXPECT_EQ(e->EtiqPolice()->text(), u"Times New Roman 18"_s);
    EXPECT_EQ(ZoneTexte(*e)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_TRUE(ZoneImage(*e)->isVisible()) << "the picture, placed as the file says";
    const QSize cadre = e->Apercu()->Cadre()->size();
    // The picture box's top left, relative to the frame, sits at half the frame's width and 6% of
    // its height, placed as the file says.
    EXPECT_EQ(ZoneImage(*e)->geometry().topLeft() - e->Apercu()->Cadre()->pos(),
              QPoint(qRound(cadre.width() * 0.5), qRound(cadre.height() * 0.06)));
}

TEST_F(EditeurTXTTest, ImageChoisieAjusteeAuCadre) {
    auto e = Ouvre();
    ASSERT_TRUE(EcritImage(Chemin(u"choisie/large.jpg"_s), QSize(1500, 500)));
    // The fake file chooser returns this file; clicking the image button must use the picture
    // filter and copy the file into cours/img.
    choisisseurs->fichierChoisi = {Chemin(u"choisie/large.jpg"_s), u"large.jpg"_s, 1};
    QTest::mouseClick(e->findChild<QToolButton*>(u"Btn_OuvrirImage"_s), Qt::LeftButton);
    EXPECT_EQ(choisisseurs->filtresDemandes.last().value(0).description,
              u"Fichiers image (*.jpg, *.bmp, *.gif)"_s);
    EXPECT_EQ(Ligne(*e, E::kImage)->text(), u"large.jpg"_s);
    EXPECT_TRUE(QFile::exists(Chemin(u"cours/img/large.jpg"_s))) << "copied into the course";
    const QSizeF cadre = e->Apercu()->Cadre()->size();
    EXPECT_EQ(e->Apercu()->Place(ApercuTXT::kImage), BoiteImageAjustee(cadre, QSizeF(1500, 500)));
    // 1500 by 500 is wider than the frame's proportions, so the fitted box takes the frame's full
    // width.
    EXPECT_EQ(e->Apercu()->Place(ApercuTXT::kImage).width(), cadre.width()) << "ratio 3: the frame's width";
    // A name of no picture leaves the preview as it was; no name takes the picture away.
    Ligne(*e, E::kImage)->setText(u"absente.jpg"_s);
    EXPECT_TRUE(ZoneImage(*e)->isVisible());
    Ligne(*e, E::kImage)->clear();
    EXPECT_TRUE(ZoneImage(*e)->isHidden());
}

TEST_F(EditeurTXTTest, BoitesPlaceesALaSourisPuisAuClavier) {
    auto souris = Ouvre();
    Tape(Texte(*souris, E::kTexte), u"Au clair de la lune"_s);
    const QRectF depart = souris->Apercu()->Place(ApercuTXT::kTexte);
    // Dragged with the left button past the frame's left edge.
    const QPoint mouvement(-int(depart.x()) - 40, 20);
    ASSERT_TRUE(souris->Modifie());
    Tape(Ligne(*souris, E::kTitre), u"Glissé"_s);
    // The document is saved before the drag so the Modifie check afterwards shows that moving adds
    // nothing to save. No answer is queued, because a new save asks nothing.
    messages->reponses = {};
    QTest::keyClick(souris.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(souris->Modifie());
    Glisse(ZoneTexte(*souris), Qt::LeftButton, mouvement);
    const QRectF deplacee = souris->Apercu()->Place(ApercuTXT::kTexte);
    EXPECT_EQ(deplacee, depart.translated(mouvement));
    EXPECT_EQ(souris->Apercu()->EtiqCoordonnees()->text(), TexteCoordonnees(deplacee));
    EXPECT_EQ(ZoneTexte(*souris)->cursor().shape(), Qt::ArrowCursor) << "released: the normal pointer";
    EXPECT_FALSE(souris->Modifie()) << "moving a box changes nothing to save";
    // Sized with the right button, from a point of the box still in the window.
    Glisse(ZoneTexte(*souris), Qt::RightButton, QPoint(30, 10));
    const QRectF souriss = souris->Apercu()->Place(ApercuTXT::kTexte);
    EXPECT_EQ(souriss.size(), deplacee.size() + QSizeF(30, 10));

    messages->reponses = {Reponse::Oui};
    QTest::keyClick(souris.get(), Qt::Key_S, Qt::ControlModifier);
    const QString ecrit = LitFichier(Exo(souris->NomFichierEdite()));
    const BoiteMillemes millemes = MillemesDeLaBoite(souris->Apercu()->Cadre()->size(), souriss);
    EXPECT_LT(millemes.x, 0);
    // A box left of the frame is saved with a negative x in thousandths.
    EXPECT_EQ(LitCle(u"[TX]"_s, ecrit), QString::number(millemes.x)) << "negative thousandths";
    EXPECT_EQ(LitCle(u"[TW]"_s, ecrit), QString::number(millemes.l));
    souris.reset();

    // The same with the keyboard: Tab reaches the box, arrows move it, Shift and arrows size it.
    auto clavier = Ouvre();
    Tape(Texte(*clavier, E::kTexte), u"Au clair de la lune"_s);
    QLabel* zone = ZoneTexte(*clavier);
    // Tab is pressed until the box has focus; focus must change each time, otherwise the loop
    // would never end.
    while (QApplication::focusWidget() != zone) {
        QWidget* avant = QApplication::focusWidget();
        QTest::keyClick(avant, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), avant);
    }
    // Ctrl+arrow moves by 10 pixels and a plain arrow by 1. A hypothetical x of -97 would take 9
    // Ctrl+Left presses and 7 Left presses; y = 20 takes 2 Ctrl+Down presses and no plain Down.
    for (int i = 0; i < -mouvement.x() / 10; ++i) {
        QTest::keyClick(zone, Qt::Key_Left, Qt::ControlModifier);
    }
    for (int i = 0; i < -mouvement.x() % 10; ++i) {
        QTest::keyClick(zone, Qt::Key_Left);
    }
    for (int i = 0; i < mouvement.y() / 10; ++i) {
        QTest::keyClick(zone, Qt::Key_Down, Qt::ControlModifier);
    }
    EXPECT_EQ(clavier->Apercu()->Place(ApercuTXT::kTexte), deplacee);
    // Shift+Ctrl+arrows resize by 10: three times right and once down adds 30 by 10, the same as
    // the right-button drag.
    QTest::keyClick(zone, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(zone, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(zone, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(zone, Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(clavier->Apercu()->Place(ApercuTXT::kTexte), souriss);
    // The place is also given as the box's accessible description, so it is announced.
    EXPECT_EQ(zone->accessibleDescription(), DescriptionCoordonnees(souriss)) << "announced";
    EXPECT_EQ(clavier->Apercu()->EtiqCoordonnees()->text(), TexteCoordonnees(souriss));
}
