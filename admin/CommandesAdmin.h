#pragma once

#include "admin/Console.h"

#include <QStringList>

// The technician's program: one command per job, French messages, --help for each command.
// Exit status: 0 all went well, 1 problems found (or a file that could not be written),
// 2 the command line was wrong.
inline constexpr int kSortieReussie = 0;
inline constexpr int kSortieProblemes = 1;
inline constexpr int kSortieUsage = 2;

// The arguments after the program's name. The program folder (whose Ressources/param.txt names the
// results folder) is `dossierProgramme` unless --programme says otherwise.
// dossierOutils: where the worksheet program lies (beside this one); empty: the program folder.
int ExecuteAdmin(const QStringList& arguments, const QString& dossierProgramme, Console& console,
                 const QString& dossierOutils = {});
