// Formwork notices of a monitoring object: which arrows are section marks,
// stepping the marks section by section, the cambers of the notice table and
// the notices of each pair of rows, read back from the .docx.
#include "monitoring/FormworkNotices.h"
#include "monitoring/ShiGongConverter.h"

#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"
#include "workbook/WorkbookReader.h"

#include "ThrownMessage.h"
#include <gtest/gtest.h>

namespace {

// Eleven sections 5 m apart from stake 0, top 100 + k / 10, depth 3; design
// cambers 10 + k (construction) and 2 (basket).
struct Girder
{
    TStringGridData design = MonitoringDesignGrid(11);
    TOLines outline;
    Girder()
    {
        for (int k = 1; k <= 11; ++k) {
            design.SetCells(1, k, QString::number(5 * (k - 1)));
            design.SetCells(2, k, QString::number(100 + k / 10.0));
            design.SetCells(3, k, QStringLiteral("3"));
            design.SetCells(6, k, QString::number(10 + k));
            design.SetCells(7, k, QStringLiteral("2"));
        }
        outline = CreateZhuLiangJieDuanZdm(design);
        DeleteOlinesHiddenLines(outline);
    }
    // An arrow 2 long under section k (1-based), pointing up, or down.
    static TOLines Arrow(int k, bool down = false)
    {
        const double x = 5 * (k - 1), y = 100 + k / 10.0 - 3;
        TLine l = down ? GetLineFromTwoPoint({x, y}, {x, y - 2}) : GetLineFromTwoPoint({x, y - 2}, {x, y});
        l.LineGroupUseType = kArrowKind;
        return {TLine(), l};
    }
};

double X(const TLine& l) { return GetLineStartPoint(l).X; }

} // namespace

TEST(FormworkNotices, MarksAreArrowsOnInteriorSectionsAndStepBySection)
{
    const Girder g;
    // Sections 5 and 9 (one arrow drawn downwards), an arrow on the end
    // section (two lines meet there) and one off the girder.
    TOLines off = Girder::Arrow(5);
    off[1].SetPoint(0, {21, 90});
    off[1].SetPoint(1, {21, 95});
    const TOLinesSet arrows{TOLines(), Girder::Arrow(9, true), Girder::Arrow(1), off, Girder::Arrow(5)};
    TOLinesSet markObjects;
    const QList<TLine> marks = NoticeSectionMarks(arrows, g.outline, &markObjects);
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(markObjects.size(), 3);
    EXPECT_EQ(X(marks[0]), 20);
    EXPECT_EQ(X(marks[1]), 40);
    EXPECT_LT(GetLineStartPoint(marks[1]).Y, GetLineEndPoint(marks[1]).Y); // turned upwards

    TStringGridData notices(5, 2);
    FillNoticeStakes(notices, marks);
    EXPECT_EQ(notices.Cells(0, 2), QStringLiteral("     2"));
    EXPECT_EQ(notices.Cells(1, 2), QStringLiteral("40"));
    notices.SetCells(3, 1, QStringLiteral("3"));
    notices.SetCells(3, 2, QStringLiteral("3"));

    // Next: sections 4 and 10, segment 4; previous: 6 and 8, segment 2.
    TStringGridData next = notices, back = notices;
    const QList<TLine> out = StepNoticeMarks(marks, g.outline, true, next);
    EXPECT_EQ(X(out[0]), 15);
    EXPECT_EQ(X(out[1]), 45);
    EXPECT_EQ(next.Cells(3, 1), QStringLiteral("4"));
    EXPECT_EQ(next.Cells(1, 2), QStringLiteral("45"));
    EXPECT_EQ(next.Cells(0, 1), QStringLiteral("  1"));
    // Still an arrow of the same length, its upper end on the bottom chord.
    EXPECT_NEAR(GetLineEndPoint(out[0]).Y, 100 + 0.4 - 3, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(out[0]).Y, 100 + 0.4 - 5, 1e-12);
    const QList<TLine> in = StepNoticeMarks(marks, g.outline, false, back);
    EXPECT_EQ(X(in[0]), 25);
    EXPECT_EQ(X(in[1]), 35);
    EXPECT_EQ(back.Cells(3, 2), QStringLiteral("2"));

    // A mark with no section further out stops the step, the table unchanged.
    TStringGridData edge = notices;
    const QList<TLine> ends = NoticeSectionMarks({TOLines(), Girder::Arrow(2), Girder::Arrow(10)}, g.outline);
    EXPECT_EQ(
        ThrownMessage([&] { StepNoticeMarks(StepNoticeMarks(ends, g.outline, true, edge), g.outline, true, edge); }),
        QStringLiteral("第1个截面标记（X=0）已在主梁端部截面，没有可移动到的截面"));
    EXPECT_EQ(edge.Cells(3, 1), QStringLiteral("4"));
}

