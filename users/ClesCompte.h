#pragma once

#include <QString>
#include <QStringList>

// The keys of a user file ([ID], [MOP], [ISA], ...), each value read as LitCleFichier reads it
// (first occurrence, value up to the line end), but from the account's key lines only, so that a
// sign-in costs the same whatever the pupil's history.
//
// A user file holds the account's key lines side by side and the lesson records (lines that begin
// with "[DAT]" and never hold a key): the records are appended after the keys, and a sorted rewrite
// puts the older ones before them. So the keys are looked for at the head of the file, then in its
// last piece, and only when they stand between two long runs of records is the file read up to
// them. The first run of key lines is the account's; blank lines belong to neither kind.
QStringList LitClesCompte(const QStringList& cles, const QString& chemin);
