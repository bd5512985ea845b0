#include "segments/GirderSegmentDesign.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/ZeroFilledTables.h"
#include "tables/OlinesTables.h"

#include <cmath>

namespace {

constexpr double kClosureLength = 2;
constexpr double kSegmentsBelowModel = 30;
constexpr TColor kClosureColor = 255;
constexpr TColor kSideLineColor = 0xFF0000;
constexpr int kPierLineTag = 100;
constexpr int kLeftSideTag = 777;
constexpr int kRightSideTag = 888;
constexpr int64_t kMaxSegmentRows = 1000; // the largest count the dialog's spin edit shows

QString Text(double v) { return FloatToStr(v); }
double Round3(double v) { return RoundToDigits(v, 3); }

struct TEnd
{
    double Top = 0, Web = 0, Bottom = 0, Height = 0;
    QList<double> Array() const { return GirderSectionArray(Top, Web, Bottom, Height); }
};

void SetStandardKeys(TOLines& seg, int type)
{
    TLine& l = seg[1];
    SetLineValue(l, QStringLiteral("CB="), 2);
    SetLineValue(l, QStringLiteral("sgb="), 1);
    SetLineValue(l, QStringLiteral("lq="), 3);
    SetLineValue(l, QStringLiteral("dyh="), 0);
    SetLineValue(l, QStringLiteral("jdh1="), 0);
    SetLineValue(l, QStringLiteral("jdh2="), 0);
    SetLineValue(l, QStringLiteral("HLD="), type);
    SetLineValue(seg[2], QStringLiteral("LG="), 0);
}

// "Height=".."WebW=" from `plain`, "Height1=".."WebW1=" from `one`.
void SetDimensionKeys(TOLines& seg, double length, const TEnd& plain, const TEnd& one)
{
    TLine& l = seg[1];
    SetLineValue(l, QStringLiteral("SegL="), length);
    SetLineValue(l, QStringLiteral("Height="), plain.Height);
    SetLineValue(l, QStringLiteral("TopH="), plain.Top);
    SetLineValue(l, QStringLiteral("BtmH="), plain.Bottom);
    SetLineValue(l, QStringLiteral("WebW="), plain.Web);
    SetLineValue(l, QStringLiteral("Height1="), one.Height);
    SetLineValue(l, QStringLiteral("TopH1="), one.Top);
    SetLineValue(l, QStringLiteral("BtmH1="), one.Bottom);
    SetLineValue(l, QStringLiteral("WebW1="), one.Web);
}

void SetWebKeys(TOLines& seg, double w, double w1)
{
    SetLineValue(seg[1], QStringLiteral("WebW="), w);
    SetLineValue(seg[1], QStringLiteral("WebW1="), w1);
}

void SetKeyOnAllLines(TOLinesSet& set, const QString& key, double v, qsizetype upTo = -1)
{
    const qsizetype last = upTo < 0 ? set.size() - 1 : upTo;
    for (qsizetype i = 1; i <= last && i < set.size(); ++i)
        for (qsizetype k = 1; k < set[i].size(); ++k)
            SetLineValue(set[i][k], key, v);
}

// A segment with its left end `left` (block edge or girder end) in the plain
// keys and its right end in the keys ending in 1.
TOLines LeftToRightPiece(const TUserDefPoint& p, double length, const TEnd& left, const TEnd& right, int type)
{
    TOLines s = CreateEleSegOlines(p, left.Array(), right.Array(), 1, 2, length);
    SetStandardKeys(s, type);
    SetDimensionKeys(s, length, left, right);
    return s;
}

TUserDefPoint Moved(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

// Power law of the girder curves, or a circle through both ends for n = 0.
struct TCurve
{
    double Coefficient = 0; // a of a·u^n
    double Radius = 0;      // circle, n = 0
    double Length = 0;
    double N = 0;

    TCurve(double rise, double length, double n) : Length(length), N(n)
    {
        if (n == 0) {
            if (rise != 0)
                Radius = (length * length + rise * rise) / (2 * rise);
        } else {
            Coefficient = rise / std::pow(length, n);
        }
    }
    double operator()(double u) const
    {
        if (N != 0)
            return Coefficient * std::pow(u, N);
        if (Radius == 0)
            return 0;
        const double c = std::min(std::abs(u), Length);
        return Radius - std::copysign(std::sqrt(Radius * Radius - c * c), Radius);
    }
};

TStringGridData ParameterGrid(int rows, const QString& corner, const QStringList& values, int wCount, int dCount,
                              bool leadingBlank)
{
    TStringGridData g(2, rows);
    g.SetCells(0, 0, corner);
    g.SetCells(1, 0, QStringLiteral("数值"));
    const QString pad = leadingBlank ? QStringLiteral(" ") : QString();
    for (int r = 1; r <= dCount; ++r)
        g.SetCells(0, r, pad + QStringLiteral("d%1").arg(r));
    for (int w = 1; w <= wCount; ++w)
        g.SetCells(0, dCount + w, pad + QStringLiteral("w%1").arg(w));
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(1, r + 1, values[r]);
    return g;
}

int FirstWebRow(int table) { return table == 3 ? 12 : table == 4 ? 9 : 7; }

} // namespace

TGirderSegmentTables TGirderSegmentTables::Defaults()
{
    TGirderSegmentTables t;
    TStringGridData& s = t.Grid[1];
    s = TStringGridData(6, 3);
    const QStringList heads{QStringLiteral("序号"),   QStringLiteral("节段长"), QStringLiteral("截面高"),
                            QStringLiteral("底板厚"), QStringLiteral("顶板厚"), QStringLiteral("腹板厚")};
    for (int c = 0; c < 6; ++c)
        s.SetCells(c, 0, heads[c]);
    s.SetCells(0, 1, QStringLiteral("1"));
    s.SetCells(1, 1, QStringLiteral("3"));
    s.SetCells(0, 2, QStringLiteral("2"));
    s.SetCells(1, 2, QStringLiteral("3.5"));
    auto l = [](std::initializer_list<const char*> v) {
        QStringList out;
        for (const char* x : v)
            out << QString::fromLatin1(x);
        return out;
    };
    t.Grid[2] = ParameterGrid(11, QStringLiteral("     项      目"),
                              l({"2", "86", "74", "74", "0.5", "1.247", "0.5", "0.5", "2", "11.7"}), 0, 10, false);
    t.Grid[3] = ParameterGrid(
        15, QStringLiteral("序号"),
        l({"2.4", "1.0", "5.2", "1.6", "1.6", "1.0", "1.8", "1.0", "15", "4.8", "11.7", "0.5", "0.5", "0.5"}), 3, 11,
        true);
    t.Grid[4] =
        ParameterGrid(12, QStringLiteral("序号"), l({"1.6", "0.5", "0.3", "0.6", "3", "15", "10", "11.7"}), 3, 8, true);
    t.Grid[5] = ParameterGrid(9, QStringLiteral("序号"), l({"1.6", "1.6", "0.8", "1.8", "4.5", "5.2"}), 2, 6, true);
    return t;
}

double TGirderSegmentTables::Param(int table, int row) const { return StrToFloat(Grid[table].Cells(1, row)); }

double TGirderSegmentTables::WebParam(int table, int w) const
{
    const QString text = Grid[table].Cells(1, FirstWebRow(table) + w - 1);
    return text.trimmed().isEmpty() ? 0 : StrToFloat(text);
}

double TGirderSegmentTables::SegmentCell(int row, int col) const { return StrToFloat(Grid[1].Cells(col, row)); }

double TGirderSegmentTables::BlockLength() const { return Mode == 0 ? Param(3, 9) : Param(4, 6); }

double TGirderSegmentTables::LevelLength() const
{
    return Mode == 0 ? Param(3, 10) + 2 * Param(3, 5) + 2 * Param(3, 6) : Param(4, 7);
}

double TGirderSegmentTables::RootHeight() const { return Mode == 0 ? Param(3, 11) : Param(4, 8); }

void LoadGirderSegmentTables(const TOLines& o, TGirderSegmentTables& tables)
{
    for (int t = 1; t <= 5; ++t)
        LoadStringGridFromOlines(o, tables.Grid[t], t);
    int mode = 0;
    if (o.size() > 1)
        TryTruncToInt(GetLineValue(o[1], QStringLiteral("rg1=")), mode);
    tables.Mode = mode == 1 ? 1 : 0;
}

TOLines SaveGirderSegmentTables(const TLine& templ, const TGirderSegmentTables& tables)
{
    TOLines out;
    for (int t = 1; t <= 5; ++t) {
        const TOLines cells = SaveStringGridToOlinesFillingZeros(templ, tables.Grid[t], t);
        out = out.isEmpty() ? cells : ConcatOlines(out, cells);
    }
    return out;
}

void GenerateCantileverSegments(TGirderSegmentTables& tables)
{
    const double lc = tables.ArmLength();
    if (!(lc > 0))
        throw TarvolaError(QStringLiteral("悬臂长度d2必须大于0"));
    if (lc > 4.0 * kMaxSegmentRows)
        throw TarvolaError(QStringLiteral("悬臂区节段总数不能超过1000"));
    QList<double> lengths;
    const int64_t c3 = RoundHalfEven(lc / 3 / 3);
    double r = lc - 3.0 * double(c3);
    const int64_t c35 = RoundHalfEven(r / 3.5 / 2);
    r -= 3.5 * double(c35);
    const int64_t c4 = int64_t(std::trunc(r / 4));
    if (c3 + c35 + c4 > kMaxSegmentRows)
        throw TarvolaError(QStringLiteral("悬臂区节段总数不能超过1000"));
    for (int64_t i = 0; i < c3; ++i)
        lengths << 3;
    for (int64_t i = 0; i < c35; ++i)
        lengths << 3.5;
    for (int64_t i = 0; i < c4; ++i)
        lengths << 4;
    // An arm shorter than one segment is one segment.
    if (lengths.isEmpty())
        lengths << lc;
    double sum = 0;
    for (double l : lengths)
        sum += l;
    if (lc - sum > 0)
        lengths.last() += lc - sum;
    TStringGridData& g = tables.Grid[1];
    const int n = int(lengths.size());
    g.SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) {
        for (int c = 0; c < g.ColCount(); ++c)
            g.SetCells(c, k, QString());
        g.SetCells(0, k, QStringLiteral("  %1").arg(k));
        g.SetCells(1, k, Text(lengths[k - 1]));
    }
    FillCantileverSections(tables);
}

