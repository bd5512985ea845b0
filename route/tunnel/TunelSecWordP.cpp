#include "tunnel/TunelSecWordP.h"

#include "alignment/BrokenLinkP.h"
#include "tunnel/ImpTunelSec.h"

#include "pictures/OlinesPictures.h"
#include "table/DrawGridP.h"

#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"

#include <algorithm>

namespace {

constexpr int kResultLineType = 7;

int LineType(const TLine& l) { return TruncToInt(GetDouble(l.lineStr, QStringLiteral("LineType="), 0)); }

TOLines ResultTableLines(const TOLines& section)
{
    TOLines t;
    for (qsizetype i = 1; i < section.size(); ++i)
        if (LineType(section[i]) == kResultLineType)
            TOlinesHelper::AddLine(t, section[i]);
    return t;
}

} // namespace

TWordDocument TunelSecReportTemplate()
{
    TWordDocument d;
    d.AddHeading(QStringLiteral("隧道断面超欠挖检测成果表"), 1);
    const int t = d.AddTable(5, 6);
    const QList<std::tuple<int, int, const char16_t*>> labels = {
        {0, 0, u"检测项目"},     {0, 1, u"隧道断面"},     {0, 2, u"设计面积(㎡)"}, {0, 4, u"实测面积(㎡)"},
        {1, 0, u"断面桩号"},     {1, 2, u"超挖面积(㎡)"}, {1, 4, u"最大超挖(mm)"}, {2, 0, u"围岩级别"},
        {2, 2, u"欠挖面积(㎡)"}, {2, 4, u"最大欠挖(mm)"}, {3, 0, u"施工单位"},     {3, 2, u"施工方法"},
        {3, 4, u"检测日期"},
    };
    for (const auto& [r, c, text] : labels)
        d.SetCellText(t, r, c, QString::fromUtf16(text));
    d.MergeCellsInRow(t, 4, 0, 6);
    d.AddBookmark(QStringLiteral("B1"), d.BlockOfTable(t), d.BlockOfTable(t));
    return d;
}

bool HasTunelSecResultTable(const TOLines& section) { return ResultTableLines(section).size() > 1; }

QImage TunelSecReportPicture(const TOLines& drawing)
{
    if (drawing.size() < 2)
        return {};
    TLine view;
    try {
        return GetOlinesSetBitmap({TOLines(), drawing}, 450, 450, 0, 0, 0, 0, 1.2, true, view);
    } catch (const TarvolaError&) {
        return {};
    }
}

int BuildTunelSecReport(TWordDocument& doc, const TOLinesSet& sections, const TTunelSecReportSettings& settings,
                        const TTunelSecPicture& picture)
{
    QList<TOLines> list;
    for (qsizetype i = 1; i < sections.size(); ++i)
        if (sections[i].size() > 1)
            list << sections[i];
    std::stable_sort(list.begin(), list.end(), [](const TOLines& a, const TOLines& b) {
        return GetDouble(a[1].lineStr, QStringLiteral("LenDis="), 0) <
               GetDouble(b[1].lineStr, QStringLiteral("LenDis="), 0);
    });
    const int firstTable = doc.TableCount() - 1;
    int n = 0;
    for (const TOLines& s : list) {
        const TOLines result = ResultTableLines(s);
        if (result.size() < 2)
            continue;
        if (n > 0)
            doc.CopyBookmarkToEnd(QStringLiteral("B1"));
        const int t = firstTable + n;
        ++n;
        TMyDrawGrid grid;
        grid.SetGridOlines(result);
        auto cell = [&](int r, int c) {
            return r <= grid.GetRowCount() && c <= grid.GetColCount() ? grid.GetCells(r, c) : QString();
        };
        const TLine& head = s[1];
        const int rock = TruncToInt(GetDouble(head.lineStr, QStringLiteral("Rock="), 2));
        doc.SetCellText(t, 0, 3, cell(1, 2));
        doc.SetCellText(t, 0, 5, cell(1, 4));
        doc.SetCellText(t, 1, 1, TBrokenLink::GetKStringFromK(GetString(head.lineStr, QStringLiteral("K="))));
        doc.SetCellText(t, 1, 3, cell(3, 2));
        doc.SetCellText(t, 1, 5, cell(2, 2));
        doc.SetCellText(t, 2, 1, TTunelSectionModel::GetRockStr(rock) + QStringLiteral("围岩"));
        doc.SetCellText(t, 2, 3, cell(3, 4));
        doc.SetCellText(t, 2, 5, cell(2, 4));
        doc.SetCellText(t, 3, 1, settings.ConstructionUnit);
        doc.SetCellText(t, 3, 3, settings.Method);
        doc.SetCellText(t, 3, 5, settings.Date.toString(QStringLiteral("yyyy/MM/dd")));
        // The drawing without the result table and the caption line above it.
        TOLines drawing{TLine()};
        for (qsizetype i = 1; i < s.size(); ++i)
            if (LineType(s[i]) != kResultLineType)
                drawing.append(s[i]);
        if (drawing.size() > 1)
            drawing.removeLast();
        if (picture) {
            const QImage img = picture(drawing);
            if (!img.isNull())
                doc.SetCellPicture(t, 4, 0, img);
        }
    }
    return n;
}
