#include "stakes/RoadProfileP.h"

#include "roaddesign/RouteElements.h"

#include "alignment/RouteProject.h"

#include "kernel/LineConstruct.h"
#include "roaddesign/OlinesLength.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLineType = QStringLiteral("LineType=");
constexpr int kChordsPerCurve = 60;
constexpr double kMinRadius = 0.01;
// Ground points this close outside the grade line still count (and are
// read on the grade line's end).
constexpr double kGroundTolerance = 0.002;

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void SetV(TLine& l, const QString& key, double v) { SetLineValue(l, key, v); }
void SetV(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

void SetGrid(TStringGridData& g, const QStringList& headers, const QList<QStringList>& rows)
{
    g.SetColCount(int(headers.size()));
    g.SetRowCount(int(rows.size()) + 1);
    for (int c = 0; c < headers.size(); ++c)
        g.SetCells(c, 0, headers[c]);
    for (int r = 0; r < rows.size(); ++r) {
        g.SetCells(0, r + 1, QString::number(r + 1));
        for (int c = 0; c < rows[r].size(); ++c)
            g.SetCells(c + 1, r + 1, rows[r][c]);
    }
}

// A vertical curve at an inner grade point, in drawing coordinates.
struct Curve
{
    bool made = false;
    TUserDefPoint A, B, C, V; // start, end, centre, grade point
    double R = 0, alpha = 0, T = 0, E = 0;
    int turn = 0; // +1 counter-clockwise (sag), -1 clockwise (crest)
};

TUserDefPoint Unit(const TUserDefPoint& p, const TUserDefPoint& q)
{
    const double d = std::hypot(q.X - p.X, q.Y - p.Y);
    return d > 0 ? TUserDefPoint{(q.X - p.X) / d, (q.Y - p.Y) / d} : TUserDefPoint{1, 0};
}

Curve CurveAt(const TLine& in, const TLine& out)
{
    Curve c;
    c.R = V(in, "r2=");
    if (c.R <= kMinRadius)
        return c;
    const TUserDefPoint p0 = GetLineStartPoint(in), v = GetLineEndPoint(in), p2 = GetLineEndPoint(out);
    const TUserDefPoint u1 = Unit(p0, v), u2 = Unit(v, p2);
    const double cross = u1.X * u2.Y - u1.Y * u2.X, dot = u1.X * u2.X + u1.Y * u2.Y;
    c.alpha = std::atan2(std::fabs(cross), dot);
    if (c.alpha < 1e-12)
        return c; // no change of grade: nothing to round
    c.turn = cross > 0 ? 1 : -1;
    c.T = c.R * std::tan(c.alpha / 2);
    c.E = c.R / std::cos(c.alpha / 2) - c.R;
    c.V = v;
    c.A = v - u1 * c.T;
    c.B = v + u2 * c.T;
    const TUserDefPoint n = c.turn > 0 ? TUserDefPoint{-u1.Y, u1.X} : TUserDefPoint{u1.Y, -u1.X};
    c.C = c.A + n * c.R;
    c.made = true;
    return c;
}

QList<Curve> Curves(const TOLines& segments)
{
    QList<Curve> curves{Curve()};
    for (qsizetype b = 1; b + 1 < segments.size(); ++b)
        curves.append(CurveAt(segments[b], segments[b + 1]));
    curves.append(Curve());
    return curves; // curves[i]: the curve at the end of segment i
}

// Y of the grade line with its curves at x, or false when x misses it.
bool GradeYAt(const TOLines& segments, const QList<Curve>& curves, double x, double& y)
{
    for (qsizetype i = 1; i < segments.size(); ++i) {
        TUserDefPoint a = GetLineStartPoint(segments[i]), b = GetLineEndPoint(segments[i]);
        if (curves[i - 1].made)
            a = curves[i - 1].B;
        if (curves[i].made)
            b = curves[i].A;
        const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
        if (x >= lo - 1e-9 && x <= hi + 1e-9) {
            y = b.X == a.X ? a.Y : a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
            return true;
        }
        const Curve& c = curves[i];
        if (c.made && x >= std::min(c.A.X, c.B.X) - 1e-9 && x <= std::max(c.A.X, c.B.X) + 1e-9) {
            const double dx = std::clamp(x - c.C.X, -c.R, c.R);
            const double dy = std::sqrt(std::max(0.0, c.R * c.R - dx * dx));
            y = c.turn > 0 ? c.C.Y - dy : c.C.Y + dy;
            return true;
        }
    }
    return false;
}

QString Shortest(double v) { return FloatToStr(v); }

} // namespace

TRoadProfileModel::TRoadProfileModel() { InitialLizeAllGrid(); }

