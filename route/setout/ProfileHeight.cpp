#include "setout/ProfileHeight.h"

#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionP.h"

#include "edit/OlinesEdit.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesIntersections.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {
double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
} // namespace

TOLines ScaleOlinesHorizontally(const TOLines& o, double factor)
{
    if (factor == 1 || o.size() < 2)
        return o;
    const double bx = Val(o[1], "basePt1x=");
    auto sx = [&](double x) { return bx + (x - bx) * factor; };
    TOLines r = o;
    for (qsizetype i = 1; i < r.size(); ++i) {
        TLine& l = r[i];
        if (l.LineGroupUseType == kTextKind) {
            // A text keeps its width: only its start moves.
            const double dx = sx(l.Points[0].X) - l.Points[0].X;
            l.Points[0].X += dx;
            l.Points[1].X += dx;
            continue;
        }
        l.Points[0].X = sx(l.Points[0].X);
        l.Points[1].X = sx(l.Points[1].X);
        if (l.po.X != 0)
            l.po.X = sx(l.po.X);
    }
    return r;
}

TOLinesSet SplitOlinesByLineType(const TOLines& o)
{
    TOLinesSet s(11);
    for (qsizetype k = 1; k <= 10; ++k)
        s[k] = TOLines{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i) {
        const long t = std::lround(Val(o[i], "LineType="));
        if (t >= 1 && t <= 10)
            s[t].append(o[i]);
    }
    return s;
}

namespace {

// One part per selector, in order; -1 selects the lines with tag1 100.
TOLinesSet GroupByTypes(const TOLines& o, std::initializer_list<int> types)
{
    TOLinesSet parts{TOLines()};
    for (const int t : types) {
        TOLines part{TLine()};
        for (qsizetype i = 1; i < o.size(); ++i)
            if (t < 0 ? o[i].tag1 == 100 : Val(o[i], "LineType=") == t)
                part.append(o[i]);
        if (part.size() > 1)
            parts.append(part);
    }
    return parts;
}

} // namespace

TOLinesSet GroupOlinesByLineType(const TOLines& o)
{
    if (o.size() > 1 && Val(o[1], "Force=") == 1)
        return GroupForcedOlinesByLineType(o);
    return GroupByTypes(o, {1, 2, -1, 4, 5, 6, 7});
}

TOLinesSet GroupForcedOlinesByLineType(const TOLines& o) { return GroupByTypes(o, {666, -1, 4, 5, 6, 7}); }

TOLines NormaliseProfileRatio(const TOLines& profile)
{
    if (profile.size() < 2)
        return profile;
    const double ratio = Val(profile[1], "Ratio=");
    TOLines r = ratio > 0 && ratio != 1 ? ScaleOlinesHorizontally(profile, 1 / ratio) : profile;
    SetLineValue(r[1], QStringLiteral("Ratio="), 1);
    return r;
}

TOLines ProfileGradeLineForHeights(const TOLines& profile)
{
    const TOLinesSet parts = SplitOlinesByLineType(profile);
    TOLines grade = parts.size() > 1 ? parts[1] : TOLines();
    if (grade.size() < 2)
        throw TarvolaError(QStringLiteral("纵断面对象中没有设计坡度线！"));
    const double ratio = Val(grade[1], "Ratio=");
    if (!(ratio > 0))
        throw TarvolaError(QStringLiteral("纵断面对象的横向比例\"Ratio=\"无效（不能为0或负数）！"));
    return 1 / ratio != 1 ? ScaleOlinesHorizontally(grade, 1 / ratio) : grade;
}

TProfileHeights::TProfileHeights(const TOLines& profile)
{
    // A vertical section's texts and arrows keep kinds of their own, so its
    // kind is that of any other of its lines.
    const bool section = std::any_of(profile.cbegin() + (profile.isEmpty() ? 0 : 1), profile.cend(),
                                     [](const TLine& l) { return l.LineGroupUseType == kVerticalSectionKind; });
    if (section) {
        m_section = std::make_unique<TZDMCalculate>();
        m_section->GetDataFromZdmOlines(profile);
    } else
        m_grade = ProfileGradeLineForHeights(profile);
}

TProfileHeights::~TProfileHeights() = default;

double TProfileHeights::At(double chainage, int& status) const
{
    if (!m_section)
        return GetProfileHeightAtChainage(m_grade, status, chainage);
    const double h = m_section->DesignHeightAt(m_section->ProfilePosOf(TChainage(FloatToStr(chainage))), false);
    status = std::isfinite(h) && h < 1e29 ? 0 : -1;
    return status == 0 ? h : 0;
}

TOLines GetUniqueProfileForHeights()
{
    if (RouteProject::GetAllPagesOlinesSetOfUseType(kRoadProfileKind).size() > 1)
        return RouteProject::GetUniqueOlinesOfUseType(kRoadProfileKind);
    return RouteProject::GetUniqueOlinesOfUseType(kVerticalSectionKind);
}

