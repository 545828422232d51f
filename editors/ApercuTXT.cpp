/*
 * Draws a smaller copy of the reader's page for a text-with-image document and lets the author
 * place the text box and the picture box on it. The constructor builds the page, the grey
 * instruction, the dotted frame and one label per box. Dispose then lays out the frame from the
 * instruction's height, and RemetANeuf gives a new document's boxes. Each box's place is kept
 * unrounded in places_, in the frame's pixels, and only Change copies it to its label, so every
 * drag, key press, load and layout goes through it. The event filter on both labels turns mouse
 * drags and arrow keys into BoiteDeplacee or BoiteRetaillee and refreshes the coordinate caption.
 */
#include "editors/ApercuTXT.h"

#include "core/Controles.h"
#include "documents/DocumentTXT.h"
#include "documents/PlacementTXT.h"
#include "regles/TexteUtil.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The reader's window at a little over half its size, so that it fits under the fields.
constexpr QSize kTaillePage{640, 360};
// Point sizes that echelle_.Police scales. The second is used only to measure the height that the
// reader's bottom captions take from the frame.
constexpr double kTailleConsigne = 14;
constexpr double kTailleSuite = 14;

// Two pixels above the font's own height, for both the instruction label and the captions' row.
int HauteurLigne(const QFont& police) {
    return QFontMetrics(police).height() + 2;
}

} // namespace