int TRoadProfileModel::DuanLianID() const
{
    return DuanlianObject.size() > 1 ? TruncToInt(GetDouble(DuanlianObject[1].lineStr, QStringLiteral("ID="), 0)) : -1;
}

void TRoadProfileModel::SetDuanlianObject(const TOLines& table)
{
    DuanlianObject = table;
    Br.SetData(TOLines());
    if (table.size() > 1)
        Br.GetDataFromDuanLianObject(table);
}

void TRoadProfileModel::InitialLizeAllGrid()
{
    SetGrid(Grid[1],
            {QStringLiteral("序号"), QStringLiteral("里程"), QStringLiteral("  米"), QStringLiteral("高程"),
             QStringLiteral("半径")},
            {{"3", "215.46", "99.5", "0"},
             {"3", "330", "102.936", "1200"},
             {"3", "500", "94.946", "1000"},
             {"3", "661.54", "95.754", "0"}});
    SetGrid(Grid[2], {QStringLiteral(" 序号"), QStringLiteral(" 里程"), QStringLiteral(" 米"), QStringLiteral(" 高程")},
            {{"3", "220", "104.4"}, {"3", "450", "93.567"}, {"3", "560", "97.434"}, {"3", "600", "91.45"}});
    SetGrid(Grid[5], {QStringLiteral("序号"), QStringLiteral("里 程"), QStringLiteral("    米")}, {{}});
    PoduAndLuFukuanDuInitialize();
    Group1 = 0;
    IntialH0 = 99.5;
    basePt00 = {};
}

void TRoadProfileModel::PoduAndLuFukuanDuInitialize()
{
    SetGrid(Grid[3],
            {QStringLiteral("序号"), QStringLiteral("里程"), QStringLiteral("  米"), QStringLiteral("左土路肩"),
             QStringLiteral("左硬路肩"), QStringLiteral("左行车道"), QStringLiteral("右行车道"),
             QStringLiteral("右硬路肩"), QStringLiteral("右土路肩")},
            {{}});
    SetGrid(Grid[4],
            {QStringLiteral("序号"), QStringLiteral("里程"), QStringLiteral("  米"), QStringLiteral("左土路肩(%)"),
             QStringLiteral("左路面(%)"), QStringLiteral("右路面(%)"), QStringLiteral("右土路肩(%)")},
            {{}});
    const QStringList side{QStringLiteral("平距"), QStringLiteral("高差"), QStringLiteral("坡度"),
                           QStringLiteral("备注")};
    SetGrid(Grid[6], QStringList{QStringLiteral("区段")} + side, {{}});
    SetGrid(Grid[7], QStringList{QStringLiteral("区段 ")} + side, {{}});
}

namespace {

// A table whose only data row is blank is the "no data" state of a new
// profile; any row with a value is data, even when it is the only one.
bool IsPlaceholderTable(const TStringGridData& g)
{
    if (g.RowCount() > 2)
        return false;
    for (int c = 1; c < g.ColCount(); ++c) {
        const QString t = g.Cells(c, 1).trimmed();
        if (!t.isEmpty() && t != QLatin1String("0") && t != QLatin1String("-100"))
            return false;
    }
    return true;
}

// Cell texts of columns 1..cols, trimmed; empty cells become blank.
QString CellOr(TStringGridData& g, int c, int r, const QString& blank)
{
    QString t = g.Cells(c, r).trimmed();
    if (t.isEmpty())
        t = blank;
    g.SetCells(c, r, t);
    return t;
}

} // namespace

TOLines TRoadProfileModel::CreateLuFuKuanDuData(const TLine& line)
{
    TOLines out{TLine()};
    TStringGridData& g = Grid[3];
    if (IsPlaceholderTable(g))
        return out;
    static const char* keys[] = {"Lich=", "Mi=", "LeftW3=", "LeftW2=", "LeftW1=", "RightW1=", "RightW2=", "RightW3="};
    for (int r = 1; r < g.RowCount(); ++r) {
        TLine l = line;
        for (int c = 1; c <= 8; ++c)
            SetV(l, keys[c - 1], StrToFloat(CellOr(g, c, r, QStringLiteral("0"))));
        SetV(l, kLineType, 6);
        out.append(l);
    }
    return out;
}

TOLines TRoadProfileModel::CreateHengPoData(const TLine& line)
{
    TOLines out{TLine()};
    TStringGridData& g = Grid[4];
    if (IsPlaceholderTable(g))
        return out;
    static const char* keys[] = {"Lich=", "Mi=", "LeftPoDu2=", "LeftPoDu1=", "RightPoDu1=", "RightPoDu2="};
    for (int r = 1; r < g.RowCount(); ++r) {
        TLine l = line;
        l.lineStr.clear();
        for (int c = 1; c <= 6; ++c)
            SetV(l, keys[c - 1], StrToFloat(CellOr(g, c, r, QStringLiteral("0"))));
        SetV(l, kLineType, 7);
        out.append(l);
    }
    return out;
}