namespace {
// A segment of no length (or a negative one) could still make the lengths add
// up to the arm, and would fold the girder back on itself: refused by its row.
void RequirePositiveSegmentLengths(const TGirderSegmentTables& tables)
{
    for (int k = 1; k <= tables.SegmentCount(); ++k)
        if (!(tables.SegmentCell(k, 1) > 0))
            throw TarvolaError(QStringLiteral("第%1节段的节段长必须大于0").arg(k));
}
} // namespace

bool FitCantileverSegmentsToArm(TGirderSegmentTables& tables)
{
    RequirePositiveSegmentLengths(tables);
    const double lc = tables.ArmLength();
    double sum = 0;
    int kept = 0;
    for (int k = 1; k <= tables.SegmentCount(); ++k) {
        const double next = sum + tables.SegmentCell(k, 1);
        // Lengths typed in decimals add up with binary rounding: a sum within
        // a micrometre of the arm counts as the arm.
        if (next > lc + 1e-6)
            break;
        sum = next;
        kept = k;
    }
    tables.Grid[1].SetRowCount(kept + 1);
    if (std::abs(sum - lc) > 1e-6)
        return false;
    FillCantileverSections(tables);
    return true;
}

void FillCantileverSections(TGirderSegmentTables& tables)
{
    const double n = tables.Param(2, 9);
    const double lh = tables.Param(2, 4);
    const double lb = tables.Param(2, 3);
    const double tbTip = tables.Param(2, 5);
    const double tbRoot = tables.Param(2, 6);
    const double hr = tables.Param(2, 10);
    const double l0 = tables.BlockLength();
    const double q = tables.LevelLength();
    const double h0 = tables.RootHeight();
    const double ht = tables.TipHeight();
    if (n < 0)
        throw TarvolaError(QStringLiteral("曲线次数d9不能为负数"));
    if (!(lh > 0) || !(lb > 0))
        throw TarvolaError(QStringLiteral("梁高曲线长度d4和底板曲线长度d3必须大于0"));
    const TCurve height(h0 - ht, lh, n);
    const TCurve inner((hr - tbRoot) - (ht - tbTip), lb, n);
    TStringGridData& g = tables.Grid[1];
    const QString top = tables.Grid[2].Cells(1, 7);
    const QString web = tables.Grid[2].Cells(1, 8);
    double x = l0 / 2;
    for (int k = 1; k <= tables.SegmentCount(); ++k) {
        const double u = q / 2 + lh - x;
        const double h = Round3(ht + (u < 0 ? 0 : height(u)));
        const double hin = Round3(ht - tbTip + inner(u));
        double t = h - hin;
        if (!(t >= tbTip))
            t = tbTip;
        g.SetCells(2, k, Text(h));
        g.SetCells(3, k, Text(Round3(t)));
        g.SetCells(4, k, top);
        g.SetCells(5, k, web);
        x += tables.SegmentCell(k, 1);
    }
}

