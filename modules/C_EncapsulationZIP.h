#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// The three archive operations of the modules. Archives are flat: each entry is named by its file name
// alone, deflated at level 5, with no comment and no encryption; nothing is ever asked of the user.

inline constexpr int kNiveauCompression = 5;

// Room always left free on the disk when unpacking, in megabytes.
inline constexpr std::int64_t kMargeEspaceLibreMo = 64;

// Deletes every file that lies directly in the folder; subfolders stay, a file that resists is
// skipped. An empty path does nothing (it would mean the working folder). A folder of value (home,
// documents, a root, the program, outputs or results folder, or a folder holding one of them) is
// refused with a message to the user. False when nothing was emptied.
bool VideDossier(const QString& dossier);

// The most bytes a lesson may unpack to: the setting, and never more than the free space (-1 when
// unknown) minus kMargeEspaceLibreMo.
std::uint64_t LimiteDecompression(std::uint64_t reglage, std::int64_t libre);

// Empties the folder, then unpacks every entry of the archive into it, replacing files silently.
// An archive comes from outside, so nothing may land outside the folder: entries named absolutely,
// with a drive or climbing with "..", links and encrypted entries are skipped; the rest still
// unpacks. An entry with a folder part lands in that subfolder. Names read as UTF-8 when marked so,
// as code page 850 from a DOS or Windows host, else as Windows-1252 (or unmarked UTF-8).
// An archive that would unpack to more than the limit ([TAILLE_MAX_LECON], LimiteDecompression),
// counted on the bytes actually written, or whose entries share their data, is refused.
// False when the archive could not be read or was refused (the folder is then left empty), when the
// folder could not be emptied, or when an entry was skipped or damaged.
bool DecompresseModule(const QString& dossier, const QString& archive);

// What became of reading one file of a lesson archive.
enum class LectureModule { Lu, Absent, Illisible, TropGrand, TropDEntrees };

// The bytes of the file the archive would unpack under this name at the top of the folder, read
// straight from the archive with the same name rules; nothing is written. The name is ASCII (a
// lesson description). At most 1 MB is read (kTailleMaxDescriptionLecon): a description is a few
// kilobytes. Empty when there is no such file, it is larger, or the archive is refused (too many
// entries among the reasons); `issue` says which.
QByteArray LitFichierDuModule(const QString& archive, const QString& nom, LectureModule* issue = nullptr);

// What unpacking a lesson archive would meet, read from its directory and its description alone:
// nothing is unpacked or written. The size is the one the entries declare.
struct ExamenModule {
    bool lisible = false;       // opens as a whole archive
    bool chevauchement = false; // entries share their data: refused
    bool tropDEntrees = false;  // more than [ENTREES_MAX_LECON]: refused
    bool tropGrand = false;     // would unpack to more than [TAILLE_MAX_LECON]: refused
    QStringList refusees;       // entries unpacking would skip: names leading out, links, encrypted
    QStringList noms;           // the file names the entries would land under
    QByteArray script;          // the lesson description
    LectureModule lectureScript = LectureModule::Illisible;
};
ExamenModule ExamineModule(const QString& archive);

// Packs every file of the folder and of its subfolders into the archive, under its file name alone.
// A name met again deeper in the tree is left out: the files of the folder itself come first. The
// archive is replaced whole or not at all; an empty folder packs nothing and leaves it as it was.
bool CompresseDossier(const QString& dossier, const QString& archive);
