/*
 * Builds the start window's course and lesson lists and creates new courses under the
 * application's "Bases" folder. Every list line is a title padded or cut to a fixed width, "|",
 * then a hidden tail: a course folder or a lesson archive. ListeCours reads each folder's
 * descr.txt [TITRE]. ListeLecons turns the course's mod/index.txt lines into list lines.
 * SuiteDeLigne gets back the tail that LigneDeListe appended. CreeCours names the folder from the
 * author code and the day number, then writes its sub-folders and description.
 */
#include "users/Cours.h"

#include "core/Chemins.h"
#include "modules/IndexationModule.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"
#include "users/Comptes.h"

#include <QDir>

namespace {

QString DossierBases() {
    return G().dossiers.Application + QStringLiteral("Bases") + QDir::separator();
}

} // namespace

namespace {
// The fixed title width that LigneDeListe pads to and SuiteDeLigne relies on.
constexpr qsizetype kLargeurTitre = 80;
}

// leftJustified with truncation: a 5-character title gets 75 spaces, a 100-character one is cut to
// 80, so the "|" is always at index 80.
QString LigneDeListe(const QString& titre, const QString& suite) {
    return titre.leftJustified(kLargeurTitre, u' ', true) + u'|' + suite;
}

QString LigneLecon(const QString& ligneIndex) {
    const LigneIndex lue = LitLigneIndex(ligneIndex);
    return LigneDeListe(lue.titre, lue.fichier);
}

// Lines not built by LigneDeListe, or shorter ones, fall back to the text after the first "|".
QString SuiteDeLigne(const QString& ligne) {
    // The title takes exactly 80 characters, whatever it holds ("|" included).
    if (ligne.size() > kLargeurTitre && ligne.at(kLargeurTitre) == u'|') {
        return ligne.mid(kLargeurTitre + 1);
    }
    return ligne.section(u'|', 1);
}

// AvecSeparateur gives the folder path its trailing separator, so "descr.txt" can be appended
// directly. A folder with no description or an empty one is left out of the list.
QStringList ListeCours() {
    QStringList lignes;
    const QDir bases(DossierBases());
    for (const auto& nom : bases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString dossier = AvecSeparateur(bases.filePath(nom));
        const QString description = LitFichier(dossier + QStringLiteral("descr.txt"));
        if (!description.isEmpty()) {
            lignes.append(LigneDeListe(LitCle(QStringLiteral("[TITRE]"), description), dossier));
        }
    }
    TrieListe(lignes);
    return lignes;
}

// The lines are built in the index's order, then sorted by title.
QStringList ListeLecons(const QString& dossierCours) {
    QStringList index;
    ChargeListeTriee(dossierCours + QStringLiteral("mod") + QDir::separator() + QStringLiteral("index.txt"),
                     index);
    QStringList lignes;
    for (const auto& ligne : index) {
        lignes.append(LigneLecon(ligne));
    }
    TrieTitres(lignes);
    return lignes;
}

// An empty name from NomUnique, or a course folder that cannot be created, stops before anything
// else is written. The [IDA] key holds the author's code passed through Chiffre with the course
// key.
QString CreeCours(const QString& titre) {
    const auto& fiche = G().Fiche;
    const QString nom = NomUnique(DossierBases(), QStringLiteral("BAS_") + fiche.CodeAuteur + u'_' +
                                                      NumeroDuJour() + QStringLiteral("??"));
    if (nom.isEmpty()) {
        return {};
    }
    const QString dossier = DossierBases() + nom + QDir::separator();
    if (!CreeDossier(dossier)) {
        return {};
    }
    for (const auto* sous : {"exo", "img", "son", "mod"}) {
        CreeDossier(dossier + QString::fromLatin1(sous) + QDir::separator());
    }
    const QString description = QStringLiteral("[TITRE]") + titre + kFinLigne + QStringLiteral("[AUTEUR]") +
                                fiche.Identifiant + kFinLigne + QStringLiteral("[IDA]") +
                                Chiffre(fiche.CodeAuteur, G().reglages.CleCours);
    if (!EcritFichier(dossier + QStringLiteral("descr.txt"), description)) {
        LesMessages().Affiche(IconeMessage::Attention, G().reglages.TitreApplication,
                              QStringLiteral("La description du cours n'a pas pu être écrite dans :") +
                                  kFinLigne + dossier + kFinLigne +
                                  QStringLiteral("Le cours ne sera pas visible dans la liste."));
        return {};
    }
    return nom;
}
