/*
 * Builds the title chooser's lines for a course. Module lines come from the lesson index. Other
 * lines come from the files of "exo", each titled with the value of its "[TITRE]" key. Every line
 * is padded or cut to a fixed width, and the list is then sorted without regard to case on the
 * display part plus the file name. EcritListeTitres writes the display parts out for printing.
 */
#include "modules/ListeTitres.h"

#include "modules/IndexationModule.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace {

const QString kCleTitre = QStringLiteral("[TITRE]");

// Because truncate is true, a 90-character title at width 80 is cut to 80, while a 5-character
// title gets 75 spaces. The whole title is kept in the third field.
LigneTitre Ligne(const QString& titre, const QString& fichier, qsizetype largeur) {
    return {titre.leftJustified(largeur, u' ', true), fichier, titre};
}

QStringList FichiersDe(const QDir& dossier, const QStringList& motifs) {
    // No name filter for "*.*": it stands for every file, a name without a dot too.
    const QStringList filtres = motifs.contains(QStringLiteral("*.*")) ? QStringList() : motifs;
    // QDir::Files leaves out folders. Names are ordered alphabetically with case ignored.
    return dossier.entryList(filtres, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

ListeTitres LitTitres(const QString& dossierCours, const QString& motif) {
    ListeTitres liste;
    liste.modules = motif.startsWith(u"MOD_");
    liste.largeur = liste.modules ? kLargeurTitreModule : kLargeurTitreFichier;
    if (dossierCours.isEmpty()) {
        return liste; // no course chosen: never the working folder's files
    }
    if (liste.modules) {
        QStringList index;
        ChargeListeTriee(QDir(dossierCours).filePath(QStringLiteral("mod/") + kNomIndex), index);
        for (const QString& ligne : std::as_const(index)) {
            const LigneIndex lue = LitLigneIndex(ligne);
            // Lines whose file name field is not a bare name are left out.
            if (!lue.fichier.isEmpty()) {
                liste.lignes.append(Ligne(lue.titre, lue.fichier, liste.largeur));
            }
        }
    } else {
        const QDir exo(QDir(dossierCours).filePath(QStringLiteral("exo")));
        const bool documents = motif.startsWith(u"RTF_");
        const bool avecNom = documents || motif == u"*.*";
        QStringList fichiers;
        if (documents) {
            // RTF files come before TXT files here, but the final sort orders them all by title.
            fichiers =
                FichiersDe(exo, {QStringLiteral("RTF_*.*")}) + FichiersDe(exo, {QStringLiteral("TXT_*.*")});
        } else {
            fichiers = FichiersDe(exo, {motif});
        }
        for (const QString& fichier : std::as_const(fichiers)) {
            if (!EstNomSimple(fichier)) {
                continue;
            }
            // Takes the first value returned for the one key asked.
            QString titre = LitClesFichier({kCleTitre}, exo.filePath(fichier)).constFirst();
            if (avecNom) {
                // Example: "Fractions" for "RTF_A.rtf" becomes "Fractions (rtf_a.rtf)".
                titre += QStringLiteral(" (") + fichier.toLower() + u')';
            }
            liste.lignes.append(Ligne(titre, fichier, liste.largeur));
        }
    }
    // Equal titles are ordered by file name through Ligne(). The stable sort keeps the read order
    // for lines that compare equal.
    std::stable_sort(liste.lignes.begin(), liste.lignes.end(), [](const LigneTitre& a, const LigneTitre& b) {
        return QString::compare(a.Ligne(), b.Ligne(), Qt::CaseInsensitive) < 0;
    });
    return liste;
}

bool EcritListeTitres(const QString& chemin, const QList<LigneTitre>& lignes) {
    QStringList textes;
    for (const LigneTitre& ligne : lignes) {
        // Trimming drops the padding spaces added by Ligne.
        textes.append(ligne.affichage.trimmed());
    }
    return EcritListe(chemin, textes);
}
