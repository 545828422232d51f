/*
 * Implements the module editor's rules that need no window. Granule lines "title|file" are built
 * and split by LigneGranule, TitreDeGranule and FichierDeGranule. SuiteGranules edits the list and
 * its chosen index, which BoutonsActifs turns into enabled buttons. Refreshing titles and renaming
 * screens read screens through TexteEcran, which reads only bare names of the exo folder.
 * RenommeGranules keeps a lower-case set of the folder's names and updates it as it renames, so
 * later lines see earlier renames.
 */
#include "regles/EditionModule.h"

#include "platform/Systeme.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"
#include "regles/TexteUtil.h"
#include "regles/TypesEcrans.h"
#include "regles/ValeurSaisie.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

const QString kCleTitre = QStringLiteral("[TITRE]");

QString CleNumero(int n) {
    // Two-digit key: 7 gives "[07]", 42 gives "[42]".
    return u'[' + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + u']';
}

// The text of a screen file of the folder; "" when the name is not bare or the file is missing.
QString TexteEcran(const QDir& dossier, const QString& nom) {
    if (!EstNomSimple(nom)) {
        return {};
    }
    return LitFichier(dossier.filePath(nom));
}

void CopieSiAbsent(const QString& source, const QString& cible) {
    // An existing target is kept, and a failed copy is not reported.
    if (!QFile::exists(cible)) {
        QFile::copy(source, cible);
    }
}

} // namespace

QString FichierDeGranule(const QString& ligne) {
    // Without a "|", indexOf gives -1, so the whole line is the file name. "T|a|b" gives "a|b".
    return ligne.mid(ligne.indexOf(u'|') + 1);
}

QString TitreDeGranule(const QString& ligne) {
    // Without a "|", the length clamps to 0 and the title is empty. Every leading mark is
    // stripped, however many times it was added.
    QString titre = ligne.left(std::max<qsizetype>(ligne.indexOf(u'|'), 0));
    while (titre.startsWith(kMarqueAbsent)) {
        titre = titre.mid(kMarqueAbsent.size());
    }
    return titre;
}

QString LigneGranule(const QString& titre, const QString& fichier) {
    QString propre = titre;
    // Bars become spaces so that the first "|" is the separator. Trailing spaces then go: "Titre |
    // " gives "Titre".
    propre.replace(u'|', u' ');
    while (propre.endsWith(u' ')) {
        propre.chop(1);
    }
    return propre + u'|' + fichier;
}

QString MarqueAbsent(const QString& ligne) {
    return ligne.startsWith(kMarqueAbsent) ? ligne : kMarqueAbsent + ligne;
}

bool SuiteGranules::Ajoute(const QString& ligne) {
    if (Pleine()) {
        return false;
    }
    lignes.append(ligne);
    // The appended line is the new last one and becomes chosen.
    choisi = static_cast<int>(lignes.size()) - 1;
    return true;
}

bool SuiteGranules::Insere(const QString& ligne) {
    if (Pleine() || choisi < 0 || choisi >= lignes.size()) {
        return false;
    }
    // The new line takes the chosen index, so it is now chosen and the old chosen line moves down
    // one.
    lignes.insert(choisi, ligne);
    return true;
}

bool SuiteGranules::Enleve() {
    if (choisi < 0 || choisi >= lignes.size()) {
        return false;
    }
    lignes.removeAt(choisi);
    // Removing the last line chooses the new last one. Removing the only line leaves -1.
    choisi = std::min(choisi, static_cast<int>(lignes.size()) - 1);
    return true;
}

bool SuiteGranules::Monte() {
    // The first line cannot go up. With nothing chosen, or an index past the end, nothing changes.
    if (choisi < 1 || choisi >= lignes.size()) {
        return false;
    }
    lignes.swapItemsAt(choisi, choisi - 1);
    --choisi;
    return true;
}

bool SuiteGranules::Descend() {
    if (choisi < 0 || choisi + 1 >= lignes.size()) {
        return false;
    }
    lignes.swapItemsAt(choisi, choisi + 1);
    ++choisi;
    return true;
}

BoutonsModule BoutonsActifs(const EtatEditeurModules& etat) {
    // A chosen index counts only inside the list, so a stale index disables every granule button.
    const bool granule = etat.granuleChoisi >= 0 && etat.granuleChoisi < etat.granules;
    BoutonsModule b;
    // Saving needs a title and at least one granule.
    b.enregistrer = etat.titreRempli && etat.granules > 0;
    b.monter = granule && etat.granuleChoisi > 0;
    b.descendre = granule && etat.granuleChoisi + 1 < etat.granules;
    b.granule = granule;
    b.titre = etat.titreChoisi;
    b.inserer = granule && etat.titreChoisi;
    b.typeEcran = etat.typeChoisi;
    b.imprimer = etat.granules > 0 && etat.nomFichier;
    return b;
}

