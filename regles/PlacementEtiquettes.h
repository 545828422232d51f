#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// "Choose a label, then click a place": a pool of labels of which one may be chosen; placing takes
// the chosen label out of the pool until the pupil takes it back from its place. Screens that place
// labels (cloze, linking, association, words and paragraphs in order) share these rules; what a
// place holds and whether it is right is theirs.

struct EtiquetteEnJeu {
    QString legende;
    bool visible = false; // in the pool
    bool choisie = false; // magenta, white text
};

class PlacementEtiquettes {
public:
    // The labels in their order, all out of sight and none chosen.
    void Remplit(const QStringList& legendes);
    void Vide() { etiquettes_.clear(); }
    // Every label back in the pool, none chosen.
    void MontreTout();
    void CacheTout();

    // Chooses a label of the pool; false (and nothing changes) when it is out of the pool.
    bool Choisit(int etiquette);
    void Deselectionne();
    // The chosen label of the pool; -1 when none.
    int Choisie() const;

    // Chooses a label of the pool with this caption; false when there is none.
    bool ChoisitSemblable(const QString& legende);
    // Takes the chosen label out of the pool and returns its caption ("" when none is chosen).
    // With semblable, a label of the pool with the same caption is chosen at once, so that
    // identical answers are placed one after another.
    QString Place(bool semblable);
    // A caption placed earlier comes back to the pool: the first label out of the pool with that
    // caption (outer spaces ignored) shows again. Nothing is chosen afterwards.
    void Reprend(const QString& legende);

    const QList<EtiquetteEnJeu>& Etiquettes() const { return etiquettes_; }
    qsizetype Nombre() const { return etiquettes_.size(); }

private:
    QList<EtiquetteEnJeu> etiquettes_;
};
