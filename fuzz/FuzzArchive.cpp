// Lesson archives come from outside: unpacking arbitrary bytes must never crash, hang, or write
// anything outside the target folder.
#include "modules/C_EncapsulationZIP.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static QTemporaryDir racine;
    const QString archive = racine.filePath(QStringLiteral("MOD_fuzz.zip"));
    const QString cible = racine.filePath(QStringLiteral("cible")) + u'/';
    QDir().mkpath(cible);
    QFile fichier(archive);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    fichier.write(reinterpret_cast<const char*>(donnees), static_cast<qint64>(taille));
    fichier.close();

    DecompresseModule(cible, archive);

    // Nothing may land beside the target: the root holds only the archive and the target folder.
    const QStringList aCote =
        QDir(racine.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    if (aCote.size() != 2) {
        std::abort();
    }
    QDir(cible).removeRecursively();
    return 0;
}