TOLines TRoadProfileModel::CreateLeftBianPoData(const TLine& line, TOLines& RightBianPoOlines)
{
    // Each side stands on its own: a blank table on one side never drops
    // the rows of the other.
    auto side = [&](int grid, bool right) {
        TOLines out{TLine()};
        TStringGridData& g = Grid[grid];
        if (IsPlaceholderTable(g))
            return out;
        const QString none = QStringLiteral("-100");
        for (int r = 1; r < g.RowCount(); ++r) {
            TLine l = line;
            l.lineStr.clear();
            SetV(l, "d1=", StrToFloat(CellOr(g, 1, r, none)));
            SetV(l, "d2=", StrToFloat(CellOr(g, 2, r, none)));
            SetV(l, "d3=", StrToFloat(CellOr(g, 3, r, none)));
            SetLineAngleBracketText(l, CellOr(g, 4, r, none));
            if (right)
                SetV(l, "Left=", 1);
            SetV(l, kLineType, right ? 10 : 9);
            out.append(l);
        }
        return out;
    };
    RightBianPoOlines = side(7, true);
    return side(6, false);
}

double TRoadProfileModel::Cell(int grid, int col, int row) const
{
    const QString t = Grid[grid].Cells(col, row).trimmed();
    return t.isEmpty() ? 0 : StrToFloat(t);
}

double TRoadProfileModel::Continuous(const QString& km, const QString& m) const
{
    const QString k = km.trimmed().isEmpty() ? QStringLiteral("0") : km.trimmed();
    const QString mm = m.trimmed().isEmpty() ? QStringLiteral("0") : m.trimmed();
    return Br.GetNotBrokenLinkK(k, mm, 0);
}

void TRoadProfileModel::ChangeGrid1Mode(int mode)
{
    if (mode == Group1 || (mode != 0 && mode != 1))
        return;
    TStringGridData& g = Grid[1];
    struct TRow
    {
        QString km, m, r;
        double l = 0, v = 0;
    };
    QList<TRow> rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        for (int c = 1; c <= 4; ++c)
            if (g.Cells(c, r).trimmed().isEmpty())
                g.SetCells(c, r, QStringLiteral("0"));
        TRow row{g.Cells(1, r).trimmed(), g.Cells(2, r).trimmed(), g.Cells(4, r).trimmed(), 0, Cell(1, 3, r)};
        // The plain kilometres × 1000 + metres of the table, as slope mode reads it.
        QString km = row.km;
        km.remove(QLatin1Char('#'));
        row.l = StrToFloat(km) * 1000 + StrToFloat(row.m);
        rows.append(row);
    }
    // Slopes become elevations walking from the first elevation; elevations
    // become the slope of the segment to the next row.
    QList<TRow> kept;
    for (const TRow& row : rows) {
        if (!kept.isEmpty()) {
            const TRow& prev = kept.last();
            const bool samePlace = std::fabs(row.l - prev.l) <= 1e-4;
            if (samePlace && (mode == 0 || std::fabs(row.v - prev.v) <= 1e-4))
                continue;
            if (samePlace)
                throw TarvolaError(
                    FormatText(QStringLiteral("里程%s+%s有两个不同的高程，无法换算为坡度"), {row.km, row.m}));
        }
        kept.append(row);
    }
    if (mode == 1) {
        if (!kept.isEmpty())
            IntialH0 = kept.first().v;
        for (qsizetype i = 0; i < kept.size(); ++i)
            kept[i].v = i + 1 < kept.size() ? (kept[i + 1].v - kept[i].v) / (kept[i + 1].l - kept[i].l) * 100 : 0;
    } else {
        double e = IntialH0;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const double slope = kept[i].v;
            kept[i].v = RoundFixed(e, 4);
            if (i + 1 < kept.size())
                e = RoundFixed(kept[i].v + (kept[i + 1].l - kept[i].l) * slope / 100, 4);
        }
    }
    g.SetRowCount(int(kept.size()) + 1);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const int r = int(i) + 1;
        g.SetCells(0, r, QString::number(r));
        g.SetCells(1, r, kept[i].km);
        g.SetCells(2, r, kept[i].m);
        g.SetCells(3, r, FloatToStr(kept[i].v));
        g.SetCells(4, r, kept[i].r);
    }
    g.SetCells(3, 0, mode == 1 ? QStringLiteral("坡度(%)") : QStringLiteral("高程"));
    Group1 = mode;
}

