#include "HelpOffer.h"
#include "WorkbookExportScope.h"
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "stakes/TcParameterFm.h"

#include "roaddesign/RouteElements.h"
#include "setout/SettingOutTables.h"
#include "stakes/RouteSettingsPackage.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "formhost/TextReport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A route of a 100 m straight, a 60 m clothoid into R 300 and an 80 m arc.
TOLines FixtureRoute(const QString& name)
{
    TLine tangent = GetLineFromTwoPoint({0, 0}, {0, -50}), next;
    TOLines route{TLine()};
    int elements = 0;
    for (const auto& [L, R1, R2] :
         {std::tuple{100.0, 1e30, 1e30}, std::tuple{60.0, 1e30, -300.0}, std::tuple{80.0, -300.0, -300.0}}) {
        const TOLines e = CreateRouteElementByRadiiAndLength(tangent, L, R1, R2, next);
        for (qsizetype i = 1; i < e.size(); ++i)
            route.append(e[i]);
        tangent = next;
        ++elements;
    }
    for (qsizetype i = 1; i < route.size(); ++i)
        route[i].LineGroupUseType = 1605;
    SetLineValue(route[1], QStringLiteral("lich0="), 1);
    SetLineValue(route[1], QStringLiteral("m0="), 200);
    SetLineValue(route[1], QStringLiteral("LineEleCount="), elements);
    SetLineAngleBracketText(route[1], name);
    return route;
}

class RouteEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TtcParameterFm*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : (d.reject(), int(QDialog::Rejected));
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        ClearMylinesStore();
    }
    // Opens the route's editor as a double click does.
    void Open(const TOLines& route)
    {
        TOLines o = route;
        ActiveOlinesForm(o);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(TtcParameterFm&)> drive;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(RouteEditor, OpensOnARouteAndKeepsOneSettingsObjectPerRoute)
{
    const TOLines route = FixtureRoute(QStringLiteral("主线"));
    AppendOlinesToMylines(route);
    const TOLines stored = GetMylinesOlinesSet()[1];
    int opened = 0;
    drive = [&](TtcParameterFm& fm) {
        ++opened;
        if (opened == 1) {
            EXPECT_EQ(fm.Accuracy->value(), 4); // no "JinDu=" yet: 4, and stored
            EXPECT_EQ(ActiveCoordinateAccuracy(), 4);
            EXPECT_NEAR(fm.TotalL, 240, 1e-3);
            EXPECT_EQ(fm.TotalLength->text().toDouble(), fm.TotalL);
            EXPECT_EQ(fm.RouteName->text(), QStringLiteral("主线"));
            EXPECT_EQ(fm.StartKm->text(), QStringLiteral("1"));
            EXPECT_EQ(fm.StartM->text(), QStringLiteral("200"));
            EXPECT_EQ(fm.EndKm->text(), QStringLiteral("1"));
            EXPECT_NEAR(fm.EndM->text().toDouble(), 440, 1e-3);
            EXPECT_EQ(fm.BreakTables->currentText(), QStringLiteral("无断链"));
            EXPECT_FALSE(fm.JimuButton->isVisibleTo(&fm));
            EXPECT_EQ(fm.LeftW1->text(), QStringLiteral("10"));
            fm.LeftW1->setText(QStringLiteral("12.5"));
            fm.Interval->setText(QStringLiteral("20"));
            fm.Accuracy->setValue(3);
        } else {
            // The settings of the first closing are read back.
            EXPECT_EQ(fm.LeftW1->text(), QStringLiteral("12.5"));
            EXPECT_EQ(fm.Interval->text(), QStringLiteral("20"));
            EXPECT_EQ(fm.Accuracy->value(), 3);
        }
        fm.CloseButton->click();
        return fm.result();
    };
    Open(stored);
    EXPECT_EQ(opened, 1);
    // The stake tables of the drawing window round to the accuracy set here.
    EXPECT_EQ(StakeTablePrecision(), 3);
    EXPECT_EQ(CountOfKind(kDataPackageKind), 1);
    Open(stored);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(CountOfKind(kDataPackageKind), 1);
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kDataPackageKind) {
            EXPECT_TRUE(IsSamePoint(page[i][1].po, GetLineStartPoint(route[1])));
            EXPECT_EQ(ReadRouteSettings(page[i]).lSideW1, 12.5);
        }
}

