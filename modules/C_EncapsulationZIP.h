#pragma once

#include <QString>

// The three archive operations of the modules. Archives are flat: each entry is named by its file name
// alone, deflated at level 5, with no comment and no encryption; nothing is ever asked of the user.

inline constexpr int kNiveauCompression = 5;

// Deletes every file that lies directly in the folder; subfolders stay, a file that resists is
// skipped. An empty path does nothing (it would mean the working folder).
void VideDossier(const QString& dossier);

// Empties the folder, then unpacks every entry of the archive into it, replacing files silently.
// An archive comes from outside, so nothing may land outside the folder: entries named absolutely,
// with a drive or climbing with "..", links and encrypted entries are skipped; the rest still
// unpacks. An entry with a folder part lands in that subfolder. False when the archive could not be
// read (the folder is then left empty) or when an entry was skipped or damaged.
bool DecompresseModule(const QString& dossier, const QString& archive);

// Packs every file of the folder and of its subfolders into the archive, under its file name alone.
// A name met again deeper in the tree is left out: the files of the folder itself come first. The
// archive is replaced whole or not at all; an empty folder packs nothing and leaves it as it was.
bool CompresseDossier(const QString& dossier, const QString& archive);
