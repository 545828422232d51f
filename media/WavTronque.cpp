#include "media/WavTronque.h"

#include <QFile>
#include <QtEndian>

bool WavTronque(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        return false;
    }
    if (!fichier.read(4).startsWith("RIFF")) {
        return false;
    }
    const qint64 taille = fichier.size();
    // The chunks follow the 12 bytes "RIFF", size, "WAVE"; each has an id, a length and an even size.
    qint64 position = 12;
    while (position + 8 <= taille) {
        fichier.seek(position);
        const QByteArray entete = fichier.read(8);
        const quint32 longueur = qFromLittleEndian<quint32>(entete.constData() + 4);
        if (entete.startsWith("data")) {
            return position + 8 + longueur > taille;
        }
        position += 8 + longueur + (longueur & 1);
    }
    return true;
}
