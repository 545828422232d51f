/*
 * Shows, in a fixed-size dialog, either a text document with an optional picture and sound or a
 * lesson report. Both public constructors go through the private one, which builds every label and
 * button hidden, then call Dispose to size the window and set the fonts, then fill the content.
 * PlaceCadre reads the instruction's height, so the instruction's text must be set before it runs.
 * The sound path stays in son_ so that "Ecouter" can replay it, and done stops every sound however
 * the dialog closes.
 */
#include "documents/LecteurTXT.h"

#include "core/Controles.h"
#include "core/EtiquetteCliquable.h"
#include "core/GroupeSurvol.h"
#include "documents/DocumentTXT.h"
#include "documents/FenetreDocument.h"
#include "documents/PlacementTXT.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"

#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr double kTailleConsigne = 14;
constexpr double kTailleRapport = 16;

// The size of a one-line label holding its text in its font, as the program's auto-sized labels.
QSize TailleTexte(const QLabel& etiquette) {
    const QFontMetrics mesure(etiquette.font());
    // Each measure gets a small margin: text measuring 200 by 16 pixels gives a 204 by 18 label.
    return {mesure.horizontalAdvance(etiquette.text()) + 4, mesure.height() + 2};
}

} // namespace

LecteurTXT::LecteurTXT(QWidget* parent)
    : QDialog(parent), echelle_(kTailleEcran, kLargeurCanevas, kHauteurCanevas, kTailleEcran.height()),
      consigne_(new QLabel(this)), apercu_(new QLabel(this)), texte_(new QLabel(this)),
      suite_(new EtiquetteCliquable(QStringLiteral("Suite"), this)),
      ecouter_(new EtiquetteCliquable(QStringLiteral("Ecouter"), this)) {
    setObjectName(QStringLiteral("LecteurTXT"));
    consigne_->setObjectName(QStringLiteral("EtiqTexte_0"));
    texte_->setObjectName(QStringLiteral("EtiqTexte_1"));
    apercu_->setObjectName(QStringLiteral("Apercu"));
    suite_->setObjectName(QStringLiteral("Btn_0"));
    ecouter_->setObjectName(QStringLiteral("Btn_1"));
    for (QLabel* etiquette : {consigne_, texte_}) {
        // Plain text, so characters such as < or & in a document show as typed and are not read as
        // markup.
        etiquette->setTextFormat(Qt::PlainText);
    }
    // The picture is stretched to the box the document gives it; it does not keep its own pixel
    // size.
    apercu_->setScaledContents(true);
    apercu_->hide();
    texte_->hide();
    ecouter_->hide();
    ecouter_->LaisseEntreeALaFenetre();

    auto* survol = new GroupeSurvol(*this);
    survol->Ajoute(suite_);
    survol->Ajoute(ecouter_);
    connect(suite_, &EtiquetteCliquable::clique, this, &QDialog::accept);
    // Replays the stored path. son_ is set only when the document names a sound, and only then is
    // this button shown.
    connect(ecouter_, &EtiquetteCliquable::clique, this, [this] { LeMedia().JoueSon(son_); });
}

LecteurTXT::LecteurTXT(const OuvertureEcran& document, QWidget* parent) : LecteurTXT(parent) {
    // The installation's setting forces full screen even when the opening request does not ask for
    // it.
    Dispose(document.pleinEcran || G().reglages.PleinEcran);
    AfficheDocument(document.chemin);
}

LecteurTXT::LecteurTXT(const RapportDeLecon& rapport, QWidget* parent) : LecteurTXT(parent) {
    modeBilan_ = true;
    // The report always uses the standard window size.
    Dispose(false);
    AfficheBilan(rapport.bilan);
}

void LecteurTXT::Dispose(bool pleinEcran) {
    echelle_ = DisposeFenetreDocument(*this, pleinEcran);

    consigne_->setFont(Police(QStringLiteral("Arial"), echelle_.Police(kTailleConsigne)));
    QPalette gris = consigne_->palette();
    gris.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    consigne_->setPalette(gris);
    PlaceSuite(*suite_, echelle_);
    ecouter_->setFont(suite_->font());
    ecouter_->AjusteATexte();
    // "Ecouter" sits 5 units to the left of "Suite", on the same row. Suite must be placed first,
    // because its position is read here.
    ecouter_->move(echelle_.X(echelle_.UnitesX(suite_->x()) - 5 - echelle_.UnitesX(ecouter_->width())),
                   suite_->y());
    consigne_->move(echelle_.X(5), echelle_.Y(5));
}

