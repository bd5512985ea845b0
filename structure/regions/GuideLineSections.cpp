#include "regions/GuideLineSections.h"

#include "sections/SectionCut.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextObjects.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "tables/TableProcess.h"

#include <cmath>

namespace {

bool IsSection(const TOLines& o) { return o.size() > 1 && o[1].LineGroupUseType == kSectionKind; }

// The guide line's vertices: the starts of its lines and the end of the last.
TOLines WithoutLastLine(const TOLines& guide) { return guide.size() > 2 ? guide.mid(0, guide.size() - 1) : guide; }

TUserDefPoint GuideEnd(const TOLines& guide) { return GetLineEndPoint(guide.last()); }

struct TSums
{
    double a = 0, ix = 0, iy = 0, ax = 0, ay = 0;
    // A section of record d whose box has its bottom-left corner at (x, y)
    // relative to the composite's, counted `factor` times.
    void Add(const TSectionData& d, double x, double y, double factor)
    {
        const double area = d.Area * factor;
        const double cx = d.xc + x, cy = d.secYx + y;
        a += area;
        ix += d.Ixc * factor + area * cx * cx;
        iy += d.Iyc * factor + area * cy * cy;
        ax += area * cx;
        ay += area * cy;
    }
};

// The table object of the rows at T: columns 6 h wide, rows 1.6 h high
// running downwards.
TOLines Table(const TUserDefPoint& t, const QList<QStringList>& cells, int columns)
{
    const double h = GetTableTextHeight();
    QList<double> heights, widths;
    for (qsizetype i = 0; i < cells.size(); ++i)
        heights.append(-1.6 * h);
    for (int c = 0; c < columns; ++c)
        widths.append(6 * h);
    TOLines table;
    CreateStringTableOlines(MeasuringCanvas(), t, heights, table, cells, widths, h);
    return table;
}

QString Num(double v) { return FloatToStr(v); }
QString Num(double v, int digits) { return FloatToStr(RoundToDigits(v, digits)); }

} // namespace

TOLines CombineSectionOlines(const TOLinesSet& picked, bool steelTube)
{
    if (picked.size() - 1 < 2)
        throw TarvolaError(QStringLiteral("指引线捕捉到的对象数据少于2个，操作失败！"));
    for (qsizetype i = 1; i < picked.size(); ++i)
        if (!IsSection(picked[i]))
            throw TarvolaError(QStringLiteral("指引线捕捉到的对象中不全是截面对象，包含有其它图形对象，操作失败！"));
    if (HasRepeatedOlinesInSet(picked))
        throw TarvolaError(QStringLiteral("指引线捕捉到了相同的截面对象，操作失败！"));

    TOLines m = picked[1];
    for (qsizetype i = 2; i < picked.size(); ++i)
        for (qsizetype k = 1; k < picked[i].size(); ++k)
            m.append(picked[i][k]);
    const TOlinesLimit box = GetOlinesLimit(m);
    const double factor = steelTube ? kSteelTubeModularRatio : 1;
    TSums sums;
    for (qsizetype i = 1; i < picked.size(); ++i) {
        const TUserDefPoint bl = GetOlinesBottomLeftPoint(picked[i]);
        sums.Add(GetSectionDataOfSecOlines(picked[i]), bl.X - box.MinX, bl.Y - box.MinY, factor);
    }
    if (steelTube) {
        // The concrete core: the smaller of the first two loops, at 1.
        for (qsizetype i = 1; i < picked.size(); ++i) {
            TOLines plain = picked[i];
            InitializeOlinesProperty(plain);
            const TOLinesSet loops = GetOlinesClosedLoops(plain);
            if (loops.size() < 3)
                continue;
            const TOLines s1 = CreateSectionOlinesFromOutline(loops[1], false);
            const TOLines s2 = CreateSectionOlinesFromOutline(loops[2], false);
            if (s1.size() < 2 || s2.size() < 2)
                continue;
            const TOLines& core = GetSectionDataOfSecOlines(s1).Area < GetSectionDataOfSecOlines(s2).Area ? s1 : s2;
            const TUserDefPoint bl = GetOlinesBottomLeftPoint(core);
            sums.Add(GetSectionDataOfSecOlines(core), bl.X - box.MinX, bl.Y - box.MinY, 1);
        }
    }
    if (sums.a <= 0)
        throw TarvolaError(QStringLiteral("组合截面面积为0，操作失败！"));
    const double x0 = sums.ax / sums.a, yc = sums.ay / sums.a;
    TSectionData d = GetSectionDataOfSecOlines(m);
    d.Area = sums.a;
    d.Ixc = sums.ix - x0 * x0 * sums.a;
    d.Iyc = sums.iy - yc * yc * sums.a;
    d.secYx = yc;
    d.secYs = (box.MaxY - box.MinY) - yc;
    d.xc = x0;
    SetSectionDataOfSecOlines(m, d);
    SetLineValue(m[1], QStringLiteral("isCombinedSection="), 1);
    SetOlinesLineColor(kSectionColor, m);
    return m;
}

