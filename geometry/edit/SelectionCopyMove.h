#pragma once
// The engines of the drawing window's copy and move modes: displaced copies
// of the selected objects appended to the page line store, and the selected
// lines of a line array displaced in place. Both keep the curve points that
// compound-line elements carry in their property text in step with the
// geometry; a copy gets unique template and table names and attachments of
// its own.
#include "records/PubTypes.h"

// Kinds bound to a route or to the survey, never copied or moved here.
bool IsNeverCopiedKind(int kind);
// Appends a copy of every selected object that may be copied, displaced by
// target − base, and returns the store afterwards. A copied line whose
// attachment cannot be read loses the attachment mark (the copy never
// refers to the source's attachment) and a warning says so.
TLines CopySelectedOlinesInMylines(const TUserDefPoint& base, const TUserDefPoint& target);
// Displaces every selected line of `lines` that may be moved, in place, and
// returns the record.
TLines MoveSelectedLinesOfLines(const TUserDefPoint& base, const TUserDefPoint& target, TLines& lines);
// A copy of the line whose curve points ("qzx=", "zhhx=", "hzhx=", "jdx="
// and their Y keys) are moved, for a compound line with "ls=" not 0. The
// line's own geometry is not changed.
TLine MoveLineWithCurvePoints(const TLine& line, double dx, double dy);
// Gives the line an attachment of its own holding a copy of the bytes it
// refers to. False (and the line's attachment mark removed) when those
// bytes cannot be read.
bool CopyLineAttachment(TLine& line);