QList<double> GirderSectionArray(double topSlab, double web, double bottomSlab, double height)
{
    return {0, 0.3, 0.15, 1.5, 2.5, 0.5, 0.6, topSlab, 0.3, web, 6.4, 0.5, 0.3, bottomSlab, height, 0.15};
}

TOLinesSet BuildCantileverArm(const TGirderSegmentTables& tables, const TUserDefPoint& p1)
{
    const int n = tables.SegmentCount();
    if (n < 1)
        throw TarvolaError(QStringLiteral("悬臂区没有节段"));
    auto row = [&](int k) {
        return TEnd{tables.SegmentCell(k, 4), tables.SegmentCell(k, 5), tables.SegmentCell(k, 3),
                    tables.SegmentCell(k, 2)};
    };
    const double tbTip = tables.Param(2, 5);
    const double ht = tables.TipHeight();
    TOLinesSet out{TOLines()};
    TUserDefPoint p = p1;
    for (int k = 1; k <= n; ++k) {
        const TEnd right = row(k);
        TEnd left = k < n ? row(k + 1) : TEnd{right.Top, right.Web, tbTip, ht};
        const double length = tables.SegmentCell(k, 1);
        TOLines s = CreateEleSegOlines(p, left.Array(), right.Array(), 1, 2, length);
        SetStandardKeys(s, 0);
        SetDimensionKeys(s, length, right, left);
        out.append(s);
        if (k < n)
            p = Moved(p, -tables.SegmentCell(k + 1, 1), 0);
    }
    return out;
}