TEST_F(RouteEditor, LinkRectangleRenameAndRoutesWithoutSettings)
{
    AppendOlinesToMylines(FixtureRoute(QStringLiteral("主线")));
    drive = [](TtcParameterFm& fm) {
        fm.LinkButton->click();
        return fm.result();
    };
    for (int i = 0; i < 2; ++i)
        Open(GetMylinesOlinesSet()[1]);
    EXPECT_EQ(CountOfKind(3), 1);

    drive = [](TtcParameterFm& fm) {
        fm.RouteName->setText(QStringLiteral("匝道A"));
        fm.RenameButton->click();
        return fm.result();
    };
    TOLines route;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 1605)
            route = o;
    Open(route);
    int named = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        named +=
            o.size() > 1 && o[1].LineGroupUseType == 1605 && GetLineAngleBracketText(o[1]) == QStringLiteral("匝道A");
    EXPECT_EQ(named, 1);
    EXPECT_EQ(CountOfKind(1605), 1);
    // The renamed route keeps one settings object, found again under its new name.
    EXPECT_EQ(CountOfKind(kDataPackageKind), 1);
    bool reopened = false;
    drive = [&](TtcParameterFm& fm) {
        reopened = true;
        EXPECT_EQ(fm.RouteName->text(), QStringLiteral("匝道A"));
        fm.CloseButton->click();
        return fm.result();
    };
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 1605)
            route = o;
    Open(route);
    EXPECT_TRUE(reopened);
    EXPECT_EQ(CountOfKind(kDataPackageKind), 1);

    // A chord line has no settings object.
    ClearMylinesStore();
    AppendOlinesToMylines(FixtureRoute(QStringLiteral("弦直线")));
    drive = [](TtcParameterFm& fm) {
        fm.HelpButton->click();
        fm.CloseButton->click();
        return fm.result();
    };
    Open(GetMylinesOlinesSet()[1]);
    // The shipped help page, which no program opens here: its path and folder offered.
    EXPECT_TRUE(OffersHelpFolder(*MessageRecorder::current())) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(CountOfKind(kDataPackageKind), 0);
}

TEST_F(RouteEditor, ForwardAndInverseTablesFromThePointDataAndItsSettings)
{
    const TOLines route = FixtureRoute(QStringLiteral("主线"));
    AppendOlinesToMylines(route);
    QStringList opened;
    const TDefaultProgramOpener old = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    drive = [&](TtcParameterFm& fm) {
        // Spreadsheet cells become data lines: "K1+250" its metres.
        QApplication::clipboard()->setText(QStringLiteral("1\tK1+250\t5\t90:0:0\r\n2\tK1+260\t-5\t-90:0:0"));
        fm.EXCELLI1Click();
        EXPECT_EQ(fm.PointData->toPlainText(), QStringLiteral("1,1250,5,90:0:0\n2,1260,-5,-90:0:0"));
        fm.Forward1Button->click();
        EXPECT_EQ(opened.size(), 1);
        // A point with no foot on the route only: no table, the warning.
        fm.PointData->setPlainText(QStringLiteral("1,-500,-500"));
        fm.InverseButton->click();
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有数据或数据不合理！"));
        fm.PointData->setPlainText(QStringLiteral("3000,500"));
        fm.PointFormat->button(1)->setChecked(true);
        fm.reject();
        return int(QDialog::Rejected);
    };
    Open(route);
    SetDefaultProgramOpener(old);
    // The point data and its format come back with the route's settings.
    drive = [&](TtcParameterFm& fm) {
        EXPECT_EQ(fm.PointData->toPlainText(), QStringLiteral("3000,500"));
        EXPECT_EQ(fm.PointFormat->checkedId(), 1);
        fm.reject();
        return int(QDialog::Rejected);
    };
    Open(route);
}

