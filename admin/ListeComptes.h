#pragma once

#include <QList>
#include <QString>

// The accounts of the results folder as a technician lists them, read as the management screen
// reads them (whole files, nothing locked: records are appended in one write each).
struct Compte {
    QString identifiant;
    QString groupe;
    bool administrateur = false;
    QString derniereLecon; // "date - course - lesson" of the last record, "" when none
};

// Every account of G().dossiers.Bilans, in the order of the management screen's list.
QList<Compte> ListeComptes();

// The accounts in aligned columns under a heading, or as CSV (comma-separated, quoted where
// needed), each line ended by "\n".
QString ComptesEnColonnes(const QList<Compte>& comptes);
QString ComptesEnCsv(const QList<Compte>& comptes);
