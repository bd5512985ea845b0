#include "TypeBoxSection.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <cmath>
#include <limits>

namespace {

double Get(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

// Draws a chain of lines, each from the end of the previous one.
class TChain
{
public:
    TChain(TOLines& o, const TUserDefPoint& start) : o_(o), at_(start) {}
    void To(double dx, double dy)
    {
        const TUserDefPoint next(at_.X + dx, at_.Y + dy);
        AppendLineToOlines(o_, GetLineFromTwoPoint(at_, next));
        at_ = next;
    }

private:
    TOLines& o_;
    TUserDefPoint at_;
};

TLine ShiftedUp(TLine l, double dy)
{
    l.Points[0].Y += dy;
    l.Points[1].Y += dy;
    return l;
}

// The lines of o from..to (1-based, inclusive) as one object.
TOLines Slice(const TOLines& o, qsizetype from, qsizetype to)
{
    TOLines r;
    for (qsizetype i = from; i <= to && i < o.size(); ++i)
        AppendLineToOlinesKeepZero(r, o[i]);
    return r;
}

// The crossing of the horizontal line with a loop lying furthest left (or right).
bool ExtremeCrossing(const TLine& horizontal, const TOLines& loop, bool leftmost, TUserDefPoint& p)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(horizontal, loop, pts);
    bool found = false;
    for (qsizetype i = 1; i < pts.size(); ++i) {
        if (!found || (leftmost ? pts[i].X < p.X : pts[i].X > p.X))
            p = pts[i];
        found = true;
    }
    return found;
}

// A vertical line through p from its crossing with bottom up to its crossing with top.
TLine VerticalBetween(const TUserDefPoint& p, const TLine& bottom, const TLine& top)
{
    const TLine v = GetLineFromTwoPoint(p, TUserDefPoint(p.X, p.Y + 1.0));
    return GetLineFromTwoPoint(GetExtendedLinesCrossPoint(v, bottom), GetExtendedLinesCrossPoint(v, top));
}

} // namespace

TTypeSecIParams DefaultTypeSecIParams()
{
    return {0, 2.3, 9, 0.3, 0.25, 2.5, 0.3, 0.5, 0.3, 0.5, 0.3, 0.3, 0.6, 0.6, 2, 0.3, 0, 0};
}

void GetCellOLines(const TUserDefPoint& origin, TOLines& cell, double upGenleiA, double upGenleiB, double downGenleiA,
                   double downGenleiB, double cellW, double cellH)
{
    const double a = upGenleiA, b = upGenleiB, c = downGenleiA, d = downGenleiB;
    TChain k(cell, TUserDefPoint(origin.X + a, origin.Y));
    k.To(cellW - 2 * a, 0);
    k.To(a, -b);
    k.To(0, -(cellH - b - d));
    k.To(-c, -d);
    k.To(-(cellW - 2 * c), 0);
    k.To(-c, d);
    k.To(0, cellH - b - d);
    k.To(a, b);
}

