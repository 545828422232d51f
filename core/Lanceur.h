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

class LanceurQt final : public Lanceur {
public:
    EchecLancement Ouvre(const QString& chemin) override;
    bool Demarre(const QString& programme) override;
};

// Opens the file; a failure is shown with its French message.
void Lance(const QString& chemin);
QString MessageEchecLancement(EchecLancement echec);
// Writes the help text of a kind ("TRO_", ..., "MOD_") to the outputs folder and opens it.
void AfficheAide(const QString& cle);
