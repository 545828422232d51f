#pragma once

#include "regles/Globales.h"

#include <QDate>
#include <QString>
#include <cstdint>

// What every screen counts and hands back to the lesson: its four counters and its error line.
struct CompteursEcran {
    std::int16_t ATrouver = 0;
    std::int16_t Trouves = 0;
    std::int16_t Erreurs = 0;
    std::int16_t Aides = 0;
};

struct SuiviEcran {
    CompteursEcran compteurs;
    QString traceErreurs;
};

// What a player's check reports to the frame; the frame alone ends the screen.
enum class IssueVerification {
    Continue, // something is left to find: the pupil goes on
    Reussi,   // everything found: the screen ends as finished
    Passe,    // Passer: the screen ends as passed
    // Passer where the solution shows and the screen ends but adds nothing to the lesson (the
    // transformation screen): neither Passes nor its counters, and no error line.
    PasseSansBilan,
    // A check in steps (one word of a dictation at a time): this step is done and Suite goes on to
    // the next one; the screen ends after the last step's Suite.
    EtapeReussie,
    // Passer on one step: the step counts at once as a pass of the lesson, apart from the screen's
    // tally; Suite goes on.
    EtapePassee,
};

// The start of a screen's error line: "2024/03/05 Exercice à trous : Le titre : ". The kind is the
// part of the caption after its last " - ", with its leading space.
QString DebutTraceErreurs(const QDate& date, const QString& legende, const QString& titre);

// Adds the screen's outcome to the lesson tally: finished or passed, then its four counters.
void AjouteAuBilan(BilanLecon& bilan, const CompteursEcran& compteurs, bool reussi);
