#pragma once

// What the benchmarks of the screens share: long French texts and the lower bound for laying one
// out, QTextLayout in the exercise font and width.
#include "regles/Echelle.h"
#include "screens/CadreEcran.h"

#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <sys/resource.h>

inline const QStringList kMots = {
    QStringLiteral("le"),      QStringLiteral("chat"),       QStringLiteral("dort"),
    QStringLiteral("sous"),    QStringLiteral("la"),         QStringLiteral("grande"),
    QStringLiteral("table"),   QStringLiteral("pendant"),    QStringLiteral("que"),
    QStringLiteral("les"),     QStringLiteral("enfants"),    QStringLiteral("jouent"),
    QStringLiteral("dans"),    QStringLiteral("jardin"),     QStringLiteral("près"),
    QStringLiteral("du"),      QStringLiteral("vieux"),      QStringLiteral("chêne"),
    QStringLiteral("où"),      QStringLiteral("chantent"),   QStringLiteral("oiseaux"),
    QStringLiteral("chaque"),  QStringLiteral("matin"),      QStringLiteral("maîtresse"),
    QStringLiteral("raconte"), QStringLiteral("une"),        QStringLiteral("histoire"),
    QStringLiteral("élèves"),  QStringLiteral("écoutent"),   QStringLiteral("attentivement"),
    QStringLiteral("avant"),   QStringLiteral("récréation"),
};

// n words, one every ten between `ouvre` and "}" (a hole, a mark), a line break every sixty.
inline QString Texte(int mots, bool accolades, const QString& ouvre = QStringLiteral("{")) {
    QString texte;
    for (int i = 0; i < mots; ++i) {
        const QString& mot = kMots[(i * 7 + i / 5) % kMots.size()];
        texte += (accolades && i % 10 == 3) ? ouvre + mot + u'}' : mot;
        texte += (i % 60 == 59) ? u'|' : u' ';
    }
    return texte;
}

// The text laid out once in lines as wide as the canvas's text area; returns its height.
inline double MiseEnPageBorne(const QString& texte) {
    const QFont police = PoliceExercice(0, 5, false, 1.0);
    const double largeur = 970.0 * kTailleEcran.width() / kLargeurCanevas;
    QTextLayout mise(texte, police);
    mise.beginLayout();
    double y = 0;
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(largeur);
        ligne.setPosition({0, y});
        y += ligne.height();
    }
    mise.endLayout();
    return y;
}

// The process's peak memory so far, in megabytes.
inline double PicMemoireMo() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
