#include "setout/RailwayProfile.h"

#include "roaddesign/RouteFromJDData.h"
#include "setout/ProfileHeight.h"
#include "stakes/ChainageText.h"
#include "stakes/RoadProfileP.h"

#include "edit/OlinesEdit.h"
#include "objects/GeoPrimitives.h"
#include "tables/OlinesTables.h"
#include "kernel/ArcShapes.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <limits>

const QString kMsgNoProfileData = QStringLiteral(" 没有纵断面设计线数据，操作失败！");
const QString kMsgBadProfileData = QStringLiteral(" 没有纵断面设计线数据或数据有误，操作失败！");
const QString kMsgGradePointInBreak = QStringLiteral("变坡点桩号%1位于断链范围内，操作失败！");
const QString kMsgGradePointsOrder = QStringLiteral("变坡点桩号必须按里程递增，操作失败！");

namespace {

constexpr double kOpenBound = -1000;
constexpr int kArcChords = 60;
constexpr TColor kBlue = 0xFF0000, kRed = 0x0000FF;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

// Arcs replaced by kArcChords chords of equal length; straight lines kept.
TOLines ArcsToChords(const TOLines& o)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (!l.IsArc()) {
            out.append(l);
            continue;
        }
        const TUserDefPoint c = l.po, s = l.ExtractPoint(0), e = l.ExtractPoint(1);
        const double a0 = std::atan2(s.Y - c.Y, s.X - c.X);
        double sweep = std::atan2(e.Y - c.Y, e.X - c.X) - a0;
        // Positive radius: counter-clockwise from start to end.
        if (l.r > 0 && sweep < 0)
            sweep += 2 * M_PI;
        if (l.r < 0 && sweep > 0)
            sweep -= 2 * M_PI;
        const double r = std::fabs(l.r);
        TUserDefPoint p = s;
        for (int k = 1; k <= kArcChords; ++k) {
            const double a = a0 + sweep * k / kArcChords;
            const TUserDefPoint q = k == kArcChords ? e : TUserDefPoint{c.X + r * std::cos(a), c.Y + r * std::sin(a)};
            TLine chord = l;
            chord.r = 0;
            chord.po = {};
            chord.SetPoint(0, p);
            chord.SetPoint(1, q);
            out.append(chord);
            p = q;
        }
    }
    return out;
}

// The part of a polyline of straight lines running to increasing X between
// the verticals x1 and x2.
TOLines PartBetweenVerticals(const TOLines& o, double x1, double x2)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i) {
        TUserDefPoint a = o[i].ExtractPoint(0), b = o[i].ExtractPoint(1);
        if (b.X <= x1 || a.X >= x2 || b.X - a.X <= 0)
            continue;
        auto at = [&](double x) { return TUserDefPoint{x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)}; };
        const TUserDefPoint p = a.X < x1 ? at(x1) : a, q = b.X > x2 ? at(x2) : b;
        if (q.X - p.X < 1e-9)
            continue;
        TLine l;
        l.ControlValue = 1;
        l.SetPoint(0, p);
        l.SetPoint(1, q);
        out.append(l);
    }
    return out;
}

QString CellOf(const QStringList& row, int col) { return col < row.size() ? row[col] : QStringLiteral("0"); }

} // namespace

double GetRouteDistanceOfChainage(const TOLines& chainList, double k, double lower, double upper, bool* found)
{
    double d = k;
    bool inSection = true;
    if (chainList.size() > 1) {
        inSection = false;
        d = 0;
        for (qsizetype i = 1; i < chainList.size(); ++i) {
            const double s = Val(chainList[i], "StakeDis1="), e = Val(chainList[i], "StakeDis2=");
            if (s <= k && (e == kOpenBound || e >= k)) {
                d = k - chainList[i].tagD;
                inSection = true;
                break;
            }
        }
    }
    if (found)
        *found = inSection;
    if (d <= 0)
        d = lower;
    if (d > upper)
        d = upper;
    return d;
}

