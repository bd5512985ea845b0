// A box girder's ordinary reinforcement from a new project in the real
// windows: 典型截面绘制 places a typical section I, its "钢筋布置(&B)" opens
// the rebar layout, whose "创建(&J)" lays the bars; the user picks one bar of
// each transverse group with the mouse and places the bar schedule
// (钢筋明细表) with its quantities (the whole page selected is refused, the
// groups repeating their names). The project is saved and opened again;
// the schedule read back from it, and from the workbook its table form
// writes, is checked against a computation by hand.
#include "TaskWindow.h"

#include "ModalSteps.h"
#include "PageKindCount.h"

#include "forms/JwGridP.h"
#include "forms/TableFm.h"
#include "sections/TypeGjFm.h"
#include "sections/TypeSecFm.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "workbook/WorkbookReader.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <numbers>

namespace {

// The bars (kind 1901) of a name on the page.
TOLinesSet BarsNamed(const QString& name)
{
    TOLinesSet bars;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTendonKind && GetLineAngleBracketText(o[1]) == name)
            bars.append(o);
    return bars;
}

int NamedOfKind(const QString& name, int kind)
{
    int n = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        n += o.size() > 1 && o[1].LineGroupUseType == kind && GetLineAngleBracketText(o[1]) == name;
    return n;
}

// The texts of a drawn table object, in its order.
QStringList TableTexts(const TOLines& table)
{
    QStringList texts;
    for (qsizetype i = 1; i < table.size(); ++i)
        if (table[i].LineGroupUseType == 110 && !table[i].pageName.isEmpty())
            texts << table[i].pageName;
    return texts;
}

// Steel at 7850 kg/m³: the weight of a bar `length` m long of diameter d m.
double BarKg(double length, double d) { return length * std::numbers::pi * d * d / 4 * 7850; }

class RebarScheduleTask : public TaskWindowTest
{
protected:
    // Two clicks of 典型截面绘制 (67), then the dialog's rebar layout button
    // and the layout dialog's "创建(&J)".
    void LayOutSection()
    {
        bool done = false;
        WhenUp<TTypeSecFm>([&](TTypeSecFm& fm) {
            sectionTitle = fm.windowTitle();
            WhenUp<TTypeGjFm>([&](TTypeGjFm& gj) {
                layoutTitle = gj.windowTitle();
                webCount = gj.WebCount->value();
                QTest::mouseClick(gj.Button3, Qt::LeftButton);
                if (gj.isVisible())
                    gj.reject();
            });
            QTest::mouseClick(fm.Button9, Qt::LeftButton);
            if (fm.isVisible())
                fm.reject();
            done = true;
        });
        Exec(67);
        Click({200, 300});
        Click({400, 300});
        RunUntil(done);
    }
    // The bar picked with the mouse, added to the selection with Shift.
    void PickBar(const TOLines& bar, bool add)
    {
        const QPoint p = PointOn(bar);
        ASSERT_GE(p.x(), 0) << GetLineAngleBracketText(bar[1]).toStdString();
        QTest::mouseClick(Surface(), Qt::LeftButton, add ? Qt::ShiftModifier : Qt::NoModifier, p);
    }

    QString sectionTitle, layoutTitle;
    int webCount = 0;
};

} // namespace

