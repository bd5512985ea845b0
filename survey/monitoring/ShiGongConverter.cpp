#include "monitoring/ShiGongConverter.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "setout/ProfileHeight.h"
#include "tables/OlinesTables.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
const QString kVertical = QStringLiteral("VERL=");

// The design table's rows in ascending stake order; equal stakes keep their
// order, so no row is lost or doubled.
void SortRowsByStake(TStringGridData& design)
{
    QList<int> rows(design.RowCount() - 1);
    std::iota(rows.begin(), rows.end(), 1);
    QList<double> stake(design.RowCount(), 0.0);
    for (int r : rows)
        stake[r] = StrToFloat(design.Cells(1, r));
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return stake[a] < stake[b]; });
    const TStringGridData source = design;
    for (qsizetype i = 0; i < rows.size(); ++i)
        for (int c = 1; c < design.ColCount(); ++c)
            design.SetCells(c, int(i) + 1, source.Cells(c, rows[i]));
}

void SetFlag(TLine& line, const char* key, bool on) { SetLineValue(line, QString::fromLatin1(key), on ? 1 : 0); }
} // namespace

TStringGridData MonitoringDesignGrid(int sections)
{
    TStringGridData g(10, sections + 1);
    const char16_t* heads[10] = {u"序号",           u"桩号",           u"顶标高",       u"梁高",       u"底标高",
                                 u"设计预拱度(mm)", u"施工预拱度(mm)", u"挂篮变形(mm)", u"节段重(kN)", u"最后顶标高"};
    for (int c = 0; c < 10; ++c)
        g.SetCells(c, 0, QString::fromUtf16(heads[c]));
    for (int r = 1; r <= sections; ++r)
        g.SetCells(0, r, QString::number(r));
    return g;
}

TOLines BuildMonitoringObject(TMonitoringRecord& record)
{
    TStringGridData& design = record.Tables[0];
    const TMonitoringSettings& s = record.Settings;
    for (int r = 1; r < design.RowCount(); ++r) {
        for (int c = 1; c < design.ColCount(); ++c)
            if (design.Cells(c, r).trimmed().isEmpty())
                design.SetCells(c, r, QStringLiteral("0"));
        design.SetCells(4, r, FloatToStr(StrToFloat(design.Cells(2, r)) - StrToFloat(design.Cells(3, r))));
        for (int c = 5; c < 8 && c < design.ColCount(); ++c)
            StrToFloat(design.Cells(c, r));
    }
    SortRowsByStake(design);
    for (int r = 1; r < design.RowCount(); ++r)
        design.SetCells(0, r, QString::number(r));

    struct Section
    {
        double k, top, depth, camber, basket;
    };
    QList<Section> sections;
    for (int r = 1; r < design.RowCount(); ++r)
        sections.append({StrToFloat(design.Cells(1, r)), StrToFloat(design.Cells(2, r)), StrToFloat(design.Cells(3, r)),
                         StrToFloat(design.Cells(6, r)), StrToFloat(design.Cells(7, r))});

    TOLines o{TLine()};
    const auto P = [](const Section& x) { return TUserDefPoint{x.k, x.top}; };
    const auto Q = [](const Section& x) { return TUserDefPoint{x.k, x.top - x.depth}; };
    const auto vertical = [&](const Section& x, double basket) {
        TLine v = GetLineFromTwoPoint(Q(x), P(x));
        SetLineValue(v, kVertical, 1);
        SetLineValue(v, QStringLiteral("YGD1="), x.camber);
        SetLineValue(v, QStringLiteral("RD1="), s.CamberOption);
        SetLineValue(v, QStringLiteral("GuaLanBx="), basket);
        AppendLineToOlines(o, v);
    };
    const auto chords = [&](const Section& a, const Section& b) {
        TLine top = GetLineFromTwoPoint(P(a), P(b));
        SetLineValue(top, QStringLiteral("SG="), 1);
        AppendLineToOlines(o, top);
        AppendLineToOlines(o, GetLineFromTwoPoint(Q(a), Q(b)));
    };
    if (s.JanZhiLiang == 1) {
        // Simply supported spans: rows 2k − 1 and 2k are the ends of span k.
        for (qsizetype i = 0; i < sections.size(); i += 2) {
            if (i + 1 < sections.size()) {
                chords(sections[i], sections[i + 1]);
                vertical(sections[i], sections[i].basket);
                vertical(sections[i + 1], sections[i + 1].basket);
            } else
                vertical(sections[i], sections[i].basket);
        }
    } else {
        for (qsizetype i = 0; i + 1 < sections.size(); ++i) {
            chords(sections[i], sections[i + 1]);
            vertical(sections[i], sections[i + 1].basket);
        }
        if (!sections.isEmpty())
            vertical(sections.last(), sections.last().basket);
    }
    if (o.size() < 2)
        return o;
    const TLine templ = o[1];
    for (int t = 0; t < 4; ++t) {
        const TOLines cells = SaveStringGridToOlines(templ, record.Tables[t], t + 1);
        for (qsizetype i = 1; i < cells.size(); ++i)
            o.append(cells[i]);
    }
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kConstructionMonitorKind;
        o[i].LineColor = 255;
    }
    TLine& first = o[1];
    SetLineValue(first, QStringLiteral("Begin="), 0);
    SetFlag(first, "shK=", s.ShowStakes);
    SetFlag(first, "shH=", s.ShowHeights);
    SetFlag(first, "shBiaoGao=", s.ShowDeckElevations);
    SetFlag(first, "DiMoBiaoGao=", s.ShowFormworkElevations);
    SetFlag(first, "shSEC=", s.ShowSectionNumbers);
    SetLineValue(first, QStringLiteral("IS="), 1);
    SetLineValue(first, QStringLiteral("jdCount="), double(sections.size()));
    if (s.JanZhiLiang == 1)
        SetLineValue(first, QStringLiteral("JanZhiLiang="), 1);
    SetLineAngleBracketText(first, s.BridgeName);
    if (o.size() > 2) {
        TLine& second = o[2];
        SetLineValue(second, QStringLiteral("d1="), double(sections.size()));
        SetLineValue(second, QStringLiteral("d12="), s.Stages);
        SetLineValue(second, QStringLiteral("d14="), s.ColumnWidth);
        SetLineValue(second, QStringLiteral("d15="), s.StageScale);
        SetLineValue(second, QStringLiteral("d16="), s.DesignScale);
        SetLineValue(second, QStringLiteral("d17="), s.StressPoints);
        SetLineValue(second, QStringLiteral("d18="), s.StressStages);
        SetLineValue(second, QStringLiteral("d19="), s.CamberOption);
        SetLineValue(second, QStringLiteral("d20="), record.Tables[1].ColCount());
        SetLineValue(second, QStringLiteral("d21="), s.CrossSlopeHeight);
        SetLineAngleBracketText(second, s.SmallSide);
    }
    if (o.size() > 3)
        SetLineAngleBracketText(o[3], s.LargeSide);
    return o;
}

