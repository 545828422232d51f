/*
 * Starts one pool task that loads the sound libraries into a throwaway FonctionsSon and calls
 * FonctionsZipChargees, so that later loads find them in memory.
 */
#include "platform/Prechargement.h"

#include "platform/BibliothequeSon.h"
#include "platform/BibliothequeZip.h"

#include <QThreadPool>

#include <utility>

namespace plateforme {

void PrechargeBibliotheques(NomsBibliothequesSon son, QByteArray zip) {
    QThreadPool::globalInstance()->start([son = std::move(son), zip = std::move(zip)] {
        FonctionsSon fonctions;
        ChargeBibliothequeSon(fonctions, son.sdl.constData(), son.mixer.constData());
        FonctionsZipChargees(zip);
    });
}

} // namespace plateforme
