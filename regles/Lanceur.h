#pragma once

#include <QString>

// Opens a file with the program the system associates with it, without waiting for it, and starts
// other programs. Replaceable in tests.
enum class EchecLancement { Aucun, FichierNonTrouve, CheminNonTrouve, AccesRefuse, SansAssociation, Autre };

class Lanceur {
public:
    virtual ~Lanceur() = default;
    virtual EchecLancement Ouvre(const QString& chemin) = 0;
    // Starts a program detached from this one; false when it could not be started.
    virtual bool Demarre(const QString& programme) = 0;
};

// No system to open anything with (before start-up has installed the real launcher).
class LanceurSansSysteme final : public Lanceur {
public:
    EchecLancement Ouvre(const QString&) override { return EchecLancement::Autre; }
    bool Demarre(const QString&) override { return false; }
};
