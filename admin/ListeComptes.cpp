/*
 * Builds the account list from the results folder and prints it. ListeComptes reads each user's
 * record file for identifier, group, administrator flag and last lesson. ComptesEnColonnes and
 * ComptesEnCsv then render the same four cells from Cellules under the kEntetes heading.
 */
#include "admin/ListeComptes.h"

#include "regles/Globales.h"
#include "regles/Script.h"
#include "users/ReglesGestion.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

const std::array<QString, 4> kEntetes = {QStringLiteral("Identifiant"), QStringLiteral("Groupe"),
                                         QStringLiteral("Genre"), QStringLiteral("Dernière leçon")};

// The last lesson record of the file, its values read as the records export reads them.
QString DerniereLecon(const QString& nomFichier) {
    const QString texte = LitFichier(G().dossiers.Bilans + nomFichier);
    // Only the last lesson record counts: the search runs from the end for a [DAT] key at the
    // start of a line, and a file with none gives an empty string.
    const qsizetype debut = texte.lastIndexOf(QStringLiteral("\r\n[DAT]"));
    if (debut < 0) {
        return {};
    }
    QString enregistrement = texte.mid(debut + 2);
    enregistrement.truncate(enregistrement.indexOf(kFinLigne));
    // The record's fields share one line, separated by '|'; turning each '|' into a line end lets
    // LitCle read them. The non-empty values of [DAT], [BAS] and [MOD] are then joined with " - ".
    enregistrement.replace(u'|', kFinLigne);
    QStringList parties;
    for (const char* cle : {"[DAT]", "[BAS]", "[MOD]"}) {
        const QString valeur = LitCle(QString::fromLatin1(cle), enregistrement).trimmed();
        if (!valeur.isEmpty()) {
            parties.append(valeur);
        }
    }
    return parties.join(QStringLiteral(" - "));
}

std::array<QString, 4> Cellules(const Compte& compte) {
    return {compte.identifiant, compte.groupe,
            compte.administrateur ? QStringLiteral("administrateur") : QStringLiteral("élève"),
            compte.derniereLecon};
}

// A cell is quoted only when it holds a comma, a quote or a line break, with inner quotes doubled:
// Dupont, A. becomes "Dupont, A." and 5"B becomes "5""B".
QString CelluleCsv(const QString& valeur) {
    if (!valeur.contains(u',') && !valeur.contains(u'"') && !valeur.contains(u'\n') &&
        !valeur.contains(u'\r')) {
        return valeur;
    }
    QString echappee = valeur;
    echappee.replace(u'"', QStringLiteral("\"\""));
    return u'"' + echappee + u'"';
}

} // namespace

QList<Compte> ListeComptes() {
    QList<Compte> comptes;
    for (const QString& ligne : LignesUtilisateurs()) {
        const QString nom = NomFichierDeLaLigne(ligne);
        const Fiche fiche = LitFiche(nom);
        comptes.append({fiche.identifiant, fiche.groupe.trimmed(), ValeurEntiere(fiche.estAdmin) == 1,
                        DerniereLecon(nom)});
    }
    return comptes;
}

QString ComptesEnColonnes(const QList<Compte>& comptes) {
    // Each column is as wide as its longest cell, heading included. Every column but the last is
    // padded to that width plus two, so an Identifiant column whose widest cell has 11 characters
    // is padded to 13.
    std::array<qsizetype, 4> largeurs{};
    for (std::size_t i = 0; i < kEntetes.size(); ++i) {
        largeurs[i] = kEntetes[i].size();
    }
    for (const Compte& compte : comptes) {
        const auto cellules = Cellules(compte);
        for (std::size_t i = 0; i < cellules.size(); ++i) {
            largeurs[i] = std::max(largeurs[i], cellules[i].size());
        }
    }
    QString texte;
    const auto ligne = [&](const std::array<QString, 4>& cellules) {
        QString l;
        for (std::size_t i = 0; i < cellules.size(); ++i) {
            l += i + 1 < cellules.size() ? cellules[i].leftJustified(largeurs[i] + 2) : cellules[i];
        }
        // trimmed drops the padding left at the end when the last cells are empty.
        texte += l.trimmed() + u'\n';
    };
    ligne(kEntetes);
    for (const Compte& compte : comptes) {
        ligne(Cellules(compte));
    }
    return texte;
}

QString ComptesEnCsv(const QList<Compte>& comptes) {
    QString texte;
    const auto ligne = [&](const std::array<QString, 4>& cellules) {
        QStringList l;
        for (const QString& c : cellules) {
            l.append(CelluleCsv(c));
        }
        texte += l.join(u',') + u'\n';
    };
    ligne(kEntetes);
    for (const Compte& compte : comptes) {
        ligne(Cellules(compte));
    }
    return texte;
}