void TRoadProfileModel::AddGrid1Increment(double dh)
{
    TStringGridData& g = Grid[1];
    // Every elevation is read first: a bad cell raises none of the rows.
    QList<double> h;
    for (int r = 1; r < g.RowCount(); ++r)
        h.append(Cell(1, 3, r));
    for (int r = 1; r < g.RowCount(); ++r)
        g.SetCells(3, r, FloatToStr(h[r - 1] + dh));
}

void TRoadProfileModel::GetDesignPolyOlinesData(QList<double>& stakeDisA, QList<double>& heightA,
                                                QList<double>& rrA) const
{
    const int rows = Grid[1].RowCount();
    stakeDisA = QList<double>(std::max(rows, 1), 0);
    heightA = stakeDisA;
    rrA = stakeDisA;
    for (int i = 1; i < rows; ++i) {
        if (Group1 == 0) {
            stakeDisA[i] = Continuous(Grid[1].Cells(1, i), Grid[1].Cells(2, i));
            heightA[i] = Cell(1, 3, i);
        } else {
            // Slope mode: plain kilometres and metres, elevations summed from the first.
            stakeDisA[i] = Cell(1, 1, i) * 1000 + Cell(1, 2, i);
            heightA[i] =
                i == 1 ? IntialH0 : heightA[i - 1] + Cell(1, 3, i - 1) / 100 * (stakeDisA[i] - stakeDisA[i - 1]);
        }
        rrA[i] = i == 1 && Group1 == 1 ? 0 : Cell(1, 4, i);
    }
}

TOLines TRoadProfileModel::GetDesignPolyOlines(const TUserDefPoint& basePt, const QList<double>& stakeDisA,
                                               const QList<double>& rrA, const QList<double>& heightA)
{
    TOLines out{TLine()};
    TUserDefPoint p = basePt;
    for (qsizetype i = 1; i + 1 < stakeDisA.size(); ++i) {
        const TUserDefPoint q = p + TUserDefPoint{stakeDisA[i + 1] - stakeDisA[i], heightA[i + 1] - heightA[i]};
        if (GetDistanceOfTwoPoint(p, q) >= 1e-4) {
            TLine l = GetLineFromTwoPoint(p, q);
            SetV(l, "lich1=", 0);
            SetV(l, "mi1=", stakeDisA[i]);
            SetV(l, "GaoCheng1=", heightA[i]);
            SetV(l, "r1=", rrA[i]);
            SetV(l, "lich2=", 0);
            SetV(l, "mi2=", stakeDisA[i + 1]);
            SetV(l, "GaoCheng2=", heightA[i + 1]);
            SetV(l, "r2=", rrA[i + 1]);
            out.append(l);
        }
        p = q;
    }
    if (out.size() > 1)
        SetV(out[1], "IntialH0=", heightA.value(1));
    for (qsizetype i = 1; i < out.size(); ++i)
        SetV(out[i], kLineType, 1);
    return out;
}

TProfileDesignPoint TRoadProfileModel::GetProfileDesignPointAtX(const TOLines& segments, const TUserDefPoint& p)
{
    if (segments.size() < 2)
        throw TarvolaError(kMsgProfileDesignData);
    // A point within the ground tolerance outside the grade line is read at
    // its nearer end.
    const TUserDefPoint s0 = GetLineStartPoint(segments[1]);
    const double xEnd = GetLineEndPoint(segments.last()).X;
    double x = p.X;
    const double lo = std::min(s0.X, xEnd), hi = std::max(s0.X, xEnd);
    if (x < lo && x >= lo - kGroundTolerance - 1e-9)
        x = lo;
    if (x > hi && x <= hi + kGroundTolerance + 1e-9)
        x = hi;
    const TLine d = GetProfileDesignPointAtPoint(segments, {x, p.Y});
    TProfileDesignPoint r;
    r.DesignH = V(d, "DesignH=");
    r.StakeDis = V(d, "StakeDis=");
    return r;
}

void TRoadProfileModel::ChainageKeys(TLine& l, const QString& suffix, double dist, bool markRepeatedOnly) const
{
    double km = 0, m = 0;
    const bool repeated = Br.GetWithBrokenLinkK(km, m, 0, dist);
    if (repeated || !markRepeatedOnly)
        SetV(l, QStringLiteral("DuanLianH") + suffix + QLatin1Char('='), repeated ? 1 : 0);
    SetV(l, QStringLiteral("DuanLianLich") + suffix + QLatin1Char('='), km);
    SetV(l, QStringLiteral("DuanLianMi") + suffix + QLatin1Char('='), m);
}