ScriptModule LitScriptModule(const QString& texte) {
    ScriptModule script;
    script.titre = LitCle(kCleTitre, texte);
    script.ida = LitCle(QStringLiteral("[IDA]"), texte);
    script.dates = LitCle(QStringLiteral("[DATES]"), texte);
    // Stops at the first empty value, so a gap hides every later granule. At most [00] to [99] are
    // read.
    for (int n = 0; n < kGranulesMax; ++n) {
        const QString valeur = LitCle(CleNumero(n), texte);
        if (valeur.isEmpty()) {
            break;
        }
        script.granules.append(valeur);
    }
    return script;
}

QString DateModule(const QDateTime& moment) {
    // Date only, year first, with month and day padded to two digits and slashes between.
    return moment.date().toString(QStringLiteral("yyyy/MM/dd"));
}

QString NomNouveauModule(const QString& dossierMod, const QString& codeAuteur, const QDateTime& maintenant) {
    return NomUnique(dossierMod, QStringLiteral("MOD_") + codeAuteur + u'_' + NumeroDuJourHexa(maintenant) +
                                     QStringLiteral("??.zip"));
}

QString LigneRafraichie(const QString& ligne, const QString& dossierExo) {
    const QString fichier = FichierDeGranule(ligne);
    const QString texte = TexteEcran(QDir(dossierExo), fichier);
    // A name with a folder part, a missing file or an empty file leaves the line unchanged,
    // including any "Absent - " mark.
    if (texte.isEmpty()) {
        return ligne;
    }
    // The rebuilt line starts with the title alone, so any "Absent - " mark goes.
    return LigneGranule(LitCle(kCleTitre, texte), fichier);
}

void RestaureDepuisModule(const QString& dossier, const QString& dossierCours, const QStringList& granules) {
    const QDir source(dossier);
    const QDir cours(dossierCours);
    for (const QString& ligne : granules) {
        const QString nom = FichierDeGranule(ligne);
        // Only bare names present in the unpacked folder are copied into exo.
        if (EstNomSimple(nom) && source.exists(nom)) {
            CopieSiAbsent(source.filePath(nom), cours.filePath(QStringLiteral("exo/") + nom));
        }
    }
    for (const QString& nom : plateforme::NomsDesFichiers(dossier)) {
        // Media are sorted by their last four characters, case ignored: "A.JPG" goes to img and
        // "b.mp3" to son. ".jpeg" has no dot in its last four characters and is skipped.
        const QString fin = nom.right(4).toLower();
        QString sousDossier;
        if (fin == u".bmp" || fin == u".jpg" || fin == u".gif") {
            sousDossier = QStringLiteral("img/");
        } else if (fin == u".wav" || fin == u".mp3") {
            sousDossier = QStringLiteral("son/");
        } else {
            continue;
        }
        CopieSiAbsent(source.filePath(nom), cours.filePath(sousDossier + nom));
    }
}

QString ErreurPrefixeRenommage(const QString& prefixe) {
    static const QString interdits = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : prefixe) {
        // Control characters below 32 are refused along with the listed ones.
        if (interdits.contains(c) || c.unicode() < 32) {
            return QStringLiteral("Le préfixe ne peut pas contenir les caractères \\ / : * ? \" < > | : ils "
                                  "ne sont pas permis dans un nom de fichier.");
        }
    }
    // The prefix also starts every renamed screen's title.
    return ErreurValeurSaisie(prefixe, QStringLiteral("le préfixe"));
}