// The default two-cell section I is 14 m wide on top (flanges 2.5 m, bottom
// 9 m). By hand: the deck's upper transverse bar N9 (16 mm) runs between its
// two anchor dots (22 mm) 0.05 inside the deck's ends, lengthened by half
// the two outer diameters (18.4 and 25.1 mm) at each end, with legs of
// 10 × 16 mm rounded up to 0.2 at both tips: 13.9 + 0.0435 + 0.4 = 14.3435 m,
// 14.3435 × π × 0.016² / 4 × 7850 = 22.64 kg. The bottom slab's lower bar
// N11 (22 mm) spans the 9 m bottom less 2 × 0.05 plus 2 × 0.0251, runs up
// both webs from 0.03255 above the bottom to N9's line 0.0292 below the
// deck (2.3 deep), and ends in hooks of 5 × 22 mm rounded up to 0.15:
// 8.9502 + 2 × 2.23825 + 2 × 0.15 = 13.7267 m. Every schedule row weighs its
// count × its length × π d²/4 × 7850, and the summary adds them by diameter.
TEST_F(RebarScheduleTask, SectionLayoutScheduleAndQuantitiesSurviveReopening)
{
    LayOutSection();
    EXPECT_EQ(sectionTitle, QStringLiteral("典型截面"));
    EXPECT_EQ(layoutTitle, QStringLiteral("典型截面钢筋布置"));
    ASSERT_EQ(CountOfKind(kBoxSectionOutlineKind), 1);
    // Default 5 bars a web row: six dots in each of the three webs' rows.
    EXPECT_EQ(webCount, 5);
    EXPECT_EQ(NamedOfKind(QStringLiteral("N1"), kGjDotKind), 18);
    EXPECT_EQ(NamedOfKind(QStringLiteral("N4"), kGjDotKind), 18);
    // The dimensions keep to the section at the window's zoom: their text
    // beside the marks' height of the page (0.12), their extension lines
    // shorter than half the nearest offset (0.7).
    int dims = 0;
    for (const TOLines& o : GetMylinesOlinesSet()) {
        if (o.size() < 2 || o[1].LineGroupUseType != kDimensionKind)
            continue;
        ++dims;
        EXPECT_GE(GetLineValue(o[1], QStringLiteral("textH=")), 0.12);
        EXPECT_LE(GetLineValue(o[1], QStringLiteral("textH=")), 0.24);
        EXPECT_LT(GetLineValue(o[1], QStringLiteral("dimH=")), 0.35);
    }
    EXPECT_EQ(dims, 19);
    const TOLinesSet n9 = BarsNamed(QStringLiteral("N9"));
    ASSERT_EQ(n9.size(), 1);
    double n9Length = 0;
    for (qsizetype i = 1; i < n9[0].size(); ++i)
        n9Length += GetLineLength(n9[0][i]);
    EXPECT_NEAR(n9Length, 14.3435, 1e-4);

    // The whole page selected (全选): the layout's groups repeat their names
    // (two N13, eight N14, six N15), so the schedule is refused and nothing
    // is added.
    const int tablesBefore = CountOfKind(kTableKind);
    const QStringList laidOut = Page();
    Exec(21);
    Pick(118, QStringLiteral("钢筋明细表"));
    Click({100, 100});
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("所选择钢筋有相同的钢筋编号，计算失败！"));
    EXPECT_EQ(Page(), laidOut);
    EXPECT_EQ(CountOfKind(kTableKind), tablesBefore);

    // One bar of each transverse group picked, the first alone, the others
    // with Shift; then 钢筋明细表 and a click for its corner.
    const QStringList names{QStringLiteral("N9"),  QStringLiteral("N10"), QStringLiteral("N11"),
                            QStringLiteral("N12"), QStringLiteral("N13"), QStringLiteral("N15")};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TOLinesSet bars = BarsNamed(names[i]);
        ASSERT_FALSE(bars.isEmpty()) << names[i].toStdString();
        PickBar(bars[0], i > 0);
    }
    Pick(118, QStringLiteral("钢筋明细表"));
    run.MainForm->ZoomAll();
    Click({100, 100});
    ASSERT_EQ(CountOfKind(kTableKind), tablesBefore + 2) << MessageRecorder::current()->lastText().toStdString();

    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("钢筋表.zeri"));
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return file; };
    Exec(5); // 保存
    ASSERT_TRUE(QFileInfo::exists(file));
    run.Manager->OpenProject(file);

    // Read back: the schedule, the summary and the bars are on the page.
    TOLinesSet tables;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTableKind)
            tables.append(o);
    ASSERT_EQ(tables.size(), 2);
    const QStringList rows = TableTexts(tables[0]);
    const QStringList summary = TableTexts(tables[1]);
    ASSERT_EQ(rows.size(), 6 * 7) << rows.join(u'|').toStdString();
    EXPECT_EQ(BarsNamed(QStringLiteral("N9")).size(), 1);
    EXPECT_EQ(NamedOfKind(QStringLiteral("N1"), kGjDotKind), 18);

    QMap<QString, double> kgByDiameter;
    double total = 0;
    QStringList listed;
    for (int r = 1; r < 7; ++r) {
        const QStringList row = rows.mid(6 * r, 6);
        listed << row[0];
        const double d = row[1].mid(1).toDouble() / 1000, cm = row[2].toDouble(), count = row[3].toDouble();
        const double kg = row[5].toDouble();
        SCOPED_TRACE(row.join(u' ').toStdString());
        EXPECT_NEAR(row[4].toDouble(), count * cm, 0.1);
        const double byHand = count * BarKg(cm / 100, d);
        EXPECT_NEAR(kg, byHand, 0.06);
        kgByDiameter[row[1].mid(1)] += byHand;
        total += byHand;
        if (row[0] == QStringLiteral("N9")) {
            EXPECT_EQ(row[1], QStringLiteral("Φ16"));
            EXPECT_NEAR(cm, 1434.35, 0.06);
            EXPECT_NEAR(kg, 22.64, 0.05);
        }
        if (row[0] == QStringLiteral("N11")) {
            EXPECT_EQ(row[1], QStringLiteral("Φ22"));
            EXPECT_NEAR(cm, 1372.67, 0.06);
        }
    }
    EXPECT_EQ(listed, names); // ordered by number
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary[0], QStringLiteral(" 总计"));
    for (auto it = kgByDiameter.cbegin(); it != kgByDiameter.cend(); ++it)
        EXPECT_TRUE(
            summary[1].contains(QStringLiteral("φ%1：%2(kg)").arg(it.key()).arg(std::round(it.value() * 10) / 10)))
            << summary[1].toStdString() << " " << it.key().toStdString();
    EXPECT_TRUE(summary[1].endsWith(QStringLiteral(" 总重:%1(kg)").arg(std::round(total * 10) / 10)))
        << summary[1].toStdString();

    // The schedule double-clicked (表格处理) and written out with the grid's
    // "导出到Excel表" (its right-click menu): the workbook read back holds
    // the same rows, the bars' names among them.
    bool up = false;
    WhenUp<TTableFm>([&](TTableFm& fm) {
        up = true;
        QWidget* grid = fm.StringGrid1->viewport();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, grid->rect().center(),
                               grid->mapToGlobal(grid->rect().center()));
        QApplication::sendEvent(grid, &menu);
        EXPECT_TRUE(fm.PopupMenu1->isVisible());
        QTest::mouseClick(fm.PopupMenu1, Qt::LeftButton, {}, fm.PopupMenu1->actionGeometry(fm.Excel1).center());
        fm.reject();
    });
    const QPoint at = PointOn(tables[0]);
    ASSERT_GE(at.x(), 0);
    Exec(25);
    Move(at);
    DoubleClick(at);
    EXPECT_TRUE(up);
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    int found = 0;
    for (int r = 0; r < sheet.RowCount(); ++r)
        for (int c = 0; c + 5 < 8; ++c)
            if (sheet.Text(r, c) == QStringLiteral("N9")) {
                ++found;
                EXPECT_EQ(sheet.Text(r, c + 1), QStringLiteral("Φ16"));
                EXPECT_NEAR(sheet.Text(r, c + 2).toDouble(), 1434.35, 0.06);
                EXPECT_NEAR(sheet.Text(r, c + 5).toDouble(), 22.64, 0.05);
            }
    EXPECT_EQ(found, 1);
}