TOLines CreateZhuLiangJieDuanZdm(TStringGridData& design, bool simpleSpans)
{
    TMonitoringRecord record;
    record.Settings.JanZhiLiang = simpleSpans ? 1 : 0;
    record.Tables[0] = design;
    record.Tables[1] = TStringGridData(3, 3);
    record.Tables[2] = TStringGridData(3, 5);
    record.Tables[3] = TStringGridData(5, 2);
    TOLines o = BuildMonitoringObject(record);
    design = record.Tables[0];
    return o;
}

TMonitoringRecord LoadMonitoringObject(const TOLines& olines, const int tableCols[4])
{
    TMonitoringRecord rec;
    TMonitoringSettings& s = rec.Settings;
    TStringGridData& design = rec.Tables[0];
    design = MonitoringDesignGrid(1);
    for (int t = 1; t < 4; ++t)
        rec.Tables[t] = TStringGridData(std::max(tableCols[t], 2), 2);
    if (olines.size() < 2)
        return rec;
    const TLine& first = olines[1];
    s.Begin = GetLineValue(first, QStringLiteral("Begin="));
    s.Lxl = GetLineValue(first, QStringLiteral("LXL="));
    s.JanZhiLiang = GetLineValue(first, QStringLiteral("JanZhiLiang="));

    QList<TUserDefPoint> verticals; // start (bottom) of every vertical, object order
    for (qsizetype i = 1; i < olines.size(); ++i)
        if (!olines[i].lsDeleted && olines[i].tag1 != kOlinesTextLineTag && GetLineValue(olines[i], kVertical) == 1)
            verticals.append(olines[i].ExtractPoint(0));

    if (s.Begin == 100) {
        design = MonitoringDesignGrid(int(verticals.size()));
        for (qsizetype k = 0, i = 1; i < olines.size(); ++i)
            if (GetLineValue(olines[i], kVertical) == 1 && k < verticals.size()) {
                const int r = int(++k);
                design.SetCells(1, r, FloatToStr(RoundToDigits(olines[i].ExtractPoint(0).X, 3)));
                design.SetCells(2, r, FloatToStr(olines[i].ExtractPoint(1).Y));
                design.SetCells(3, r, QStringLiteral("4.2"));
            }
        return rec;
    }

    const TLine second = olines.size() > 2 ? olines[2] : TLine();
    const TLine third = olines.size() > 3 ? olines[3] : TLine();
    const auto orDefault = [](double v, double d) { return v == 0 ? d : v; };
    s.StressPoints = int(orDefault(GetLineValue(second, QStringLiteral("d17=")), 1));
    s.StressStages = int(orDefault(GetLineValue(second, QStringLiteral("d18=")), 1));
    s.Stages = int(orDefault(GetLineValue(second, QStringLiteral("d12=")), 2));
    s.ColumnWidth = int(orDefault(GetLineValue(second, QStringLiteral("d14=")), 64));
    s.StageScale = orDefault(GetLineValue(second, QStringLiteral("d15=")), 0.1);
    s.DesignScale = orDefault(GetLineValue(second, QStringLiteral("d16=")), 0.1);
    s.CamberOption = GetLineValue(second, QStringLiteral("d19=")) == 1 ? 1 : 0;
    s.CrossSlopeHeight = GetLineValue(second, QStringLiteral("d21="));
    const int elevationCols = int(GetLineValue(second, QStringLiteral("d20=")));
    s.ShowStakes = GetLineValue(first, QStringLiteral("shK=")) == 1;
    s.ShowHeights = GetLineValue(first, QStringLiteral("shH=")) == 1;
    s.ShowDeckElevations = GetLineValue(first, QStringLiteral("shBiaoGao=")) == 1;
    s.ShowFormworkElevations = GetLineValue(first, QStringLiteral("DiMoBiaoGao=")) == 1;
    s.ShowSectionNumbers = GetLineValue(first, QStringLiteral("shSEC=")) == 1;
    s.BridgeName = GetLineAngleBracketText(first);
    s.SmallSide = GetLineAngleBracketText(second);
    s.LargeSide = GetLineAngleBracketText(third);

    design = MonitoringDesignGrid(std::max(1, int(GetLineValue(first, QStringLiteral("jdCount=")))));
    if (elevationCols > 2)
        rec.Tables[1] = TStringGridData(elevationCols, 2);
    rec.Tables[2] = TStringGridData(s.StressPoints + 2, s.StressStages + 1);
    for (int t = 0; t < 4; ++t)
        LoadStringGridFromOlines(olines, rec.Tables[t], t + 1);

    // The stakes follow the outline. Every line of the first pair starts at
    // the smallest stake, so its shift is the shift of the whole object;
    // each row keeps its own stake, a section without a vertical (depth 0)
    // included.
    double smallest = 0;
    bool any = false;
    for (int r = 1; r < design.RowCount(); ++r) {
        double k = 0;
        if (TryStrToFloat(design.Cells(1, r), k) && (!any || k < smallest)) {
            smallest = k;
            any = true;
        }
    }
    if (any) {
        const double shift = olines[1].ExtractPoint(0).X - smallest;
        for (int r = 1; r < design.RowCount(); ++r) {
            double k = 0;
            if (TryStrToFloat(design.Cells(1, r), k))
                design.SetCells(1, r, FloatToStr(RoundToDigits(k + shift, 3)));
        }
    }
    return rec;
}