TOLines TRoadProfileModel::CreateZdmDesignCurveOlines(const TOLines& segments, const TLine& topEdge,
                                                      TOLines& marks) const
{
    TOLines chords{TLine()};
    marks = TOLines{TLine()};
    const QList<Curve> curves = Curves(segments);
    const double topY = GetLineStartPoint(topEdge).Y;
    for (qsizetype b = 1; b + 1 < segments.size(); ++b) {
        const Curve& c = curves[b];
        if (!c.made)
            continue;
        const double a0 = std::atan2(c.A.Y - c.C.Y, c.A.X - c.C.X);
        const double step = c.turn * c.alpha / kChordsPerCurve;
        const double w = RoundToDigits(c.E, 3), t = RoundToDigits(c.T, 3);
        for (int k = 0; k < kChordsPerCurve; ++k) {
            const TUserDefPoint p{c.C.X + c.R * std::cos(a0 + step * k), c.C.Y + c.R * std::sin(a0 + step * k)};
            const TUserDefPoint q = k + 1 == kChordsPerCurve
                                        ? c.B
                                        : TUserDefPoint{c.C.X + c.R * std::cos(a0 + step * (k + 1)),
                                                        c.C.Y + c.R * std::sin(a0 + step * (k + 1))};
            TLine chord = GetLineFromTwoPoint(k == 0 ? c.A : p, q);
            if (k == 0) {
                SetV(chord, "W=", w);
                SetV(chord, "T=", t);
                SetV(chord, "R=", V(segments[b], "r2="));
                SetV(chord, "ArcLineFst=", 1);
            }
            SetV(chord, kLineType, 3);
            chords.append(chord);
        }
        TLine mark = GetLineFromTwoPoint({c.A.X, topY}, {c.B.X, topY});
        mark.tagD = 10001;
        mark.tag1 = 999;
        SetV(mark, "RET1=", c.turn * c.R);
        SetV(mark, "RET2=", w);
        SetV(mark, "RET3=", t);
        const TUserDefPoint main[3] = {c.A, c.V, c.B};
        for (int n = 0; n < 3; ++n) {
            const TProfileDesignPoint d = GetProfileDesignPointAtX(segments, main[n]);
            const QString i = QString::number(n + 1);
            SetV(mark, QStringLiteral("DesignH") + i + QLatin1Char('='), d.DesignH);
            SetV(mark, QStringLiteral("StakeDis") + i + QLatin1Char('='), d.StakeDis);
            ChainageKeys(mark, i, d.StakeDis, false);
        }
        SetV(mark, "PoDianDesignH=", V(segments[b], "GaoCheng2="));
        SetV(mark, kLineType, 100);
        marks.append(mark);
    }
    return chords;
}

TOLines TRoadProfileModel::GetEarthOlines(const TUserDefPoint& basePt, double h1) const
{
    TOLines out{TLine()};
    const int rows = Grid[2].RowCount() - 1;
    if (rows <= 1)
        return out;
    QList<double> sd, hh, rr;
    GetDesignPolyOlinesData(sd, hh, rr);
    if (sd.size() < 2)
        return out;
    const double a = sd[1], b = sd.last();
    auto inside = [&](double d) { return d > a - kGroundTolerance && d < b + kGroundTolerance; };
    for (int i = 1; i < rows; ++i) {
        const double d1 = Continuous(Grid[2].Cells(1, i), Grid[2].Cells(2, i));
        const double d2 = Continuous(Grid[2].Cells(1, i + 1), Grid[2].Cells(2, i + 1));
        if (!inside(d1) || !inside(d2))
            continue;
        const double e1 = Cell(2, 3, i), e2 = Cell(2, 3, i + 1);
        TLine l = GetLineFromTwoPoint(basePt + TUserDefPoint{d1 - a, e1 - h1}, basePt + TUserDefPoint{d2 - a, e2 - h1});
        SetV(l, "Lich=", 0);
        SetV(l, "Mi=", d1);
        SetV(l, "DuanLianDis=", d1);
        ChainageKeys(l, QString(), d1, true);
        SetV(l, "GaoCheng=", e1);
        SetV(l, "Lich1=", 0);
        SetV(l, "Mi1=", d2);
        SetV(l, "DuanLianDis1=", d2);
        ChainageKeys(l, QStringLiteral("1"), d2, true);
        SetV(l, "GaoCheng1=", e2);
        SetV(l, kLineType, 5);
        out.append(l);
    }
    return out;
}

TOLines TRoadProfileModel::GetVerTableOlines(const TOLines& segments, const TOLines& earth) const
{
    TOLines out{TLine()};
    int mCount = 0;
    auto add = [&](const TUserDefPoint& p, double ground) {
        const TProfileDesignPoint d = GetProfileDesignPointAtX(segments, p);
        TLine l = GetLineFromTwoPoint(p, p + TUserDefPoint{1, 0});
        SetV(l, "StakeDis=", d.StakeDis);
        ChainageKeys(l, QString(), d.StakeDis, false);
        SetV(l, "DesignH=", d.DesignH);
        SetV(l, "GaoCheng=", ground);
        // Every elevation printed in the table counts for its width.
        mCount = std::max({mCount, int(Shortest(ground).size()), int(Shortest(d.DesignH).size())});
        out.append(l);
    };
    for (qsizetype i = 1; i < earth.size(); ++i)
        add(GetLineStartPoint(earth[i]), V(earth[i], "GaoCheng="));
    if (earth.size() > 1)
        add(GetLineEndPoint(earth.last()), V(earth.last(), "GaoCheng1="));
    for (qsizetype i = 1; i < out.size(); ++i) {
        out[i].tag1 = 999;
        SetV(out[i], kLineType, 101);
    }
    if (out.size() > 1)
        SetV(out[1], "mCount=", mCount);
    return out;
}

