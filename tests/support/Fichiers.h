/*
 * Reads or replaces a whole file; an unopenable file reads as empty, and a write is true only when
 * every byte was written.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray LitOctets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool EcritOctets(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}
