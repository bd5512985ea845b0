#include "monitoring/ShiGongConverter.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <algorithm>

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

TOLines CreateZhuLiangJieDuanZdm(TStringGridData& design)
{
    struct Section
    {
        double k, top, depth, camber, basket;
    };
    QList<Section> sections;
    for (int r = 1; r < design.RowCount(); ++r) {
        for (int c = 1; c < design.ColCount(); ++c)
            if (design.Cells(c, r).trimmed().isEmpty())
                design.SetCells(c, r, QStringLiteral("0"));
        const double top = StrToFloat(design.Cells(2, r)), depth = StrToFloat(design.Cells(3, r));
        design.SetCells(4, r, FloatToStr(top - depth));
        for (int c = 5; c < design.ColCount(); ++c)
            StrToFloat(design.Cells(c, r));
        sections.append({StrToFloat(design.Cells(1, r)), top, depth, StrToFloat(design.Cells(6, r)),
                         StrToFloat(design.Cells(7, r))});
    }
    std::stable_sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.k < b.k; });

    TOLines o{TLine()};
    const auto P = [](const Section& s) { return TUserDefPoint{s.k, s.top}; };
    const auto Q = [](const Section& s) { return TUserDefPoint{s.k, s.top - s.depth}; };
    const auto vertical = [&](const Section& s, double basket) {
        TLine v = GetLineFromTwoPoint(Q(s), P(s));
        SetLineValue(v, QStringLiteral("VERL="), 1);
        SetLineValue(v, QStringLiteral("YGD1="), s.camber);
        SetLineValue(v, QStringLiteral("RD1="), 0);
        SetLineValue(v, QStringLiteral("GuaLanBx="), basket);
        AppendLineToOlines(o, v);
    };
    for (qsizetype i = 0; i + 1 < sections.size(); ++i) {
        TLine top = GetLineFromTwoPoint(P(sections[i]), P(sections[i + 1]));
        SetLineValue(top, QStringLiteral("SG="), 1);
        AppendLineToOlines(o, top);
        AppendLineToOlines(o, GetLineFromTwoPoint(Q(sections[i]), Q(sections[i + 1])));
        vertical(sections[i], sections[i + 1].basket);
    }
    if (!sections.isEmpty())
        vertical(sections.last(), sections.last().basket);
    if (o.size() < 2)
        return o;
    TLine& first = o[1];
    SetLineValue(first, QStringLiteral("Begin="), 0);
    SetLineValue(first, QStringLiteral("IS="), 1);
    SetLineValue(first, QStringLiteral("jdCount="), double(sections.size()));
    if (o.size() > 2)
        SetLineValue(o[2], QStringLiteral("d1="), double(sections.size()));
    const TOLines cells = SaveStringGridToOlines(o[1], design, 1);
    for (qsizetype i = 1; i < cells.size(); ++i)
        o.append(cells[i]);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kConstructionMonitorKind;
        o[i].LineColor = 255;
    }
    return o;
}
