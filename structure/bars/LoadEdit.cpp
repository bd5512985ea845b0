#include "bars/LoadEdit.h"

#include "model/FrameModel.h"
#include "loads/LoadObjects.h"
#include "kernel/CornerConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "kernel/LineOffset.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

using namespace FrameGeo;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

} // namespace

TLine ReverseLoadLine(const TLine& line)
{
    TLine l = line;
    std::swap(l.Points[0], l.Points[1]);
    if (std::abs(l.r) >= 1e-7)
        l.r = -l.r;
    return l;
}

TLine SetNodeLoadArrowGeometry(const TLine& line, double angleDeg, double s)
{
    const TUserDefPoint head = EndPoint(line);
    const double a = angleDeg * std::numbers::pi / 180;
    TLine l = line;
    l.Points[0].X = head.X - s * std::cos(a);
    l.Points[0].Y = head.Y - s * std::sin(a);
    l.Points[1].X = head.X;
    l.Points[1].Y = head.Y;
    return l;
}

double RoundLoadValue(double v, int decimals)
{
    if (v == 0)
        return 0;
    const int magnitude = int(std::floor(std::log10(std::abs(v))));
    // Digits after the point that three significant digits need.
    const int needed = 2 - magnitude;
    return RoundToDigits(v, std::max(decimals, needed));
}

TLine PlaceEleLoadAtDistance(const TLine& load, double leftDis, const TOLinesSet& page)
{
    const TUserDefPoint S = StartPoint(load), E = EndPoint(load);
    for (const TUserDefPoint& end : {S, E})
        for (qsizetype i = 1; i < page.size(); ++i) {
            const TOLines& o = page[i];
            if (o.size() < 2 || o[1].LineGroupUseType != kEleObjectKind)
                continue;
            for (qsizetype k = 1; k < o.size(); ++k)
                if (IsPointOnSegment(end, o[k])) {
                    const TUserDefPoint Q = GetPointOfLineAtLength(o[k], leftDis);
                    return MoveLineByOffset(load, Q.X - end.X, Q.Y - end.Y);
                }
        }
    return load;
}

TOLines GetDistributedOlinessOfSegment(const TLine& ActedLine, const TOLines& q12Olines, bool leftShown,
                                       bool rightShown, double arrowSize)
{
    // The end arrows (tag1 100 at the left, 200 at the right) and the base
    // line between their heads.
    TLine A1 = q12Olines[1], A2 = q12Olines.last();
    for (qsizetype k = 2; k < q12Olines.size(); ++k) {
        if (q12Olines[k].tag1 == 100)
            A1 = q12Olines[k];
        else if (q12Olines[k].tag1 == 200)
            A2 = q12Olines[k];
    }
    const TLine B = MakeLine(EndPoint(A1), EndPoint(A2));
    const double a = Length(B);
    const double q1 = Key(q12Olines[1], "q1="), q2 = Key(q12Olines[1], "q2=");
    if (q1 == 0 && q2 != 0)
        A1 = MakeLine(StartPoint(B), StartPoint(B));
    if (q1 != 0 && q2 == 0)
        A2 = MakeLine(EndPoint(B), EndPoint(B));
    const double d = GetLengthFromStartToPoint(B, StartPoint(ActedLine));
    const double e = GetLengthFromStartToPoint(B, EndPoint(ActedLine));
    auto arrow = [&](double x) {
        TLine l = ReverseLoadLine(GetParallelLineOfGivenLeftDis(A1, A2, x));
        l.r = 0;
        l.LineGroupUseType = kJointLoadKind;
        l.LineColor = 255;
        SetLineValue(l, QStringLiteral("p="), RoundToDigits(a > 0 ? q1 + (q2 - q1) * x / a : q1, 3));
        SetLineValue(l, QStringLiteral("arrowSize="), arrowSize);
        SetLineValue(l, QStringLiteral("isUnknownP="), 0);
        return l;
    };
    TOLines out;
    CreateDistributedLoadOlines(arrow(d), arrow(e), 2, leftShown ? 0 : 1, rightShown ? 0 : 1, out);
    return out;
}

TOLinesSet SplitNodeLoad(const TLine& load, int n, double s, double lift)
{
    // Every component p/n as stored (8 decimals); the last one takes what is
    // left, so that the stored components sum to the load.
    const double p = Key(load, "p="), v = RoundToDigits(p / n, 8);
    TOLines group{TLine()};
    for (int i = 0; i < n; ++i) {
        TLine l = i == 0 ? load : GetParallelLine(load, -s * i);
        l.LineGroupUseType = load.LineGroupUseType;
        l.LineColor = load.LineColor;
        SetLineValue(l, QStringLiteral("p="), i == n - 1 ? RoundToDigits(p - v * (n - 1), 8) : v);
        SetLineValue(l, QStringLiteral("shV="), i >= 1 && i == n / 2 ? 0 : 1);
        group.append(l);
    }
    double left = 0, right = 0, top = 0;
    bool first = true;
    for (qsizetype k = 1; k < group.size(); ++k)
        for (const TUserDefPoint& p : {StartPoint(group[k]), EndPoint(group[k])}) {
            left = first ? p.X : std::min(left, p.X);
            right = first ? p.X : std::max(right, p.X);
            top = first ? p.Y : std::max(top, p.Y);
            first = false;
        }
    const TUserDefPoint E0 = EndPoint(load), M{(left + right) / 2, top + lift};
    TOLinesSet out{TOLines()};
    for (qsizetype k = 1; k < group.size(); ++k)
        out.append({TLine(), MoveLineByOffset(group[k], E0.X - M.X, E0.Y - M.Y)});
    return out;
}