TRailwayProfile CreateRailwayProfileOlines(TTextTable& gradePoints, const TTextTable& brokenChains)
{
    for (qsizetype r = 1; r < gradePoints.size(); ++r) {
        QStringList& row = gradePoints[r];
        while (row.size() < 4)
            row.append(QString());
        for (int c = 1; c <= 3; ++c) {
            row[c] = row[c].trimmed();
            if (row[c].isEmpty())
                row[c] = QStringLiteral("0");
        }
    }
    const TOLines chains = CreateBrokenChainListOlines(brokenChains);
    const int n = int(gradePoints.size()) - 1;
    QList<double> dist(std::max(n, 0) + 1, 0), height = dist, radius = dist;
    double sumD = 0, sumH = 0;
    bool allRadiiZero = true;
    for (int i = 1; i <= n; ++i) {
        const double k = StrToFloat(CellOf(gradePoints[i], 1));
        bool found = true;
        dist[i] = GetRouteDistanceOfChainage(chains, k, 0, std::numeric_limits<double>::max(), &found);
        if (!found)
            throw TarvolaError(kMsgGradePointInBreak.arg(FloatToStr(k)));
        height[i] = StrToFloat(CellOf(gradePoints[i], 2));
        radius[i] = StrToFloat(CellOf(gradePoints[i], 3));
        sumD += dist[i];
        sumH += height[i];
        allRadiiZero = allRadiiZero && radius[i] == 0;
    }
    if (sumD < 5)
        throw TarvolaError(kMsgNoProfileData);
    if (sumH < 5 || (allRadiiZero && n > 2))
        throw TarvolaError(kMsgBadProfileData);
    for (int i = 2; i <= n; ++i)
        if (dist[i] < dist[i - 1])
            throw TarvolaError(kMsgGradePointsOrder);

    TRoadProfileModel model;
    TOLines grade = TRoadProfileModel::GetDesignPolyOlines({0, 0}, dist, radius, height);
    if (grade.size() < 2)
        throw TarvolaError(kMsgNoProfileData);
    SetOlinesLineColor(kBlue, grade);
    Key(grade.last(), "DesignH2=", height[n]);
    Key(grade.last(), "StakeDis2=", dist[n]);
    grade.last().tagD = 1111;
    const TOLines edges = GetOlinesBoundLines(grade);
    TOLines marks;
    TOLines curves = model.CreateZdmDesignCurveOlines(grade, edges[1], marks);
    SetOlinesLineColor(kRed, curves);
    SetOlinesLineColor(kBlue, marks);
    TOLines unscaled = grade;
    unscaled.append(curves.mid(1));
    unscaled.append(marks.mid(1));

    // The drawn profile is the one the road profile editor builds from the
    // same grade points and settings, so that opening it there and building
    // again gives it back unchanged. It runs in route distances and the
    // editor knows no broken chain of the railway model: the grade table
    // holds the distances; there is no ground line and no broken-chain table.
    TRoadProfileModel editor;
    TStringGridData& grid = editor.Grid[1];
    grid.SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        double km = 0, m = 0;
        SplitChainage(dist[i], km, m);
        grid.SetCells(0, i, QString::number(i));
        grid.SetCells(1, i, FloatToStr(km));
        grid.SetCells(2, i, FloatToStr(m));
        grid.SetCells(3, i, FloatToStr(height[i]));
        grid.SetCells(4, i, FloatToStr(radius[i]));
    }
    TStringGridData& ground = editor.Grid[2];
    ground.SetRowCount(2);
    for (int c = 1; c < ground.ColCount(); ++c)
        ground.SetCells(c, 1, QString());
    editor.RouteName.clear();
    editor.Font = 0;
    editor.Ratio = 0.2;
    editor.Hptu = false;
    editor.GD = true;
    editor.gdx = editor.gdy = 20;
    editor.MidW = editor.RoW = 0;
    editor.DL = 20;
    editor.DH = editor.JGC = 0;
    editor.CG = 0;
    for (int k : {1, 4, 11, 12, 13})
        editor.Ct[k] = 1;
    double km = 0, m = 0;
    SplitChainage(dist[1], km, m);
    editor.StartKm = FloatToStr(km);
    editor.StartM = FloatToStr(m);
    SplitChainage(dist[n], km, m);
    editor.EndKm = FloatToStr(km);
    editor.EndM = FloatToStr(m);
    const TOLines o = editor.BuildObject();

    TRailwayProfile result;
    result.Profile = o;
    if (chains.size() < 2)
        return result;

    const TOLines line = SplitOlinesByLineType(unscaled)[1];
    const TOLines chords = ArcsToChords(GetOlinesWithFillets(line));
    const double p0 = Val(line[1], "lich1=") * 1000 + Val(line[1], "mi1=");
    const double p1 = Val(line.last(), "lich2=") * 1000 + Val(line.last(), "mi2=");
    const TUserDefPoint a = chords[1].ExtractPoint(0), b = chords.last().ExtractPoint(1);
    for (qsizetype j = 1; j < chains.size(); ++j) {
        const TLine& sec = chains[j];
        double d1 = GetRouteDistanceOfChainage(chains, Val(sec, "StakeDis1="), p0, p1) - p0;
        double c1 = Val(sec, "StakeDis1=");
        if (d1 <= 0) {
            d1 = 0;
            c1 = p0;
        }
        double d2 = b.X - a.X, c2 = p1 + sec.tagD;
        if (j + 1 < chains.size()) {
            d2 = GetRouteDistanceOfChainage(chains, Val(sec, "StakeDis2="), p0, p1) - p0;
            c2 = Val(sec, "StakeDis2=");
        }
        TOLines part = PartBetweenVerticals(chords, a.X + d1, a.X + d2);
        if (part.size() < 2)
            continue;
        for (qsizetype i = 1; i < part.size(); ++i) {
            Key(part[i], "LineType=", 1);
            part[i].LineGroupUseType = kRoadProfileKind;
        }
        Key(part[1], "lich1=", 0);
        Key(part[1], "mi1=", c1);
        Key(part[1], "CalM=", 1);
        // The height of the part's start, so that heights read off it are true.
        Key(part[1], "IntialH0=", height[1] + part[1].Points[0].Y - a.Y);
        Key(part.last(), "lich2=", 0);
        Key(part.last(), "mi2=", c2);
        result.CalculationProfiles.append(part);
    }
    return result;
}
