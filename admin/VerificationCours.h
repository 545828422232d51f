#pragma once

#include <QList>
#include <QString>

#include <functional>

// The check of a course folder that a technician runs before the pupils do: every screen file reads
// as its kind, every file a screen names is there, every lesson archive would unpack, and the lesson
// index agrees with the archives. Nothing is written.

struct Probleme {
    QString fichier; // relative to the course folder, "/" separated ("exo/TRO_x.txt", "mod/index.txt")
    QString message; // what is wrong and what to do, in French
};

// Called after each file looked at: how many are done, out of how many.
using Avancement = std::function<void(qsizetype fait, qsizetype total)>;

QList<Probleme> VerifieCours(const QString& dossierCours, const Avancement& avance = {});
