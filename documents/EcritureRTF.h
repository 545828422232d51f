#pragma once

#include <QByteArray>

class QTextDocument;

// The document as RTF 1.x in the style of a rich-edit control ("{\rtf1\ansi\ansicpg1252\deff0
// {\fonttbl...}{\colortbl...}\viewkind4\uc1\pard..."), lines ended by CR LF: fonts, sizes, bold,
// italic, underline, strike-through, colours and highlight, paragraph alignment, indents, spacing
// and tab stops, line breaks, lists in the list table (\ls, each item's bullet or number also as
// \listtext for readers without lists), links as HYPERLINK fields, protection, pictures as PNG. Characters
// Windows-1252 holds are written \'hh, the others \uN with "?" for readers that do not know
// Unicode. LitRTF reads it back with the same formatting.
QByteArray EcritRTF(const QTextDocument& document);
