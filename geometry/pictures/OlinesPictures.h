#pragma once
// Pictures of object sets drawn through the page renderer, the view that
// shows a set at a given pixel size, and the image-encoder lookup.
//
// A view record is a TLine: Points[0] = (X0, Y0, scale) with X0, Y0 the
// drawing point of the picture's bottom-left pixel and scale the drawing
// units per pixel; tag1, tag2 = width and height in pixels.
#include "records/PubTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The view that shows the whole set in width x height pixels. Raises a
// Chinese message for a size that is not positive or a set whose extent is
// a single point.
TLine GetOlinesViewWindow(const TOLinesSet& set, int width, int height);
// The set drawn into a new picture (null for an empty set) with the active
// window's settings; margins in drawing units, the extent widened by zoom
// about its centre. With fitToContent the free side shrinks to the drawing.
// The active window's view is the same afterwards, also when drawing fails.
QImage GetOlinesSetBitmap(const TOLinesSet& set, int width, int height, double leftMargin, double rightMargin,
                          double topMargin, double bottomMargin, double zoom, bool fitToContent, TLine& viewLine);
// The same with margins in pixels.
QImage DrawOlinesSetBitmap(const TOLinesSet& set, int width, int height, int leftMargin, int rightMargin, int topMargin,
                           int bottomMargin, double zoom, bool fitToContent, TLine& viewLine);
// Index of the last encoder of the MIME type among the installed image
// writers, its format name in `format`; -1 (format unchanged) when none.
int FindImageEncoderClsid(const QString& mimeType, QByteArray& format);
