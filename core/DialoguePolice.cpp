/*
 * Builds a font window that embeds Qt's font dialog as an ordinary child widget and adds a combo
 * box of the sixteen classic colours under it. The constructor copies the starting
 * FormatCaracteres into a QFont and a colour entry. Format reads both back into a new
 * FormatCaracteres. Escape and Enter pressed anywhere inside the embedded dialog are caught by
 * eventFilter and close this window instead.
 */
#include "core/DialoguePolice.h"

#include "core/CmDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 16> kNomsCouleurs = {
    "Noir",   "Bordeaux", "Vert",        "Olive", "Bleu marine", "Violet",  "Sarcelle", "Gris",
    "Argent", "Rouge",    "Citron vert", "Jaune", "Bleu",        "Fuchsia", "Aqua",     "Blanc",
};

// Draws a 16×16 swatch with a grey one-pixel outline on its outer pixels, so that light colours
// such as white stay visible in the list.
QIcon Pastille(unsigned rgb) {
    QPixmap image(16, 16);
    image.fill(QColor::fromRgb(rgb));
    QPainter peintre(&image);
    peintre.setPen(Qt::gray);
    peintre.drawRect(0, 0, 15, 15);
    return QIcon(image);
}

} // namespace

DialoguePolice::DialoguePolice(const FormatCaracteres& depart, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialoguePolice"));
    setWindowTitle(QStringLiteral("Police"));

    QFont police(depart.police);
    // A size of 0 or less keeps the size the QFont gets from its family.
    if (depart.taille > 0) {
        police.setPointSizeF(depart.taille);
    }
    police.setBold(depart.gras);
    police.setItalic(depart.italique);
    police.setUnderline(depart.souligne);
    police.setStrikeOut(depart.barre);
    polices_ = new QFontDialog(police, this);
    // The Qt::Widget flag makes the dialog a pane of this window rather than a window of its own.
    // NoButtons leaves Ok and Cancel to this window, and a native dialog could not be embedded at
    // all.
    polices_->setWindowFlags(Qt::Widget);
    polices_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    polices_->setAccessibleName(QStringLiteral("Police, style, taille et effets"));
    // Qt's dialog, held here as a part of the window, would take Escape and Enter (in it or in its
    // lists) for itself and hide: they end this window instead.
    polices_->installEventFilter(this);
    // Qt's lists of families, styles and sizes (made in that order) have captions that lead the
    // keyboard to them but do not name them for a screen reader, nor the fields above them that show
    // the choice and hand the focus to their list.
    const QList<QListView*> listes = polices_->findChildren<QListView*>();
    const std::array<QString, 3> noms = {QStringLiteral("Police"), QStringLiteral("Style"),
                                         QStringLiteral("Taille")};
    // Guards against Qt providing fewer than three lists. Each line edit whose focus proxy is list
    // i gets the same name as that list.
    for (qsizetype i = 0; i < std::min(listes.size(), qsizetype{3}); ++i) {
        listes[i]->setAccessibleName(noms[static_cast<std::size_t>(i)]);
        // The lists receive key presses before the dialog does, so they need the filter as well.
        listes[i]->installEventFilter(this);
        for (auto* champ : polices_->findChildren<QLineEdit*>()) {
            if (champ->focusProxy() == listes[i]) {
                champ->setAccessibleName(noms[static_cast<std::size_t>(i)]);
            }
        }
    }

    couleurs_ = new QComboBox(this);
    couleurs_->setObjectName(QStringLiteral("Couleurs"));
    // Keeps only the 24 RGB bits, so a stored 0xFF112233 compares as 0x112233 against the classic
    // values.
    const unsigned couleurDepart = static_cast<unsigned>(depart.couleur) & 0xFFFFFFU;
    int choisie = -1;
    for (std::size_t i = 0; i < kCouleursClassiques.size(); ++i) {
        couleurs_->addItem(Pastille(kCouleursClassiques[i]), QString::fromUtf8(kNomsCouleurs[i]),
                           kCouleursClassiques[i]);
        if (kCouleursClassiques[i] == couleurDepart) {
            choisie = static_cast<int>(i);
        }
    }
    // A colour that is not a classic one gets a last "Personnalisée" entry, so pressing Ok without
    // touching the combo keeps the starting colour.
    if (choisie < 0) {
        couleurs_->addItem(Pastille(couleurDepart), QStringLiteral("Personnalisée"), couleurDepart);
        choisie = couleurs_->count() - 1;
    }
    couleurs_->setCurrentIndex(choisie);
    auto* libelle = new QLabel(QStringLiteral("&Couleur :"), this);
    // The buddy makes Alt+C move the focus to the combo box.
    libelle->setBuddy(couleurs_);
    couleurs_->setAccessibleName(QStringLiteral("Couleur"));

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* ligneCouleur = new QHBoxLayout;
    ligneCouleur->addWidget(libelle);
    ligneCouleur->addWidget(couleurs_, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(polices_);
    disposition->addLayout(ligneCouleur);
    disposition->addWidget(boutons);
}

bool DialoguePolice::eventFilter(QObject* objet, QEvent* evenement) {
    const auto* widget = qobject_cast<const QWidget*>(objet);
    // Only key presses on the embedded dialog or its descendants are handled. Returning true stops
    // them before Qt's dialog could hide itself.
    if (evenement->type() == QEvent::KeyPress && widget != nullptr &&
        (widget == polices_ || polices_->isAncestorOf(widget))) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    // All other events, and other keys, take the normal route.
    return QDialog::eventFilter(objet, evenement);
}

FormatCaracteres DialoguePolice::Format() const {
    const QFont police = polices_->currentFont();
    FormatCaracteres format;
    format.police = police.family();
    format.taille = police.pointSizeF();
    format.gras = police.bold();
    format.italique = police.italic();
    format.souligne = police.underline();
    format.barre = police.strikeOut();
    format.couleur = static_cast<int>(couleurs_->currentData().toUInt());
    return format;
}
