#include "piers/QiaoDunLiMian.h"

#include "piers/TieLuPierLayout.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <cmath>

namespace {

constexpr TColor kGreen = 0x008000;

TUserDefPoint TopMiddle(const TOLines& o)
{
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    return {(box.Left + box.Right) / 2, box.Top};
}

void SetGrid(TStringGridData& g, const QStringList& heads, int rows)
{
    for (int c = 0; c < heads.size(); ++c)
        g.SetCells(c, 0, heads[c]);
    for (int r = 1; r <= rows; ++r)
        g.SetCells(0, r, QLatin1Char(' ') + QString::number(r));
}

// A trapezoid: top edge w1 from the origin, bottom edge w2 centred below
// it at depth h; lines top, bottom, left side, right side.
TOLines Trapezoid(double w1, double w2, double h)
{
    const TUserDefPoint a{0, 0}, b{w1, 0}, c{w1 / 2 - w2 / 2, -h}, d{w1 / 2 + w2 / 2, -h};
    return {TLine(), GetLineFromTwoPoint(a, b), GetLineFromTwoPoint(c, d), GetLineFromTwoPoint(a, c),
            GetLineFromTwoPoint(b, d)};
}

} // namespace

TStringGridData PierElevationPierGrid(int rows)
{
    TStringGridData g(5, rows + 1);
    SetGrid(g,
            {QStringLiteral("序号"), QStringLiteral("里程"), QStringLiteral("纵向偏心"), QStringLiteral("墩顶设计标高"),
             QStringLiteral("墩编码")},
            rows);
    return g;
}

TStringGridData PierElevationPointGrid(const TOLines& o)
{
    QList<QString> codes;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i]))
            codes << GetLineAngleBracketText(o[i]);
    TStringGridData g(3, std::max<int>(2, int(codes.size()) + 1));
    g.SetCells(0, 0, QStringLiteral("序号"));
    g.SetCells(1, 0, QStringLiteral("点号"));
    g.SetCells(2, 0, QStringLiteral("点编码"));
    for (int k = 1; k <= codes.size(); ++k) {
        g.SetCells(0, k, QString::number(k));
        g.SetCells(1, k, QString::number(k));
        g.SetCells(2, k, codes[k - 1].isEmpty() ? QString::number(k) : codes[k - 1]);
    }
    return g;
}

void ApplyPierElevationPointCodes(TOLines& o, const TStringGridData& points)
{
    int k = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i])) {
            ++k;
            SetLineAngleBracketText(o[i], k < points.RowCount() ? points.Cells(2, k) : QString());
        }
}

TOLines ReplacePierElevationPoints(const TOLines& o, const TOLinesSet& annotations)
{
    TOLines out{o.value(0)};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!IsCircleLine(o[i]))
            out.append(o[i]);
    const TLine templ = out.size() > 1 ? out[1] : TLine();
    for (qsizetype a = 1; a < annotations.size(); ++a) {
        if (annotations[a].size() < 2)
            continue;
        TLine c = CreateCircleLine(GetLineStartPoint(annotations[a][1]), 0.04);
        c.LineGroupUseType = templ.LineGroupUseType;
        c.LineColor = kGreen;
        out.append(c);
    }
    return out;
}

TOLinesSet PlacePierElevationCopies(const TOLines& o, const TStringGridData& piers, bool showAxis)
{
    struct Row
    {
        double K, Ze, H;
    };
    const QStringList heads{QString(), QStringLiteral("里程"), QStringLiteral("纵向偏心"),
                            QStringLiteral("墩顶设计标高")};
    QList<Row> rows;
    for (int r = 1; r < piers.RowCount(); ++r)
        rows.append({ReadTableNumber(piers, 1, r, heads[1], true), ReadTableNumber(piers, 2, r, heads[2], false),
                     ReadTableNumber(piers, 3, r, heads[3], true)});
    TOLinesSet out{TOLines()};
    if (o.size() < 2)
        return out;
    const TUserDefPoint B = TopMiddle(o);
    for (const Row& r : rows) {
        TOLines copy = MoveOlines(o, B, {r.K + r.Ze, r.H});
        SetLineValue(copy[1], QStringLiteral("StakeDis="), r.K);
        SetLineValue(copy[1], QStringLiteral("SHAXIS="), showAxis ? 1 : 0);
        SetLineValue(copy[1], QStringLiteral("ZE="), r.Ze);
        out.append(copy);
    }
    return out;
}

QStringList PierElevationBaseHeadings()
{
    return {
        QStringLiteral("序号"),     QStringLiteral("墩编码"),   QStringLiteral("梁缝桩号"), QStringLiteral("墩顶标高"),
        QStringLiteral("横向偏心"), QStringLiteral("纵向偏心"), QStringLiteral("线间距"),   QStringLiteral("垫石宽"),
        QStringLiteral("垫石高"),   QStringLiteral("墩帽宽"),   QStringLiteral("墩帽高"),   QStringLiteral("墩顶宽1"),
        QStringLiteral("墩顶宽2"),  QStringLiteral("墩顶高"),   QStringLiteral("墩底宽"),   QStringLiteral("墩身高"),
        QStringLiteral("承台宽1"),  QStringLiteral("承台高1"),  QStringLiteral("承台宽2"),  QStringLiteral("承台高2"),
        QStringLiteral("承台宽3"),  QStringLiteral("承台高3"),  QStringLiteral("桩长"),     QStringLiteral("桩排数"),
        QStringLiteral("桩间距"),   QStringLiteral("桩间直径")};
}