TOLines TRoadProfileModel::GetDesignPolyOlinesAndCurveOlines(const TUserDefPoint& basePt) const
{
    QList<double> sd, hh, rr;
    GetDesignPolyOlinesData(sd, hh, rr);
    double sumD = 0;
    for (qsizetype i = 1; i < sd.size(); ++i)
        sumD += sd[i];
    if (sumD < 5)
        throw TarvolaError(QStringLiteral(" 没有纵断面设计线数据，操作失败！"));
    // A profile near or below sea level is a profile: in slope mode only a
    // table that gives no elevation at all is refused.
    bool anyHeight = false;
    for (qsizetype i = 1; i < hh.size(); ++i)
        anyHeight = anyHeight || hh[i] != 0;
    if (Group1 == 1 && !anyHeight)
        throw TarvolaError(QStringLiteral(" 没有纵断面设计线数据或数据有误，操作失败！"));
    TOLines segments = GetDesignPolyOlines(basePt, sd, rr, hh);
    if (segments.size() < 2)
        throw TarvolaError(QStringLiteral(" 没有纵断面设计线数据，操作失败！"));
    // The last segment names the last grade point it reaches.
    TLine& last = segments.last();
    last.tagD = 1111;
    SetV(last, "DesignH2=", V(last, "GaoCheng2="));
    SetV(last, "StakeDis2=", V(last, "mi2="));
    SetOlinesLineColor(0xFF0000, segments);

    const TOLines earth = GetEarthOlines(basePt, hh.value(1));
    const TOLines table = earth.size() > 1 ? GetVerTableOlines(segments, earth) : TOLines{TLine()};
    int m = 0;
    if (table.size() > 1) {
        m = int(std::lround(V(table[1], "mCount=")));
    } else {
        for (qsizetype i = 1; i < hh.size(); ++i)
            m = std::max(m, int(Shortest(hh[i]).size()));
    }
    const TLine top = GetOlinesTopLine(ConcatOlines(segments, earth));
    TOLines marks;
    TOLines chords = CreateZdmDesignCurveOlines(segments, top, marks);
    SetOlinesLineColor(255, chords);
    SetOlinesLineColor(0xFF0000, marks);
    TOLines out = segments;
    const TOLines* parts[] = {&chords, &marks, &earth, &table};
    for (const TOLines* part : parts)
        for (qsizetype i = 1; i < part->size(); ++i)
            out.append((*part)[i]);
    SetV(out[1], "mCount=", m);
    return out;
}

