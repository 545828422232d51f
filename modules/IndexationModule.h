#pragma once

#include <QString>
#include <QStringList>

// The lesson index of a course: "index.txt" in its "mod" folder, one line per module archive, the
// archive's file name, "||" and the module title; lines sorted without regard to case. The lesson
// list and the module chooser read only this index, never the archives.

inline const QString kNomIndex = QStringLiteral("index.txt");
inline const QString kNomScript = QStringLiteral("script.dat");

QString LigneIndexModule(const QString& fichier, const QString& titre);

struct LigneIndex {
    QString fichier; // the text before the first "|"; empty when it is not a bare file name
    QString titre;   // the text after the last "|"
};
LigneIndex LitLigneIndex(const QString& ligne);

// Brings the module's line up to date where it stands, or inserts it at its sorted place; a missing
// index is created. An empty file name does nothing. False when the index could not be written.
bool IndexationModule(const QString& dossierMod, const QString& fichier, const QString& titre);

// Rebuilds the index of the course from the archives "MOD*.zip" of its "mod" folder, the title of
// each read from its description straight out of the archive (LitFichierDuModule): nothing is
// unpacked. An archive that cannot be read stays listed with an empty title. Ends with "Réindexation
// terminée", or says that the index could not be written (and returns false), in a message titled
// titreFenetre.
bool ReindexeCours(const QString& dossierCours, const QString& titreFenetre);

// The lesson archives of the course's "mod" folder ("MOD*.zip", letter case ignored), sorted
// without regard to case.
QStringList ArchivesDuCours(const QString& dossierCours);
// The title the index gives a lesson, from its description's bytes ("" when it has none).
QString TitreDuScript(const QByteArray& script);

// The same in two steps, so that a caller may show its own progress or words.
// The index lines the archives of the course give, sorted; the archives refused are named, with
// the reason, in `refuses` when given.
QStringList LignesIndexDesArchives(const QString& dossierCours, QStringList* refuses = nullptr);
struct ResultatReindexation {
    QString chemin; // the index file
    int modules = 0;
    QStringList refuses;
    bool ecrit = false;
};
ResultatReindexation ReecritIndexCours(const QString& dossierCours);
// The message the module editor shows after a reindexing; false when the index was not written.
bool AnnonceReindexation(const ResultatReindexation& resultat, const QString& titreFenetre);
