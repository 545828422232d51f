/*
 * Gathers a module's files into one folder and writes its description there.
 * ConstruitContenuModule takes the granules in order. For each screen present in the course's
 * "exo" folder, a Rassemblement copies the screen, the media it names and its help document into
 * the folder, and a numbered line is appended to the description text. Missing or refused names go
 * into the ContenuModule the Rassemblement fills by reference, so the caller learns what was left
 * out. The description file is written last, after every copy.
 */
#include "modules/ContenuModule.h"

#include "modules/IndexationModule.h"
#include "platform/Systeme.h"
#include "regles/MediasEcran.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"

#include <QDir>
#include <QFile>

namespace {

// Joins the course folder, the target folder and the result lists. Its methods are const yet fill
// contenu_ through the reference, so it must not outlive the ContenuModule it was given.
class Rassemblement {
public:
    Rassemblement(const QString& dossierCours, const QString& dossier, ContenuModule& contenu)
        : cours_(dossierCours), dossier_(dossier), contenu_(contenu) {}

    // The path of a file in one of the course's subfolders, for example ("exo", nom) gives
    // <course>/exo/nom.
    QString Cours(const char* sousDossier, const QString& nom) const {
        return cours_.filePath(QString::fromLatin1(sousDossier) + u'/' + nom);
    }
    // Looks in the target folder, not in the course: it tells whether a copy is already there.
    bool Present(const QString& nom) const { return QFile::exists(dossier_.filePath(nom)); }

    // Copies a file of the course into the folder; with remplace, over a copy already there.
    // A name the course lacks, or with a folder part, is noted once for the author.
    void Copie(const char* sousDossier, const QString& nom, bool remplace = false) const {
        // An empty name names nothing and is not noted.
        if (nom.isEmpty()) {
            return;
        }
        // A name with a folder part is refused before any path is built from it, so it never
        // reaches filePath.
        if (!EstNomSimple(nom)) {
            Note(contenu_.nomsRefuses, nom);
            return;
        }
        const QString source = Cours(sousDossier, nom);
        if (!QFile::exists(source)) {
            Note(contenu_.mediasAbsents, nom);
            return;
        }
        const QString cible = dossier_.filePath(nom);
        // Without remplace the first copy wins: a media named by several screens is copied once
        // and never overwritten.
        if (QFile::exists(cible)) {
            if (!remplace) {
                return;
            }
            QFile::remove(cible);
        }
        plateforme::CopieFichier(source, cible);
    }
    // Keeps each list free of duplicates, so a name met by several screens is reported once.
    static void Note(QStringList& liste, const QString& nom) {
        if (!liste.contains(nom)) {
            liste.append(nom);
        }
    }

    // The sounds and the picture a screen names.
    void CopieMedias(const QString& texte) const {
        // Each media comes with the course subfolder it is taken from.
        for (const MediaNomme& media : MediasDeLEcran(texte)) {
            Copie(media.dossier, media.nom);
        }
    }

    // The help document a screen names, with its own picture and sound; false when "exo" lacks it.
    bool CopieLien(const QString& lien) const {
        // A refused link still returns true: it is reported under nomsRefuses and not also under
        // liensAbsents.
        if (!lien.isEmpty() && !EstNomSimple(lien)) {
            Note(contenu_.nomsRefuses, lien);
            return true;
        }
        // An empty link, or a help document already copied for an earlier screen, succeeds without
        // copying again.
        if (lien.isEmpty() || Present(lien)) {
            return true;
        }
        const QString source = Cours("exo", lien);
        // False lets the caller list the link under liensAbsents.
        if (!FichierExiste(source)) {
            return false;
        }
        Copie("exo", lien);
        const QString texte = LitFichier(source);
        if (!texte.isEmpty()) {
            // Only the help document's picture replaces a copy already in the folder; its sound
            // keeps the first copy.
            Copie("img", LitCle(QStringLiteral("[IMG]"), texte), true);
            Copie("son", LitCle(QStringLiteral("[SON]"), texte));
        }
        return true;
    }

    // The path of a file in the target folder.
    QString Chemin(const QString& nom) const { return dossier_.filePath(nom); }

private:
    QDir cours_;
    QDir dossier_;
    ContenuModule& contenu_;
};

} // namespace

// n is zero-padded to a minimum width of two: 0 gives "[00]", 7 gives "[07]", 100 gives "[100]".
QString CleGranule(int n) {
    return u'[' + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + u']';
}

// The three header lines come first, then one line per accepted granule; the Rassemblement writes
// into contenu as files are copied.
ContenuModule ConstruitContenuModule(const QString& dossierCours, const QString& dossier,
                                     const DescriptionModule& description) {
    ContenuModule contenu;
    const Rassemblement rassemblement(dossierCours, dossier, contenu);
    // Lines are appended, never looked up: a title may well hold a text such as "[00]".
    QString script;
    // Each line is key, value and kFinLigne.
    const auto ligne = [&](const QString& cle, const QString& valeur) { script += cle + valeur + kFinLigne; };
    ligne(QStringLiteral("[TITRE]"), VersUneLigne(description.titre));
    ligne(QStringLiteral("[IDA]"), description.ida);
    ligne(QStringLiteral("[DATES]"), description.dates);
    // n counts only accepted granules, so the keys have no gaps: with granules A, B missing, C,
    // the lines are [00] for A and [01] for C.
    int n = 0;
    for (const Granule& granule : description.granules) {
        const QString source = rassemblement.Cours("exo", granule.fichier);
        // The simple-name test comes first, so a name with a folder part counts as absent without
        // the disk being consulted.
        if (!EstNomSimple(granule.fichier) || !FichierExiste(source)) {
            contenu.absents.append(granule.fichier);
            continue;
        }
        rassemblement.Copie("exo", granule.fichier);
        // The value is "title|file", the form the editor's granule lines use.
        ligne(CleGranule(n++), granule.titre + u'|' + granule.fichier);
        const QString texte = LitFichier(source);
        rassemblement.CopieMedias(texte);
        const QString lien = LitCle(QStringLiteral("[LIEN]"), texte);
        if (!rassemblement.CopieLien(lien)) {
            contenu.liensAbsents.append(lien);
        }
    }
    // Written after every copy; scriptEcrit records whether the description could be written.
    contenu.scriptEcrit = EcritFichierTrie(rassemblement.Chemin(kNomScript), script);
    return contenu;
}
