#pragma once
// The parametric tunnel contour: two side tables of segments (left and right
// of the crown) as the user types them, the segment lines read from them, the
// cross-section templates, the JSON form stored with the contour object and
// the contour object itself (kind 7688).
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QJsonArray>
#include <QList>
#include <QString>

// One row of a side table as typed: columns "d(m)", "h(m)", "R(m)", "a".
struct TTunelArgumentRow
{
    QString d, h, r, a;
    bool operator==(const TTunelArgumentRow&) const = default;
};
using TTunelArgumentRows = QList<TTunelArgumentRow>;

struct TTunelSecTemplate
{
    QString Name;
    TTunelArgumentRows Left;
};
// "直墙拱", "单心圆无仰拱", "单心圆设仰拱", "三心圆无仰拱", "三心圆折仰拱".
const QList<TTunelSecTemplate>& TunelSecTemplates();
// The rows of a template by name; the right side is the left one with every d
// negated ("0" stays "0"). Empty for an unknown name.
TTunelArgumentRows TunelSecTemplateRows(const QString& name, bool right);

// The rows of one side copied to the other: d negated (general float text,
// empty stays empty), h, R and a copied as text. Throws EConvertError for a d
// that is not a number.
TTunelArgumentRows MirrorArgumentRows(const TTunelArgumentRows& rows);

struct TTunelArgumentReadResult
{
    // One segment line per row read (tag1 the segment type 0..3).
    TOLines Lines;
    // Message of an unreadable angle or of a negative radius of an arc by
    // chord (naming the side and the row); the lines stop before that row.
    QString Error;
};
// Segment lines of a side table: type 1 straight (d, h numbers, R not), 2 arc
// by chord (d, h, R numbers), 3 arc by angle (R a number, d or h not), 0
// otherwise. Values with 15 decimals under "d=", "h=", "r=", "a=" (radians).
// `side` ("左侧", "右侧") leads the message that names a row.
TTunelArgumentReadResult ReadArgumentRows(const TTunelArgumentRows& rows, const QString& side = QString());

// The JSON list of one side's segment lines, and the rows it stands for.
QJsonArray WriteArgumentJson(const TOLines& lines);
TTunelArgumentRows ReadArgumentJson(const QJsonArray& list);
// {"LeftGrid": [...], "RightGrid": [...]} as compact text.
QString ArgumentJsonText(const TOLines& left, const TOLines& right);
// Both sides of a stored JSON text; false when it does not parse as an object.
bool ParseArgumentJsonText(const QString& text, TTunelArgumentRows& left, TTunelArgumentRows& right);

// Where a contour placed against a range's profile goes: "Location=" 0 the
// crown, 1 the centre, then moved by (dx, dy). Written into the page name of
// the left side's line 1.
void SetArgumentLocation(TOLines& left, int location, double dx, double dy);

// The parametric contour object from both sides with its crown at basePt:
// kind 7688 and colour 0 on every line, line 1 with "TopPt.X=", "TopPt.Y=" and
// the JSON of both sides in its page name. Empty when no segment was drawn.
TOLines CreateParametricContourOlines(const TUserDefPoint& basePt, const TOLines& left, const TOLines& right);
// Marks a built contour as a parametric contour object (kinds, colour, JSON).
void MarkParametricContour(TOLines& contour, const TOLines& left, const TOLines& right);
// The crown of a stored contour object: top-left corner of its extent plus
// ("TopPt.X=", "TopPt.Y=") of line 1 (missing or bad values count 0).
TUserDefPoint ParametricContourCrown(const TOLines& contour);
