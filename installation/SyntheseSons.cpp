/*
 * Turns notes into 16-bit mono samples at kFrequenceEchantillonnage and wraps them as a PCM WAV
 * file. The output of SyntheseNotes goes to FichierWav unchanged, and both default to the same
 * rate.
 */
#include "installation/SyntheseSons.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<qint16> SyntheseNotes(const std::vector<Note>& notes, double volume) {
    std::vector<qint16> echantillons;
    // The phase carries over from one note to the next, so the wave has no jump where notes meet.
    double phase = 0.0;
    for (const auto& note : notes) {
        // The sample count is truncated: 0.12 s gives 2646 samples.
        const auto n = static_cast<int>(note.duree * kFrequenceEchantillonnage);
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kFrequenceEchantillonnage;
            // The pitch glides linearly. Halfway through a 600 to 300 Hz note, f is 450.
            const double f = note.frequenceDebut + (note.frequenceFin - note.frequenceDebut) * i / n;
            phase += 2.0 * std::numbers::pi * f / kFrequenceEchantillonnage;
            // A soft bell: quick attack, exponential decay, short release so notes never click.
            const double attaque = std::min(1.0, t / 0.006);
            const double relache = std::min(1.0, (note.duree - t) / 0.02);
            const double enveloppe = attaque * relache * std::exp(-3.0 * t / note.duree);
            // The three partials sum to at most 1.33 in size, and the envelope stays within 1.
            // Dividing by 1.33 therefore keeps the sample inside the 16-bit range for a volume up
            // to 1.
            const double onde = std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase);
            echantillons.push_back(
                static_cast<qint16>(std::lround(32767.0 * volume * enveloppe * onde / 1.33)));
        }
    }
    return echantillons;
}

QByteArray FichierWav(const std::vector<qint16>& echantillons, int frequence) {
    QByteArray octets;
    QDataStream flux(&octets, QIODevice::WriteOnly);
    flux.setByteOrder(QDataStream::LittleEndian);
    // Each sample takes two bytes.
    const auto tailleDonnees = static_cast<quint32>(echantillons.size() * 2);
    flux.writeRawData("RIFF", 4);
    // The RIFF size counts the file minus its first 8 bytes: the 36 header bytes that follow plus
    // the data.
    flux << quint32(36 + tailleDonnees);
    flux.writeRawData("WAVEfmt ", 8);
    // The format block gives PCM format 1, one channel, the rate, a byte rate of twice the rate,
    // 2-byte frames and 16 bits.
    flux << quint32(16) << quint16(1) << quint16(1) << quint32(frequence) << quint32(frequence * 2)
         << quint16(2) << quint16(16);
    flux.writeRawData("data", 4);
    flux << tailleDonnees;
    for (const auto e : echantillons) {
        flux << e;
    }
    return octets;
}