TEST(FormworkNotices, CambersAndNoticesOfEachPair)
{
    const Girder g;
    // Five rows: two notices, the fifth row unused.
    TStringGridData notices(5, 6);
    const QStringList stakes{"20", "40", "15", "45", "10"};
    for (int r = 1; r <= 5; ++r) {
        notices.SetCells(1, r, stakes[r - 1]);
        notices.SetCells(3, r, QString::number((r + 1) / 2));
        notices.SetCells(4, r, QStringLiteral("P3"));
    }
    FillNoticeCamber(notices, g.design);
    EXPECT_EQ(notices.Cells(2, 1), QStringLiteral("17")); // section 5: 15 + 2
    notices.SetCells(2, 1, QStringLiteral("12"));

    const QList<TNoticeValues> values =
        FormworkNoticeValues(notices, g.outline, {"黄河大桥", "郑州", "北京"}, QDate(2026, 12, 29));
    ASSERT_EQ(values.size(), 2);
    QMap<QString, QString> v;
    for (const auto& [name, text] : values[0])
        v[name] = text;
    EXPECT_EQ(values[0].size(), 21);
    EXPECT_EQ(v["BridgeName"], QStringLiteral("黄河大桥"));
    EXPECT_EQ(v["DATE1"], QStringLiteral("2026/12/29"));
    EXPECT_EQ(v["stakeNumber1"], QStringLiteral("40"));
    EXPECT_EQ(v["designHeight"], QStringLiteral("100.5"));
    EXPECT_EQ(v["beamHeight"], QStringLiteral("3"));
    EXPECT_EQ(v["Camber"], QStringLiteral("0.012"));
    EXPECT_EQ(v["topControlHeight"], QStringLiteral("100.512"));
    EXPECT_EQ(v["btmHeight"], QStringLiteral("97.512"));
    EXPECT_EQ(v["Camber1"], QStringLiteral("0.021"));

    // Every bookmark of the document read back holds its text.
    const TWordDocument doc = FormworkNoticeDocument(values[0]);
    const QString xml = QString::fromUtf8(ReadZipPart(doc.ToDocx(), QStringLiteral("word/document.xml")));
    for (const auto& [name, text] : values[0]) {
        EXPECT_TRUE(xml.contains(QStringLiteral("w:name=\"%1\"").arg(name))) << name.toStdString();
        const int b = doc.BookmarkIndex(name);
        ASSERT_GE(b, 0) << name.toStdString();
        const TWordBookmark& m = doc.Bookmarks()[b];
        int table = 0;
        while (doc.BlockOfTable(table) != m.FirstBlock)
            ++table;
        EXPECT_EQ(doc.CellText(table, m.Row, m.Col), text) << name.toStdString();
        EXPECT_TRUE(xml.contains(text)) << name.toStdString();
    }

    // A stake on no section, or not in the design table, stops with a message.
    notices.SetCells(1, 3, QStringLiteral("16"));
    EXPECT_EQ(ThrownMessage([&] { FormworkNoticeValues(notices, g.outline, {}, QDate(2026, 12, 29)); }),
              QStringLiteral("立模标高通知单第3行的截面桩号16不是主梁截面，未生成通知单"));
    TStringGridData before = notices;
    EXPECT_EQ(ThrownMessage([&] { FillNoticeCamber(notices, g.design); }),
              QStringLiteral("立模标高通知单第3行的截面桩号16在设计数据表中没有对应截面"));
    EXPECT_EQ(notices.Cells(2, 1), before.Cells(2, 1));
}
