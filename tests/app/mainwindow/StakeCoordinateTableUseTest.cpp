// The stake coordinate tables of the ribbon (坐标表格 › 中桩坐标表 and
// 中边桩坐标表) on stake lines made the ways a user makes them, the drawn
// table then taken to a workbook from its editor (表格处理): the tangent
// azimuth is the route's in the direction of increasing chainage, numbers are
// number cells, the workbook is named after the table, and the chainages
// share one format.
#include "OrvixWindow.h"
#include "WorkbookExportScope.h"

#include "formhost/FormRunner.h"
#include "forms/EditorDialog.h"
#include "forms/TableFm.h"
#include "kernel/LineConstruct.h"
#include "kernel/ViewTransform.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "stakes/StakeDistanceFm.h"
#include "tables/TableProcess.h"
#include "workbook/WorkbookReader.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr double kStart = 9842.639; // K9+842.639
constexpr double kLength = 453.433; // to K10+296.072
// The route runs along the 3-4-5 direction: 4 east for 3 north.
const TUserDefPoint kA{100, 100};
constexpr double kEast = 0.8, kNorth = 0.6;

TUserDefPoint AtChainage(double k)
{
    const double t = k - kStart;
    return {kA.X + t * kEast, kA.Y + t * kNorth};
}

// Degrees of a text "233°07′48″" (NaN when it is none).
double DmsDegrees(const QString& text)
{
    static const QRegularExpression dms(QStringLiteral("^(\\d+)°(\\d+)′([\\d.]+)″$"));
    const QRegularExpressionMatch m = dms.match(text.trimmed());
    if (!m.hasMatch())
        return std::nan("");
    return m.captured(1).toDouble() + m.captured(2).toDouble() / 60 + m.captured(3).toDouble() / 3600;
}

int Column(const TWorkSheet& sheet, const QString& title)
{
    for (int c = 0; c < sheet.ColCount(); ++c)
        if (sheet.Text(0, c).trimmed() == title)
            return c;
    return -1;
}

class StakeCoordinateTables : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        MessageRecorder::current()->clear();
        m_survey = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TStakeDistanceFm*>(&d);
            return fm && stakeForm ? stakeForm(*fm) : int(QDialog::Rejected);
        });
        m_editor = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TTableFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            // Both exports of the editor: 输出Excell(&B) and 导出到Excel表.
            fm->Button3->click();
            fm->Excel1->trigger();
            return int(QDialog::Rejected);
        });
        // One drawing unit a pixel, the bottom-left pixel at the origin.
        TViewTransform(run.Manager->GetActiveWindowData()->Line24).SetView(0, 0, 1);
        TLine route = GetLineFromTwoPoint(kA, AtChainage(kStart + kLength));
        route.LineGroupUseType = kRouteCentreLineKind;
        SetLineValue(route, QStringLiteral("tcType="), 49);
        SetLineValue(route, QStringLiteral("segCount="), 1);
        SetLineValue(route, QStringLiteral("lich0="), 9);
        SetLineValue(route, QStringLiteral("m0="), 842.639);
        AppendOlinesToMylines({TLine(), route});
        run.MainForm->RedrawActivePage();
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_editor);
        SetFormRunner(m_survey);
        OrvixWindowTest::TearDown();
    }

    QPoint Px(const TUserDefPoint& p) { return run.Drawing->UserToScreen(p).toPoint(); }

    // 创建桩线: a line drawn from the first point to the second.
    void DrawStake(const TUserDefPoint& from, const TUserDefPoint& to)
    {
        Exec(88);
        Move(Px(from));
        Click(Px(from));
        Move(Px(to));
        Click(Px(to));
    }

    void DoubleClickOn(const TUserDefPoint& p)
    {
        Exec(25);
        Move(Px(p));
        DoubleClick(Px(p));
    }

    std::function<int(TStakeDistanceFm&)> stakeForm;

private:
    TFormRunner m_survey;
    TEditorFormRunner m_editor;
};

