#pragma once

#include <QList>
#include <QString>

// The dictation editor's own rules: ten rows of a word, its sound and its style, the style a click
// or a word change gives, and the rows moved on opening and before writing.

inline constexpr int kRangeesDictee = 10;
inline const QString kStyleDictee = QStringLiteral("Dictée");
inline const QString kStyleAutovalidation = QStringLiteral("Autovalidation");

struct RangeeDictee {
    QString mot;
    QString son;
    QString style;
    bool operator==(const RangeeDictee&) const = default;
};
using RangeesDictee = QList<RangeeDictee>; // kRangeesDictee rows, row n holding [MOTnn] [SONnn] [STYLEnn]

// A click on a style: an empty style or "Autovalidation" becomes "Dictée", "Dictée" becomes
// "Autovalidation" (any other value counts as empty).
QString StyleSuivant(const QString& style);
// The style after the author changed the word: none without a word; "Autovalidation" for a word
// that had no style; otherwise unchanged.
QString StyleApresMot(const QString& mot, const QString& style);

// A file whose words are numbered from 01 (its first word empty): every row moves up one place, the
// last one emptied. Other files are returned as they are.
RangeesDictee DepuisNumeroUn(RangeesDictee rangees);
// Before writing: from the first row to the ninth, each row without a word is closed up once, the
// rows under it moving up together (of two empty rows in a row, one stays).
RangeesDictee FermeRangeesVides(RangeesDictee rangees);
