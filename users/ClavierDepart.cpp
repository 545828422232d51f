/*
 * Draws the start window's on-screen keyboard, which types into a QLineEdit held by reference, so
 * that field must outlive the keyboard. Each button keeps the character of the other layout in a
 * "tag" property. Bascule swaps text and tag on every key, so the same buttons show either order.
 * A click types the key's current text through Tape, and Efface removes the last character.
 */
#include "users/ClavierDepart.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Both strings are 38 characters long and match position by position: digits, "_", "-" and the
// space are the same in both, and only the letters move between AZERTY and alphabetical order.
const QString kLegendes = QStringLiteral("234567890AZERTYUIOPQSDFGHJKLMWXCVBN_- ");
const QString kTags = QStringLiteral("234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ_- ");
constexpr int kLargeurTouche = 48;
constexpr int kHauteurTouche = 38;

// The button is created as a child of `parent`, so Qt deletes it with the keyboard.
QPushButton* Touche(QWidget* parent, const QString& legende, const QString& tag) {
    auto* touche = new QPushButton(legende, parent);
    touche->setProperty("tag", tag);
    touche->setFocusPolicy(Qt::NoFocus); // the keyboard is for the pointer; the real keys still type
    touche->setCursor(Qt::PointingHandCursor);
    touche->setAccessibleName(legende == QStringLiteral(" ") ? QStringLiteral("Espace") : legende);
    touche->resize(kLargeurTouche, kHauteurTouche);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(12);
    police.setBold(true);
    touche->setFont(police);
    return touche;
}

} // namespace

ClavierDepart::ClavierDepart(QLineEdit& saisie, QWidget* parent) : QWidget(parent), saisie_(saisie) {
    setObjectName(QStringLiteral("Support_Clavier"));
    // 637 × 161 pixels; with keys 48 wide, the left margin below is (637 − 552) / 2 = 42.
    setFixedSize(9555 / 15, 2415 / 15);
    setAutoFillBackground(true);
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    setPalette(blanc);

    // The "1" key has the same legend and tag and comes first, which makes 39 keys in rows of ten:
    // 0–9, 10–19, 20–29 and 30–38.
    touches_.push_back(::Touche(this, QStringLiteral("1"), QStringLiteral("1")));
    for (qsizetype i = 0; i < kLegendes.size(); ++i) {
        touches_.push_back(::Touche(this, kLegendes.mid(i, 1), kTags.mid(i, 1)));
    }
    const int gauche = (width() - static_cast<int>(11.5 * kLargeurTouche)) / 2;
    int haut = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        auto* touche = touches_[i];
        touche->setObjectName(QStringLiteral("touche%1").arg(i));
        // Each row starts half a key further right than the one above: row 1 starts at 42 + 24 =
        // 66 and row 3 at 42 + 72 = 114, and its top is 38 lower.
        if (i % 10 == 0) {
            if (i > 0) {
                haut += kHauteurTouche;
            }
            touche->move(gauche + (kLargeurTouche / 2) * static_cast<int>(i / 10), haut);
        } else {
            const auto* precedente = touches_[i - 1];
            touche->move(precedente->x() + precedente->width(), haut);
        }
        // The text is read at click time, so after Bascule the key types its new legend.
        connect(touche, &QPushButton::clicked, this, [this, touche] { Tape(touche->text()); });
    }
    effacer_ = ::Touche(this, QStringLiteral("←"), QString());
    effacer_->setObjectName(QStringLiteral("Btn_Backspace"));
    effacer_->setToolTip(QStringLiteral("Efface le caractère précédent"));
    effacer_->setAccessibleName(effacer_->toolTip());
    // Backspace ends the first row and the layout key ends the second, each just right of the
    // row's last key.
    effacer_->move(touches_[9]->x() + kLargeurTouche, touches_[9]->y());
    // Its legend names the order that a click switches to, and it is swapped along with the keys.
    abc_ = ::Touche(this, QStringLiteral("abcd"), QStringLiteral("azer"));
    abc_->setObjectName(QStringLiteral("Btn_ABC"));
    abc_->setToolTip(QStringLiteral("Clavier abcd/azer"));
    abc_->setAccessibleName(abc_->toolTip());
    abc_->move(touches_[19]->x() + kLargeurTouche, touches_[19]->y());
    connect(effacer_, &QPushButton::clicked, this, &ClavierDepart::Efface);
    connect(abc_, &QPushButton::clicked, this, &ClavierDepart::Bascule);
}

// The text is always appended at the end, whatever the cursor position; focus then returns to the
// field, because the keys never take it.
void ClavierDepart::Tape(const QString& texte) {
    saisie_.setText(saisie_.text() + texte);
    saisie_.setFocus();
    saisie_.setCursorPosition(static_cast<int>(saisie_.text().size()));
}

// On an empty field, chop does nothing; otherwise it removes one UTF-16 unit.
void ClavierDepart::Efface() {
    QString texte = saisie_.text();
    texte.chop(1);
    saisie_.setText(texte);
    saisie_.setFocus();
    saisie_.setCursorPosition(static_cast<int>(texte.size()));
}

// The space key is the last one, so the loop swaps every key; doing it twice restores both legends
// and tags.
void ClavierDepart::Bascule() {
    const auto echange = [](QPushButton* touche) {
        const QString legende = touche->text();
        touche->setText(touche->property("tag").toString());
        touche->setProperty("tag", legende);
        return legende;
    };
    echange(abc_);
    for (auto* touche : touches_) {
        if (echange(touche) == QStringLiteral(" ")) {
            break;
        }
    }
}