QStringList RenommeGranules(const QString& dossierExo, QStringList& lignes, const QString& prefixe) {
    const QDir exo(dossierExo);
    // Names compared without regard to case, as on the authors' disks: a course copied from a
    // Windows computer must not end up with two files that differ only by case.
    QSet<QString> noms;
    for (const QString& nom : plateforme::NomsDesFichiers(dossierExo)) {
        noms.insert(nom.toLower());
    }
    QStringList rapport;
    for (int k = 0; k < lignes.size(); ++k) {
        const QString fichier = FichierDeGranule(lignes[k]);
        const QString texte = TexteEcran(exo, fichier);
        // A missing file or a name with a folder part is reported, and its line is left as it is.
        if (!EstNomSimple(fichier) || !FichierExiste(exo.filePath(fichier))) {
            rapport.append(QStringLiteral("Pas trouvé : ") + fichier);
            continue;
        }
        const QString titre = LitCle(kCleTitre, texte);
        const qsizetype tiret = titre.indexOf(u'-');
        // Only titles with a "-" are renamed. The part from the first "-" on is kept.
        if (tiret < 0) {
            continue;
        }
        const QString genre = fichier.left(3).toUpper();
        // Text and RTF documents are renamed only when their [RENOMMER] key is exactly "X".
        if ((genre == u"TXT" || genre == u"RTF") && LitCle(QStringLiteral("[RENOMMER]"), texte) != u"X") {
            continue;
        }
        // The number comes from the line's place: prefix "Leçon" with k = 2 gives "Leçon 03", and
        // title "Ancien - Bases" becomes "Leçon 03 - Bases".
        const QString numero = prefixe + u' ' + QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        const QString nouveauTitre = numero + u' ' + titre.mid(tiret);
        // The title is written before the rename, so a failed or refused rename keeps the new
        // title under the old file name.
        if (!EcritFichier(exo.filePath(fichier), EcritCle(kCleTitre, texte, nouveauTitre))) {
            rapport.append(QStringLiteral("Pas enregistré : ") + fichier);
            continue;
        }
        // The new name is the first three characters, "_", the number with "_" for spaces, then
        // ".TXT": "TRO_12.txt" with "Leçon 03" gives "TRO_Leçon_03.TXT".
        QString nom = fichier.left(3) + u'_' + QString(numero).replace(u' ', u'_') + QStringLiteral(".TXT");
        // A name already taken, case ignored, is reported. The file keeps its old name but still
        // gets the new title.
        if (noms.contains(nom.toLower())) {
            rapport.append(QStringLiteral("Existe déjà ") + nom);
            nom = fichier;
        } else if (QFile::rename(exo.filePath(fichier), exo.filePath(nom))) {
            // The set follows each rename, so later lines see the name freed and the name taken.
            noms.remove(fichier.toLower());
            noms.insert(nom.toLower());
        } else {
            rapport.append(QStringLiteral("Pas renommé : ") + fichier);
            nom = fichier;
        }
        // The line is rewritten even when the rename failed, with whichever name the file now has.
        lignes[k] = LigneGranule(nouveauTitre, nom);
    }
    return rapport;
}

QList<TitreEcran> TitresDuType(const QString& dossierExo, const QString& prefixe) {
    const QDir exo(dossierExo);
    QList<TitreEcran> titres;
    for (const QString& nom : plateforme::NomsDesFichiers(dossierExo)) {
        // The prefix is matched without regard to case.
        if (nom.startsWith(prefixe, Qt::CaseInsensitive)) {
            titres.append({LitCle(kCleTitre, LitFichier(exo.filePath(nom))), nom});
        }
    }
    // Padded as the list lines have always been, so that a shorter title comes first.
    const auto ligne = [](const TitreEcran& t) -> QString {
        // Titles shorter than 100 characters are padded, and longer ones are not cut. Equal titles
        // are ordered by file name.
        return t.titre.leftJustified(100) + u'|' + t.fichier;
    };
    std::sort(titres.begin(), titres.end(), [&](const TitreEcran& a, const TitreEcran& b) {
        return QString::compare(ligne(a), ligne(b), Qt::CaseInsensitive) < 0;
    });
    return titres;
}

QString NomListeModule(const QString& nomModule) {
    QString nom = nomModule;
    if (nom.endsWith(u".zip", Qt::CaseInsensitive)) {
        nom.chop(4);
    }
    return nom + QStringLiteral(".txt");
}

QStringList LignesTousLesEcrans(const QString& dossierExo) {
    const QDir exo(dossierExo);
    QStringList lignes;
    for (const QString& nom : plateforme::NomsDesFichiers(dossierExo)) {
        const QString titre = LitCle(kCleTitre, LitFichier(exo.filePath(nom)));
        // Files without a title, of any kind, are left out.
        if (!titre.isEmpty()) {
            lignes.append(titre + u'|' + nom);
        }
    }
    TrieListe(lignes);
    return lignes;
}

QList<TypeExo> LitTypesExos(const QString& texte) {
    QList<TypeExo> types;
    // Blank lines and lines without "|" are skipped. The label keeps its spaces; the prefix is
    // trimmed.
    for (const QString& ligne : texte.split(kFinLigne)) {
        const qsizetype barre = ligne.indexOf(u'|');
        if (ligne.trimmed().isEmpty() || barre < 0) {
            continue;
        }
        types.append({ligne.left(barre), ligne.mid(barre + 1).trimmed()});
    }
    // A file with no usable line falls back to the built-in table of kinds.
    if (types.isEmpty()) {
        for (const TypeEcran& type : kTypesEcrans) {
            types.append({VersQString(type.libelle), VersQString(type.prefixe)});
        }
    }
    return types;
}