double GetProfileHeightAtChainage(const TOLines& segments, int& status, double chainage)
{
    status = 0;
    if (segments.size() < 2) {
        status = -1;
        return 0;
    }
    const TLine& first = segments[1];
    const TLine& last = segments.last();
    const double s = Val(first, "lich1=") * 1000 + Val(first, "mi1=");
    const double e = Val(last, "lich2=") * 1000 + Val(last, "mi2=");
    if (chainage < s - 0.001 || chainage > e + 0.001) {
        status = -1;
        return 0;
    }
    const TOLines work = std::lround(Val(first, "CalM=")) == 1 ? segments : GetOlinesWithFillets(segments);
    const TUserDefPoint p0 = first.ExtractPoint(0);
    // Within the tolerance the chainage is taken at the profile's end, where
    // the vertical line still meets it.
    const double x = p0.X + (std::clamp(chainage, s, std::max(s, e)) - s);
    TPointsSet cuts;
    GetProfileVerticalCrossPoints(work, x, cuts);
    if (cuts.size() < 2) {
        status = -1;
        return 0;
    }
    return cuts[1].Y - p0.Y + Val(first, "IntialH0=");
}

void GetProfileVerticalCrossPoints(const TOLines& gradeLines, double x, TPointsSet& points)
{
    if (gradeLines.size() < 2)
        return;
    double lo = gradeLines[1].Points[0].Y, hi = lo;
    for (qsizetype i = 1; i < gradeLines.size(); ++i)
        for (const TUserDefPoint3D& q : gradeLines[i].Points) {
            lo = std::min(lo, q.Y);
            hi = std::max(hi, q.Y);
        }
    for (qsizetype i = 1; i < gradeLines.size(); ++i) {
        const TLine& l = gradeLines[i];
        const double a = std::min(l.Points[0].X, l.Points[1].X), b = std::max(l.Points[0].X, l.Points[1].X);
        if (x < a - 0.0001 || x > b + 0.0001)
            continue;
        TLine v;
        v.ControlValue = 1;
        v.SetPoint(0, {x, lo - 1000});
        v.SetPoint(1, {x, hi + 1000});
        points = GetLinesIntersectionPoints(v, l);
        return;
    }
}

double GetDesignHeightAtChainage(const TOLines& profile, double chainage)
{
    if (profile.size() < 2)
        return kNoDesignHeight;
    const TOLines design = SplitOlinesByLineType(profile)[1];
    if (design.size() < 2)
        return kNoDesignHeight;
    int status = 0;
    const double h = GetProfileHeightAtChainage(NormaliseProfileRatio(design), status, chainage);
    return status == -1 ? kNoDesignHeight : h;
}

double GetProfileHeightAtOffset(const TOLines& o, double offset)
{
    if (o.size() < 2)
        return 0;
    const TUserDefPoint b{Val(o[1], "basePt1x="), Val(o[1], "basePt1y=")};
    TLine v;
    v.ControlValue = 1;
    v.SetPoint(0, {b.X + offset, b.Y - 40});
    v.SetPoint(1, {b.X + offset, b.Y + 40});
    const TPointsSet p = GetLineOlinesIntersectionPoints(v, o);
    return p.size() == 2 ? p[1].Y - b.Y : 0;
}

void CreateEarthLineOlinesFromPoints(const TUserDefPoint& base, const TOLines& points, TOLines& circles,
                                     TOLines& groundLine, double h0)
{
    circles = TOLines{TLine()};
    groundLine = TOLines{TLine()};
    // Ascending offset; lines sharing an offset keep their order. (Walking
    // the sorted offsets and taking every line of each value would take a
    // group of k equal offsets k times and repeat its points.)
    QList<const TLine*> sorted;
    for (qsizetype i = 1; i < points.size(); ++i)
        sorted.append(&points[i]);
    std::stable_sort(sorted.begin(), sorted.end(), [](const TLine* a, const TLine* b) { return a->tagD < b->tagD; });
    QList<TUserDefPoint> at;
    QList<std::pair<double, double>> values;
    for (const TLine* l : sorted) {
        const double h = Val(*l, "Height=");
        at.append({base.X + l->tagD, base.Y + h - h0});
        values.append({l->tagD, h});
        circles.append(CreateCircleLine(at.last(), 0.1));
    }
    auto keys = [&](TLine& seg, int k) {
        SetLineValue(seg, QStringLiteral("a%1=").arg(k), values[k - 1].first);
        SetLineValue(seg, QStringLiteral("h%1=").arg(k), values[k - 1].second);
    };
    if (at.size() == 1) {
        TLine seg = GetLineFromTwoPoint({at[0].X - 2, at[0].Y}, {at[0].X + 2, at[0].Y});
        SetLineValue(seg, QStringLiteral("earthLine="), 1);
        keys(seg, 1);
        groundLine.append(seg);
    }
    for (int k = 1; k < at.size(); ++k) {
        TLine seg = GetLineFromTwoPoint(at[k - 1], at[k]);
        SetLineValue(seg, QStringLiteral("earthLine="), 1);
        keys(seg, k);
        if (k + 1 == at.size())
            keys(seg, k + 1);
        groundLine.append(seg);
    }
    if (groundLine.size() > 1)
        SetLineValue(groundLine[1], QStringLiteral("ptCount="), double(at.size()));
}

void DrawDataPackageOlines(TCanvas& canvas, const TOLines& olines)
{
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const long kind = std::lround(olines[i].tagD);
        if (kind == 10) {
            PlotLine(canvas, olines[i]);
        } else if (kind == 1) {
            TLine mark = olines[i];
            mark.r = ViewerLengthToUser(10) * (mark.tag1 == 2 ? 0.8 : 1.0);
            PlotLine(canvas, mark);
        }
    }
}
