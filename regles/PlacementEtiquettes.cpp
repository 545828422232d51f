/*
 * Holds one pool of labels, each with a caption, an in-pool flag (visible) and a chosen flag.
 * Choisit allows at most one chosen label, Place takes the chosen one out of the pool, and Reprend
 * brings one back. Choisie counts a label only when it is both chosen and visible, so a hidden
 * label never reads as chosen.
 */
#include "regles/PlacementEtiquettes.h"

#include "regles/TexteTrous.h"

void PlacementEtiquettes::Remplit(const QStringList& legendes) {
    etiquettes_.clear();
    etiquettes_.reserve(legendes.size());
    for (const QString& legende : legendes) {
        etiquettes_.append({legende, false, false});
    }
}

void PlacementEtiquettes::MontreTout() {
    for (auto& etiquette : etiquettes_) {
        etiquette.visible = true;
        etiquette.choisie = false;
    }
}

void PlacementEtiquettes::CacheTout() {
    for (auto& etiquette : etiquettes_) {
        etiquette.visible = false;
    }
}

// A bad index or a label out of the pool is refused and the previous choice is kept.
bool PlacementEtiquettes::Choisit(int etiquette) {
    if (etiquette < 0 || etiquette >= etiquettes_.size() || !etiquettes_[etiquette].visible) {
        return false;
    }
    // Setting each flag to j == etiquette clears any earlier choice in the same pass.
    for (int j = 0; j < etiquettes_.size(); ++j) {
        etiquettes_[j].choisie = j == etiquette;
    }
    return true;
}

void PlacementEtiquettes::Deselectionne() {
    for (auto& etiquette : etiquettes_) {
        etiquette.choisie = false;
    }
}

int PlacementEtiquettes::Choisie() const {
    for (int j = 0; j < etiquettes_.size(); ++j) {
        if (etiquettes_[j].choisie && etiquettes_[j].visible) {
            return j;
        }
    }
    return -1;
}

QString PlacementEtiquettes::Place(bool semblable) {
    const int choisie = Choisie();
    if (choisie < 0) {
        return {};
    }
    EtiquetteEnJeu& etiquette = etiquettes_[choisie];
    etiquette.visible = false;
    etiquette.choisie = false;
    if (semblable) {
        ChoisitSemblable(etiquette.legende);
    }
    return etiquette.legende;
}

// Captions must match exactly here, outer spaces included, unlike Reprend; with duplicates the
// first visible copy is chosen.
bool PlacementEtiquettes::ChoisitSemblable(const QString& legende) {
    for (int j = 0; j < etiquettes_.size(); ++j) {
        if (etiquettes_[j].visible && etiquettes_[j].legende == legende) {
            return Choisit(j);
        }
    }
    return false;
}

void PlacementEtiquettes::Reprend(const QString& legende) {
    Deselectionne();
    const QString texte = SansEspacesAutour(legende);
    for (auto& etiquette : etiquettes_) {
        // Only hidden labels are candidates, so with two placed copies of "le" the first one in
        // list order comes back.
        if (!etiquette.visible && SansEspacesAutour(etiquette.legende) == texte) {
            etiquette.visible = true;
            return;
        }
    }
}
