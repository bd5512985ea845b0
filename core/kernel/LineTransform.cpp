#include "kernel/LineTransform.h"

#include "kernel/ArcObject.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"

#include <cmath>

TLine ExtendLineAtStart(const TLine& line, double d)
{
    TLine res = line;
    if (line.r != 0) {
        res.SetPoint(0, RotatePointAroundPoint(GetLineStartPoint(line), line.po, -d / line.r));
        return res;
    }
    TLineObject helper;
    helper.LineInitial(GetLineData(line));
    res.SetPoint(0, GetLineStartPoint(helper.GetExtendedLineAtLeftEnd(d)));
    return res;
}

TLine ExtendLineAtEnd(const TLine& line, double d)
{
    TLine res = line;
    if (line.r != 0) {
        TArcObject helper;
        helper.ArcInitial(LineToArcData(line));
        res.SetPoint(1, GetLineEndPoint(helper.GetExtendedLineAtRightEnd(d)));
        return res;
    }
    TLineObject helper;
    helper.LineInitial(GetLineData(line));
    res.SetPoint(1, GetLineEndPoint(helper.GetExtendedLineAtRightEnd(d)));
    return res;
}

TLine ExtendLine(const TLine& line, double dStart, double dEnd)
{
    TLine res = line;
    if (IsCurvedLine(line)) {
        res.SetPoint(0, RotatePointAroundPoint(GetLineStartPoint(line), line.po, -dStart / line.r));
        res.SetPoint(1, RotatePointAroundPoint(GetLineEndPoint(line), line.po, dEnd / line.r));
        return res;
    }
    res.SetPoint(0, GetLineStartPoint(ExtendLineAtStart(line, dStart)));
    res.SetPoint(1, GetLineEndPoint(ExtendLineAtEnd(line, dEnd)));
    return res;
}

TLine CutLineToLength(const TLine& line, double x)
{
    TLine res = line;
    res.SetPoint(1, GetPointOfLineAtLength(line, x));
    return res;
}

TLine MoveLineByOffset(const TLine& line, double dx, double dy)
{
    TLine res = line;
    res.SetPoint(0, GetMovedPoint(GetLineStartPoint(line), dx, dy));
    res.SetPoint(1, GetMovedPoint(GetLineEndPoint(line), dx, dy));
    if (std::fabs(line.r) > 1e-6)
        res.po = GetMovedPoint(line.po, dx, dy);
    return res;
}

TLine MoveLineFromPointToPoint(const TLine& line, const TUserDefPoint& from, const TUserDefPoint& to)
{
    return MoveLineByOffset(line, to.X - from.X, to.Y - from.Y);
}

TLine MoveLineEndToPoint(const TLine& line, bool atStart, const TUserDefPoint& p)
{
    const TUserDefPoint base = atStart ? GetLineStartPoint(line) : GetLineEndPoint(line);
    const double dx = p.X - base.X;
    const double dy = p.Y - base.Y;
    TLine res = line;
    res.SetPoint(0, GetMovedPoint(GetLineStartPoint(line), dx, dy));
    res.SetPoint(1, GetMovedPoint(GetLineEndPoint(line), dx, dy));
    if (line.r != 0)
        res.po = GetMovedPoint(line.po, dx, dy);
    return res;
}

TLine SetLineEnds(const TLine& line, const TUserDefPoint& s, const TUserDefPoint& e)
{
    TLine res = line;
    res.SetPoint(0, s);
    res.SetPoint(1, e);
    return res;
}

void AccumulateMoveDelta(TUserDefPoint& last, TUserDefPoint& offset, const TUserDefPoint& n)
{
    offset.X += n.X - last.X;
    offset.Y += n.Y - last.Y;
    last = n;
}

void AccumulateMoveDelta(QPoint& last, QPoint& offset, const QPoint& n)
{
    offset += n - last;
    last = n;
}

TLine RotateLineAroundPoint(const TUserDefPoint& c, const TLine& line, double theta)
{
    TLine res = GetLineFromTwoPoint(RotatePointAroundPoint(GetLineStartPoint(line), c, theta),
                                    RotatePointAroundPoint(GetLineEndPoint(line), c, theta));
    if (IsCurvedLine(line)) {
        res.r = line.r;
        res.po = RotatePointAroundPoint(line.po, c, theta);
    }
    return res;
}

TLine OrientLineBottomToTop(const TLine& line)
{
    return line.Points[0].Y > line.Points[1].Y ? BuildReverseLine(line) : line;
}

TLine OrientLineLeftToRight(const TLine& line)
{
    return line.Points[0].X > line.Points[1].X ? BuildReverseLine(line) : line;
}

TLine ToFullCircleLine(const TLine& line)
{
    TLine res = line;
    res.Points[1] = res.Points[0];
    res.r = std::fabs(line.r);
    return res;
}

TLine MakeLineOfTwoPoints(const TUserDefPoint& p, const TUserDefPoint& q) { return GetLineFromTwoPoint(p, q); }

TLine GetLineBetweenStartPoints(const TLine& line1, const TLine& line2)
{
    return GetLineFromTwoPoint(GetLineStartPoint(line1), GetLineStartPoint(line2));
}

