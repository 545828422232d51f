#pragma once

#include "documents/DocumentTXT.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Where the boxes of a text-with-image document stand, shared by the reader and the editor's
// preview so that the author places them where the pupil will see them. No widget.

// The page frame in canvas units: 990 wide from 5, 5 units below the instruction, down to 20 units
// above the bottom row of captions.
QRectF CadreDocumentTXT(double hauteurConsigne, double hauteurBoutons);

// A box of the frame (in the frame's pixels, from its top left) in whole thousandths of the frame,
// the whole part taken toward zero: a box reopened from its thousandths writes them back unchanged,
// and one dragged out of the frame gives negative values or values above 1000.
BoiteMillemes MillemesDeLaBoite(const QSizeF& cadre, const QRectF& boite);

// The box a newly chosen picture takes in the frame: its own size at the top left when it fits;
// otherwise the frame's width when its width-to-height ratio is above the frame's (its height then
// the whole part of width / ratio, centred vertically), else the frame's height (its width the
// whole part of height x ratio, centred horizontally), so that it always lies inside the frame.
QRectF BoiteImageAjustee(const QSizeF& cadre, const QSizeF& image);

// A box moved, or sized by the pointer's movement: sizing never takes a side below 8 pixels (nor
// below what it already was), so that the box can still be caught.
QRectF BoiteDeplacee(const QRectF& boite, QPointF mouvement);
QRectF BoiteRetaillee(const QRectF& boite, QPointF mouvement);

// "top left" in whole pixels of the frame, as the editor shows a box being moved.
QString TexteCoordonnees(const QRectF& boite);
// The same, with the size, in words, for a screen reader.
QString DescriptionCoordonnees(const QRectF& boite);
