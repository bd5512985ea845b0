#pragma once
// Measures of an object's bounding box, rectangles built from it (with
// margins, enlarged, as a grid), the heights of a section outline at its two
// sides, and drawn tables, cells, marks and framed texts made of plain lines
// and text objects. Bounding-box edges run left to right (bottom, top) and
// bottom to top (left, right). Builders drop lines shorter than 1e-6; texts
// are measured in the font of the drawing canvas.
#include "records/PubTypes.h"

#include <QList>
#include <QStringList>

// ---- measures and points -------------------------------------------------------------------
double GetOlinesHeight(const TOLines& o); // length of the left edge
inline double GetOlinesLeftLength(const TOLines& o) { return GetOlinesHeight(o); }
double GetOlinesWidth(const TOLines& o); // length of the top edge
inline double GetOlinesTopLength(const TOLines& o) { return GetOlinesWidth(o); }
double GetOlinesLinesLengthSum(const TOLines& o);
TUserDefPoint GetOlinesSetTopLeftPoint(const TOLinesSet& s);
TUserDefPoint GetOlinesRightMidPoint(const TOLines& o);
TUserDefPoint GetOlinesTopLineEndPoint(const TOLines& o);
// From the midpoint of the left edge to the midpoint of the right edge.
TLine GetOlinesHorMiddleLine(const TOLines& o);
// The top edge moved so that its midpoint lies on the centre of the box.
TLine GetOlinesTopLineAtCenter(const TOLines& o);
// The length of the outline's cut by the left (right) edge of its box: 0 for
// one cut point, the distance for two, the two stretches of a chain of three
// or four (the gap between the second and third left out); 0 otherwise.
// Rounded to 4 decimals.
void GetOlinesLeftAndRightHeight(const TOLines& o, double& left, double& right);

// ---- rectangles ---------------------------------------------------------------------------
// Counter-clockwise from the corner for a positive width and height.
TOLines CreateRectOlines(const TUserDefPoint& corner, double width, double height);
// Left, top, right and bottom edge of the box.
TOLines GetOlinesLimitRect(const TOLines& o);
// The box grown by the four margins.
TOLines GetOlinesMarginFrame(const TOLines& o, double left, double top, double right, double bottom);
TOLines GetOlinesSetMarginFrame(const TOLinesSet& s, double left, double top, double right, double bottom);
// Top, bottom, left, right edge moved out by half the extra size and
// lengthened by half the extra size at both ends (the corners overlap).
TOLines GetOlinesEnlargedFrame(const TOLines& o, double extraWidth, double extraHeight);
// A grid of column and row lines over the object, clipped to a rectangle at
// the reference point; line 1 carries "width=", "height=" and "SegCountY=".
// Spacings must be positive.
TOLines CreateGridOlinesOverOlines(const TUserDefPoint& reference, const TOLines& o, double columnSpacing,
                                   double rowSpacing, double extraWidth, double extraHeight);

// ---- marks and framed texts ---------------------------------------------------------------
// Four lines of the given length from the point towards +X, −X, +Y, −Y, each with "Cross=" 1.
TOLines CreateCrossMarkOlines(const TUserDefPoint& p, double size);
// The text centred at the point and a text-box frame around it (kind 1111, blue).
void CreateFramedTextOlines(const TUserDefPoint& p, const QString& text, double textHeight, TOLines& textObject,
                            TOLines& frame);
// A box of height 1.58 × text height below a line from the point in the
// direction angle (radians), 0.595 × text height long per character.
TOLines CreateTextBoxFrameOlines(const TUserDefPoint& p, const QString& text, double angle, double textHeight);

// ---- drawn tables -------------------------------------------------------------------------
// A cell hanging from its top-left corner; without allEdges only the top and
// left edges are drawn.
TOLines CreateTableCellOlines(const TUserDefPoint& corner, const QString& text, bool allEdges, double cellWidth,
                              double cellHeight, double textHeight);
TOLines CreateTwoTextCellOlines(const TUserDefPoint& corner, const QString& upper, const QString& lower,
                                double cellWidth, double cellHeight, double textHeight);
TOLines CreateThreeTextCellOlines(const TUserDefPoint& corner, const QString& upper, const QString& middle,
                                  const QString& lower, double cellWidth, double cellHeight, double textHeight);
// The grid of a table hanging from its top-left corner: its horizontal lines,
// its vertical lines, then the texts centred in their cells row by row;
// texts[i][j] is the text of row i + 1, column j + 1 (missing texts: none).
TOLines CreateTableGridOlines(const TUserDefPoint& corner, const QList<double>& columnWidths,
                              const QList<double>& rowHeights, double textHeight, const QList<QStringList>& texts);
// One row, one column of the given width per text.
TOLines CreateTextRowTableOlines(const TUserDefPoint& corner, const QStringList& texts, double columnWidth,
                                 double rowHeight, double textHeight);
