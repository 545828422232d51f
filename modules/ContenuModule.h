#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a module archive holds, gathered into a folder before it is packed: its description
// "script.dat", the screen files of its granules and every file they name (sounds, pictures, the
// help document with its own picture and sound), each taken from the course's folders.

struct Granule {
    QString titre;
    QString fichier; // a screen file of the course's "exo" folder
};

struct DescriptionModule {
    QString titre; // a line break is written as "|"
    QString ida;   // the author code, already enciphered; may be empty
    QString dates; // "YYYY/MM/DD"
    QList<Granule> granules;
};

struct ContenuModule {
    QStringList absents;       // granules whose screen file the course lacks: left out
    QStringList liensAbsents;  // help documents named by a screen and missing from "exo"
    QStringList mediasAbsents; // sounds and pictures named by a screen and missing from the course
    QStringList nomsRefuses;   // names with a folder part (or ".."): left out, never followed
    bool scriptEcrit = false;  // "script.dat" could be written
};

// The key of granule n in "script.dat": "[00]", "[01]", ... "[100]".
QString CleGranule(int n);

// Fills the folder (which the caller has emptied) and writes "script.dat" with its lines sorted.
// The granules are numbered from 00 without gaps; a missing screen takes no number. Media named by
// a screen but missing from the course are skipped, and a name with a folder part is never followed.
ContenuModule ConstruitContenuModule(const QString& dossierCours, const QString& dossier,
                                     const DescriptionModule& description);
