#pragma once

#include "regles/Media.h"

#include <QList>

// Records every call to the media seam, so tests of screens and editors can check which sounds
// and cues they ask for without playing anything.
class MediaEnregistre final : public Media {
public:
    enum class Operation { JoueSon, FermeTout, JoueCue };
    struct Appel {
        Operation operation;
        QString chemin;        // "" for FermeTout
        bool attendre = false; // JoueCue only
        friend bool operator==(const Appel&, const Appel&) = default;
    };

    QString JoueSon(const QString& chemin) override {
        appels.append({Operation::JoueSon, chemin});
        return QStringLiteral("Success");
    }
    QString FermeTout() override {
        appels.append({Operation::FermeTout, QString()});
        return QStringLiteral("Success");
    }
    void JoueCue(const QString& chemin, bool attendre) override {
        appels.append({Operation::JoueCue, chemin, attendre});
    }

    QList<Appel> appels;
};
