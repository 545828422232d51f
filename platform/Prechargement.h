#pragma once

#include "platform/AudioSdl.h"
#include "platform/ccZip.h"

#include <QByteArray>

namespace plateforme {

// Loads the sound libraries and libzip on a thread of the application's pool, so that the first
// lesson pays for neither while its archive is unpacked and its first screen opened. Nothing is
// kept but the libraries in memory: the sound device and the archives load them again where they
// are used (then at once), and a library missing is reported there, in French, as without this.
// The application waits for the pool before it ends.
void PrechargeBibliotheques(NomsBibliothequesSon son = {}, QByteArray zip = kBibliothequeZip);

} // namespace plateforme
