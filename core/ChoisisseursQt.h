#pragma once

#include "regles/Choisisseurs.h"

// The real choosers: Qt's file dialogs.
class ChoisisseursQt final : public Choisisseurs {
public:
    QString ChoisitDossier(const QString& titre, const QString& depart) override;
};

QString ChoisitDossier(const QString& titre, const QString& depart);
