#pragma once

#include "regles/Choisisseurs.h"
#include "regles/Horloge.h"
#include "regles/Lanceur.h"

#include <QStringList>

// Records what the program asks the system to open or start; answers from fields the test sets.
class LanceurEnregistre final : public Lanceur {
public:
    EchecLancement Ouvre(const QString& chemin) override {
        ouverts.append(chemin);
        return echec;
    }
    bool Demarre(const QString& programme) override {
        demarres.append(programme);
        return demarrageReussi;
    }
    QStringList ouverts;
    QStringList demarres;
    EchecLancement echec = EchecLancement::Aucun;
    bool demarrageReussi = true;
};

class ChoisisseursScriptes final : public Choisisseurs {
public:
    QString ChoisitDossier(const QString& titre, const QString& depart) override {
        titres.append(titre);
        departs.append(depart);
        return dossierChoisi;
    }
    QString ChoisitFichier(const QString& titre, const QString& filtre, const QString& depart) override {
        titres.append(titre);
        filtres.append(filtre);
        departs.append(depart);
        return fichierChoisi;
    }
    QString ChoisitTitre(const QString& motif) override {
        motifs.append(motif);
        return titreChoisi;
    }
    QString dossierChoisi;
    QString fichierChoisi;
    QString titreChoisi;
    QStringList titres;
    QStringList filtres;
    QStringList departs;
    QStringList motifs;
};

class HorlogeFixe final : public Horloge {
public:
    explicit HorlogeFixe(QDateTime maintenant) : maintenant_(std::move(maintenant)) {}
    QDateTime Maintenant() const override { return maintenant_; }
    void Regle(const QDateTime& maintenant) { maintenant_ = maintenant; }

private:
    QDateTime maintenant_;
};
