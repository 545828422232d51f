/*
 * Shows the label pool of the placing screens. Each EtiquetteAPlacer recolours itself when its
 * chosen state changes. ReserveEtiquettes creates the labels, then applies the rules' label states
 * in index order, keeping one keyboard stop per caption and raising it. Its event filter moves
 * focus between those stops with the arrow keys, wrapping at both ends.
 */
#include "screens/ReserveEtiquettes.h"

#include "core/Controles.h"
#include "screens/CouleursPlacement.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace couleurs_trous;

EtiquetteAPlacer::EtiquetteAPlacer(int index, QWidget* parent) : ElementActivable(index, parent) {
    setObjectName(QStringLiteral("EtiqAPlacer%1").arg(index));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    // colore_ is still false at the first Montre, so the palette is set even though choisie equals
    // choisie_; only later calls skip an unchanged state.
    Genre(GenreElement::Etiquette);
    Montre(QString(), false);
    colore_ = true;
}

void EtiquetteAPlacer::Montre(const QString& legende, bool choisie) {
    // The text is set only when it changes.
    if (legende != text()) {
        setText(legende);
    }
    if (choisie == choisie_ && colore_) {
        return;
    }
    choisie_ = choisie;
    Selectionne(choisie);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, choisie ? Magenta : Blanc);
    palette.setColor(QPalette::WindowText, choisie ? Blanc : Marine);
    setPalette(palette);
}

ReserveEtiquettes::ReserveEtiquettes(QWidget& parent) : QObject(&parent), parent_(parent) {}

void ReserveEtiquettes::Cree(int nombre) {
    // Earlier labels are deleted before the new ones are made, so pointers to them must not be
    // kept.
    qDeleteAll(etiquettes_);
    etiquettes_.clear();
    for (int j = 0; j < nombre; ++j) {
        auto* etiquette = new EtiquetteAPlacer(j, &parent_);
        etiquette->hide();
        etiquette->installEventFilter(this);
        connect(etiquette, &EtiquetteAPlacer::clique, this, &ReserveEtiquettes::clique);
        etiquettes_.append(etiquette);
    }
}

void ReserveEtiquettes::Affiche(const QList<EtiquetteEnJeu>& etats) {
    QHash<QString, int> pile; // visible labels per caption
    for (const auto& etat : etats) {
        if (etat.visible) {
            // Counts visible labels per caption: two visible "le" give the accessible name "le (2
            // étiquettes)".
            ++pile[etat.legende];
        }
    }
    QHash<QString, EtiquetteAPlacer*> dessus;
    // Only as many labels as both lists hold are updated; extra labels keep their last state.
    for (int j = 0; j < etiquettes_.size() && j < etats.size(); ++j) {
        EtiquetteAPlacer* etiquette = etiquettes_[j];
        const EtiquetteEnJeu& etat = etats[j];
        etiquette->Montre(etat.legende, etat.choisie);
        etiquette->setVisible(etat.visible);
        const int nombre = pile.value(etat.legende);
        etiquette->setAccessibleName(
            nombre > 1 ? etat.legende + QStringLiteral(" (%1 étiquettes)").arg(nombre) : etat.legende);
        // One stop per stack: the chosen label when there is one, else the first of the stack.
        const bool arret = etat.visible && (!dessus.contains(etat.legende) || etat.choisie);
        if (arret) {
            if (EtiquetteAPlacer* avant = dessus.value(etat.legende)) {
                avant->setFocusPolicy(Qt::NoFocus);
            }
            dessus.insert(etat.legende, etiquette);
        }
        etiquette->setFocusPolicy(arret ? Qt::StrongFocus : Qt::NoFocus);
    }
    // Each stack's stop is raised last, so it is drawn over the identical labels below it.
    for (EtiquetteAPlacer* etiquette : std::as_const(dessus)) {
        etiquette->raise();
    }
}

QList<EtiquetteAPlacer*> ReserveEtiquettes::Arrets() const {
    QList<EtiquetteAPlacer*> arrets;
    for (EtiquetteAPlacer* etiquette : etiquettes_) {
        // Stops are the shown labels that take focus, in creation order.
        if (!etiquette->isHidden() && etiquette->focusPolicy() != Qt::NoFocus) {
            arrets.append(etiquette);
        }
    }
    return arrets;
}

EtiquetteAPlacer* ReserveEtiquettes::Premiere() const {
    const QList<EtiquetteAPlacer*> arrets = Arrets();
    return arrets.isEmpty() ? nullptr : arrets.first();
}

bool ReserveEtiquettes::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress) {
        return false;
    }
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    int sens = 0;
    if (touche == Qt::Key_Left || touche == Qt::Key_Up) {
        sens = -1;
    } else if (touche == Qt::Key_Right || touche == Qt::Key_Down) {
        sens = 1;
    }
    const QList<EtiquetteAPlacer*> arrets = Arrets();
    const qsizetype ici = arrets.indexOf(static_cast<EtiquetteAPlacer*>(objet));
    if (sens == 0 || ici < 0) {
        return false;
    }
    // The index wraps: with three stops, Left on the first gives (0 − 1 + 3) % 3 = 2, the last.
    arrets[(ici + sens + arrets.size()) % arrets.size()]->setFocus(Qt::TabFocusReason);
    return true;
}
