/*
 * Keeps a course's lesson index in step with its module archives. Each line is built as file name,
 * "||", title, and read back by splitting at the first and last "|". IndexationModule updates or
 * inserts one line after a save. The reindexing path works differently: it lists the "mod"
 * archives, reads each description straight out of its archive, rebuilds every line and rewrites
 * the whole index at once, then AnnonceReindexation reports the outcome. The index is loaded and
 * written through the sorted-list helpers.
 */
#include "modules/IndexationModule.h"

#include "modules/C_EncapsulationZIP.h"
#include "platform/Systeme.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace {

// With no "|" in the line, indexOf gives -1 and left(-1) returns the whole line, so such a line
// counts as all file name.
QString FichierDeLigne(const QString& ligne) {
    return ligne.left(ligne.indexOf(u'|'));
}

} // namespace

// Example: ("MOD_A.zip", "Fractions") gives "MOD_A.zip||Fractions".
QString LigneIndexModule(const QString& fichier, const QString& titre) {
    return fichier + QStringLiteral("||") + titre;
}

// For "MOD_A.zip||Fractions", lastIndexOf gives 10 and mid(11) gives "Fractions". With no "|" at
// all, mid(0) makes the whole line the title. The file name is kept only when EstNomSimple accepts
// it; otherwise it is left empty for callers to skip.
LigneIndex LitLigneIndex(const QString& ligne) {
    const QString fichier = FichierDeLigne(ligne);
    return {EstNomSimple(fichier) ? fichier : QString(), ligne.mid(ligne.lastIndexOf(u'|') + 1)};
}

bool IndexationModule(const QString& dossierMod, const QString& fichier, const QString& titre) {
    // No archive named: the index is left untouched and success is reported.
    if (fichier.isEmpty()) {
        return true;
    }
    const QString chemin = QDir(dossierMod).filePath(kNomIndex);
    QStringList lignes;
    ChargeListeTriee(chemin, lignes);
    const QString ligne = LigneIndexModule(fichier, titre);
    // The whole file name field is compared: "MOD_A.zip" must not take the line of "MOD_A.zip.zip".
    const auto trouvee = std::find_if(lignes.begin(), lignes.end(), [&](const QString& l) {
        // The comparison ignores case, so a line for "mod_a.ZIP" is replaced by "MOD_A.zip" rather
        // than duplicated.
        return QString::compare(FichierDeLigne(l), fichier, Qt::CaseInsensitive) == 0;
    });
    // A line already present is replaced where it stands; only a new line goes to its sorted
    // place.
    if (trouvee != lignes.end()) {
        *trouvee = ligne;
    } else {
        InsereDansListeTriee(lignes, ligne);
    }
    return EcritListe(chemin, lignes);
}

QStringList ArchivesDuCours(const QString& dossierCours) {
    // "MOD*.zip", letter case ignored: courses made on Windows may hold "Mod_x.ZIP".
    QStringList fichiers = plateforme::NomsDesFichiers(QDir(dossierCours).filePath(QStringLiteral("mod")));
    fichiers.removeIf([](const QString& nom) {
        // 7 is the length of "MOD" plus ".zip", so "MOD.zip" is the shortest name kept.
        return nom.size() < 7 || !nom.startsWith(u"MOD", Qt::CaseInsensitive) ||
               !nom.endsWith(u".zip", Qt::CaseInsensitive);
    });
    // With case ignored, "mod_b.zip" sorts between "MOD_A.zip" and "MOD_C.zip".
    std::sort(fichiers.begin(), fichiers.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return fichiers;
}

QString TitreDuScript(const QByteArray& script) {
    return LitCle(QStringLiteral("[TITRE]"), TexteDuFichier(script));
}

QStringList LignesIndexDesArchives(const QString& dossierCours, QStringList* refuses) {
    const QDir mod(QDir(dossierCours).filePath(QStringLiteral("mod")));
    QStringList lignes;
    // Only the description is read, where it lies in each archive: the unpacking folder is left alone.
    for (const auto& fichier : ArchivesDuCours(dossierCours)) {
        // After the read, issue is checked for the two refusal cases only; any other outcome adds
        // no note.
        LectureModule issue = LectureModule::Lu;
        const QByteArray script = LitFichierDuModule(mod.filePath(fichier), kNomScript, &issue);
        // The line is added whatever the read gave, so a refused archive stays listed with
        // whatever title its bytes yield.
        lignes.append(LigneIndexModule(fichier, TitreDuScript(script)));
        if (refuses == nullptr) {
            continue;
        }
        if (issue == LectureModule::TropGrand) {
            refuses->append(fichier + QStringLiteral(" (description de plus de 1 Mo)"));
        } else if (issue == LectureModule::TropDEntrees) {
            refuses->append(fichier +
                            QStringLiteral(" (plus de %1 fichiers)").arg(G().reglages.EntreesMaxLecon));
        }
    }
    // Whole lines are sorted here, so the index order is set by full lines and not only by the
    // archive order.
    TrieListe(lignes);
    return lignes;
}

ResultatReindexation ReecritIndexCours(const QString& dossierCours) {
    ResultatReindexation resultat;
    resultat.chemin = QDir(dossierCours).filePath(QStringLiteral("mod/") + kNomIndex);
    const QStringList lignes = LignesIndexDesArchives(dossierCours, &resultat.refuses);
    // Refused archives keep a line, so they count among the modules.
    resultat.modules = static_cast<int>(lignes.size());
    resultat.ecrit = EcritListe(resultat.chemin, lignes);
    return resultat;
}

bool AnnonceReindexation(const ResultatReindexation& resultat, const QString& titreFenetre) {
    // A failed write is the only thing reported; any refusals go unmentioned.
    if (!resultat.ecrit) {
        LesMessages().Affiche(IconeMessage::Erreur, titreFenetre,
                              QStringLiteral("L'index des modules n'a pas pu être écrit :") + kFinLigne +
                                  resultat.chemin);
        return false;
    }
    if (!resultat.refuses.isEmpty()) {
        // The lesson keeps its line, without a title: the author sees which archive to mend.
        LesMessages().Affiche(IconeMessage::Attention, titreFenetre,
                              QStringLiteral("Réindexation terminée. Ces modules ont été refusés et restent "
                                             "sans titre :") +
                                  kFinLigne + resultat.refuses.join(kFinLigne));
        return true;
    }
    LesMessages().Affiche(IconeMessage::Information, titreFenetre, QStringLiteral("Réindexation terminée"));
    return true;
}

// Rewrites the index, then shows the message; the result is the message's own.
bool ReindexeCours(const QString& dossierCours, const QString& titreFenetre) {
    return AnnonceReindexation(ReecritIndexCours(dossierCours), titreFenetre);
}