void RunCombineSections(const TOLines& guide, bool steelTube)
{
    const TPageStoreRollback keepPage;
    const TOLinesSet picked = GetMylinesOlinesSetAtPolylinePoints(guide);
    TOLines m = CombineSectionOlines(picked, steelTube);
    DeleteOlinesSetFromMylines(picked);
    AppendOlinesToMylines(m);
}

TOLines RunSectionPropertyTable(const TOLines& guide)
{
    if (guide.size() < 2)
        throw TarvolaError(QStringLiteral("指引线起点必须指向截面对象，操作失败！"));
    const TOLinesSet picked = GetMylinesOlinesSetAtPolylinePoints(WithoutLastLine(guide));
    if (picked.size() < 2)
        throw TarvolaError(QStringLiteral("指引线起点必须指向截面对象，操作失败！"));
    for (qsizetype i = 1; i < picked.size(); ++i)
        if (!IsSection(picked[i]))
            throw TarvolaError(QStringLiteral("捕捉到的对象必须是截面对象，操作失败！"));
    const qsizetype rows = std::min<qsizetype>(guide.size() - 1, picked.size() - 1);
    QList<QStringList> cells{{QStringLiteral("序号"), QStringLiteral("H(m)"), QStringLiteral("Ys(m)"),
                              QStringLiteral("area(m2)"), QStringLiteral("S(m3)"), QStringLiteral("Iy(m4)")}};
    for (qsizetype r = 1; r <= rows; ++r) {
        const TOLines& s = picked[r];
        const TSectionData d = GetSectionDataOfSecOlines(s);
        // S: the first moment of the part above the centroidal axis.
        const TUserDefPoint bl = GetOlinesBottomLeftPoint(s);
        const TOlinesLimit box = GetOlinesLimit(s);
        const double yc = bl.Y + d.secYx;
        const TSecCutParameters cut =
            GetSecParameterOfPointByHorizontalLine(s, GetLineFromTwoPoint({box.MinX, yc}, {box.MaxX, yc}));
        cells.append({QString::number(r), Num(d.secYs + d.secYx), Num(d.secYs), Num(d.Area), Num(cut.S), Num(d.Iyc)});
    }
    const TOLines table = Table(GuideEnd(guide), cells, 6);
    AppendOlinesToMylines(table);
    return table;
}

