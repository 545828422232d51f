#pragma once

#include <QString>

// A rich-text document ("RTF_" file) as the reader prepares it: plain logic, no widget.

// The RTF fitted to the window before it is shown: every font size (the control word fs followed by
// a number, in half-points) multiplied by the height factor and rounded, and after every
// "\viewkind4\" the default tab stop "\deftab" of the width ratio times 720 twips, so that a
// document authored at the base size looks the same at full screen. Every other character is copied
// unchanged, the bytes of a \bin run included.
QString RTFALEchelle(const QString& rtf, double facteurHauteur, double rapportLargeur);

class QTextDocument;

// A document file as the rich-text editor writes it: the RTF, an empty line, "[TITRE]" and the
// title, "[RENOMMER]" and its value, an empty line.
QByteArray FichierDocumentRTF(const QByteArray& rtf, const QString& titre, const QString& renommer);

// A document file's content into a text document: RTF when it is RTF, otherwise its text as it
// stands (a text-with-image document opened in the rich-text editor).
void ChargeDocument(const QByteArray& contenu, QTextDocument& document);
