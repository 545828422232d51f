#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the encoding of every text file of the program. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the code points of the same value, so any byte
// sequence survives a round trip. Characters without a Windows-1252 code are written as "?".
QString DepuisCp1252(const QByteArray& octets);
QByteArray VersCp1252(const QString& texte);
