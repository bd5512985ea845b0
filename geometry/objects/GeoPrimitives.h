#pragma once
// Small routines with which objects are built, joined, moved and rotated;
// special points of lines and arcs; flags, colours and kinds on whole objects;
// the two free text slots of a line. The point tests, the conversions between
// lines and the point records, RotatePoint and GetArcTangentsCrossPoint come
// with the kernel (kernel/LineBasics.h).
#include "kernel/LineBasics.h"
#include "records/PubTypes.h"

// ---- points and objects -----------------------------------------------------
TUserDefPoint MakeUserDefPoint(double x, double y);
TOLines ConcatOlines(const TOLines& a, const TOLines& b);
void AddOlinesToOlines(const TOLines& source, TOLines& target);    // no length test
void AppendOlinesToOlines(TOLines& target, const TOLines& source); // drops lines shorter than 1e-6
TOLines ExtractUnflaggedLines(const TOLines& o, const QList<int>& flags);

// ---- geometry -------------------------------------------------------------------
TLine GetArcOfThreePoints(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3);
TUserDefPoint GetMidOrTangentCrossPoint(const TLine& line);
TLine GetStartToMidLine(const TLine& line);
TLine GetMidToEndLine(const TLine& line);
bool GetCommonEndPoint(const TUserDefPoint& a1, const TUserDefPoint& a2, const TUserDefPoint& b1,
                       const TUserDefPoint& b2, TUserDefPoint& common);
bool GetCommonEndPointOfLines(const TLine& a, const TLine& b, TUserDefPoint& common);
// The crossing of two straight lines. Parallel or collinear lines have none:
// they raise TarvolaError instead of yielding a point that is not a crossing.
TUserDefPoint GetExtendedLinesCrossPoint(const TLine& a, const TLine& b);

// ---- moving and rotating -----------------------------------------------------
TOLines MoveOlines(const TOLines& o, const TUserDefPoint& base, const TUserDefPoint& target);
void MoveOlinesInPlace(TOLines& o, double dx, double dy);
// Rotates the caller's object in place and returns a copy of it.
TOLines RotateOlines(const TUserDefPoint& c, TOLines& o, double angle);
TOLines RotateOlinesAboutPoint(TUserDefPoint c, TOLines& o, double angle);
TLine RotateLine(const TUserDefPoint& c, const TLine& line, double angle);

// ---- flags, colours and kinds --------------------------------------------------
void SetOlinesSelected(bool flag, TOLines& o);
void SetOlinesSetSelected(bool flag, TOLinesSet& s);
void SetOlinesDeleted(bool flag, TOLines& o);
void SetOlinesDeletedKeepingState(bool flag, TOLines& o);
void SetOlinesSetDeletedKeepingState(bool flag, TOLinesSet& s);
void RestoreOlinesDeleted(TOLines& o);
void RestoreOlinesSetDeleted(TOLinesSet& s);
void SetOlinesUseTypeExceptTextAndArrow(int kind, TOLines& o);
TOLines InitializeOlinesProperty(TOLines& o);
TOLines InitializeOlinesPropertyKeepStake(TOLines& o);
void SetOlinesLineColor(TColor color, TOLines& o);
void SetOlinesSetLineColor(TOLinesSet& s, TColor color);

// ---- bracket texts ---------------------------------------------------------------
QString GetLineAngleBracketText(const TLine& line);
QString GetLineBraceText(const TLine& line);
void SetLineAngleBracketText(TLine& line, const QString& value);
void SetLineBraceText(TLine& line, const QString& value);
// The slot writer of every bracket text: takes the characters [from, to) of
// the line's whole text (WholeLineText) out where they stand and appends
// `slot` whole in one field: lineStr while the text is lineStr alone and the
// slot fits in its first 255 characters, otherwise pageName (a text line's
// lineStr). No other character moves between lineStr and pageName, so no
// delimited entry leaves lineStr and no key or slot is cut at the 255th
// character; where lineStr is longer than that, the characters taken out of
// its first 255 become blanks, so that none past them moves into the
// numeric text.
void PutLineSlot(TLine& line, qsizetype from, qsizetype to, const QString& slot);
