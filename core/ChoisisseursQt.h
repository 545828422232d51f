#pragma once

#include "regles/Choisisseurs.h"

// The real choosers: Qt's file dialogs.
class ChoisisseursQt final : public Choisisseurs {
public:
    QString ChoisitDossier(const QString& titre, const QString& depart) override;
    QString ChoisitFichier(const QString& titre, const QString& filtre, const QString& depart) override;
    QString ChoisitTitre(const QString& motif) override;
};

QString ChoisitDossier(const QString& titre, const QString& depart);
QString ChoisitFichier(const QString& titre, const QString& filtre, const QString& depart);
QString ChoisitTitre(const QString& motif);
