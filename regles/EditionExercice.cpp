/*
 * Implements the editors' shared rules. PoliceEditeur steps the main font through its names, sizes
 * and bold. TexteExercice writes fields, font keys and ticked options into one tagged text through
 * EcritCle. PoliceDuTexte reads those font keys back, bounded to their ranges. SituationDuMedia
 * compares a chosen media file with the course folder's file of the same name.
 */
#include "regles/EditionExercice.h"

#include "regles/Script.h"
#include "regles/TexteUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kNombrePolices = 3;
} // namespace

void PoliceEditeur::Suivante() {
    // Wraps after the third font, so 2 goes back to 0.
    numero = (numero + 1) % kNombrePolices;
}

// Bold is the half step: size 4 plain becomes 4 bold, then 5 plain. At tailleMax, bold stays as it
// is.
void PoliceEditeur::Augmente(int tailleMax) {
    if (!gras) {
        gras = true;
    } else if (taille < tailleMax) {
        ++taille;
        gras = false;
    }
}

// Mirrors Augmente: size 3 plain becomes 2 bold. Size 0 plain is the floor.
void PoliceEditeur::Reduit() {
    if (gras) {
        gras = false;
    } else if (taille > 0) {
        --taille;
        gras = true;
    }
}

QString PoliceEditeur::Libelle() const {
    QString libelle = NomPolice(numero) + u' ' + QString::number(TaillePolice(taille));
    if (gras) {
        libelle += QStringLiteral(" Gras");
    }
    return libelle;
}

QString NomNouvelExercice(const QString& dossier, const QString& prefixe, const QString& codeAuteur,
                          const QDateTime& maintenant) {
    return NomUnique(dossier,
                     prefixe + codeAuteur + u'_' + NumeroDuJourHexa(maintenant) + QStringLiteral("??.txt"));
}

namespace {

QString TexteDesChamps(const QList<ChampEdite>& champs) {
    QString texte;
    for (const ChampEdite& champ : champs) {
        // Each line break, however the field ends its lines, becomes one "|".
        QString valeur = champ.texte;
        valeur.replace(kFinLigne, QStringLiteral("\n")).replace(u'\r', u'\n').replace(u'\n', u'|');
        texte = EcritCle(champ.cle, texte, valeur);
    }
    return texte;
}

QString AvecOptions(QString texte, const QStringList& optionsCochees) {
    for (const QString& cle : optionsCochees) {
        texte = EcritCle(cle, texte, QStringLiteral("1"));
    }
    return texte;
}

} // namespace

QString TexteExercice(const QList<ChampEdite>& champs, const PoliceEditeur& police,
                      const QStringList& optionsCochees) {
    QString texte = TexteDesChamps(champs);
    // Bold is written as 1 or 0, and the font number and size as their indexes, the form
    // PoliceDuTexte reads back.
    texte = EcritCle(QStringLiteral("[FB]"), texte, police.gras ? QStringLiteral("1") : QStringLiteral("0"));
    texte = EcritCle(QStringLiteral("[FN]"), texte, QString::number(police.numero));
    texte = EcritCle(QStringLiteral("[FS]"), texte, QString::number(police.taille));
    return AvecOptions(texte, optionsCochees);
}

QString TexteExercice(const QList<ChampEdite>& champs, const QStringList& optionsCochees) {
    return AvecOptions(TexteDesChamps(champs), optionsCochees);
}

QString CouleurBGR(unsigned rgb) {
    // Swaps the low and high bytes and pads to six digits: 0x0000C0 gives "C00000", and 0x123456
    // gives "563412".
    const unsigned bgr = ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
    return QStringLiteral("%1").arg(bgr, 6, 16, QLatin1Char('0')).toUpper();
}

PoliceEditeur PoliceDuTexte(const QString& texte) {
    PoliceEditeur police;
    // A missing or empty key keeps the default. A present one goes through ValeurEntiere and is
    // then bounded, so [FS] 15 reads as 10 and [FN] -2 as 0.
    const auto nombre = [&texte](const char* cle, int defaut) {
        const QString valeur = LitCle(QString::fromLatin1(cle), texte);
        return valeur.isEmpty() ? defaut : ValeurEntiere(valeur);
    };
    police.numero = qBound(0, nombre("[FN]", police.numero), kNombrePolices - 1);
    police.taille = qBound(0, nombre("[FS]", police.taille), 10);
    police.gras = EstActif(LitCle(QStringLiteral("[FB]"), texte));
    return police;
}

MediaChoisi SituationDuMedia(const QString& chemin, const QString& dossierCours) {
    const QFileInfo choisi(chemin);
    const QFileInfo dansLeCours(QDir(dossierCours).filePath(choisi.fileName()));
    // No file of that name in the course folder: the chosen file is to be copied there.
    if (!dansLeCours.exists()) {
        return MediaChoisi::ACopier;
    }
    // Another spelling of the same file (a link, "..") is the course's own file.
    if (choisi.canonicalFilePath() == dansLeCours.canonicalFilePath()) {
        return MediaChoisi::DansLeCours;
    }
    QFile a(chemin);
    QFile b(dansLeCours.filePath());
    // Files of different sizes, or files that cannot both be opened, count as a different file
    // under the same name.
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) {
        return MediaChoisi::NomPris;
    }
    constexpr qint64 kMorceau = 1 << 16;
    // Compares in 64 KiB chunks. The sizes are equal here, so both files reach their end together.
    while (!a.atEnd()) {
        if (a.read(kMorceau) != b.read(kMorceau)) {
            return MediaChoisi::NomPris;
        }
    }
    return MediaChoisi::Identique;
}
