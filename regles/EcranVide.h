#pragma once

#include <QString>

// Whether a screen file's text would open as an empty exercise ("Exercice vide !"), judged by its
// kind's own rules; a document is never empty. The prefix is the file's kind ("TRO_", ...); an
// unknown one is not a screen and counts as empty.
bool EcranVide(const QString& prefixe, const QString& texte);
