#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What the module editor does that needs no window: the granule list (a line per screen: title,
// "|", file name, possibly marked "Absent - "), its commands and the buttons they enable, reading a
// module's description, naming a new module, renaming the screens of a module in one go and the
// lists written for printing.

inline const QString kMarqueAbsent = QStringLiteral("Absent - ");
// The editor reads the keys [00] to [99] of a module: it holds no more granules than that.
inline constexpr int kGranulesMax = 100;

// The file name of a granule line: everything after the first "|".
QString FichierDeGranule(const QString& ligne);
// The title of a granule line, without its "Absent - " marks.
QString TitreDeGranule(const QString& ligne);
// A granule line from a screen's title (trailing spaces dropped) and file name. A line break of the
// title ("|") becomes a space: the file name must stay after the first "|".
QString LigneGranule(const QString& titre, const QString& fichier);
// The line marked missing, once.
QString MarqueAbsent(const QString& ligne);

// The module's granules in play order and the chosen one (-1: none). The commands keep a line
// chosen where the list commands of the editor leave it.
struct SuiteGranules {
    QStringList lignes;
    int choisi = -1;

    bool Pleine() const { return lignes.size() >= kGranulesMax; }
    // Appends the line and chooses it; false when the module is full.
    bool Ajoute(const QString& ligne);
    // Inserts the line before the chosen one and chooses it; false when full or nothing is chosen.
    bool Insere(const QString& ligne);
    // Removes the chosen line; the line now at its place is chosen, or the last one.
    bool Enleve();
    // Swaps the chosen line with the previous or next one; it stays chosen.
    bool Monte();
    bool Descend();
};

// What the editor's buttons depend on.
struct EtatEditeurModules {
    bool titreRempli = false; // the module title holds something other than spaces
    int granules = 0;
    int granuleChoisi = -1;
    bool titreChoisi = false; // a line of the course's titles
    bool typeChoisi = false;
    bool nomFichier = false; // the module has been saved or opened
};
struct BoutonsModule {
    bool enregistrer = false;
    bool monter = false;
    bool descendre = false;
    bool granule = false; // Enlever, Tester and Modifier of the module
    bool titre = false;   // Ajouter, Tester and Modifier of the course
    bool inserer = false;
    bool typeEcran = false; // Nouveau and Supprimer of the course
    bool imprimer = false;
};
BoutonsModule BoutonsActifs(const EtatEditeurModules& etat);

// A module's description "script.dat" as the editor holds it.
struct ScriptModule {
    QString titre;
    QString ida; // as stored (enciphered): written back unchanged
    QString dates;
    QStringList granules; // the lines [00], [01], ... up to the first missing number, 100 at most
};
ScriptModule LitScriptModule(const QString& texte);

// The date a module is started: "YYYY/MM/DD".
QString DateModule(const QDateTime& moment);

// A free name for a new module of the course's "mod" folder: "MOD_", the author code, "_", the day
// number in capital hexadecimal, two random characters, ".zip"; "" when none is free.
QString NomNouveauModule(const QString& dossierMod, const QString& codeAuteur, const QDateTime& maintenant);

// A granule line with the current title of its screen, when "exo" holds that file with some text
// (a mark "Absent - " then goes); otherwise the line as it is.
QString LigneRafraichie(const QString& ligne, const QString& dossierExo);

// After a module is unpacked in the folder: the screens of its granules and its pictures and sounds
// that the course lacks are copied into "exo", "img" and "son". A file the course has is never
// replaced; a name with a folder part is never followed.
void RestaureDepuisModule(const QString& dossier, const QString& dossierCours, const QStringList& granules);

// Renaming the screens of a module: the prefix typed by the author; the granule lines are rewritten in
// place. The report lists the files not found and the names already taken.
QStringList RenommeGranules(const QString& dossierExo, QStringList& lignes, const QString& prefixe);
// Why the prefix cannot be part of a file name ("" when it can).
QString ErreurPrefixeRenommage(const QString& prefixe);

// The screens of one kind in "exo" (names beginning with the prefix, letter case ignored), sorted by
// title without regard to case.
struct TitreEcran {
    QString titre;
    QString fichier;
};
QList<TitreEcran> TitresDuType(const QString& dossierExo, const QString& prefixe);

// The name of the printed list of a module: its file name with ".txt" for ".zip".
QString NomListeModule(const QString& nomModule);
// Every screen and document of "exo" with a title: title, "|", file name, sorted without regard to
// case.
QStringList LignesTousLesEcrans(const QString& dossierExo);

// A line of "type_exos.txt": the label shown to the author and the file prefix.
struct TypeExo {
    QString libelle;
    QString prefixe;
};
// The kinds of the file's non-empty lines, in its order; the kinds table when the file gives none.
QList<TypeExo> LitTypesExos(const QString& texte);
