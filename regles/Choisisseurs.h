#pragma once

#include <QString>

// The system's choosers (folder; later file, colour and font). Replaceable in tests.
class Choisisseurs {
public:
    virtual ~Choisisseurs() = default;
    // The chosen folder without final separator, or "" when cancelled.
    virtual QString ChoisitDossier(const QString& titre, const QString& depart) = 0;
};

// Nobody to choose: every chooser is cancelled.
class ChoisisseursSansPersonne final : public Choisisseurs {
public:
    QString ChoisitDossier(const QString&, const QString&) override { return {}; }
};
