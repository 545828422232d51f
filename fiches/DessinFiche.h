#pragma once

#include "regles/ContenuFiche.h"

#include <QList>
#include <QString>

// A worksheet document: its headings and one sheet per screen, each starting a page.
struct DocumentFiches {
    QString cours; // the course title
    QString lecon; // the lesson title
    bool corrige = false;
    QList<ContenuFiche> ecrans;
};

// The HTML of one screen's sheet, headings included (what the PDF lays out).
QString HtmlDeLaFiche(const DocumentFiches& document, const ContenuFiche& fiche);

// Writes the A4 PDF with Qt's own PDF writer; false when the file could not be written.
bool EcritPdfFiches(const DocumentFiches& document, const QString& chemin);
