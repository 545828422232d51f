#pragma once

#include <QByteArray>
#include <vector>

// Small sound synthesis for the cue sounds of the installation (and for tests that need a WAV).
struct Note {
    double frequenceDebut; // Hz
    double frequenceFin;   // Hz; equal to the start for a steady note
    double duree;          // seconds
};

constexpr int kFrequenceEchantillonnage = 22050;

std::vector<qint16> SyntheseNotes(const std::vector<Note>& notes, double volume = 0.5);
QByteArray FichierWav(const std::vector<qint16>& echantillons, int frequence = kFrequenceEchantillonnage);