void CreateTypeSectionOLines1(const TTypeSecIParams& P, const TUserDefPoint& origin, TOLines& section)
{
    section.clear();
    const int count = int(std::trunc(P[14]));
    const double topW = 2 * P[5] + P[2];
    const double rise = P[16] < 1e-5 ? 0.0 : topW * P[16] / 200;
    const double web = P[1] - P[6] - P[11] - P[15];

    TChain out(section, origin);
    if (rise == 0) {
        out.To(topW, 0);
    } else {
        out.To(topW / 2, rise);
        out.To(topW / 2, -rise);
    }
    out.To(0, -P[6]);
    out.To(-(P[5] - P[17]), -P[11]);
    out.To(-P[17], -P[15]);
    out.To(0, -web);
    out.To(-P[2], 0);
    out.To(0, web);
    out.To(-P[17], P[15]);
    out.To(-(P[5] - P[17]), P[11]);
    out.To(0, P[6]);

    const double cellW = count < 1 ? 0.0 : (P[2] - 2 * P[12] - (count - 1) * P[13]) / count;
    const double cellH = P[1] + rise - P[3] - P[4];
    const TUserDefPoint first(origin.X + P[5] + P[12], origin.Y + rise - P[3]);
    for (int i = 1; i <= count; ++i) {
        TOLines cell;
        const TUserDefPoint corner(first.X + (cellW + P[13]) * (i - 1), first.Y);
        GetCellOLines(corner, cell, P[7], P[8], P[9], P[10], cellW, cellH);
        section = ConcatOlines(section, cell);
    }

    SetOlinesUseTypeExceptTextAndArrow(kBoxSectionOutlineKind, section);
    if (section.size() < 2)
        return;
    TLine& l = section[1];
    Set(l, "topPlateH=", P[3]);
    Set(l, "SecH=", P[1]);
    Set(l, "btmWidth=", P[2]);
    Set(l, "btmPlateH=", P[4]);
    Set(l, "flangeW=", P[5]);
    Set(l, "flangeH=", P[6]);
    Set(l, "upGenleiA=", P[7]);
    Set(l, "upGenleiB=", P[8]);
    Set(l, "downGenleiA=", P[9]);
    Set(l, "downGenleiB=", P[10]);
    Set(l, "outerGenLeiH=", P[11]);
    Set(l, "SideWebW=", P[12]);
    Set(l, "midWebW=", P[13]);
    Set(l, "cellCount=", count);
    Set(l, "D15=", P[15]);
    Set(l, "outH=", P[17]);
    Set(l, "poDu=", P[16]);
    l.tag1 = 1;
}

void CreateTypeSectionOfParameterOlines(const TUserDefPoint& origin, TOLines& parameters, TOLines& section)
{
    if (parameters.size() < 2)
        throw TarvolaError(QStringLiteral("参数对象为空，无法生成端部截面"));
    const TLine& l = parameters[1];
    const double upA = Get(l, "upGenleiA=");
    TTypeSecIParams P{};
    P[1] = Get(l, "SecH=");
    P[2] = Get(l, "btmWidth=");
    P[3] = Get(l, "topPlateH=") + Get(l, "upGenleiB=");
    P[4] = Get(l, "btmPlateH=") + Get(l, "downGenleiB=");
    P[5] = Get(l, "flangeW=");
    P[6] = Get(l, "flangeH=");
    P[11] = Get(l, "outerGenLeiH=");
    // A side web carries one haunch, a middle web one on each side.
    P[12] = Get(l, "SideWebW=") + upA;
    P[13] = Get(l, "midWebW=") + 2 * upA;
    P[14] = std::trunc(Get(l, "cellCount="));
    // The flange root keeps its own height and width.
    P[15] = Get(l, "D15=");
    P[17] = Get(l, "outH=");
    CreateTypeSectionOLines1(P, origin, section);
    Set(parameters[1], "endSec=", 1);
    if (section.size() > 1)
        Set(section[1], "typeSec=", 1);
}

TOLinesSet GetTypeSectionCellLoops(const TOLines& section)
{
    TOLinesSet loops{TOLines{}};
    TOLines loop{TLine{}};
    for (qsizetype i = 9; i < section.size(); ++i) {
        loop.append(section[i]);
        if (IsSamePoint(GetLineEndPoint(section[i]), GetLineStartPoint(loop[1]))) {
            loops.append(loop);
            loop = TOLines{TLine{}};
        }
    }
    return loop.size() > 1 ? TOLinesSet{TOLines{}} : loops;
}

