#pragma once

// What the benchmarks of the screens share: long French texts and the lower bound for laying one
// out, QTextLayout in the exercise font and width.
#include "regles/Echelle.h"
#include "screens/CadreEcran.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <sys/resource.h>

// A vocabulary the size of a real lesson's: 2,500 distinct words of a French word list (Debian's
// "wfrench"), since widths are cached per distinct word; words made of French syllables when the
// list is missing.
inline QStringList Vocabulaire() {
    constexpr qsizetype kNombre = 2500;
    QStringList liste;
    QFile fichier(QStringLiteral("/usr/share/dict/french"));
    if (fichier.open(QIODevice::ReadOnly)) {
        for (const QByteArray& ligne : fichier.readAll().split('\n')) {
            const QString mot = QString::fromUtf8(ligne).trimmed();
            if (mot.size() >= 2 && std::all_of(mot.begin(), mot.end(), [](QChar c) { return c.isLower(); })) {
                liste.append(mot);
            }
        }
    }
    QStringList mots;
    if (liste.size() >= kNombre) {
        for (qsizetype i = 0; i < kNombre; ++i) {
            mots.append(liste[i * (liste.size() / kNombre)]);
        }
        return mots;
    }
    const QStringList syllabes{QStringLiteral("ma"),  QStringLiteral("lé"),  QStringLiteral("ton"),
                               QStringLiteral("ri"),  QStringLiteral("cha"), QStringLiteral("pou"),
                               QStringLiteral("bre"), QStringLiteral("fin"), QStringLiteral("gè"),
                               QStringLiteral("vau"), QStringLiteral("dis"), QStringLiteral("né"),
                               QStringLiteral("que"), QStringLiteral("sol"), QStringLiteral("pâ")};
    for (qsizetype i = 0; mots.size() < kNombre; ++i) {
        QString mot;
        for (qsizetype n = i; n > 0 || mot.isEmpty(); n /= syllabes.size()) {
            mot += syllabes[n % syllabes.size()];
        }
        mots.append(mot);
    }
    return mots;
}

inline const QStringList kMots = Vocabulaire();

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
