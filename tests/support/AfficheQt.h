#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// GoogleTest shows QString values as text rather than as arrays of bytes.
inline void PrintTo(const QString& texte, std::ostream* sortie) {
    *sortie << '"' << texte.toStdString() << '"';
}
inline void PrintTo(const QStringList& liste, std::ostream* sortie) {
    *sortie << '[';
    for (const QString& texte : liste) {
        *sortie << '"' << texte.toStdString() << "\" ";
    }
    *sortie << ']';
}