TOLines BuildClosureSegment(const TGirderSegmentTables& tables, const TUserDefPoint& basePt)
{
    const TEnd e{tables.Param(2, 7), tables.Param(2, 8), tables.Param(2, 5), tables.TipHeight()};
    TOLines s = CreateEleSegOlines(basePt, e.Array(), e.Array(), 1, 2, kClosureLength);
    SetStandardKeys(s, 2);
    return s;
}

TOLinesSet BuildSideSegments(const TGirderSegmentTables& tables, const TUserDefPoint& basePt)
{
    const double d1 = tables.Param(5, 1), d2 = tables.Param(5, 2), d3 = tables.Param(5, 3), d4 = tables.Param(5, 4),
                 d5 = tables.Param(5, 5), d6 = tables.Param(5, 6);
    const double web = tables.Param(2, 8), top = tables.Param(2, 7), bottom = tables.Param(2, 5);
    const TEnd outer{d2, web, d1, d6};
    const TEnd inner{top, web, bottom, d6};
    TOLinesSet out{TOLines()};
    TUserDefPoint p = basePt;
    out.append(LeftToRightPiece(p, d3, outer, outer, 3));
    p = Moved(p, d3, 0);
    out.append(LeftToRightPiece(p, d4, outer, inner, 3));
    p = Moved(p, d4, 0);
    if (d3 + d4 < d5)
        out.append(LeftToRightPiece(p, d5 - d3 - d4, inner, inner, 3));
    SetKeyOnAllLines(out, QStringLiteral("Side="), 1);
    if (out.size() == 4) {
        // An empty or zero web thickness is not given: the segments keep the
        // web of the cantilever segments instead of a web of 0.
        double w1 = tables.WebParam(5, 1), w2 = tables.WebParam(5, 2);
        w1 = w1 > 0 ? w1 : web;
        w2 = w2 > 0 ? w2 : web;
        SetWebKeys(out[1], w1, w1);
        SetWebKeys(out[2], w1, w2);
        SetWebKeys(out[3], w2, w2);
    }
    return out;
}

