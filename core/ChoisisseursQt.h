#pragma once

#include "regles/Choisisseurs.h"

#include <functional>

// Opens the title chooser of the modules layer (OuvreTitre) and returns what it chose; the program
// gives it at start-up, since core cannot include that window.
using ChoixParTitre = std::function<QString(const QString& motif)>;

// The real choosers: Qt's standard dialogs (folder, file, colour), the font dialog with its colours,
// and the title chooser given at construction.
class ChoisisseursQt final : public Choisisseurs {
public:
    explicit ChoisisseursQt(ChoixParTitre titres = {}) : titres_(std::move(titres)) {}
    QString ChoisitDossier(const QString& titre, const QString& depart) override;
    QString ChoisitTitre(const QString& motif) override;
    FichierChoisi ChoisitFichier(const QList<FiltreFichier>& filtres, const QString& dossier) override;
    int ChoisitCouleur(int depart) override;
    std::optional<FormatCaracteres> ChoisitPolice(const FormatCaracteres& depart) override;

private:
    ChoixParTitre titres_;
};

QString ChoisitDossier(const QString& titre, const QString& depart);

// A filter line as Qt's file dialog reads it: the description, then the patterns in brackets,
// separated by spaces ("*.*" stands for every file, as it always has for authors).
QString FiltreQt(const FiltreFichier& filtre);