// The page frame lies between the instruction and the bottom row of buttons.
void LecteurTXT::PlaceCadre() {
    // The label is resized to its current text. The height of one line of the font does not depend
    // on the text, so an empty instruction still takes a line.
    consigne_->resize(TailleTexte(*consigne_));
    const double hauteurConsigne = echelle_.UnitesY(consigne_->height());
    // The frame is also kept in canvas units, because the picture and text boxes are placed inside
    // it before they are turned into pixels.
    cadreUnites_ = CadreDocumentTXT(hauteurConsigne, echelle_.UnitesY(suite_->height()));
    cadre_ = echelle_.Rect(cadreUnites_.x(), cadreUnites_.y(), cadreUnites_.width(), cadreUnites_.height());
}

void LecteurTXT::AfficheDocument(const QString& chemin) {
    setWindowTitle(G().reglages.TitreApplication + QStringLiteral(" - Document"));
    document_ = chemin;
    const QString dossier = DossierDuFichier(chemin);
    const DocumentTXT document = LitDocumentTXT(LitFichier(chemin));

    consigne_->setText(document.consigne);
    PlaceCadre();

    // A name that is not a bare file name would lead out of the document's folder: no sound then.
    if (!document.son.isEmpty() && EstNomSimple(document.son)) {
        son_ = dossier + document.son;
        ecouter_->show();
        // The sound plays once on opening; "Ecouter" plays it again.
        LeMedia().JoueSon(son_);
    }

    // During a lesson the picture was unpacked with the document; otherwise it is in the course.
    const QString images = G().LeconEnCours ? G().dossiers.Tampon
                           : G().CoursCourant.isEmpty()
                               ? QString()
                               : G().CoursCourant + QStringLiteral("img") + QDir::separator();
    // With no lesson running and no current course the folder is empty, and the picture is
    // skipped.
    if (!document.image.isEmpty() && EstNomSimple(document.image) && !images.isEmpty()) {
        QImageReader lecteur(images + document.image);
        // The format is taken from the bytes, so a file whose extension does not match its content
        // still loads.
        lecteur.setDecideFormatFromContent(true);
        const QImage image = lecteur.read();
        // A picture that cannot be read is left out; the rest of the document still shows.
        if (!image.isNull()) {
            const QRectF boite = PlaceDansCadre(cadreUnites_, document.boiteImage);
            apercu_->setPixmap(QPixmap::fromImage(image));
            apercu_->setGeometry(echelle_.Rect(boite.x(), boite.y(), boite.width(), boite.height()));
            apercu_->show();
        }
    }

    // Without text the dialog shows only the instruction, plus the picture if there is one.
    if (document.texte.isEmpty()) {
        return;
    }
    const QRectF boite = PlaceDansCadre(cadreUnites_, document.boiteTexte);
    texte_->setGeometry(echelle_.Rect(boite.x(), boite.y(), boite.width(), boite.height()));
    texte_->setFont(Police(document.police, echelle_.Police(document.taille), document.gras));
    QPalette couleur = texte_->palette();
    couleur.setColor(QPalette::WindowText, document.couleur);
    texte_->setPalette(couleur);
    // AlignTop keeps the text at the top of its box, whatever horizontal alignment the document
    // asks for.
    texte_->setAlignment(document.alignement | Qt::AlignTop);
    texte_->setWordWrap(true);
    texte_->setText(document.texte);
    texte_->show();
    // Keeps the text above the picture where their boxes overlap.
    texte_->raise();
}

void LecteurTXT::AfficheBilan(const QString& bilan) {
    setWindowTitle(G().reglages.TitreApplication + QStringLiteral(" - Bilan"));
    PlaceCadre();
    // The report fills the whole page frame. Its font stays at 16 points and is not multiplied by
    // the scale, unlike the document text.
    texte_->setGeometry(cadre_);
    texte_->setFont(Police(QStringLiteral("Courier New"), kTailleRapport, true));
    texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texte_->setText(TexteRapport(bilan));
    texte_->show();
}

void LecteurTXT::keyPressEvent(QKeyEvent* evenement) {
    // Enter and Escape follow the shared rule, so Escape never rejects this dialog; other keys go
    // to QDialog.
    if (!ToucheDocument(*this, *evenement)) {
        QDialog::keyPressEvent(evenement);
    }
}

void LecteurTXT::done(int resultat) {
    // Runs on accept, reject or any close, so both the opening sound and any replay stop with the
    // dialog.
    LeMedia().FermeTout();
    QDialog::done(resultat);
}
