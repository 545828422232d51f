/*
 * Implements the dictation rules. Two functions give the next style after a click or a word
 * change. Two functions shift rows up through RemonteDepuis, which copies each row over the one
 * above it and empties the last.
 */
#include "regles/EditionDictee.h"

namespace {

// Row n takes the place of row n - 1 from row `depuis` on; the last row is emptied.
void RemonteDepuis(RangeesDictee& rangees, int depuis) {
    for (int n = depuis; n < rangees.size(); ++n) {
        rangees[n - 1] = rangees[n];
    }
    rangees.last() = {};
}

} // namespace

QString StyleSuivant(const QString& style) {
    return style == kStyleDictee ? kStyleAutovalidation : kStyleDictee;
}

QString StyleApresMot(const QString& mot, const QString& style) {
    if (mot.isEmpty()) {
        return {};
    }
    return style.isEmpty() ? kStyleAutovalidation : style;
}

RangeesDictee DepuisNumeroUn(RangeesDictee rangees) {
    if (!rangees.isEmpty() && rangees[0].mot.isEmpty()) {
        RemonteDepuis(rangees, 1);
    }
    return rangees;
}

RangeesDictee FermeRangeesVides(RangeesDictee rangees) {
    // The last row is never looked at. After a shift, index n holds the next row and is not
    // checked again, so of two empty rows in a row one stays. For example, A, empty, empty, B
    // becomes A, empty, B, empty.
    for (int n = 0; n + 2 <= rangees.size(); ++n) {
        if (rangees[n].mot.isEmpty()) {
            RemonteDepuis(rangees, n + 1);
        }
    }
    return rangees;
}
