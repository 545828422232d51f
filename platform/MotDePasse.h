#pragma once

#include <QString>

namespace plateforme {

// Passwords are stored as salted, slow hashes (argon2id), never in a form that can be read back.
QString HacheMotDePasse(const QString& clair);
bool VerifieMotDePasse(const QString& hache, const QString& clair);
// True when the stored value is such a hash (older records hold an enciphered password instead).
bool EstUnHache(const QString& valeur);

} // namespace plateforme