// echelle_ is built first from the page size, the canvas size and the screen height, because every
// position and font below goes through it.
ApercuTXT::ApercuTXT(QWidget* parent)
    : QWidget(parent), echelle_(kTaillePage, kLargeurCanevas, kHauteurCanevas, kTailleEcran.height()),
      consigne_(nullptr), cadre_(nullptr), coordonnees_(new QLabel(this)) {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Page"));
    page->setFixedSize(kTaillePage);
    page->setAutoFillBackground(true);
    consigne_ = new QLabel(page);
    consigne_->setTextFormat(Qt::PlainText);
    consigne_->setFont(Police(QStringLiteral("Arial"), echelle_.Police(kTailleConsigne)));
    QPalette gris = consigne_->palette();
    gris.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    consigne_->setPalette(gris);
    cadre_ = new QWidget(page);
    cadre_->setObjectName(QStringLiteral("cadre"));
    cadre_->setStyleSheet(QStringLiteral("#cadre { border: 1px dotted gray; }"));
    cadre_->setAttribute(Qt::WA_StyledBackground);

    // Both arrays are indexed by the Boite value (kTexte 0, kImage 1), so index 0 names EtiqTexte
    // and index 1 names Apercu.
    const std::array<QString, 2> objets{QStringLiteral("EtiqTexte"), QStringLiteral("Apercu")};
    const std::array<QString, 2> noms{QStringLiteral("Zone du texte"), QStringLiteral("Zone de l'image")};
    for (int i : {kImage, kTexte}) {
        auto* zone = new QLabel(page);
        zone->setObjectName(objets[i]);
        zone->setAccessibleName(noms[i]);
        zone->setToolTip(QStringLiteral("Bouton gauche ou flèches : déplacer. Bouton droit ou Maj + "
                                        "flèches : changer la taille."));
        zone->setFocusPolicy(Qt::StrongFocus);
        zone->installEventFilter(this);
        // Both start hidden; MontreTexte shows the text only when it is non-empty, and MontreImage
        // shows the picture once it has been read.
        zone->hide();
        zones_[i] = zone;
    }
    zones_[kTexte]->setTextFormat(Qt::PlainText);
    zones_[kTexte]->setWordWrap(true);
    zones_[kTexte]->setFrameShape(QFrame::Box);
    // The picture is stretched to the box, so resizing the box resizes the picture with it.
    zones_[kImage]->setScaledContents(true);

    coordonnees_->setObjectName(QStringLiteral("Etiq_Coordonnees"));
    coordonnees_->setAccessibleName(QStringLiteral("Place de la zone"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(page);
    colonne->addWidget(coordonnees_);
    // Dispose must come first: RemetANeuf centres the text box from cadre_'s size, which Dispose
    // sets.
    Dispose();
    RemetANeuf();
}

void ApercuTXT::RemetANeuf() {
    OteImage();
    // An empty rectangle, so the hidden picture label keeps no place from an earlier document.
    Change(kImage, {});
    // A new text stands in the middle of the frame.
    Change(kTexte, QRectF(cadre_->width() / 4.0, cadre_->height() / 4.0, cadre_->width() / 2.0,
                          cadre_->height() / 2.0));
    coordonnees_->clear();
}

// The frame lies under the instruction and above the reader's bottom captions, as in the reader.
void ApercuTXT::Dispose() {
    consigne_->move(echelle_.X(5), echelle_.Y(5));
    // Exactly as wide as the text plus 4 pixels, so an empty instruction gives a 4-pixel label.
    consigne_->resize(QFontMetrics(consigne_->font()).horizontalAdvance(consigne_->text()) + 4,
                      HauteurLigne(consigne_->font()));
    const int suite = HauteurLigne(Police(QStringLiteral("Arial"), echelle_.Police(kTailleSuite)));
    // Pixel heights go back into canvas units for CadreDocumentTXT, and echelle_.Rect turns the
    // frame back into page pixels.
    const QRectF cadre = CadreDocumentTXT(echelle_.UnitesY(consigne_->height()), echelle_.UnitesY(suite));
    cadre_->setGeometry(echelle_.Rect(cadre.x(), cadre.y(), cadre.width(), cadre.height()));
    // The frame goes to the back, behind the instruction and both boxes.
    cadre_->lower();
    for (int i : {kImage, kTexte}) {
        // The places are in the frame's pixels, so setting them again moves both labels with the
        // frame and keeps each box where it was inside it.
        Change(static_cast<Boite>(i), places_[i]);
    }
}

void ApercuTXT::Change(Boite boite, const QRectF& place) {
    places_[boite] = place;
    QLabel* zone = zones_[boite];
    // The labels are children of the page, not of the frame, hence the shift by the frame's
    // position. toRect rounds only the label, while places_ stays unrounded.
    zone->setGeometry(place.translated(cadre_->pos()).toRect());
    zone->setAccessibleDescription(DescriptionCoordonnees(place));
    // Raised after every change, so the text stays in front of the picture even when the picture
    // is the box being moved.
    zones_[kTexte]->raise();
}

BoiteMillemes ApercuTXT::Millemes(Boite boite) const {
    // Worked example: in a frame 600 pixels wide, a box at x 150.9 gives 150.9 / 600 x 1000 =
    // 251.5, which is kept as 251.
    return MillemesDeLaBoite(cadre_->size(), places_[boite]);
}

void ApercuTXT::PlaceMillemes(Boite boite, const BoiteMillemes& millemes) {
    // The frame's rectangle starts at the origin, so the result is already in the frame's own
    // pixels, as places_ needs.
    Change(boite, PlaceDansCadre(QRectF(QPointF(0, 0), cadre_->size()), millemes));
}

void ApercuTXT::MontreConsigne(const QString& consigne) {
    consigne_->setText(consigne);
    // Dispose runs again because the instruction label's width follows its new text.
    Dispose();
}

void ApercuTXT::MontreTexte(const QString& texte) {
    zones_[kTexte]->setText(texte);
    zones_[kTexte]->setVisible(!texte.isEmpty());
}

void ApercuTXT::MontrePolice(const PoliceEditeur& police, Qt::Alignment alignement) {
    QLabel* texte = zones_[kTexte];
    texte->setFont(
        Police(NomPolice(police.numero), echelle_.Police(TaillePolice(police.taille)), police.gras));
    QPalette couleur = texte->palette();
    couleur.setColor(QPalette::WindowText, QColor::fromRgb(police.couleur));
    texte->setPalette(couleur);
    // AlignTop is always added, so the text starts at the top of its box whatever horizontal
    // alignment is chosen.
    texte->setAlignment(alignement | Qt::AlignTop);
}

bool ApercuTXT::MontreImage(const QString& chemin, bool ajuste) {
    QImageReader lecteur(chemin);
    // The format comes from the bytes, not from the extension, so a picture saved under the wrong
    // suffix is still read.
    lecteur.setDecideFormatFromContent(true);
    const QImage image = lecteur.read();
    if (image.isNull()) {
        return false;
    }
    zones_[kImage]->setPixmap(QPixmap::fromImage(image));
    zones_[kImage]->show();
    // Without ajuste the picture keeps its current box, for example one already set by
    // PlaceMillemes from a saved document.
    if (ajuste) {
        Change(kImage, BoiteImageAjustee(cadre_->size(), image.size()));
    }
    return true;
}

void ApercuTXT::OteImage() {
    zones_[kImage]->clear();
    zones_[kImage]->hide();
}

bool ApercuTXT::AvecImage() const {
    // isHidden, not isVisible, so the answer holds even while the preview itself is not on screen.
    return !zones_[kImage]->isHidden();
}

bool ApercuTXT::eventFilter(QObject* objet, QEvent* evenement) {
    for (int i : {kTexte, kImage}) {
        if (objet == zones_[i]) {
            // The mouse is tried first and then the keys. Anything neither one takes goes on to
            // the normal filtering.
            return Souris(static_cast<Boite>(i), evenement) || Touche(static_cast<Boite>(i), evenement) ||
                   QWidget::eventFilter(objet, evenement);
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

bool ApercuTXT::Souris(Boite boite, QEvent* evenement) {
    QLabel* zone = zones_[boite];
    switch (evenement->type()) {
    case QEvent::MouseButtonPress: {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        // The middle and extra buttons pass through untouched and start no drag.
        if (souris->button() != Qt::LeftButton && souris->button() != Qt::RightButton) {
            return false;
        }
        bouton_ = souris->button();
        // Global positions are used because the label moves under the pointer during a drag, which
        // would distort local ones.
        pointeur_ = souris->globalPosition();
        zone->setFocus(Qt::MouseFocusReason);
        zone->setCursor(bouton_ == Qt::LeftButton ? Qt::SizeAllCursor : Qt::SizeFDiagCursor);
        return true;
    }
    case QEvent::MouseMove: {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        // Only the step since the last event is applied, because pointeur_ moves on each time. A
        // 3-pixel jerk therefore moves the box by 3, not by the total distance from the press.
        const QPointF mouvement = souris->globalPosition() - pointeur_;
        pointeur_ = souris->globalPosition();
        if (bouton_ == Qt::LeftButton) {
            Change(boite, BoiteDeplacee(places_[boite], mouvement));
        } else if (bouton_ == Qt::RightButton) {
            Change(boite, BoiteRetaillee(places_[boite], mouvement));
        } else {
            // Moves with no button held, or before a press this filter took, are left alone.
            return false;
        }
        coordonnees_->setText(TexteCoordonnees(places_[boite]));
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The release of a button other than the dragging one is ignored, so the drag goes on.
        if (static_cast<QMouseEvent*>(evenement)->button() != bouton_) {
            return false;
        }
        bouton_ = Qt::NoButton;
        zone->unsetCursor();
        return true;
    case QEvent::ContextMenu:
        return true; // the right button sizes the box
    default:
        return false;
    }
}

bool ApercuTXT::Touche(Boite boite, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    QPointF pas;
    switch (touche->key()) {
    case Qt::Key_Left:
        pas = {-1, 0};
        break;
    case Qt::Key_Right:
        pas = {1, 0};
        break;
    case Qt::Key_Up:
        pas = {0, -1};
        break;
    case Qt::Key_Down:
        pas = {0, 1};
        break;
    default:
        // Other keys, Tab among them, reach the label as usual.
        return false;
    }
    // Ctrl for long steps, so that crossing the frame takes a few presses.
    if (touche->modifiers() & Qt::ControlModifier) {
        pas *= 10;
    }
    // Worked example: Ctrl+Shift+Right passes (10, 0) to BoiteRetaillee, which widens the box by
    // 10 pixels, while Right alone moves it by 1.
    const bool taille = touche->modifiers() & Qt::ShiftModifier;
    Change(boite, taille ? BoiteRetaillee(places_[boite], pas) : BoiteDeplacee(places_[boite], pas));
    coordonnees_->setText(TexteCoordonnees(places_[boite]));
    return true;
}
