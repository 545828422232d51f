/*
 * Builds the on-screen keyboard panel out of clickable label keys. Their rectangles come from
 * DisposeClavier and their characters from ChaineClavier. A key changes colour on press and
 * signals on release. The panel turns key clicks into its own signals: a character, erase, delete
 * and arrows. Maj and ABC relabel every key from key 0's current character and the ABC key's
 * caption.
 */
#include "screens/ClavierEcran.h"

#include "regles/DispositionClavier.h"

#include <QMouseEvent>

namespace {
const QColor kFondTouche = Qt::white;

// The space key shows its name: a blank key would look like a gap in the keyboard.
QString Affichage(const QString& caractere) {
    return caractere == u" " ? QStringLiteral("espace") : caractere;
}

QRect Arrondi(const QRectF& r) {
    return r.toRect();
}
} // namespace

ToucheClavier::ToucheClavier(const QString& legende, const QColor& fondAppuye, QWidget* parent)
    : QLabel(parent), fondAppuye_(fondAppuye) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    Fond(kFondTouche);
    ChangeLegende(legende);
}

void ToucheClavier::ChangeLegende(const QString& legende) {
    caractere_ = legende;
    const QString affichage = Affichage(legende);
    setText(affichage);
    setAccessibleName(affichage);
    // A name in place of a character is written smaller, so that it fits its key.
    QFont police = parentWidget() != nullptr ? parentWidget()->font() : font();
    // Only the space key differs from its display, so only "espace" is halved. "raz", "Eff" and
    // the arrows keep the full size.
    if (affichage != legende) {
        police.setPointSizeF(police.pointSizeF() * 0.5);
    }
    setFont(police);
}

void ToucheClavier::Fond(const QColor& couleur) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, couleur);
    setPalette(palette);
}

// A press only changes the colour. The click itself is decided on release.
void ToucheClavier::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton) {
        Fond(fondAppuye_);
    }
}

void ToucheClavier::mouseReleaseEvent(QMouseEvent* evenement) {
    if (evenement->button() != Qt::LeftButton) {
        return;
    }
    Fond(kFondTouche);
    // A release after dragging off the key restores the colour but types nothing.
    if (rect().contains(evenement->position().toPoint())) {
        Q_EMIT clique();
    }
}

ClavierEcran::ClavierEcran(QSize taille, double taillePolice, FormeClavier forme, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("Support_Clavier"));
    setAccessibleName(QStringLiteral("Clavier à l'écran"));
    resize(taille);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(taillePolice);
    setFont(police);

    const GeometrieClavier g = DisposeClavier(QSizeF(taille), forme);
    const QColor appuye = QColor::fromRgb(forme.fondAppuye);
    // Built as small-letter AZERTY: key 0 counted as "1", Btn_ABC showing "abcd".
    const QString& chaine = ChaineClavier(QStringLiteral("1"), kLegendeAbcd);
    for (int i = 0; i < kNombreTouches; ++i) {
        // Each key gets one character of the string, taken at its own index.
        auto* touche = new ToucheClavier(chaine.mid(i, 1), appuye, this);
        touche->setObjectName(QStringLiteral("touche%1").arg(i));
        touche->setGeometry(Arrondi(g.touches[i]));
        connect(touche, &ToucheClavier::clique, this,
                [this, touche] { Q_EMIT caractere(touche->Caractere()); });
        touches_.append(touche);
    }
    const auto extra = [this, appuye](const QString& legende, const QString& nom, const QRectF& place) {
        auto* touche = new ToucheClavier(legende, appuye, this);
        touche->setAccessibleName(nom);
        touche->setGeometry(Arrondi(place));
        return touche;
    };
    // Whether it shows "raz" or "←", this key emits efface, through the connection made below.
    retourArriere_ = forme.raz
                         ? extra(QStringLiteral("raz"), QStringLiteral("Reprendre le mot"), g.retourArriere)
                         : extra(QStringLiteral("←"), QStringLiteral("Effacer"), g.retourArriere);
    // The ABC key starts with kLegendeAbcd as its caption while tagAbc_ holds "azer". BasculeABC
    // swaps the two.
    abc_ = extra(kLegendeAbcd, kLegendeAbcd, g.abc);
    flecheGauche_ = extra(QStringLiteral("◄"), QStringLiteral("Flèche gauche"), g.flecheGauche);
    flecheDroite_ = extra(QStringLiteral("►"), QStringLiteral("Flèche droite"), g.flecheDroite);
    // There is one Maj key per place in the geometry, and each one relabels the whole keyboard.
    for (const QRectF& place : g.majuscules) {
        auto* maj = extra(QStringLiteral("⇧"), QStringLiteral("Majuscules"), place);
        connect(maj, &ToucheClavier::clique, this, &ClavierEcran::Reetiquette);
        majuscules_.append(maj);
    }
    // suppr_ stays null unless the form asks for Eff, so callers of BtnSuppr must check it.
    if (forme.suppr) {
        suppr_ = extra(QStringLiteral("Eff"), QStringLiteral("Effacer après le curseur"), g.suppr);
        connect(suppr_, &ToucheClavier::clique, this, &ClavierEcran::supprime);
    }
    connect(retourArriere_, &ToucheClavier::clique, this, &ClavierEcran::efface);
    connect(abc_, &ToucheClavier::clique, this, &ClavierEcran::BasculeABC);
    connect(flecheGauche_, &ToucheClavier::clique, this, [this] { Q_EMIT fleche(-1); });
    connect(flecheDroite_, &ToucheClavier::clique, this, [this] { Q_EMIT fleche(1); });
}

// The characters are read from Caractere, so the space key contributes " " and not "espace".
QString ClavierEcran::Legendes() const {
    QString legendes;
    for (const auto* touche : touches_) {
        legendes += touche->Caractere();
    }
    return legendes;
}

void ClavierEcran::Reetiquette() {
    // Every label is rebuilt from just two inputs: key 0's current character and the ABC caption.
    // A Maj click reaches here without changing either of them first.
    const QString& chaine = ChaineClavier(touches_[0]->Caractere(), abc_->text());
    for (int i = 0; i < kNombreTouches; ++i) {
        touches_[i]->ChangeLegende(chaine.mid(i, 1));
    }
}

void ClavierEcran::BasculeABC() {
    // The captions alternate on each click. The first click shows "azer" and keeps kLegendeAbcd in
    // tagAbc_; the next click swaps them back. The relabelling then uses the new caption.
    const QString legende = abc_->text();
    abc_->ChangeLegende(tagAbc_);
    tagAbc_ = legende;
    Reetiquette();
}