TOLines TRoadProfileModel::BuildObject() const
{
    TOLines o = GetDesignPolyOlinesAndCurveOlines(basePt00);
    // The cross-section data lines: cross slopes, left and right side
    // slopes, widths, each a copy of the first grade-line segment. Their
    // tables are stored as the data lines wrote them back (empty cells
    // filled in).
    TRoadProfileModel work(*this);
    {
        const TLine first = o[1];
        TOLines right;
        const TOLines slopes = work.CreateHengPoData(first);
        const TOLines left = work.CreateLeftBianPoData(first, right);
        const TOLines widths = work.CreateLuFuKuanDuData(first);
        for (const TOLines* part : {&slopes, &left, static_cast<const TOLines*>(&right), &widths})
            for (qsizetype i = 1; i < part->size(); ++i)
                o.append((*part)[i]);
    }
    TLine& head = o[1];
    SetV(head, "Font=", RoundToDigits(Font, 1));
    SetLineAngleBracketText(head, RouteName);
    SetV(head, "Hptu=", Hptu ? 1 : 0);
    SetV(head, "GD=", GD ? 1 : 0);
    SetV(head, "gdx=", gdx);
    SetV(head, "gdy=", gdy);
    // The horizontal scale keeps the first grade point where it is, so that
    // rebuilding a profile does not move it.
    const double r = Ratio > 0 ? Ratio : 0.1;
    if (r != 1) {
        const double x0 = basePt00.X;
        for (qsizetype i = 1; i < o.size(); ++i) {
            for (auto& pt : o[i].Points)
                pt.X = x0 + (pt.X - x0) * r;
        }
    }
    SetV(o[1], "Ratio=", r);
    SetV(o[1], "segLL=", segLL);
    SetV(o[1], "MidW=", MidW);
    SetV(o[1], "RoW=", RoW);
    SetV(o[1], "DuanLianID=", DuanLianID());
    TLine templ = o[1];
    templ.lineStr.clear();
    templ.pageName.clear();
    templ.tag1 = templ.tag2 = 0;
    templ.tagD = 0;
    if (o.size() == 2)
        o.append(templ);
    for (int t = 1; t <= 7; ++t) {
        const TOLines cells = SaveStringGridToOlines(templ, work.Grid[t], t);
        for (qsizetype i = 1; i < cells.size(); ++i)
            o.append(cells[i]);
    }
    const TOLines text = SaveRichEditTextToOlines(templ, RichEdit1, 1);
    for (qsizetype i = 1; i < text.size(); ++i)
        o.append(text[i]);
    TLine& l2 = o[2];
    SetV(l2, "Ct1=", Ct[1] > 0 ? Ct[1] : 1);
    SetV(l2, "Ct2=", Grid[1].RowCount() - 1);
    SetV(l2, "Ct3=", Grid[2].RowCount() - 1);
    SetV(l2, "Ct4=", Ct[4] > 0 ? Ct[4] : 1);
    SetV(l2, "Ct11=", Ct[11] > 0 ? Ct[11] : 1);
    SetV(l2, "Ct12=", Ct[12] > 0 ? Ct[12] : 1);
    SetV(l2, "Ct13=", Ct[13] > 0 ? Ct[13] : 1);
    SetV(l2, "Group1=", Group1);
    SetV(l2, "LDis1=", Continuous(StartKm, StartM));
    SetV(l2, "LDis2=", Continuous(EndKm, EndM));
    SetV(l2, "DL=", DL);
    SetV(l2, "DH=", DH);
    SetV(l2, "CG=", CG);
    SetV(l2, "JGC=", JGC);
    if (Group1 == 1)
        SetV(o[1], "IntialH0=", IntialH0);
    SetOlinesUseTypeExceptTextAndArrow(kRoadProfileKind, o);
    return o;
}

void TRoadProfileModel::LoadFromOlines(const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TLine& head = olines[1];
    Font = RoundToDigits(V(head, "Font="), 1);
    RouteName = GetLineAngleBracketText(head);
    Ratio = V(head, "Ratio=");
    Hptu = std::lround(V(head, "Hptu=")) == 1;
    GD = std::lround(V(head, "GD=")) == 1;
    gdx = V(head, "gdx=") == 0 ? 25 : V(head, "gdx=");
    gdy = V(head, "gdy=") == 0 ? 25 : V(head, "gdy=");
    segLL = V(head, "segLL=") == 0 ? 100 : V(head, "segLL=");
    MidW = V(head, "MidW=");
    RoW = V(head, "RoW=");
    IntialH0 = V(head, "IntialH0=");
    basePt00 = GetLineStartPoint(head);
    TOLines table;
    const int id = int(std::trunc(V(head, "DuanLianID=")));
    if (id != -1) {
        const TOLinesSet tables = RouteProject::GetAllPagesOlinesSetOfUseType(7670);
        for (qsizetype i = 1; i < tables.size(); ++i)
            if (TruncToInt(GetDouble(tables[i][1].lineStr, QStringLiteral("ID="), 0)) == id)
                table = tables[i];
        if (table.isEmpty() && tables.size() == 2)
            table = tables[1];
    }
    SetDuanlianObject(table);
    if (olines.size() > 2) {
        const TLine& l2 = olines[2];
        Group1 = int(std::lround(V(l2, "Group1=")));
        for (int k : {1, 4, 11, 12, 13})
            Ct[k] = int(std::lround(V(l2, QStringLiteral("Ct%1=").arg(k).toLatin1().constData())));
        auto split = [&](double dist, QString& km, QString& m) { Br.GetWithBrokenLinkK(km, m, 0, dist); };
        if (V(l2, "LDis1=") != 0)
            split(V(l2, "LDis1="), StartKm, StartM);
        else {
            StartKm = FloatToStr(V(l2, "L1="));
            StartM = FloatToStr(V(l2, "M1="));
        }
        if (V(l2, "LDis2=") != 0)
            split(V(l2, "LDis2="), EndKm, EndM);
        else {
            EndKm = FloatToStr(V(l2, "L2="));
            EndM = FloatToStr(V(l2, "M2="));
        }
        DL = V(l2, "DL=");
        DH = V(l2, "DH=");
        CG = int(std::lround(V(l2, "CG=")));
        JGC = V(l2, "JGC=");
    }
    PoduAndLuFukuanDuInitialize();
    for (int t = 1; t <= 7; ++t)
        LoadStringGridFromOlines(olines, Grid[t], t);
    // Side-slope values stored as "-100" were not given.
    for (int t : {6, 7})
        for (int r = 1; r < Grid[t].RowCount(); ++r)
            for (int c = 1; c < Grid[t].ColCount(); ++c)
                if (Grid[t].Cells(c, r).trimmed() == QLatin1String("-100"))
                    Grid[t].SetCells(c, r, QString());
    RichEdit1 = LoadOlinesTextToRichEdit(olines, 1);
}