TLine GetLineBetweenEndPoints(const TLine& line1, const TLine& line2)
{
    return GetLineFromTwoPoint(GetLineEndPoint(line1), GetLineEndPoint(line2));
}

TLine CreateCircleLineAtPoint(const TUserDefPoint& p, double x)
{
    const TUserDefPoint s{p.X + x, p.Y};
    TLine res = GetLineFromTwoPoint(s, s);
    res.po = p;
    res.r = x;
    return res;
}

TLine CopyAsStraightLine(const TLine& line)
{
    TLine res = line;
    res.po = {};
    res.r = 0;
    return res;
}

void CopyLineAttributes(TLine& target, const TLine& source)
{
    target.pageName = source.pageName;
    target.lineStr = source.lineStr;
    target.LineColor = source.LineColor;
    target.LineWidth = source.LineWidth;
    target.ControlValue = source.ControlValue;
    target.LineGroupUseType = source.LineGroupUseType;
    target.LineGroupTag = source.LineGroupTag;
    target.tag1 = source.tag1;
    target.tag2 = source.tag2;
    target.tagD = source.tagD;
}

TOLines GetEvenDividedOlinesOfLine(const TLine& line, int n)
{
    TOLines res;
    if (n < 1)
        return res;
    const double len = GetLineLength(line);
    for (int i = 1; i <= n; ++i)
        AppendLineToOlines(res, GetLineFromTwoPoint(GetPointOfLineAtLength(line, (i - 1) * len / n),
                                                    GetPointOfLineAtLength(line, i * len / n)));
    return res;
}

TLine GetLinePieceByLengths(const TLine& line, int k, const QList<double>& lengths)
{
    double s = 0;
    for (int i = 1; i < k && i < lengths.size(); ++i)
        s += lengths.at(i);
    const double e = s + (k >= 1 && k < lengths.size() ? lengths.at(k) : 0);
    return SetLineEnds(line, GetPointOfLineAtLength(line, s), GetPointOfLineAtLength(line, e));
}

TOLines SplitLineByLengths(const TLine& line, const QList<double>& lengths)
{
    TOLines res;
    for (int k = 1; k < lengths.size(); ++k)
        AppendLineToOlinesKeepZero(res, GetLinePieceByLengths(line, k, lengths));
    return res;
}

TOLines GetDivisionLinesBetweenTwoLines(const TLine& line1, const TLine& line2, int n)
{
    TOLines res;
    if (n < 1)
        return res;
    const double l1 = GetLineLength(line1);
    const double l2 = GetLineLength(line2);
    for (int i = 0; i <= n; ++i) {
        const TUserDefPoint p = GetPointOfLineAtLength(line1, l1 * i / n);
        const TUserDefPoint q = GetPointOfLineAtLength(line2, l2 * i / n);
        if (GetDistanceOfTwoPoint(p, q) > 1e-5)
            AppendLineToOlinesKeepZero(res, GetLineFromTwoPoint(p, q));
    }
    return res;
}

void GetSegmentDivisionPoints(const TUserDefPoint& s, const TUserDefPoint& e, int n, int k, TUserDefPoint& a,
                              TUserDefPoint& b)
{
    const TUserDefPoint ps = s, pe = e;
    const double step = n >= 1 ? GetDistanceOfTwoPoint(ps, pe) / n : 0;
    a = GetPointAtDistanceTowards(ps, pe, (k - 1) * step);
    b = GetPointAtDistanceTowards(ps, pe, k * step);
}

TlineData GetLineDivisionSegment(const TlineData& data, int n, int k)
{
    TlineData res;
    GetSegmentDivisionPoints(data.pt1, data.pt2, n, k, res.pt1, res.pt2);
    return res;
}

void GetArcDivisionSegment(const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r, int n,
                           int k, TUserDefPoint& a, TUserDefPoint& b)
{
    const TUserDefPoint ps = s, pe = e, pc = c;
    const double sweep = r >= 0 ? GetCcwAngleAtCenter(ps, pe, pc) : -GetCcwAngleAtCenter(pe, ps, pc);
    const double step = n >= 1 ? sweep / n : 0;
    a = RotatePointAroundPoint(ps, pc, (k - 1) * step);
    b = RotatePointAroundPoint(ps, pc, k * step);
}

TPointsSet GetOlinesVertexPoints(const TOLines& o)
{
    TPointsSet res;
    if (o.size() < 2)
        return res;
    res.append(TUserDefPoint());
    for (qsizetype i = 1; i < o.size(); ++i)
        res.append(GetLineStartPoint(o.at(i)));
    res.append(GetLineEndPoint(o.last()));
    return res;
}

TOLines ExtractLinesOfGroup(const QList<TLine>& lines, int g)
{
    TOLines res;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const TLine& line = lines.at(i);
        if (line.LineGroupXh == g && GetLineLength(line) > 1e-8)
            AppendLineToOlinesKeepZero(res, line);
    }
    return res;
}

TOLines FlattenOlinesSet(const TOLinesSet& s)
{
    TOLines res;
    for (qsizetype g = 1; g < s.size(); ++g) {
        const TOLines& o = s.at(g);
        for (qsizetype i = 1; i < o.size(); ++i) {
            TLine line = o.at(i);
            line.LineGroupXh = int32_t(g);
            AppendLineToOlinesKeepZero(res, line);
        }
    }
    return res;
}
