/*
 * Shows a text with holes to complete. ZoneMots is the parent widget that paints the fixed words,
 * and each hole is a SaisieTrou line edit placed over it. AppliqueEtat maps a hole's EtatTrou to
 * its colours, underline, read-only state, tab reachability, margins and pointer, then renames it
 * for screen readers. While input is not free, a hole acts like a clickable element: a left press,
 * Space or Enter emits clique, and every focus-in emits active. ZoneMots needs Prepare for the
 * text and the word widths, then PlaceMots for the positions and the scale, before it paints
 * anything.
 */
#include "screens/ElementsTrous.h"

#include "core/Controles.h"
#include "regles/AnnonceElement.h"
#include "regles/PartieTrous.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

using namespace couleurs_trous;

namespace {

struct Couleurs {
    QColor fond;
    QColor texte;
};

// Returns {background, text}. Faux and Resolu fall through to red with white text, as would any
// value the switch does not list.
Couleurs CouleursDe(EtatTrou etat) {
    switch (etat) {
    case EtatTrou::Ouvert:
        return {Cyan, Marine};
    case EtatTrou::Courant:
        return {Magenta, Blanc};
    case EtatTrou::Destination:
        return {Magenta, Marine};
    case EtatTrou::Trouve:
        return {Blanc, Vert};
    case EtatTrou::Montre:
        return {Jaune, Marine};
    case EtatTrou::Faux:
    case EtatTrou::Resolu:
        break;
    }
    return {Rouge, Blanc};
}

// QLineEdit's own room left and right of its text.
constexpr int kMargeInterne = 2;

// What a screen reader says of a hole that holds something.
const char16_t* EtatDit(EtatTrou etat) {
    // Nomme asks this only for a hole that holds text; an empty hole gets no state.
    switch (etat) {
    case EtatTrou::Ouvert:
    case EtatTrou::Courant:
        return u"rempli";
    case EtatTrou::Destination:
        return u"l'étiquette peut aller ici";
    case EtatTrou::Trouve:
        return u"juste";
    case EtatTrou::Montre:
    case EtatTrou::Resolu:
        return u"solution";
    case EtatTrou::Faux:
        break;
    }
    return u"faux";
}

// Locked holes are made read-only by AppliqueEtat whatever saisieLibre says, and lose any
// selection.
bool EstVerrouille(EtatTrou etat) {
    return etat == EtatTrou::Trouve || etat == EtatTrou::Montre || etat == EtatTrou::Faux ||
           etat == EtatTrou::Resolu;
}

} // namespace

SaisieTrou::SaisieTrou(int index, int nombre, QWidget* parent)
    : QLineEdit(parent), index_(index), nombre_(nombre), etat_(EtatTrou::Ouvert) {
    setFrame(false);
    setObjectName(QStringLiteral("SaisieTrou%1").arg(index));
    Nomme();
    // The name is rebuilt on each edit so that the spoken full or empty state stays current.
    connect(this, &QLineEdit::textChanged, this, &SaisieTrou::Nomme);
    // The zone's palette is the open hole's: a new hole needs no palette of its own.
}

void SaisieTrou::AppliqueEtat(EtatTrou etat, bool saisieLibre, bool pointeur) {
    // Palette and font are rebuilt only on a real change of state. Starting from the parent's
    // palette keeps every other role in step with the zone.
    if (etat != etat_) {
        const Couleurs c = CouleursDe(etat);
        QPalette palette = parentWidget()->palette();
        palette.setColor(QPalette::Base, c.fond);
        palette.setColor(QPalette::Text, c.texte);
        setPalette(palette);
        // The underline is toggled only when the hole enters or leaves Trouve, starting from the
        // parent's font.
        if ((etat == EtatTrou::Trouve) != (etat_ == EtatTrou::Trouve)) {
            QFont police = parentWidget()->font();
            police.setUnderline(etat == EtatTrou::Trouve);
            setFont(police);
        }
        etat_ = etat;
    }
    // Read-only whenever input is not free, so a hole that only takes clicks never receives typed
    // text.
    setReadOnly(!saisieLibre || EstVerrouille(etat));
    if (EstVerrouille(etat)) {
        // A locked hole shows its whole text from the start, never a selection left by typing.
        deselect();
        setCursorPosition(0);
    }
    const bool horsOrdre = etat == EtatTrou::Trouve || etat == EtatTrou::Montre || etat == EtatTrou::Resolu;
    // Faux is locked but keeps StrongFocus, so the pupil can still reach a wrong hole with Tab.
    setFocusPolicy(horsOrdre ? Qt::NoFocus : Qt::StrongFocus);
    // A found, shown or solved word reads as part of the text: no room around it (the line edit's own
    // margin of 2 pixels taken back), so that « lune, » shows no gap before its comma.
    const int marge = horsOrdre ? -kMargeInterne : 0;
    // With -2 on each side, QLineEdit's own 2-pixel margin is cancelled and the word sits flush
    // with its neighbours.
    setTextMargins(marge, 0, marge, 0);
    // The cursor is touched only when the flag changes; unsetCursor gives back the one inherited
    // from the zone.
    if (pointeur != pointeur_) {
        pointeur_ = pointeur;
        if (pointeur) {
            setCursor(Qt::PointingHandCursor);
        } else {
            unsetCursor();
        }
    }
    // Stored for the mouse, key and paint handlers, which read it on every event.
    saisieLibre_ = saisieLibre;
    Nomme();
}

