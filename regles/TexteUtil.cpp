/*
 * Text helpers shared by the screens: folding of accents and typographic forms before answers are
 * compared, title sorting, block shuffling with the program's random source, font lookup, list
 * search, free file names and a day number. MelangeBlocs and NomUnique both call
 * LeHasard().Initialise() before drawing from it.
 */
#include "regles/TexteUtil.h"

#include "regles/Globales.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

QString SansAccents(const QString& texte) {
    // Each pair is replaced in turn across the whole text; only small letters are listed, so "É"
    // stays as it is.
    static const std::array<std::pair<char16_t, char16_t>, 16> table = {{
        {u'à', u'a'},
        {u'â', u'a'},
        {u'ä', u'a'},
        {u'é', u'e'},
        {u'è', u'e'},
        {u'ê', u'e'},
        {u'ë', u'e'},
        {u'î', u'i'},
        {u'ï', u'i'},
        {u'ô', u'o'},
        {u'ö', u'o'},
        {u'û', u'u'},
        {u'ü', u'u'},
        {u'ç', u'c'},
        {u'-', u' '},
        {u'\'', u' '},
    }};
    QString resultat = texte;
    for (const auto& [de, vers] : table) {
        resultat.replace(QChar(de), QChar(vers));
    }
    return resultat;
}

namespace {

// True when any n-character block, at its own offset, is the same in the shuffle as in the
// original; the last block may be shorter.
bool UnBlocEnPlace(const QString& melange, const QString& texte, int n) {
    for (qsizetype position = 0; position < texte.size(); position += n) {
        if (QStringView(melange).mid(position, n) == QStringView(texte).mid(position, n)) {
            return true;
        }
    }
    return false;
}

} // namespace

QString FormesTypographiquesSimples(const QString& texte) {
    QString resultat = texte;
    resultat.replace(QChar(u'\u2019'), QChar(u'\''));
    resultat.replace(QChar(u'\u00A0'), QChar(u' '));
    resultat.replace(QChar(u'\u202F'), QChar(u' '));
    return resultat;
}

void TrieTitres(QStringList& titres) {
    QCollator ordre{QLocale(QLocale::French, QLocale::France)};
    ordre.setNumericMode(true);
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps titles the collator finds equal in their input order.
    std::stable_sort(titres.begin(), titres.end(),
                     [&](const QString& a, const QString& b) { return ordre.compare(a, b) < 0; });
}

QString MelangeBlocs(const QString& texte, int n) {
    if (n <= 0 || texte.isEmpty()) {
        return texte;
    }
    auto& hasard = LeHasard();
    hasard.Initialise();
    QString w = texte;
    // A shuffle with no block in place is sought only with more than two blocks: 6 characters with
    // n = 2 give 3 blocks and the test is true, while 4 characters give exactly 2 and a single
    // pass is made.
    const bool plusDeDeuxBlocs = static_cast<double>(texte.size()) / n > 2.0;
    // At most 51 passes, each making as many moves as the text has characters; if a block is still
    // in place after the last pass, that shuffle is returned all the same.
    for (int passe = 1; passe <= 51; ++passe) {
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const double r = hasard.Tire();
            // Each move picks a block rank and moves that block to the front: "AABBCC" with n = 2
            // and r = 0.6 gives rank 1, debut 2, and w becomes "BBAACC". A trailing short block
            // can move too.
            const auto rang = static_cast<qsizetype>(std::floor(static_cast<double>(w.size()) / n * r));
            // The min keeps a rank at the very end from reading past the text: the block is then
            // empty and w does not change.
            const qsizetype debut = std::min<qsizetype>(rang * n, w.size());
            const QString bloc = w.mid(debut, n);
            w = bloc + w.left(debut) + w.mid(debut + bloc.size());
        }
        if (!plusDeDeuxBlocs || !UnBlocEnPlace(w, texte, n)) {
            break;
        }
    }
    return w;
}

QString OrdreAleatoire(int dernier, int premier) {
    QString suite;
    for (int i = premier; i <= dernier; ++i) {
        // Each number is padded to two digits so that it fills one block of 2: OrdreAleatoire(3,
        // 1) shuffles the pairs of "010203".
        suite += QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return MelangeBlocs(suite, 2);
}

int CompteCaractere(const QString& texte, QChar caractere) {
    return static_cast<int>(texte.count(caractere));
}

QString NomPolice(int numero) {
    // Only 1 and 2 are named; every other number gives Arial.
    switch (numero) {
    case 1:
        return QStringLiteral("Times New Roman");
    case 2:
        return QStringLiteral("Courier New");
    default:
        return QStringLiteral("Arial");
    }
}

int TaillePolice(int numero) {
    static constexpr std::array<int, 11> tailles = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24};
    // An index outside 0 to 10 gives 14, the same size as index 5.
    if (numero < 0 || numero >= static_cast<int>(tailles.size())) {
        return 14;
    }
    return tailles[static_cast<std::size_t>(numero)];
}

int ChercheDansListe(const QStringList& liste, const QString& texte, bool prefixe) {
    for (qsizetype i = 0; i < liste.size(); ++i) {
        // The first match wins; in prefix mode an empty text matches the first line.
        const bool trouve = prefixe ? liste[i].startsWith(texte, Qt::CaseInsensitive)
                                    : QString::compare(liste[i], texte, Qt::CaseInsensitive) == 0;
        if (trouve) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QString NomUnique(const QString& dossier, const QString& modele) {
    static const QString caracteres = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // Without "?" the pattern is the only candidate: it is returned if free, "" otherwise.
    if (!modele.contains(u'?')) {
        return QFileInfo::exists(QDir(dossier).filePath(modele)) ? QString() : modele;
    }
    auto& hasard = LeHasard();
    hasard.Initialise();
    for (int essai = 0; essai < 100000; ++essai) {
        QString nom = modele;
        for (auto& c : nom) {
            if (c == u'?') {
                // One plus lround(r × 35) is a position among the 36 characters, then taken back
                // to a zero-based index: r = 0.5 rounds 17.5 to 18, giving position 19, "S".
                const auto position = 1 + std::lround(hasard.Tire() * 35.0);
                c = caracteres[static_cast<qsizetype>(position - 1)];
            }
        }
        if (!QFileInfo::exists(QDir(dossier).filePath(nom))) {
            return nom;
        }
    }
    return {};
}

qint64 NumeroDuJour(const QDateTime& moment) {
    const qint64 jours = QDate(1899, 12, 30).daysTo(moment.date());
    // A time at or after 12:00 counts as the next day: 31 December 1899 at 13:00 gives 1 + 1 = 2.
    return moment.time().msecsSinceStartOfDay() >= 12 * 3600 * 1000 ? jours + 1 : jours;
}

QString NumeroDuJourHexa(const QDateTime& moment) {
    // Day 45356 gives "B12C".
    return QString::number(NumeroDuJour(moment), 16).toUpper();
}
