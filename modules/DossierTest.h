#pragma once

#include <QString>

#include <functional>

class QWidget;

// Trying a screen before it joins a lesson: the test copy plays from the unpacking folder with the
// sounds, picture and help document it names, so the course itself is never touched.

// Empties the folder of the test copy at chemin (keeping the copy) and brings the media the copy
// names from the course's "son", "img" and "exo" folders. Media playing is stopped first. False when
// the folder could not be emptied or the copy could not be written back.
bool PrepareDossierTest(const QString& chemin, const QString& dossierCours);

// Writes texte as the test copy "ql4_temp.txt" of the unpacking folder, prepares its folder and plays
// it in the screen of its kind, as in a lesson. prefixe names the kind. apresEcriture runs once the
// copy is written, before the screen opens.
void TesteEcran(const QString& prefixe, const QString& texte, bool pleinEcran, QWidget* parent = nullptr,
                const std::function<void()>& apresEcriture = {});