TStringGridData PierElevationBaseGrid(int rows)
{
    TStringGridData g(26, rows + 1);
    SetGrid(g, PierElevationBaseHeadings(), rows);
    return g;
}

TOLines GetQiaoDunLiMianOlines(const TStringGridData& base, int row)
{
    const QStringList heads = PierElevationBaseHeadings();
    double v[26] = {};
    for (int c = 7; c < 26; ++c) {
        v[c] = ReadTableNumber(base, c, row, heads[c], true);
        // Sizes (the pile count has its own check): 0 leaves a part out, below 0 draws it upside down.
        if (c != 23 && (v[c] < 0 || v[c] > kNumberLimit))
            throw TarvolaError(QStringLiteral("第%1行“%2”的值“%3”%4")
                                   .arg(row)
                                   .arg(heads[c], base.Cells(c, row).trimmed(),
                                        v[c] < 0 ? QStringLiteral("不能小于0") : QStringLiteral("超出范围")));
    }
    const double piles = v[23];
    if (piles < 0 || piles != std::trunc(piles) || piles > 1000)
        throw TarvolaError(QStringLiteral("第%1行“桩排数”的值“%2”不是0以上的整数").arg(row).arg(base.Cells(23, row)));

    struct Part
    {
        TOLines lines;
        double height;
    };
    QList<Part> parts;
    parts.append({CreateRectOlines({0, 0}, v[7], v[8]), v[8]});   // pad
    parts.append({CreateRectOlines({0, 0}, v[9], v[10]), v[10]}); // cap
    parts.append({Trapezoid(v[11], v[12], v[13]), v[13]});        // pier top
    parts.append({Trapezoid(v[12], v[14], v[15]), v[15]});        // pier body, from the top's bottom edge
    for (int layer = 0; layer < 3; ++layer) {
        const double w = v[16 + 2 * layer], h = v[17 + 2 * layer];
        if (w != 0 && h != 0)
            parts.append({CreateRectOlines({0, 0}, w, h), h});
    }
    if (piles > 0) {
        TOLines p{TLine()};
        for (int k = 0; k < int(piles); ++k)
            p.append(CreateRectOlines({k * v[24], 0}, v[25], v[22]).mid(1));
        parts.append({p, v[22]});
    }
    TOLines out{TLine()};
    TUserDefPoint P{0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            P.Y -= parts[i - 1].height;
        const TOLines moved = MoveOlines(parts[i].lines, TopMiddle(parts[i].lines), P);
        out.append(moved.mid(1));
    }
    SetOlinesLineColor(kGreen, out);
    return out;
}

TOLinesSet PlacePierElevations(const TStringGridData& base)
{
    TOLinesSet out{TOLines()};
    for (int r = 1; r < base.RowCount(); ++r) {
        const QStringList heads = PierElevationBaseHeadings();
        const double K = ReadTableNumber(base, 2, r, heads[2], true), H = ReadTableNumber(base, 3, r, heads[3], true),
                     Ze = ReadTableNumber(base, 5, r, heads[5], false);
        const TOLines drawing = GetQiaoDunLiMianOlines(base, r);
        TOLines o = MoveOlines(drawing, TopMiddle(drawing), {K + Ze, H});
        SetOlinesUseTypeExceptTextAndArrow(kPierElevationKind, o);
        SetLineValue(o[1], QStringLiteral("StakeDis="), K);
        SetLineValue(o[1], QStringLiteral("SHAXIS="), 0);
        SetLineValue(o[1], QStringLiteral("ZE="), Ze);
        SetLineAngleBracketText(o[1], base.Cells(1, r).trimmed());
        out.append(o);
    }
    return out;
}

TOLines CreateFirstPierElevationBase(const TUserDefPoint& p)
{
    TOLines o = CreateRectOlines(p, 4, 0.4);
    SetOlinesUseTypeExceptTextAndArrow(kPierElevationBaseKind, o);
    TStringGridData g = PierElevationBaseGrid(1);
    const QStringList row{QStringLiteral("1#墩"), QStringLiteral("100"), QStringLiteral("50"),  QStringLiteral("0"),
                          QStringLiteral("0"),    QStringLiteral("5"),   QStringLiteral("1.3"), QStringLiteral("0.3"),
                          QStringLiteral("3.4"),  QStringLiteral("0.6"), QStringLiteral("3"),   QStringLiteral("2.4"),
                          QStringLiteral("1"),    QStringLiteral("3"),   QStringLiteral("10"),  QStringLiteral("6"),
                          QStringLiteral("2"),    QStringLiteral("0"),   QStringLiteral("0"),   QStringLiteral("0"),
                          QStringLiteral("0"),    QStringLiteral("30"),  QStringLiteral("3"),   QStringLiteral("2.2"),
                          QStringLiteral("1")};
    for (int c = 1; c < 26; ++c)
        g.SetCells(c, 1, row[c - 1]);
    o.append(SaveStringGridToOlines(o[1], g, 1).mid(1));
    return o;
}
