#pragma once
// Line offsets and directions in the kernel's sense that the text routines
// build on: a positive distance offsets a line to its left.
#include "records/GEOUnit.h"

namespace TextGeometry {

inline TUserDefPoint StartOf(const TLine& l)
{
    return l.ExtractPoint(0);
}
inline TUserDefPoint EndOf(const TLine& l)
{
    return l.ExtractPoint(1);
}
// The line moved by d to its left (arcs: towards or away from the centre).
inline TLine Parallel(const TLine& line, double d)
{
    TLine l = line;
    if (l.GetLineType() == ltStraight)
        TLineHelper::OffsetParallel(l, -d);
    else
        TLineHelper::OffsetParallel(l, l.r > 0 ? -d : d);
    return l;
}
// Direction of the chord from start to end, radians in [0, 2pi).
inline double Direction(const TLine& line)
{
    return TLineHelper::GetAngle(line);
}
inline TLine Reversed(const TLine& line)
{
    return TLineHelper::GetInverseLine(line);
}
// The line resized about its middle to length l.
inline TLine ResizedTo(const TLine& line, double l)
{
    TLine r = line;
    TLineHelper::ExtendToLength(r, l);
    return r;
}
// Straight chord of a curved line moved so its middle lies on the arc's middle.
inline TLine ChordThroughMiddle(const TLine& line)
{
    TLine c = TLineHelper::GetLineFromTwoPoint(StartOf(line), EndOf(line));
    c.LineColor = line.LineColor;
    c.LineStyle = line.LineStyle;
    c.LineWidth = line.LineWidth;
    c.ControlValue = line.ControlValue;
    c.LineGroupUseType = line.LineGroupUseType;
    c.pageName = line.pageName;
    c.lineStr = line.lineStr;
    c.lsSelected = line.lsSelected;
    if (line.GetLineType() != ltStraight) {
        const TUserDefPoint m = TLineHelper::GetMiddlePoint(line);
        const TUserDefPoint cm = TLineHelper::GetMiddlePoint(c);
        TLineHelper::Move(c, m.X - cm.X, m.Y - cm.Y);
    }
    return c;
}

} // namespace TextGeometry