TEST_F(RouteEditor, CoordinateTableButtonsListTheStakesOfTheRange)
{
    const TOLines route = FixtureRoute(QStringLiteral("主线"));
    AppendOlinesToMylines(route);
    // The first element is a 100 m straight: a stake s metres on lies at
    // start + s/100 of its chord.
    const TUserDefPoint a = GetLineStartPoint(route[1]), b = GetLineEndPoint(route[1]);
    auto at = [&](double s) { return a + TUserDefPoint{(b.X - a.X) * s / 100, (b.Y - a.Y) * s / 100}; };
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    QStringList report;
    int reports = 0;
    const TReportHandler oldReport = SetReportHandler([&](const QStringList& lines) {
        ++reports;
        report = lines;
    });
    int result = -1;
    drive = [&](TtcParameterFm& fm) -> int {
        fm.StartKm->setText(QStringLiteral("1"));
        fm.StartM->setText(QStringLiteral("200"));
        fm.EndKm->setText(QStringLiteral("1"));
        fm.EndM->setText(QStringLiteral("250"));
        fm.Interval->setText(QStringLiteral("25"));
        fm.TableKind->setCurrentIndex(0);
        fm.TextButton->click();
        EXPECT_EQ(reports, 1);
        // Running number, label, survey X (drawing Y), survey Y (drawing X).
        EXPECT_EQ(report.size(), 3);
        for (int i = 0; i < std::min<int>(3, int(report.size())); ++i) {
            const QStringList f = report[i].split(QLatin1Char(','));
            EXPECT_EQ(f.size(), 5) << report[i].toStdString();
            if (f.size() != 5)
                continue;
            EXPECT_EQ(f[0], QString::number(i + 1));
            EXPECT_EQ(f[1], QStringLiteral("K1+%1 中").arg(200 + 25 * i));
            EXPECT_NEAR(f[2].toDouble(), at(25 * i).Y, 1e-4);
            EXPECT_NEAR(f[3].toDouble(), at(25 * i).X, 1e-4);
        }
        // An end before the start: the warning, no report.
        fm.EndM->setText(QStringLiteral("100"));
        fm.TextButton->click();
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("指定的起点桩号>终点桩号"));
        // The multi-column workbook is saved, opened, and the editor closes.
        fm.EndM->setText(QStringLiteral("250"));
        fm.WorkbookButton->click();
        result = fm.result();
        return result;
    };
    Open(route);
    SetReportHandler(oldReport);
    EXPECT_EQ(result, int(QDialog::Accepted));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(opened[0]));
    EXPECT_TRUE(opened[0].startsWith(dir.path()));
}

namespace {

// A 100 m straight from (1000, 2000) along (0.6, 0.8) starting at K1+200
// (the backward tangent at its start points the other way):
// the centre point s metres on is (1000 + 0.6 s, 2000 + 0.8 s), the left
// normal (-0.8, 0.6), the tangent azimuth from north atan(0.6 / 0.8).
TOLines SlantedStraight()
{
    TLine tangent = GetLineFromTwoPoint({1000, 2000}, {970, 1960}), next;
    TOLines route{TLine()};
    const TOLines e = CreateRouteElementByRadiiAndLength(tangent, 100, 1e30, 1e30, next);
    for (qsizetype i = 1; i < e.size(); ++i)
        route.append(e[i]);
    for (qsizetype i = 1; i < route.size(); ++i)
        route[i].LineGroupUseType = 1605;
    SetLineValue(route[1], QStringLiteral("lich0="), 1);
    SetLineValue(route[1], QStringLiteral("m0="), 200);
    SetLineValue(route[1], QStringLiteral("LineEleCount="), 1);
    SetLineAngleBracketText(route[1], QStringLiteral("主线"));
    return route;
}

// The cells LibreOffice shows for the first sheet of a written workbook.
QList<QStringList> ShownCells(const QString& workbook, const QString& outDir)
{
    const QString csv =
        ConvertWithLibreOffice(workbook, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), outDir);
    return csv.isEmpty() ? QList<QStringList>() : ReadCsvRows(csv);
}