namespace {

// w1..w3 of a 0# block table; an empty or zero cell takes the web of the
// first cantilever segment.
QList<double> BlockWebs(const TGirderSegmentTables& tables, int table, double web)
{
    QList<double> w;
    for (int i = 1; i <= 3; ++i) {
        const double v = tables.WebParam(table, i);
        w << (v > 0 ? v : web);
    }
    return w;
}

TEnd FirstRow(const TGirderSegmentTables& tables)
{
    if (tables.SegmentCount() < 1)
        throw TarvolaError(QStringLiteral("悬臂区没有节段"));
    return {tables.SegmentCell(1, 4), tables.SegmentCell(1, 5), tables.SegmentCell(1, 3), tables.SegmentCell(1, 2)};
}

} // namespace

TOLinesSet BuildZeroBlockI(const TGirderSegmentTables& tables, const TUserDefPoint& basePt)
{
    const TEnd r1 = FirstRow(tables);
    auto d = [&](int i) { return tables.Param(3, i); };
    const double l0 = d(9);
    const double q = d(10) + 2 * d(5) + 2 * d(6);
    const double f = l0 / 2 - q / 2;
    const double w = r1.Web;
    const TEnd block{d(4), w, d(1), d(11)};
    const TEnd thick{d(4) + d(3), w, d(1) + d(2), d(11)};
    const TEnd inner{d(6), w, d(6), d(11)};
    TOLinesSet out{TOLines()};
    TUserDefPoint p = basePt;
    out.append(LeftToRightPiece(p, f, r1, block, 1));
    p = Moved(p, f, 0);
    out.append(LeftToRightPiece(p, d(5), thick, thick, 1));
    p = Moved(p, d(5), 0);
    out.append(LeftToRightPiece(p, d(6), block, inner, 1));
    p = Moved(p, d(6), 0);
    SetKeyOnAllLines(out, QStringLiteral("Zero="), 1);
    out.append(LeftToRightPiece(p, l0 / 2 - f - d(5) - d(6), inner, inner, 1));
    const QList<double> webs = BlockWebs(tables, 3, w);
    SetWebKeys(out[1], webs[0], webs[1]);
    SetWebKeys(out[2], webs[1], webs[1]);
    SetWebKeys(out[3], webs[1], webs[2]);
    SetWebKeys(out[4], webs[2], webs[2]);
    return out;
}

void CalculateZeroBlockValueII(const TGirderSegmentTables& tables, double leftX, double& topPlateH, double& btmPlateH,
                               double& height)
{
    const TEnd r1 = FirstRow(tables);
    auto d = [&](int i) { return tables.Param(4, i); };
    const double half = d(6) / 2;
    const double zone = half - d(5) / 2;  // where the central zone begins
    const double level = half - d(7) / 2; // where the underside turns level
    // The outline's lines are straight from the block edge to their break
    // point and level beyond it.
    auto along = [&](double x, double end, double y0, double y1) {
        if (end <= 0 || x >= end)
            return y1;
        return y0 + (y1 - y0) * std::max(x, 0.0) / end;
    };
    const double underside = along(leftX, level, -r1.Height, -d(8));
    const double slabTop =
        leftX < zone ? along(leftX, zone, -r1.Height + r1.Bottom, -d(8) + d(1)) : -d(8) + d(1) + d(2) / 2;
    const double slabUnder = leftX < zone ? along(leftX, zone, -r1.Top, -d(4)) : -(d(4) + d(3) + d(2) / 2);
    btmPlateH = Round3(slabTop - underside);
    topPlateH = Round3(-slabUnder);
    height = Round3(-underside);
}

TOLinesSet BuildZeroBlockII(const TGirderSegmentTables& tables, const TUserDefPoint& basePt)
{
    const TEnd r1 = FirstRow(tables);
    auto d = [&](int i) { return tables.Param(4, i); };
    const double l0 = d(6), q = d(7), d5 = d(5);
    const double w = r1.Web;
    auto at = [&](double x) {
        TEnd e{0, w, 0, 0};
        CalculateZeroBlockValueII(tables, x, e.Top, e.Bottom, e.Height);
        return e;
    };
    TOLinesSet out{TOLines()};
    TUserDefPoint p = basePt;
    auto piece = [&](double length, const TEnd& left, const TEnd& right) {
        out.append(LeftToRightPiece(p, length, left, right, 1));
        p = Moved(p, length, 0);
    };
    if (q - d5 <= 0.1) {
        const double first = RoundToDigits((l0 - d5) / 2, 4);
        if (first != 0)
            piece(first, r1, at(first - 0.001));
        piece(d5 / 2, at(first + 0.001), at(l0 / 2));
    } else {
        const double first = RoundToDigits((l0 - q) / 2, 4);
        const double g = (q - d5) / 2;
        const TEnd edge = at(first);
        if (first != 0)
            piece(first, r1, edge);
        piece(g, edge, at(first + g - 0.001));
        piece(d5 / 2, at(first + g + 0.001), at(l0 / 2));
    }
    SetKeyOnAllLines(out, QStringLiteral("Zero="), 2);
    const QList<double> webs = BlockWebs(tables, 4, w);
    if (out.size() == 4) {
        SetWebKeys(out[1], webs[0], webs[1]);
        SetWebKeys(out[2], webs[1], webs[2]);
        SetWebKeys(out[3], webs[2], webs[2]);
    } else if (out.size() == 3) {
        SetWebKeys(out[1], webs[0], webs[1]);
        SetWebKeys(out[2], webs[1], webs[1]);
    }
    return out;
}