QList<TVerticalCurveInfo> TRoadProfileModel::VerticalCurvesOfSegments(const TOLines& segments)
{
    QList<TVerticalCurveInfo> out;
    if (segments.size() < 2)
        return out;
    const QList<Curve> curves = Curves(segments);
    const double x0 = GetLineStartPoint(segments[1]).X;
    const double d0 = V(segments[1], "lich1=") * 1000 + V(segments[1], "mi1=");
    for (qsizetype i = 0; i < curves.size(); ++i) {
        const Curve& c = curves[i];
        TVerticalCurveInfo info;
        if (c.made) {
            info.R = c.R;
            info.T = c.T;
            info.E = c.E;
            info.StartDis = d0 + (c.A.X - x0);
            info.EndDis = d0 + (c.B.X - x0);
            info.Turn = c.turn;
        } else if (i >= 1 && i < segments.size()) {
            info.StartDis = info.EndDis = d0 + (GetLineEndPoint(segments[i]).X - x0);
        }
        out.append(info);
    }
    return out;
}

bool TRoadProfileModel::DesignHeightAtDistance(const TOLines& segments, double s, double& h)
{
    if (segments.size() < 2)
        return false;
    const TUserDefPoint s0 = GetLineStartPoint(segments[1]);
    const double d0 = V(segments[1], "lich1=") * 1000 + V(segments[1], "mi1=");
    const double xEnd = GetLineEndPoint(segments.last()).X;
    double x = s0.X + (s - d0);
    const double lo = std::min(s0.X, xEnd), hi = std::max(s0.X, xEnd);
    if (x < lo - 0.001 || x > hi + 0.001)
        return false;
    x = std::clamp(x, lo, hi);
    double y = 0;
    if (!GradeYAt(segments, Curves(segments), x, y))
        return false;
    h = y - s0.Y + V(segments[1], "IntialH0=");
    return true;
}

double TRoadProfileModel::GetGochengOfEathOlines(const TOLines& earth, double s, int decimals)
{
    if (earth.size() < 2)
        return 0;
    const double a = V(earth[1], "Lich=") * 1000 + V(earth[1], "Mi=");
    const double b = V(earth.last(), "Lich1=") * 1000 + V(earth.last(), "Mi1=");
    if (s < a || s > b)
        return 0;
    const double x = GetLineStartPoint(earth[1]).X + (s - a);
    for (qsizetype i = 1; i < earth.size(); ++i) {
        const TUserDefPoint p = GetLineStartPoint(earth[i]), q = GetLineEndPoint(earth[i]);
        if (x >= std::min(p.X, q.X) - 1e-9 && x <= std::max(p.X, q.X) + 1e-9) {
            const double y = q.X == p.X ? p.Y : p.Y + (q.Y - p.Y) * (x - p.X) / (q.X - p.X);
            return RoundByFormat(V(earth[1], "GaoCheng=") + (y - GetLineStartPoint(earth[1]).Y), decimals);
        }
    }
    return 0;
}

TOLines GetLinkedCs1605OLines(const TOLinesSet& centreLines, const QString& routeName)
{
    TOLinesSet candidates;
    for (qsizetype i = 1; i < centreLines.size(); ++i) {
        const TOLines& o = centreLines[i];
        if (o.size() > 1 && std::lround(GetLineValue(o[1], QStringLiteral("ZhuiPo="))) != 1)
            candidates.append(o);
    }
    if (candidates.isEmpty())
        throw TarvolaError(QStringLiteral("没有路线中线对象，操作失败"));
    TOLines linked;
    if (candidates.size() == 1) {
        linked = candidates.first();
    } else {
        TOLinesSet named;
        for (const TOLines& o : std::as_const(candidates))
            if (GetLineAngleBracketText(o[1]).compare(routeName, Qt::CaseInsensitive) == 0)
                named.append(o);
        if (named.size() > 1)
            throw TarvolaError(QStringLiteral("有多个与路线纵断面对象同名的路线中线对象，操作失败"));
        if (named.isEmpty())
            throw TarvolaError(QStringLiteral("没有与路线纵断面对象同名的路线中线对象，操作失败"));
        linked = named.first();
    }
    linked[0].tagD = GetOlinesLength(linked);
    return linked;
}