// Degrees of a "d°m′s″" text.
double DmsDegrees(const QString& text)
{
    const QStringList f = text.split(QRegularExpression(QStringLiteral("[°′″]")), Qt::SkipEmptyParts);
    return f.size() == 3 ? f[0].toDouble() + f[1].toDouble() / 60 + f[2].toDouble() / 3600 : -1;
}

} // namespace

// Every table the coordinate page writes, pressed as a user does on a route
// off the axes, read back by a spreadsheet program against hand values.
TEST_F(RouteEditor, CoordinateWorkbooksReadBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    AppendOlinesToMylines(SlantedStraight());
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    auto centre = [](double s) { return TUserDefPoint{1000 + 0.6 * s, 2000 + 0.8 * s}; };
    // Left widths 8 -> 12 linear over 50 m: 10 at K1+225; right 6 throughout.
    const TUserDefPoint left225 = centre(25) + TUserDefPoint{-0.8 * 10, 0.6 * 10};
    const TUserDefPoint right225 = centre(25) + TUserDefPoint{0.8 * 6, -0.6 * 6};
    const double azimuth = std::atan2(0.6, 0.8) * 180 / M_PI;
    auto num = [](const QList<QStringList>& rows, int r, int c) { return rows.value(r).value(c).toDouble(); };

    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        opened.clear();
        drive = [&](TtcParameterFm& fm) -> int {
            fm.StartKm->setText(QStringLiteral("1"));
            fm.StartM->setText(QStringLiteral("200"));
            fm.EndKm->setText(QStringLiteral("1"));
            fm.EndM->setText(QStringLiteral("250"));
            fm.Interval->setText(QStringLiteral("25"));
            fm.LeftW1->setText(QStringLiteral("8"));
            fm.LeftW2->setText(QStringLiteral("12"));
            fm.RightW1->setText(QStringLiteral("6"));
            fm.RightW2->setText(QStringLiteral("6"));
            fm.TableKind->setCurrentIndex(kind);
            fm.WorkbookButton->click();
            if (fm.result() != QDialog::Accepted)
                fm.reject();
            return fm.result();
        };
        Open(GetMylinesOlinesSet()[1]);
        ASSERT_EQ(opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
        const QList<QStringList> rows = ShownCells(opened[0], dir.path());
        ASSERT_GE(rows.size(), (QList<int>{7, 13, 4, 10}[kind]));
        if (kind <= 1) {
            // Four heading rows; entries down the first column group: the
            // stake as a number shown in the stake form, survey X, survey Y.
            EXPECT_EQ(rows[0].value(0), QStringLiteral("逐桩坐标表"));
            const int r225 = kind == 0 ? 5 : 7; // kind 1: centre, left, right per stake
            EXPECT_EQ(rows[r225].value(0), QStringLiteral("K1+225.000"));
            EXPECT_NEAR(num(rows, r225, 1), centre(25).Y, 5e-4);
            EXPECT_NEAR(num(rows, r225, 2), centre(25).X, 5e-4);
            EXPECT_NEAR(num(rows, 4, 1), centre(0).Y, 5e-4);
            EXPECT_NEAR(num(rows, r225 + 1, 2), kind == 0 ? centre(50).X : left225.X, 5e-4);
            if (kind == 1) {
                EXPECT_EQ(rows[8].value(0), QStringLiteral("K1+225.000左10"));
                EXPECT_NEAR(num(rows, 8, 1), left225.Y, 5e-4);
                EXPECT_EQ(rows[9].value(0), QStringLiteral("K1+225.000右6"));
                EXPECT_NEAR(num(rows, 9, 1), right225.Y, 5e-4);
                EXPECT_NEAR(num(rows, 9, 2), right225.X, 5e-4);
            }
        } else {
            // "序号", "点号", " X", " Y", " 方位" with one row per entry.
            EXPECT_EQ(rows[0].value(4).trimmed(), QStringLiteral("方位"));
            const int r225 = kind == 2 ? 2 : 4;
            EXPECT_EQ(rows[r225].value(1), QStringLiteral("K1+225.000中"));
            EXPECT_NEAR(num(rows, r225, 2), centre(25).Y, 5e-4);
            EXPECT_NEAR(num(rows, r225, 3), centre(25).X, 5e-4);
            EXPECT_NEAR(DmsDegrees(rows[r225].value(4)), azimuth, 0.01 / 3600);
            if (kind == 3) {
                EXPECT_EQ(rows[5].value(1), QStringLiteral("K1+225.000边左10"));
                EXPECT_NEAR(num(rows, 5, 2), left225.Y, 5e-4);
                EXPECT_NEAR(num(rows, 6, 3), right225.X, 5e-4);
            }
        }
    }

    // 49 stakes a metre apart: with the heading they fill a block of 50 rows,
    // and the last stake is still there.
    opened.clear();
    drive = [&](TtcParameterFm& fm) -> int {
        fm.EndM->setText(QStringLiteral("248"));
        fm.Interval->setText(QStringLiteral("1"));
        fm.TableKind->setCurrentIndex(2);
        fm.WorkbookButton->click();
        fm.reject();
        return fm.result();
    };
    Open(GetMylinesOlinesSet()[1]);
    ASSERT_EQ(opened.size(), 1);
    const QList<QStringList> block = ShownCells(opened[0], dir.path());
    ASSERT_GE(block.size(), 50);
    EXPECT_EQ(block[49].value(1), QStringLiteral("K1+248.000中"));
    EXPECT_NEAR(num(block, 49, 2), centre(48).Y, 5e-4);
    EXPECT_NEAR(num(block, 49, 3), centre(48).X, 5e-4);

    // Forward (right of the chainage direction) and inverse tables: every
    // heading column reaches the sheet, the remark of a point off the route too.
    opened.clear();
    drive = [&](TtcParameterFm& fm) -> int {
        fm.PointData->setPlainText(QStringLiteral("1,1225,5\n2,1500,5"));
        fm.Forward2Button->click();
        fm.PointFormat->button(1)->setChecked(true);
        fm.PointData->setPlainText(QStringLiteral("2017,1019\n-500,-500")); // survey X, Y
        fm.InverseButton->click();
        fm.reject();
        return fm.result();
    };
    Open(GetMylinesOlinesSet()[1]);
    ASSERT_EQ(opened.size(), 2) << MessageRecorder::current()->lastText().toStdString();
    const QList<QStringList> forward = ShownCells(opened[0], dir.path());
    ASSERT_GE(forward.size(), 3);
    // Five to the right of K1+225: (1015 + 0.8·5, 2020 − 0.6·5).
    EXPECT_EQ(forward[0].value(6), QStringLiteral("备注"));
    EXPECT_NEAR(num(forward, 1, 2), 5, 1e-9);
    EXPECT_NEAR(num(forward, 1, 3), 2017, 5e-4);
    EXPECT_NEAR(num(forward, 1, 4), 1019, 5e-4);
    EXPECT_NEAR(DmsDegrees(forward[1].value(5)), azimuth, 0.01 / 3600);
    EXPECT_EQ(forward[2].value(6), QStringLiteral("桩号超出线路范围"));
    const QList<QStringList> inverse = ShownCells(opened[1], dir.path());
    ASSERT_GE(inverse.size(), 3);
    EXPECT_NEAR(num(inverse, 1, 1), 2017, 5e-4);
    EXPECT_EQ(inverse[1].value(3), QStringLiteral("K1+225.000"));
    EXPECT_NEAR(num(inverse, 1, 4), 5, 5e-4);
    EXPECT_EQ(inverse[2].value(6), QStringLiteral("反算失败"));
}
