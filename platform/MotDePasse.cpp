/*
 * Hashes and checks passwords in libsodium's argon2id string format, after initialising libsodium
 * once per process. When that initialisation fails, hashing gives an empty string and checking
 * gives false.
 */
#include "platform/MotDePasse.h"

#include <sodium.h>

namespace plateforme {

namespace {

bool SodiumPret() {
    // A function-local static is initialised once, even across threads, so sodium_init runs at
    // most once.
    static const bool pret = sodium_init() >= 0;
    return pret;
}

} // namespace

QString HacheMotDePasse(const QString& clair) {
    if (!SodiumPret()) {
        return {};
    }
    const QByteArray octets = clair.toUtf8();
    char hache[crypto_pwhash_STRBYTES];
    // The interactive limits bound time and memory per hash. The resulting string carries its own
    // salt and parameters, which verification reads back.
    if (crypto_pwhash_str(hache, octets.constData(), static_cast<unsigned long long>(octets.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return {};
    }
    return QString::fromLatin1(hache);
}

bool VerifieMotDePasse(const QString& hache, const QString& clair) {
    // Values without the argon2id prefix are refused before libsodium sees them.
    if (!SodiumPret() || !EstUnHache(hache)) {
        return false;
    }
    const QByteArray octetsHache = hache.toLatin1();
    const QByteArray octets = clair.toUtf8();
    return crypto_pwhash_str_verify(octetsHache.constData(), octets.constData(),
                                    static_cast<unsigned long long>(octets.size())) == 0;
}

bool EstUnHache(const QString& valeur) {
    return valeur.startsWith(QStringLiteral("$argon2id$"));
}

} // namespace plateforme
