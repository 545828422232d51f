#pragma once

#include <QList>
#include <QString>

// The files of the course a screen file names, each with the course folder it lies in: its sounds
// and its picture. Names are given as written; the caller decides what a name with a folder part
// means (never a path to follow).
struct MediaNomme {
    const char* dossier; // "son" or "img"
    QString cle;         // the key that names it ("[SON]", "[SON03]", "[IMG]")
    QString nom;
};

// The media named by a screen's text, empty values left out: [SON], [SON00] to [SON09], [IMG].
QList<MediaNomme> MediasDeLEcran(const QString& texte);