TEST_F(StakeCoordinateTables, DrawnTablesOfStakesGoToWorkbooksNamedAfterThem)
{
    ASSERT_GT(Surface()->height(), 420);
    // Offsets of 20 to the route's left and right.
    const TUserDefPoint left{-0.6 * 20, 0.8 * 20}, right{0.6 * 20, -0.8 * 20};
    auto moved = [](const TUserDefPoint& p, const TUserDefPoint& d) { return TUserDefPoint{p.X + d.X, p.Y + d.Y}; };
    // From the route out to the left (at the route's start) and to the right.
    DrawStake(AtChainage(kStart), moved(AtChainage(kStart), left));
    DrawStake(AtChainage(kStart + 50), moved(AtChainage(kStart + 50), right));
    // From the left and from the right in to the route.
    DrawStake(moved(AtChainage(kStart + 100), left), AtChainage(kStart + 100));
    DrawStake(moved(AtChainage(kStart + 150), right), AtChainage(kStart + 150));
    ASSERT_EQ(ObjectsOnPage(kStakeLineKind).size(), 4);

    // The stake dialog on the first stake: a stake at K10+100, then the
    // stake at the route's end.
    stakeForm = [](TStakeDistanceFm& fm) {
        fm.Edit1->setText(QStringLiteral("10"));
        fm.Edit5->setText(QStringLiteral("100"));
        fm.Edit2->setText(QStringLiteral("20"));
        fm.Button19->click();
        return fm.result();
    };
    DoubleClickOn(moved(AtChainage(kStart), {left.X / 2, left.Y / 2}));
    stakeForm = [](TStakeDistanceFm& fm) {
        fm.Button8->click();
        return fm.result();
    };
    DoubleClickOn(moved(AtChainage(kStart), {left.X / 2, left.Y / 2}));
    ASSERT_EQ(ObjectsOnPage(kStakeLineKind).size(), 6);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();

    // The route's azimuth from its two points, clockwise from north.
    const double azimuth = std::atan2(kEast, kNorth) * 180 / M_PI;
    const QRegularExpression stakeText(QStringLiteral("^K\\d+\\+\\d{3}\\.\\d{3} 中$"));

    QTemporaryDir folder;
    QStringList opened;
    TWorkbookExportScope scope(folder.path(), opened);
    const std::pair<quint32, QString> tables[] = {{115, QStringLiteral("中桩坐标表")},
                                                  {116, QStringLiteral("中边桩坐标表")}};
    int placed = 0;
    for (const auto& [command, name] : tables) {
        SCOPED_TRACE(name.toStdString());
        Exec(21); // 全选
        Exec(command);
        const TUserDefPoint at{600, 420 - 150.0 * placed++};
        Move(Px(at));
        Click(Px(at));
        ASSERT_TRUE(MessageRecorder::current()->entries().isEmpty())
            << MessageRecorder::current()->lastText().toStdString();
        const QList<TOLines> drawn = ObjectsOnPage(kTableKind);
        ASSERT_EQ(drawn.size(), placed);
        const TOLines& table = drawn.last();

        // The drawn table: one centre row a stake, each with the route's azimuth.
        TTableObjectCells cells;
        ASSERT_TRUE(ReadTableObjectCells(table, cells));
        int centres = 0;
        for (int r = 1; r < cells.Rows; ++r) {
            if (!cells.Cells[r][1].contains(QStringLiteral("中")))
                continue;
            ++centres;
            EXPECT_TRUE(stakeText.match(cells.Cells[r][1]).hasMatch()) << cells.Cells[r][1].toStdString();
            EXPECT_NEAR(DmsDegrees(cells.Cells[r][4]), azimuth, 0.5 / 3600) << cells.Cells[r][1].toStdString();
        }
        EXPECT_EQ(centres, 6);

        // Its editor's two exports, read back.
        const qsizetype before = opened.size();
        DoubleClickOn(table[1].ExtractPoint(0));
        ASSERT_EQ(opened.size(), before + 2);
        for (qsizetype w = before; w < opened.size(); ++w) {
            const QString path = opened[w];
            SCOPED_TRACE(path.toStdString());
            EXPECT_TRUE(QFileInfo(path).completeBaseName().startsWith(name));
            const TWorkbook book = ReadWorkbookFile(path);
            ASSERT_FALSE(book.Sheets.isEmpty());
            const TWorkSheet& sheet = book.Sheets.first();
            const int kCol = Column(sheet, QStringLiteral("桩号")), xCol = Column(sheet, QStringLiteral("坐标X")),
                      yCol = Column(sheet, QStringLiteral("坐标Y")), aCol = Column(sheet, QStringLiteral("切线方位"));
            ASSERT_TRUE(kCol >= 0 && xCol >= 0 && yCol >= 0 && aCol >= 0);
            int rows = 0, sides = 0;
            QStringList formats;
            for (int r = 1; r < sheet.RowCount(); ++r) {
                const TCell* k = sheet.Find(r, kCol);
                const TCell* x = sheet.Find(r, xCol);
                const TCell* y = sheet.Find(r, yCol);
                if (!k || !x || !y)
                    continue;
                // Side rows name the side their point lies on.
                if (k->Kind == TCellKind::Text && k->Text.contains(QStringLiteral("边"))) {
                    ++sides;
                    const double cross = kEast * (x->Number - kA.Y) - kNorth * (y->Number - kA.X);
                    EXPECT_EQ(k->Text.contains(QStringLiteral("边左")), cross > 0) << k->Text.toStdString();
                    continue;
                }
                // Centre rows: their chainage.
                if (k->Kind != TCellKind::Number && !k->Text.contains(QStringLiteral("中")))
                    continue;
                ++rows;
                // The chainage: a stake number cell or the stake text.
                double chainage = 0;
                if (k->Kind == TCellKind::Number) {
                    chainage = k->Number;
                    formats << k->Style.NumberFormat;
                } else {
                    EXPECT_TRUE(stakeText.match(k->Text).hasMatch()) << k->Text.toStdString();
                    const QStringList parts = k->Text.mid(1).split(QLatin1Char('+'));
                    chainage = parts[0].toDouble() * 1000 + parts[1].left(7).toDouble();
                }
                const TUserDefPoint p = AtChainage(chainage);
                EXPECT_EQ(x->Kind, TCellKind::Number);
                EXPECT_EQ(y->Kind, TCellKind::Number);
                EXPECT_NEAR(x->Number, p.Y, 1e-3); // 坐标X is the northing
                EXPECT_NEAR(y->Number, p.X, 1e-3);
                EXPECT_NEAR(DmsDegrees(sheet.Text(r, aCol)), azimuth, 0.5 / 3600);
            }
            EXPECT_EQ(rows, 6);
            EXPECT_EQ(sides, command == 116 ? 6 : 0);
            formats.removeDuplicates();
            EXPECT_LE(formats.size(), 1) << formats.join(QLatin1Char('|')).toStdString();
        }
    }
}

} // namespace
