#pragma once

#include "regles/Lanceur.h"

// The real launcher: Qt's desktop services and detached processes.
class LanceurQt final : public Lanceur {
public:
    EchecLancement Ouvre(const QString& chemin) override;
    bool Demarre(const QString& programme) override;
};

// Opens the file; a failure is shown with its French message.
void Lance(const QString& chemin);
// Opens a file the program has just written for the user (an export, a list to print, a picture);
// when no program opens it, the message also says where it was written, so that it can be found.
void LanceFichierEcrit(const QString& chemin);
QString MessageEchecLancement(EchecLancement echec);
// Writes the help text of a kind ("TRO_", ..., "MOD_") to the outputs folder and opens it.
void AfficheAide(const QString& cle);