void SaisieTrou::Nomme() {
    AnnonceElement annonce;
    annonce.genre = GenreElement::Trou;
    annonce.rang = index_;
    annonce.nombre = nombre_;
    annonce.vide = text().isEmpty();
    annonce.etat = annonce.vide ? QString() : QString::fromUtf16(EtatDit(etat_));
    const QString nom = PhraseAnnonce(annonce);
    // Set only when the sentence differs, so each edit does not raise a name change.
    if (nom != accessibleName()) {
        setAccessibleName(nom);
    }
}

void SaisieTrou::mousePressEvent(QMouseEvent* evenement) {
    // The base handler runs first, so the caret and the focus still move on a click before clique
    // is emitted.
    QLineEdit::mousePressEvent(evenement);
    if (!saisieLibre_ && evenement->button() == Qt::LeftButton) {
        Q_EMIT clique(index_);
    }
}

void SaisieTrou::keyPressEvent(QKeyEvent* evenement) {
    if (!marque_) {
        marque_ = true;
        update();
    }
    // While input is free, Space and Enter go on to the line edit as ordinary keys.
    if (!saisieLibre_ && EstActivation(evenement)) {
        Q_EMIT clique(index_);
        evenement->accept();
        return;
    }
    QLineEdit::keyPressEvent(evenement);
}

void SaisieTrou::paintEvent(QPaintEvent* evenement) {
    QLineEdit::paintEvent(evenement);
    // The dashed frame is drawn only for a hole that takes clicks; a free hole shows its caret
    // instead.
    if (!saisieLibre_ && hasFocus() && marque_) {
        CadreDeFocus(*this, palette().color(QPalette::Text));
    }
}

void SaisieTrou::focusInEvent(QFocusEvent* evenement) {
    QLineEdit::focusInEvent(evenement);
    marque_ = FocusAuClavier(*evenement);
    // Emitted on every focus-in, whether the focus came from the mouse, Tab or code.
    Q_EMIT active(index_);
}

ZoneMots::ZoneMots(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZoneMots"));
    setAccessibleName(QStringLiteral("Texte à compléter"));
    QPalette palette = this->palette();
    // The same pair that CouleursDe gives for Ouvert.
    palette.setColor(QPalette::Base, Cyan);
    palette.setColor(QPalette::Text, Marine);
    setPalette(palette);
}

void ZoneMots::Prepare(QString texte, QList<ElementTexte> elements, QList<double> largeurs, double hauteur) {
    texte_ = std::move(texte);
    elements_ = std::move(elements);
    largeurs_ = std::move(largeurs);
    hauteur_ = hauteur;
    // The old places are cleared, so the zone paints nothing until PlaceMots supplies new ones.
    places_.clear();
}

void ZoneMots::PlaceMots(QList<QPointF> places, const Echelle& echelle) {
    places_ = std::move(places);
    echelle_ = echelle;
    update();
}

// Concatenates, in element order, the words whose place has exactly this y, and "{}" for each hole
// there. A word "La", a hole and a word "." on one row give "La{}.". The comparison is exact, so y
// must be one of the stored values.
QString ZoneMots::LigneA(double y) const {
    QString ligne;
    for (qsizetype k = 0; k < places_.size(); ++k) {
        const ElementTexte& e = elements_[k];
        if (places_[k].y() == y && e.genre == ElementTexte::Genre::Mot) {
            ligne += QStringView(texte_).mid(e.debut, e.longueur);
        } else if (places_[k].y() == y && e.genre == ElementTexte::Genre::Trou) {
            ligne += QStringLiteral("{}");
        }
    }
    return ligne;
}

void ZoneMots::paintEvent(QPaintEvent* evenement) {
    QPainter peintre(this);
    peintre.setFont(font());
    peintre.setPen(palette().color(QPalette::WindowText));
    const QRect zone = evenement->rect();
    // The line height is scaled once; every word rectangle uses it.
    const int hauteur = echelle_.Y(hauteur_);
    for (qsizetype k = 0; k < places_.size(); ++k) {
        const ElementTexte& e = elements_[k];
        // Only non-empty words are painted; the holes are the SaisieTrou widgets above the zone.
        if (e.genre != ElementTexte::Genre::Mot || e.longueur == 0) {
            continue;
        }
        // The scaled width plus 2 pixels, and TextDontClip lets glyphs that overrun it still show.
        const QRect rect(echelle_.X(places_[k].x()), echelle_.Y(places_[k].y()), echelle_.X(largeurs_[k]) + 2,
                         hauteur);
        // Words outside the region being repainted are skipped.
        if (rect.intersects(zone)) {
            peintre.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                             texte_.mid(e.debut, e.longueur));
        }
    }
}
