/*
 * Test doubles for the launcher, chooser and clock seams. Each override only appends its arguments
 * to a public list and returns a public field, so a test sets the answer, runs the code, then
 * reads what was asked. The clock changes only when the test calls Regle.
 */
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
    // By default every launch succeeds, and an open reports no failure.
    EchecLancement echec = EchecLancement::Aucun;
    bool demarrageReussi = true;
};

// Answers every chooser from fields the test sets, and records what each was asked.
class ChoisisseursScriptes final : public Choisisseurs {
public:
    QString ChoisitDossier(const QString& titre, const QString& depart) override {
        titres.append(titre);
        departs.append(depart);
        return dossierChoisi;
    }
    QString ChoisitTitre(const QString& motif) override {
        motifs.append(motif);
        return titreChoisi;
    }
    FichierChoisi ChoisitFichier(const QList<FiltreFichier>& filtres, const QString& dossier) override {
        filtresDemandes.append(filtres);
        // departs gets entries from both ChoisitDossier and ChoisitFichier, in call order.
        departs.append(dossier);
        return fichierChoisi;
    }
    int ChoisitCouleur(int depart) override {
        couleursDeDepart.append(depart);
        return couleurChoisie;
    }
    std::optional<FormatCaracteres> ChoisitPolice(const FormatCaracteres& depart) override {
        formatsDeDepart.append(depart);
        return formatChoisi;
    }

    // These answers are returned unchanged on every call until the test changes them; by default
    // the strings are empty and formatChoisi holds no value.
    QString dossierChoisi;
    QString titreChoisi;
    FichierChoisi fichierChoisi;
    int couleurChoisie = -1;
    std::optional<FormatCaracteres> formatChoisi;

    // One entry per call, in the order of the calls.
    QStringList titres;
    QStringList departs;
    QStringList motifs;
    QList<QList<FiltreFichier>> filtresDemandes;
    QList<int> couleursDeDepart;
    QList<FormatCaracteres> formatsDeDepart;
};

// A clock that stands still: Maintenant gives the time set at construction until Regle moves it.
class HorlogeFixe final : public Horloge {
public:
    explicit HorlogeFixe(QDateTime maintenant) : maintenant_(std::move(maintenant)) {}
    QDateTime Maintenant() const override { return maintenant_; }
    void Regle(const QDateTime& maintenant) { maintenant_ = maintenant; }

private:
    QDateTime maintenant_;
};