TTypeSecOlinesData GetTypeBoxSectionOlines(const TOLines& section, int webIndex)
{
    TTypeSecOlinesData d;
    d.webItemIndex = webIndex;
    const int cells = section.size() < 2 ? 0 : int(std::trunc(GetLineValue(section[1], QStringLiteral("cellCount="))));
    const TOLinesSet loops = GetTypeSectionCellLoops(section);
    if (section.size() < 9 || cells < 0 || !IsSamePoint(GetLineEndPoint(section[8]), GetLineStartPoint(section[1])) ||
        loops.size() - 1 != cells)
        throw TarvolaError(QStringLiteral("不是典型截面I的对象（外轮廓须为8条线），操作失败"));
    const TLine& l = section[1];
    d.SecH = Get(l, "SecH=");
    d.btmWidth = Get(l, "btmWidth=");
    d.topPlateH = Get(l, "topPlateH=");
    d.btmPlateH = Get(l, "btmPlateH=");
    d.flangeH = Get(l, "flangeH=");
    d.flangeW = Get(l, "flangeW=");
    d.upGenleiA = Get(l, "upGenleiA=");
    d.upGenleiB = Get(l, "upGenleiB=");
    d.downGenleiA = Get(l, "downGenleiA=");
    d.downGenleiB = Get(l, "downGenleiB=");
    d.outerGenLeiH = Get(l, "outerGenLeiH=");
    d.SideWebW = Get(l, "SideWebW=");
    d.midWebW = Get(l, "midWebW=");
    d.cellCount = int32_t(std::trunc(Get(l, "cellCount=")));
    d.topWidth = d.btmWidth + 2 * d.flangeW;

    d.topLine = section[1];
    d.btmLine = GetReverseLine(section[5]);
    d.TopDownLine = GetReverseLine(ShiftedUp(section[5], d.SecH - d.topPlateH));
    d.btmUpLine = ShiftedUp(d.btmLine, d.btmPlateH);
    d.rightSideLine = GetReverseLine(section[2]);
    d.horMidLine = ShiftedUp(d.topLine, -d.SecH / 2);

    if (webIndex < 1 || webIndex > d.cellCount + 1)
        return d;
    // Outline lines 1..8, then the cells.
    const auto cell = [&](int i) { return loops[i]; };
    const TOLines outline = Slice(section, 1, 8);
    const bool leftIsOutline = webIndex == 1;
    const bool rightIsOutline = webIndex == d.cellCount + 1;
    const TOLines leftLoop = leftIsOutline ? outline : cell(webIndex - 1);
    const TOLines rightLoop = rightIsOutline ? outline : cell(webIndex);
    TUserDefPoint pl, pr;
    // The outline's left face is its leftmost crossing; a cell's right side its rightmost.
    if (!ExtremeCrossing(d.horMidLine, leftLoop, leftIsOutline, pl) ||
        !ExtremeCrossing(d.horMidLine, rightLoop, !rightIsOutline, pr))
        return d;
    d.leftWebLine = VerticalBetween(pl, d.btmLine, d.topLine);
    d.rightWebLine = VerticalBetween(pr, d.btmLine, d.topLine);
    return d;
}

void SetTypeSectionParameters(TOLines& object, const TTypeSecOlinesData& d)
{
    if (object.size() < 2)
        return;
    TLine& l = object[1];
    Set(l, "topPlateH=", d.topPlateH);
    Set(l, "SecH=", d.SecH);
    Set(l, "btmWidth=", d.btmWidth);
    Set(l, "btmPlateH=", d.btmPlateH);
    Set(l, "flangeW=", d.flangeW);
    Set(l, "flangeH=", d.flangeH);
    Set(l, "upGenleiA=", d.upGenleiA);
    Set(l, "upGenleiB=", d.upGenleiB);
    Set(l, "downGenleiA=", d.downGenleiA);
    Set(l, "downGenleiB=", d.downGenleiB);
    Set(l, "outerGenLeiH=", d.outerGenLeiH);
    Set(l, "SideWebW=", d.SideWebW);
    Set(l, "midWebW=", d.midWebW);
    Set(l, "cellCount=", d.cellCount);
    l.tag1 = 1;
    Set(l, "typeSec=", 1);
}
