#pragma once

#include <QByteArray>

class QTextDocument;

// Reads an RTF document into a text document, replacing what it held: fonts, sizes, bold,
// italic, underline, strike-through, colours and highlight, paragraphs with their alignment,
// indents, spacing and tab stops, line breaks, Windows-1252 and Unicode characters, PNG or JPEG
// pictures, lists (the list table's \ls, the older \pn groups, and the hanging "1." or bullet and
// tab that some writers give as text) as Qt lists without the writer's marker text, links
// (HYPERLINK fields) as anchors, and protection. Tables of styles, document information, fields' instructions
// and every destination it does not know are left out; so is anything after the document's closing brace (the
// tagged lines that follow a document file's RTF). Never fails: a broken or truncated document shows what it
// holds, nesting is bounded and every number is clamped.
void LitRTF(const QByteArray& rtf, QTextDocument& document);