void CopyDesignCamber(TStringGridData& design)
{
    for (int r = 1; r < design.RowCount(); ++r)
        design.SetCells(6, r, design.Cells(5, r));
}

void SpreadBasketDeformation(TStringGridData& design, double d, double w)
{
    double reference = w;
    int column = 8;
    if (w == 0) {
        QList<double> depths;
        for (int r = 1; r < design.RowCount(); ++r)
            depths.append(StrToFloat(design.Cells(3, r)));
        std::sort(depths.begin(), depths.end());
        depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
        // The reference depth is the second-largest: a table of one depth
        // has none, and a zero reference would divide by zero.
        if (depths.size() < 2 || depths[depths.size() - 2] == 0)
            throw TarvolaError(
                QStringLiteral("节段重量为0时按梁高分配挂篮变形，至少需要两种不同的梁高（次大梁高不能为0）！"));
        reference = depths[depths.size() - 2];
        column = 3;
    }
    QList<double> values;
    for (int r = 1; r < design.RowCount(); ++r) {
        const QString cell = design.Cells(column, r).trimmed();
        values.append(cell.isEmpty() ? 0.0 : StrToFloat(cell));
    }
    for (int r = 1; r < design.RowCount(); ++r)
        design.SetCells(7, r, FloatToStr(RoundToDigits(d * values[r - 1] / reference, 1)));
}

void FillDesignElevations(TStringGridData& design, const TOLines& profile)
{
    const TProfileHeights profileHeights(profile);
    // Every stake is checked before a cell is written: a stake off the
    // profile would otherwise get the height 0 as if it were data.
    QList<double> heights;
    for (int r = 1; r < design.RowCount(); ++r) {
        const double k = StrToFloat(design.Cells(1, r));
        int status = 0;
        const double h = profileHeights.At(k, status);
        if (status != 0)
            throw TarvolaError(
                QStringLiteral("第%1行桩号%2不在纵断面范围内，未提取设计高程！").arg(r).arg(design.Cells(1, r)));
        heights.append(RoundToDigits(h, 3));
    }
    for (int r = 1; r < design.RowCount(); ++r)
        design.SetCells(2, r, FloatToStr(heights[r - 1]));
}

QList<QStringList> MonitoringPasteRows(const QString& clipboardText)
{
    static const QRegularExpression chainage(QStringLiteral("^[A-Za-z]*[Kk]?(\\d+)\\+(\\d+(?:\\.\\d*)?)$"));
    QList<QStringList> rows;
    for (QString line : clipboardText.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QStringList fields = line.split(QLatin1Char('\t'));
        bool blank = true;
        for (QString& f : fields) {
            const QString t = f.trimmed();
            blank = blank && t.isEmpty();
            const QRegularExpressionMatch m = chainage.match(t);
            if (m.hasMatch())
                f = FloatToStr(StrToFloat(m.captured(1)) * 1000 + StrToFloat(m.captured(2)));
        }
        if (!blank)
            rows.append(fields);
    }
    return rows;
}
