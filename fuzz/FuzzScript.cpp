// Tagged-text operations and the cipher on arbitrary bytes: nothing may crash, hang or leak.
#include "fuzz/PreparationFuzz.h"
#include "regles/Codec1252.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Static, so the folder is created once and kept for the whole run, and every input reuses the
// same file.
const QString& CheminTemporaire() {
    static QTemporaryDir dossier;
    static const QString chemin = dossier.filePath(QStringLiteral("fuzz.txt"));
    return chemin;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    PrepareFuzz();
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const QString texte = DepuisCp1252(octets);

    // The first line of the input serves as a key, well-formed or not.
    const QString cle = texte.section(QLatin1Char('\n'), 0, 0).left(40);
    (void)LitCle(cle, texte);
    (void)LitCle(QStringLiteral("[TITRE]"), texte);
    // A key is written into the text, then read back from the result.
    const QString modifie = EcritCle(QStringLiteral("[SON]"), texte, QStringLiteral("x.wav"));
    (void)LitCle(QStringLiteral("[SON]"), modifie);

    // Deciphered and then enciphered again with one fixed key, so both directions run on the same
    // bytes.
    const QString clair = Dechiffre(texte, QStringLiteral("abcdefgh"));
    (void)Chiffre(clair, QStringLiteral("abcdefgh"));
    (void)ValeurNombre(texte);

    QFile fichier(CheminTemporaire());
    // Truncate keeps a longer earlier input from leaving its tail in the file; if the file cannot
    // be opened, the file readers are skipped.
    if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fichier.write(octets);
        fichier.close();
        (void)LitFichier(CheminTemporaire());
        QStringList liste;
        ChargeListeTriee(CheminTemporaire(), liste);
    }
    return 0;
}