namespace {

int SpanCount(const TGirderSegmentTables& tables)
{
    int n = 0;
    if (!TryTruncToInt(tables.Param(2, 1), n) || n < 2 || n > 1000)
        throw TarvolaError(QStringLiteral("主梁跨数d1应在2到1000之间"));
    return n;
}

TLine Straight(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

} // namespace

TOLines CreateMainBeamModel(const TGirderSegmentTables& tables, const TUserDefPoint& topLeft)
{
    const double lc = tables.ArmLength();
    const double l0 = tables.BlockLength();
    const double lt = 2 * lc + l0;
    const int n = SpanCount(tables);
    const double ls = tables.Param(5, 5);
    TOLines model{TLine()};
    for (int i = 0; i < n - 1; ++i) {
        const double x = i * (lt + kClosureLength);
        model.append(Straight(x, 0, x + lt / 2, 0));
        TLine pier = Straight(x + lt / 2, 0, x + lt / 2, -20);
        pier.tag1 = kPierLineTag;
        model.append(pier);
        model.append(Straight(x + lt, 0, x + lt / 2, 0));
    }
    auto closure = [&](double x1, double x2) {
        TLine c = Straight(x1, 0, x2, 0);
        c.LineColor = kClosureColor;
        model.append(c);
    };
    closure(-kClosureLength, 0);
    for (int i = 0; i < n - 2; ++i) {
        const double x = i * (lt + kClosureLength) + lt;
        closure(x, x + kClosureLength);
    }
    const double lastEnd = (n - 2) * (lt + kClosureLength) + lt;
    closure(lastEnd, lastEnd + kClosureLength);
    TLine left = Straight(-kClosureLength - ls, 0, -kClosureLength, 0);
    left.LineColor = kSideLineColor;
    left.tag1 = kLeftSideTag;
    model.append(left);
    const double e = lastEnd + kClosureLength;
    TLine right = Straight(e, 0, e + ls, 0);
    right.LineColor = kSideLineColor;
    right.tag1 = kRightSideTag;
    model.append(right);
    model = MoveOlines(model, GetOlinesTopLeftPoint(model), topLeft);
    SetOlinesUseTypeExceptTextAndArrow(kGirderSegmentModelKind, model);
    model = ConcatOlines(model, SaveGirderSegmentTables(model[1], tables));
    SetLineValue(model[1], QStringLiteral("MODE="), tables.Mode);
    return model;
}

namespace {

TOLinesSet Moved(TOLinesSet set, const TUserDefPoint& from, const TUserDefPoint& to)
{
    MoveOlinesSetByOffset(set, to.X - from.X, to.Y - from.Y);
    return set;
}

TOlinesLimit SetLimit(const TOLinesSet& s)
{
    TOlinesLimit l;
    for (qsizetype i = 1; i < s.size(); ++i)
        l.Include(GetOlinesLimit(s[i]));
    return l;
}

TUserDefPoint SetTopLeft(const TOLinesSet& s) { return {SetLimit(s).MinX, SetLimit(s).MaxY}; }
TUserDefPoint SetTopRight(const TOLinesSet& s) { return {SetLimit(s).MaxX, SetLimit(s).MaxY}; }

TLine VerticalThrough(const TUserDefPoint& p, double reach)
{
    return GetLineFromTwoPoint({p.X, p.Y - reach}, {p.X, p.Y + reach});
}

} // namespace

TGirderAssembly AssembleGirder(const TGirderSegmentTables& tables, const TUserDefPoint& topLeft)
{
    // The T-frames must meet the closures: an arm whose segments do not add
    // up to the cantilever length would leave gaps or overlaps.
    RequirePositiveSegmentLengths(tables);
    double arm = 0;
    for (int k = 1; k <= tables.SegmentCount(); ++k)
        arm += tables.SegmentCell(k, 1);
    if (std::abs(arm - tables.ArmLength()) > 1e-6)
        throw TarvolaError(QStringLiteral("设置的单元节段长度不等悬臂段长"));

    TGirderAssembly a;
    a.Segments = TOLinesSet{TOLines()};
    const TOLinesSet armSet = BuildCantileverArm(tables, topLeft);
    const TUserDefPoint edge = GetOlinesTopRightPoint(armSet[1]);
    const TOLinesSet block = tables.Mode == 0 ? BuildZeroBlockI(tables, edge) : BuildZeroBlockII(tables, edge);
    const TUserDefPoint pier = SetTopRight(block);
    TOLinesSet frame = armSet;
    AppendOlinesSetToSet(block, frame);
    AppendOlinesSetToSet(GetMirrorSegOlinesSet(VerticalThrough(pier, 100), frame), frame);

    a.Model = CreateMainBeamModel(tables, topLeft);
    TOLinesSet closures{TOLines()};
    for (qsizetype i = 1; i < a.Model.size(); ++i) {
        const TLine& l = a.Model[i];
        if (l.lsDeleted)
            continue;
        const TUserDefPoint s = GetLineStartPoint(l);
        const TUserDefPoint below{s.X, s.Y - kSegmentsBelowModel};
        if (l.tag1 == kPierLineTag && IsVerticalLine(l))
            AppendOlinesSetToSet(Moved(frame, pier, below), a.Segments);
        else if (l.LineColor == kClosureColor)
            closures.append(BuildClosureSegment(tables, below));
    }
    AppendOlinesSetToSet(closures, a.Segments);

    const TOLinesSet side = BuildSideSegments(tables, {0, 0});
    TOLinesSet mirrored = GetMirrorSegOlinesSet(VerticalThrough(SetTopRight(side), 10), side);
    SetKeyOnAllLines(mirrored, QStringLiteral("Side="), 2);
    for (qsizetype i = 1; i < a.Model.size(); ++i) {
        const TLine& l = a.Model[i];
        const TUserDefPoint s = GetLineStartPoint(l);
        const TUserDefPoint below{s.X, s.Y - kSegmentsBelowModel};
        if (l.tag1 == kLeftSideTag && !l.lsDeleted)
            AppendOlinesSetToSet(Moved(side, SetTopLeft(side), below), a.Segments);
    }
    for (qsizetype i = 1; i < a.Model.size(); ++i) {
        const TLine& l = a.Model[i];
        const TUserDefPoint s = GetLineStartPoint(l);
        const TUserDefPoint below{s.X, s.Y - kSegmentsBelowModel};
        if (l.tag1 == kRightSideTag && !l.lsDeleted)
            AppendOlinesSetToSet(Moved(mirrored, SetTopLeft(mirrored), below), a.Segments);
    }
    a.Segments = GetArrangedEleOlinesSet(a.Segments);
    return a;
}

TOLines MergeGirderSegments(const TGirderSegmentTables& tables, const TOLinesSet& segments,
                            const TUserDefPoint& topLeft)
{
    TOLinesSet numbered = segments;
    for (qsizetype i = 1; i < numbered.size(); ++i)
        for (qsizetype k = 1; k < numbered[i].size(); ++k)
            SetLineValue(numbered[i][k], QStringLiteral("SegXh="), double(i));
    TOLines o = MergeOlinesSetToOlines(numbered);
    if (o.size() < 2)
        throw TarvolaError(QStringLiteral("没有主梁节段"));
    SetLineValue(o[1], QStringLiteral("SegCount="), double(numbered.size() - 1));
    o = MoveOlines(o, GetOlinesTopLeftPoint(o), topLeft);
    SetOlinesUseTypeExceptTextAndArrow(kGirderSegmentModelKind, o);
    o = ConcatOlines(o, SaveGirderSegmentTables(o[1], tables));
    SetLineValue(o[1], QStringLiteral("MODE="), tables.Mode);
    SetLineValue(o[1], QStringLiteral("isLoad="), 100);
    SetLineValue(o[1], QStringLiteral("rg1="), tables.Mode);
    return o;
}