TOLines RunSectionStressTable(const TOLines& guide)
{
    const QString wrongPicks = QStringLiteral("指引线必须捕捉截面对象和水平线段组对象（一般几何对象），操作失败！");
    if (guide.size() - 1 != 2)
        throw TarvolaError(QStringLiteral("指引线必须是两条线段的指引线，操作失败！"));
    const TOLinesSet picked = GetMylinesOlinesSetAtPolylinePoints(guide);
    if (picked.size() - 1 != 3)
        throw TarvolaError(wrongPicks);
    const TOLines& section = picked[1];
    if (!IsSection(section))
        throw TarvolaError(QStringLiteral("捕捉到的第一个对象必须是截面对象，操作失败！"));
    for (qsizetype i = 1; i < picked[2].size(); ++i)
        if (!IsHorizontalLine(picked[2][i]))
            throw TarvolaError(wrongPicks);
    const TOLines levels = GetArrangedOlinesFromBottom(picked[2]);

    const TSectionData d = GetSectionDataOfSecOlines(section);
    if (d.secYs + d.secYx < 1e-5)
        throw TarvolaError(QStringLiteral("单元截面高度为0，不能计算应力！"));
    if (d.Iyc < 1e-9)
        throw TarvolaError(QStringLiteral("惯性力矩为0，不能计算应力！"));
    QList<QStringList> cells{{QStringLiteral("序号"), QStringLiteral(" M(kN.m)"), QStringLiteral(" N(kN)"),
                              QStringLiteral(" Q(kN)"), QStringLiteral(" y(m)"), QStringLiteral(" Iy(m4)"),
                              QStringLiteral(" b(m)"), QStringLiteral(" S(m3)"), QStringLiteral(" σ(MPa)"),
                              QStringLiteral(" τ(MPa)"), QStringLiteral(" zlσ(MPa)"), QStringLiteral(" zyaσ(MPa)")}};
    const double n = GetLineValue(section[1], QStringLiteral("N=")), m = GetLineValue(section[1], QStringLiteral("M="));
    const double q = GetLineValue(section[1], QStringLiteral("Q="));
    for (qsizetype i = 1; i < levels.size(); ++i) {
        const TSecCutParameters c = GetSecParameterOfPointByHorizontalLine(section, levels[i]);
        const double e = d.secYs - c.y;
        // kN and m give kPa; the table states MPa.
        const double sigma = (n / d.Area + m * e / d.Iyc) / 1000;
        const double tau = c.b > 0 ? q * c.S / d.Iyc / c.b / 1000 : 0;
        const double r = std::sqrt(sigma * sigma / 4 + tau * tau);
        cells.append({QString::number(i), Num(m), Num(n), Num(q), Num(c.y, 4), Num(d.Iyc), Num(c.b, 4), Num(c.S, 3),
                      Num(sigma, 3), Num(tau, 3), Num(sigma / 2 - r, 3), Num(sigma / 2 + r, 3)});
    }
    const TOLines table = Table(GuideEnd(guide), cells, 12);
    AppendOlinesToMylines(table);
    return table;
}

namespace {

TOLines SectionAtGuideStart(const TOLines& guide)
{
    TOLines s;
    if (guide.size() > 1)
        s = GetMylinesNearestOlinesOfUseType(GetLineStartPoint(guide[1]), kSectionKind);
    if (!IsSection(s))
        throw TarvolaError(QStringLiteral("指引线起点没有指向截面对象，操作失败！"));
    return s;
}

} // namespace

TSelfWeightPick PickSelfWeightOfBars(const TOLines& guide)
{
    TSelfWeightPick p;
    p.bars = GetMylinesStraightLinesAtOlinesVertices(guide);
    p.section = SectionAtGuideStart(guide);
    if (p.bars.size() < 2)
        throw TarvolaError(QStringLiteral("没有捕捉到线段组，操作失败！"));
    return p;
}

TSelfWeightPick PickSelfWeightOfObject(const TOLines& guide)
{
    if (guide.size() != 2)
        throw TarvolaError(QStringLiteral("要求绘制单指引线，起点指向截面对象，终点指向目标对象，操作失败！"));
    TSelfWeightPick p;
    p.section = SectionAtGuideStart(guide);
    const TOLines target = GetMylinesNearestOlines(GetLineEndPoint(guide[1]));
    if (target.size() < 2)
        throw TarvolaError(QStringLiteral("指引线终点没有捕捉到目标对象，操作失败！"));
    p.bars = {TLine(), guide[1]};
    for (qsizetype i = 1; i < target.size(); ++i)
        p.bars.append(target[i]);
    return p;
}
