#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What the management screen exports for other programs, and a pupil's progress, read from the
// results folder without any widget.

struct Export {
    QByteArray octets; // Windows-1252, CR LF
    int lignes = 0;    // records (or collector lines) written: none means nothing to show
};

// The lesson records of these user files (names with ".txt"), for a spreadsheet: a TAB-separated
// header, then per user one row per record (its whole [ID], then the ten values) and an empty line.
// A value keeps a "|" it holds, and a TAB in it becomes a space, so that every value stays in its
// own cell; the duration is written in full ("00:05:23" for "05:23") so that a spreadsheet reads it
// as minutes and seconds.
Export ExporteBilans(const QStringList& fichiers);
// The error collectors of these users (list lines "identifier|file name"): for each user who has
// one, the identifier as the list shows it and every line of the collector; for every user an empty
// line.
Export ExporteCollecteurs(const QStringList& lignesListe);
// Writes an export into the outputs folder, replacing the file; false when it could not be written.
bool EcritExport(const QString& nom, const QByteArray& octets);

// One lesson of a pupil, as the progress chart shows it.
struct PointProgres {
    QDate date;
    QString cours;
    QString lecon;
    int aTrouver = 0;
    int trouves = 0;
    int erreurs = 0;
    double Part() const { return aTrouver > 0 ? static_cast<double>(trouves) / aTrouver : 0.0; }
};
// The pupil's lessons that had something to find, by date (the file's order within a day).
QList<PointProgres> PointsProgres(const QString& nomFichier);
// The errors the collector holds most often, the most frequent first (at most `nombre`).
QList<std::pair<QString, int>> ErreursFrequentes(const QString& nomFichier, int nombre);
