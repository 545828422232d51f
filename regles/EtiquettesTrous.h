#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The labels of a cloze screen: the order of the pool and the queue of the sequential mode.

// Labels are numbered with two digits: a pool holds at most this many.
inline constexpr qsizetype kEtiquettesAuPlus = 100;

// The pool indices 0 to n-1 written on two digits, shuffled as blocks of two, then shuffled once
// more the same way: label j shows the pool entry of the j-th index. At most kEtiquettesAuPlus.
QList<int> PermutationEtiquettes(qsizetype n);

// The queue of the sequential mode ("le|la|les|"): the [INTRUS] items in their order, an empty
// item between two "/" dropped once, the trailing "/" adding nothing.
QString FileDepuisOrdre(const QString& ordre);
// The queue from the pool in the shuffled order.
QString FileDepuisPool(const QStringList& pool, const QList<int>& permutation);
// Takes the item before the first "|" off the queue; nothing when no "|" is left.
std::optional<QString> PrendElement(QString& file);
