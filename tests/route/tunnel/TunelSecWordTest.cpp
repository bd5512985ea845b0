// The Word result report of single tunnel sections.
#include "tunnel/TunelSecWordP.h"

#include "LibreOfficeSupport.h"

#include "table/DrawGridP.h"

#include "records/PropertyText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TLine Seg(double x1, double y1, double x2, double y2)
{
    TLine l;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    return l;
}

// A single section at chainage k with a drawing, the caption line and, when
// asked, the result table drawn below it ("LineType=" 7).
TOLines Section(const QString& k, double lenDis, int rock, bool withResult, const QString& designArea)
{
    TOLines o{TLine(), Seg(0, 0, 10, 0), Seg(10, 0, 10, 8), Seg(0, 8, 0, 0)};
    Parse(o[1].lineStr, QStringLiteral("IsMode="), QStringLiteral("0"));
    Parse(o[1].lineStr, QStringLiteral("K="), k);
    Parse(o[1].lineStr, QStringLiteral("LenDis="), QString::number(lenDis));
    Parse(o[1].lineStr, QStringLiteral("Rock="), QString::number(rock));
    TLine caption = Seg(0, -1, 10, -1);
    Parse(caption.lineStr, QStringLiteral("LineType="), QStringLiteral("9"));
    o.append(caption);
    if (withResult) {
        TMyDrawGrid g;
        g.SetRowCount(3);
        g.SetColCount(4);
        const QStringList cells = {"设计面积(㎡)", designArea, "实测面积(㎡)", "80.500", "最大超挖(mm)", "120",
                                   "最大欠挖(mm)", "35",       "超挖面积(㎡)", "1.200",  "欠挖面积(㎡)", "0.300"};
        for (int i = 0; i < cells.size(); ++i)
            g.SetCells(i / 4 + 1, i % 4 + 1, cells[i]);
        g.LeftTopPoint = {0, -2};
        TOLines t = g.GetGridOlines();
        for (qsizetype i = 1; i < t.size(); ++i) {
            Parse(t[i].lineStr, QStringLiteral("LineType="), QStringLiteral("7"));
            o.append(t[i]);
        }
    }
    return o;
}

} // namespace

TEST(TunelSecWord, ThreeSectionsTheSecondWithoutMeasurementGiveTwoTablesInChainageOrder)
{
    // Given out of order: the report follows "LenDis=".
    const TOLinesSet sections{TOLines(), Section(QStringLiteral("1300"), 1300, 4, true, QStringLiteral("90.000")),
                              Section(QStringLiteral("1200"), 1200, 3, false, QString()),
                              Section(QStringLiteral("1100"), 1100, 2, true, QStringLiteral("80.000"))};
    TWordDocument doc = TunelSecReportTemplate();
    TTunelSecReportSettings settings;
    settings.ConstructionUnit = QStringLiteral("第一工区");
    settings.Date = QDate(2026, 12, 18);
    int pictures = 0;
    QList<int> drawnLines;
    const int n = BuildTunelSecReport(doc, sections, settings, [&](const TOLines& drawing) {
        ++pictures;
        drawnLines << int(drawing.size() - 1);
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    });
    EXPECT_EQ(n, 2);
    ASSERT_EQ(doc.TableCount(), 2);
    EXPECT_EQ(doc.CellText(0, 1, 1), QStringLiteral("K1+100"));
    EXPECT_EQ(doc.CellText(0, 2, 1), QStringLiteral("III级围岩"));
    EXPECT_EQ(doc.CellText(0, 0, 3), QStringLiteral("80.000"));
    EXPECT_EQ(doc.CellText(0, 0, 5), QStringLiteral("80.500"));
    EXPECT_EQ(doc.CellText(0, 1, 3), QStringLiteral("1.200"));
    EXPECT_EQ(doc.CellText(0, 1, 5), QStringLiteral("120"));
    EXPECT_EQ(doc.CellText(0, 2, 3), QStringLiteral("0.300"));
    EXPECT_EQ(doc.CellText(0, 2, 5), QStringLiteral("35"));
    EXPECT_EQ(doc.CellText(0, 3, 1), QStringLiteral("第一工区"));
    EXPECT_EQ(doc.CellText(0, 3, 5), QStringLiteral("2026/12/18"));
    EXPECT_EQ(doc.CellText(1, 1, 1), QStringLiteral("K1+300"));
    EXPECT_EQ(doc.CellText(1, 2, 1), QStringLiteral("V级围岩"));
    EXPECT_EQ(doc.CellText(1, 0, 3), QStringLiteral("90.000"));
    // The pictures leave out the result table and the caption line.
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(drawnLines, (QList<int>{3, 3}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("隧道断面成果.docx"));
    doc.SaveToFile(path);
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    const QString txt = ConvertWithLibreOffice(path, QStringLiteral("txt:Text (encoded):UTF8"), dir.path());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_EQ(text.count(QStringLiteral("检测项目")), 2) << text.toStdString();
    EXPECT_TRUE(text.indexOf(QStringLiteral("K1+100")) < text.indexOf(QStringLiteral("K1+300")));
    EXPECT_FALSE(text.contains(QStringLiteral("K1+200")));
}

TEST(TunelSecWord, NoSectionWithResultsLeavesTheTemplate)
{
    TWordDocument doc = TunelSecReportTemplate();
    EXPECT_EQ(BuildTunelSecReport(doc, {TOLines(), Section(QStringLiteral("1200"), 1200, 2, false, QString())}, {}), 0);
    EXPECT_EQ(doc.TableCount(), 1);
    EXPECT_EQ(doc.CellText(0, 1, 1), QString());
}
