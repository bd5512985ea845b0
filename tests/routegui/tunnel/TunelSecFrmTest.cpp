// The tunnel section dialog started from the ribbon and by a double click.
#include "DrawnExtent.h"
#include "GridCellTyping.h"
#include "RouteProjectFixture.h"
#include "WorkbookExportScope.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainUnit.h"
#include "tunnel/TunelSecFrm.h"

#include "tunnel/ImpTunelSec.h"
#include "tunnel/TunelSecArgument.h"
#include "tunnel/TunelSecP.h"
#include "sections/CrossSectionP.h"

#include "AcadRegistryFixture.h"
#include "LibreOfficeSupport.h"
#include "GeometryInstall.h"
#include "../../route/tunnel/TunnelShapes.h"
#include "RoutePageFixture.h"
#include "alignment/RouteProject.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"

#include "forms/JwDraw.h"
#include "forms/JwGridP.h"
#include "jwdraw/JwDrawObjects.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "services/JwExportFuncP.h"

#include <QApplication>
#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QPushButton>
#include <QStringDecoder>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class TunnelDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpenRouteProject(pm);
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TTunelSecFrm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        m_placement = SetPagePlacementHandler([this](const TOLines& o, const TUserDefPoint& p) {
            placed = o;
            placedAt = p;
        });
    }
    void TearDown() override
    {
        SetPagePlacementHandler(m_placement);
        SetFormRunner(m_old);
        CloseRouteProject();
    }
    static QStringList Texts(const TJwAdvGrid* g, int col)
    {
        QStringList l;
        for (int r = 1; r < g->rowCount(); ++r)
            l << g->Cell(col, r);
        return l;
    }
    static QStringList Tabs(const TTunelSecFrm& fm)
    {
        QStringList l;
        for (int i = 0; i < fm.PageControl->count(); ++i)
            l << fm.PageControl->tabText(i);
        return l;
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TTunelSecFrm&)> drive;
    int opened = 0;
    TOLines placed;
    TUserDefPoint placedAt;

private:
    TFormRunner m_old;
    TPagePlacementHandler m_placement;
};

// A horseshoe range from 100 to 112 at the origin, the page its objects' source.
void PutHorseshoeRangeOnPage()
{
    TTunelSecRange r(tunnel_test::Horseshoe(), {});
    r.SetBasePt({0, 0});
    r.SetStartK(QStringLiteral("100"));
    r.SetEndK(QStringLiteral("112"));
    AppendOlinesToMylines(r.SaveToOlines());
    SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
}

} // namespace

namespace {
// The lengths of the faces' runs along the tunnel (corner 2 to corner 3 of
// each 3DFACE, read from the DXF group codes), rounded to the millimetre,
// with how many faces have each.
QMap<double, int> DxfFaceRuns(const QString& fileName)
{
    QMap<double, int> runs;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return runs;
    const QList<QByteArray> rows = f.readAll().split('\n');
    double c[4][3] = {};
    bool inFace = false;
    auto flush = [&] {
        if (inFace)
            runs[std::round(std::hypot(c[2][0] - c[1][0], c[2][1] - c[1][1], c[2][2] - c[1][2]) * 1000) / 1000] += 1;
    };
    for (qsizetype i = 0; i + 1 < rows.size(); i += 2) {
        const int code = rows[i].trimmed().toInt();
        if (code == 0) {
            flush();
            inFace = rows[i + 1].trimmed() == "3DFACE";
        } else if (inFace && code >= 10 && code <= 33) {
            c[code % 10][code / 10 - 1] = rows[i + 1].toDouble();
        }
    }
    return runs;
}
// The route and three single horseshoe sections (10 m wide, 8 m high) at
// K30, K10 and K20, the middle one without a measured outline.
void PutThreeSingleSectionsOnPage()
{
    PutRouteOnPage();
    for (const char* k : {"30", "10", "20"}) {
        TTunelSecSingle s(tunnel_test::Horseshoe(), {});
        s.SetBasePt({0, 0});
        s.SetK(QString::fromLatin1(k));
        s.SetDesignH(100);
        if (QByteArray(k) != "20")
            s.GetDiMianXianDataFromStrings({"5.2,100.5", "5.1,103", "0,108.3", "-5.2,103"}, kOutlineLH, 0, false);
        TOLines o = s.SaveToOlines();
        TOlinesHelper::MoveBy(o, 20 * QByteArray(k).toInt(), 0);
        AppendOlinesToMylines(o);
    }
}
} // namespace

TEST_F(TunnelDialog, ParametricContourFromTheRibbonIsPlacedAndReopensWithItsRows)
{
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.Tag, 201);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("参数法隧道断面"));
        EXPECT_EQ(Tabs(fm), QStringList{QStringLiteral("参数法隧道断面")});
        EXPECT_EQ(fm.TemplateBox->currentText(), QStringLiteral("直墙拱"));
        EXPECT_EQ(Texts(fm.JwAdvGridRight, 1), (QStringList{"", "0", "-5.48"}));
        // Four rows each; the edited left d of row 4 goes to the right negated.
        fm.TemplateBox->setCurrentText(QStringLiteral("三心圆折仰拱"));
        EXPECT_EQ(fm.LeftCount->value(), 4);
        EXPECT_EQ(fm.JwAdvGridRight->rowCount(), 5);
        fm.JwAdvGridLeft->SetCell(1, 4, QStringLiteral("-8"));
        EXPECT_TRUE(fm.CopySide(true));
        EXPECT_EQ(fm.JwAdvGridRight->Cell(1, 4), QStringLiteral("8"));
        // An asymmetric right side: one row fewer.
        fm.RightCount->setValue(3);
        EXPECT_EQ(fm.JwAdvGridRight->rowCount(), 4);
        EXPECT_TRUE(fm.btnOKClick());
    };
    ExecuteRibbonCommand(100);
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(placed.size(), 4 + 3 + 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kTunelParametricKind);
    EXPECT_TRUE(placed[1].ExtractPoint(0).EqualsTo(placedAt, 1e-9));

    // Placed on the page and opened by a double click: the rows come back on their own sides.
    AppendOlinesToMylines(placed);
    TOLines o = placed;
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.Tag, 201);
        EXPECT_EQ(fm.LeftCount->value(), 4);
        EXPECT_EQ(fm.RightCount->value(), 3);
        EXPECT_EQ(Texts(fm.JwAdvGridLeft, 1), (QStringList{"", "", "1.4081", "-8"}));
        EXPECT_EQ(Texts(fm.JwAdvGridRight, 3), (QStringList{"10.6", "7.6", "2.5"}));
        EXPECT_EQ(fm.JwAdvGridLeft->Cell(4, 2), QStringLiteral("60:0:0.00"));
        EXPECT_TRUE(fm.BasePt.EqualsTo(placedAt, 1e-9));
        fm.JwAdvGridLeft->SetCell(3, 1, QStringLiteral("11"));
        EXPECT_TRUE(fm.btnOKClick());
    };
    ActiveOlinesForm(o);
    ASSERT_EQ(opened, 2);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    TTunelArgumentRows l, r;
    ASSERT_TRUE(ParseArgumentJsonText(page[1][1].pageName, l, r));
    EXPECT_EQ(l[0].r, QStringLiteral("11"));
    // The crown stays where it was.
    EXPECT_TRUE(page[1][1].ExtractPoint(0).EqualsTo(placedAt, 1e-9));
}

TEST_F(TunnelDialog, BadAngleIsShownAndNoTruncatedContourIsBuilt)
{
    drive = [&](TTunelSecFrm& fm) {
        fm.JwAdvGridLeft->SetCell(4, 1, QStringLiteral("abc"));
        EXPECT_FALSE(fm.btnOKClick());
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->entries().first().flags, MB_OK | MB_ICONQUESTION);
        // Corrected, the contour is built from every row.
        fm.JwAdvGridLeft->SetCell(4, 1, QStringLiteral("90"));
        EXPECT_TRUE(fm.btnOKClick());
    };
    ExecuteRibbonCommand(99);
    ASSERT_EQ(placed.size(), 3 + 3 + 1);
}

// The radius of an arc, by chord (row 2) or by angle (row 1), is a length:
// one typed negative is refused naming its side, row and value, the typed
// text stays, and corrected the contour is built.
TEST_F(TunnelDialog, NegativeArcRadiusIsRefusedNamingItsSideAndRow)
{
    for (const int row : {2, 1}) {
        SCOPED_TRACE(row);
        placed.clear();
        drive = [&](TTunelSecFrm& fm) {
            fm.show();
            fm.TemplateBox->setCurrentText(QStringLiteral("单心圆设仰拱"));
            const QString typed = fm.JwAdvGridLeft->Cell(3, row);
            ASSERT_EQ(typed, row == 2 ? QStringLiteral("2.5") : QStringLiteral("6.65"));
            ASSERT_TRUE(TypeIntoGridCell(fm.JwAdvGridLeft, row, 3, QStringLiteral("-5")));
            EXPECT_EQ(fm.JwAdvGridLeft->Cell(3, row), QStringLiteral("-5"));
            EXPECT_FALSE(fm.btnOKClick());
            EXPECT_EQ(MessageRecorder::current()->lastText(),
                      QStringLiteral("左侧第%1行的半径R“-5”不能为负数，请重新输入！").arg(row));
            EXPECT_EQ(fm.JwAdvGridLeft->Cell(3, row), QStringLiteral("-5"));
            ASSERT_TRUE(TypeIntoGridCell(fm.JwAdvGridLeft, row, 3, typed));
            EXPECT_TRUE(fm.btnOKClick());
        };
        ExecuteRibbonCommand(99);
        ASSERT_EQ(placed.size(), 3 + 3 + 1);
    }
}

TEST_F(TunnelDialog, CancelPlacesNothing)
{
    drive = [&](TTunelSecFrm& fm) { fm.btnCloseClick(); };
    ExecuteRibbonCommand(100);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(placed.size(), 0);
}

TEST_F(TunnelDialog, OffsetTableFromTheRibbonChecksItsNameAndReopens)
{
    AppendOlinesToMylines([] {
        TTunelSecCenPtGrid t;
        t.SetName(QStringLiteral("偏移表1"));
        t.ShowGrid().SetColCount(4);
        t.ShowGrid().SetRowCount(2);
        t.ShowGrid().SetCells(2, 2, QStringLiteral("0"));
        return t.GetDataFromGrid();
    }());
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.Tag, 100);
        EXPECT_EQ(Tabs(fm), QStringList{QStringLiteral("隧道结构基准点偏移表")});
        EXPECT_EQ(fm.OffsetNameEdit->text(), QStringLiteral("偏移表2"));
        fm.OffsetCount->setValue(3);
        EXPECT_EQ(Texts(fm.OffsetGrid, 0), (QStringList{"1", "2", "3"}));
        const struct
        {
            const char16_t* name;
            const char16_t* message;
        } refused[] = {{u"  ", u"名称不能为空，请重新输入！"},
                       {u"无", u"名称不能为“无”，“无”为系统预设值，请重新输入！"},
                       {u"偏移表1", u"名称：“偏移表1”在该工程中已经存在，请选择其他名称！"}};
        for (const auto& r : refused) {
            MessageRecorder::current()->clear();
            fm.OffsetNameEdit->setText(QString::fromUtf16(r.name));
            EXPECT_FALSE(fm.btnOKClick());
            EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(r.message));
        }
        fm.OffsetNameEdit->setText(QStringLiteral(" 左线 "));
        const QStringList rows[] = {{"100", "1", ""}, {"K200", "-0.5", "0.2"}, {"300", "", ""}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                fm.OffsetGrid->SetCell(c + 1, r + 1, rows[r][c]);
        fm.OffsetGrid->SetCell(2, 2, QStringLiteral("x"));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.btnOKClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第2行3列 “x” 不是一个可用数值，请修改"));
        fm.OffsetGrid->SetCell(2, 2, QStringLiteral("-0.5"));
        EXPECT_TRUE(fm.btnOKClick());
    };
    ExecuteRibbonCommand(98);
    ASSERT_EQ(opened, 1);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kTunnelOffsetTableKind);
    EXPECT_EQ(GetString(placed[1].lineStr, QStringLiteral("Name=")), QStringLiteral("左线"));

    AppendOlinesToMylines(placed);
    TOLines o = placed;
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.Tag, 100);
        EXPECT_EQ(fm.OffsetNameEdit->text(), QStringLiteral("左线"));
        EXPECT_EQ(fm.OffsetCount->value(), 3);
        EXPECT_EQ(Texts(fm.OffsetGrid, 3), (QStringList{"0", "0.2", "0"}));
        // Its own unchanged name is accepted.
        EXPECT_TRUE(fm.btnOKClick());
    };
    ActiveOlinesForm(o);
    EXPECT_EQ(opened, 2);
}

TEST_F(TunnelDialog, TheCommandAsksBeforeATypedOutlineAndWarnsOfAFailedOne)
{
    // A horseshoe drawn as a polyline (kind 31) and an open line, both selected.
    TOLines outline{TLine()};
    auto seg = [](double x1, double y1, double x2, double y2) {
        return TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2});
    };
    TLine arch = seg(5, 3, -5, 3);
    arch.po = {0, 3};
    arch.r = 5;
    for (const TLine& l : {seg(-5, 0, 5, 0), seg(5, 0, 5, 3), arch, seg(-5, 3, -5, 0)})
        outline.append(l);
    for (qsizetype i = 1; i < outline.size(); ++i) {
        outline[i].LineGroupUseType = 31;
        outline[i].lsSelected = true;
    }
    AppendOlinesToMylines(outline);
    TOLines open{TLine(), seg(20, 0, 25, 0)};
    open[1].lsSelected = true;
    AppendOlinesToMylines(open);

    // Cancelled: the one question for the selection stops the command;
    // nothing is converted, the open line is not tried either.
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDCANCEL);
    ExecuteRibbonCommand(100);
    const QList<MessageRecorder::Entry>& shown = MessageRecorder::current()->entries();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("选择的对象是：")));
    EXPECT_EQ(shown[0].flags, MB_OKCANCEL | MB_ICONQUESTION);
    TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page[1][1].LineGroupUseType, 31);

    // Answered OK: the outline becomes a tunnel section and the open line's
    // failure is said once the command is done.
    MessageRecorder::current()->clear();
    ExecuteRibbonCommand(100);
    const QList<MessageRecorder::Entry>& after = MessageRecorder::current()->entries();
    ASSERT_EQ(after.size(), 2);
    EXPECT_TRUE(after[1].text.startsWith(QStringLiteral("隧道轮廓定义失败，错误信息：")));
    EXPECT_EQ(after[1].flags, MB_OK | MB_ICONWARNING);
    page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    bool converted = false;
    for (qsizetype i = 1; i < page.size(); ++i)
        converted = converted || page[i][1].LineGroupUseType == kTunnelSectionKind;
    EXPECT_TRUE(converted);
}

TEST_F(TunnelDialog, SelectedOutlinesBecomeSectionsThatOpenAndSaveInTheirMode)
{
    // A drawn horseshoe outline converted by command 100 into a range.
    TOLines outline{TLine()};
    auto seg = [](double x1, double y1, double x2, double y2) {
        return TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2});
    };
    TLine arch = seg(5, 3, -5, 3);
    arch.po = {0, 3};
    arch.r = 5;
    for (const TLine& l : {seg(-5, 0, 5, 0), seg(5, 0, 5, 3), arch, seg(-5, 3, -5, 0)})
        outline.append(l);
    for (qsizetype i = 1; i < outline.size(); ++i)
        outline[i].lsSelected = true;
    AppendOlinesToMylines(outline);
    ExecuteRibbonCommand(100);
    EXPECT_EQ(opened, 0);
    TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1][1].LineGroupUseType, kTunnelSectionKind);
    EXPECT_TRUE(GetBoolean(page[1][1].lineStr, QStringLiteral("IsMode="), false));

    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("连续隧道断面"));
        EXPECT_EQ(Tabs(fm), (QStringList{"设计轮廓线", "三维坐标计算", "其他"}));
        fm.StartKEdit->setText(QStringLiteral("100"));
        fm.EndKEdit->setText(QStringLiteral("50"));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.btnOKClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("终止桩号小于起始桩号，请修改！"));
        fm.EndKEdit->setText(QStringLiteral("1O0"));
        EXPECT_FALSE(fm.btnOKClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("终止桩号：“1O0”不是一个可用桩号，请修改！"));
        fm.EndKEdit->setText(QStringLiteral("100"));
        fm.SplitEdit->setText(QStringLiteral("2.5"));
        fm.RockBox->setCurrentIndex(4);
        EXPECT_TRUE(fm.btnOKClick());
    };
    TOLines o = page[1];
    ActiveOlinesForm(o);
    ASSERT_EQ(opened, 1);
    page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.StartKEdit->text(), QStringLiteral("100"));
        EXPECT_EQ(fm.EndKEdit->text(), QStringLiteral("100"));
        EXPECT_EQ(fm.SplitEdit->text(), QStringLiteral("2.5"));
        EXPECT_EQ(fm.RockBox->currentIndex(), 4);
        EXPECT_EQ(fm.GridNameBox->currentText(), QStringLiteral("无"));
        fm.btnCloseClick();
    };
    o = page[1];
    ActiveOlinesForm(o);
    EXPECT_EQ(opened, 2);

    // Converted by command 99 into a single section; the route and a level
    // vertical section at 100 come on the page while the dialog is open.
    ClearMylinesStore();
    AppendOlinesToMylines(outline);
    ExecuteRibbonCommand(99);
    page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    EXPECT_FALSE(GetBoolean(page[1][1].lineStr, QStringLiteral("IsMode="), true));
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("单一隧道断面"));
        EXPECT_EQ(Tabs(fm), (QStringList{"设计轮廓线", "三维坐标计算", "实测轮廓线及超欠挖分析", "断面图排列及输出"}));
        fm.KEdit->setText(QStringLiteral("K1"));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.btnOKClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("桩号：“K1”不是一个可用桩号，请修改！"));
        fm.KEdit->setText(QStringLiteral("20"));
        // Without a vertical section there is no elevation: the dialog stays open.
        EXPECT_FALSE(fm.btnOKClick());
        PutRouteOnPage();
        // The chainage tolerance and its caption show for coordinates only.
        EXPECT_FALSE(fm.KLimitEdit->isHidden());
        EXPECT_FALSE(fm.KLimitLabel->isHidden());
        fm.DataFormatBox->setCurrentIndex(1);
        EXPECT_TRUE(fm.KLimitEdit->isHidden());
        EXPECT_TRUE(fm.KLimitLabel->isHidden());
        fm.MeasureMemo->setPlainText(QStringLiteral("5.2\n\n103"));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.btnOKClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("实测轮廓线数据错误，当前桩号实测点反算为空"));
        fm.MeasureMemo->setPlainText(QStringLiteral("5.2,100.5\n5.1,103\n0,108.3\n-5.2,103"));
        EXPECT_TRUE(fm.btnOKClick()) << MessageRecorder::current()->lastText().toStdString();
    };
    o = page[1];
    ActiveOlinesForm(o);
    EXPECT_EQ(opened, 3);
    page = GetMylinesOlinesSet();
    ASSERT_GE(page.size(), 4);
    TOLines section;
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kTunnelSectionKind)
            section = page[i];
    ASSERT_GT(section.size(), 1);
    EXPECT_NEAR(GetDouble(section[1].lineStr, QStringLiteral("DesignH="), 0), 100, 1e-9);
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.KEdit->text(), QStringLiteral("20"));
        EXPECT_EQ(fm.DataFormatBox->currentIndex(), 1);
        EXPECT_EQ(fm.MeasureMemo->toPlainText(),
                  QStringLiteral("5.2000,100.5000\n5.1000,103.0000\n0.0000,108.3000\n-5.2000,103.0000"));
        fm.btnCloseClick();
    };
    ActiveOlinesForm(section);
    EXPECT_EQ(opened, 4);
}

TEST_F(TunnelDialog, SheetsReportsAndTheSolidsWriteTheirFiles)
{
    QTemporaryDir dir;
    const TAcadRegistryScope registry(dir.filePath(QStringLiteral("registry")));
    QStringList openedFiles;
    const auto oldOpener = SetDefaultProgramOpener([&](const QString& f) {
        openedFiles << f;
        return true;
    });
    PutThreeSingleSectionsOnPage();
    auto sections = [] {
        TOLinesSet out;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
                out.append(o);
        return out;
    };
    ASSERT_EQ(sections().size(), 3);

    drive = [&](TTunelSecFrm& fm) {
        fm.ExportFolder = dir.path();
        fm.WordBatchButton->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QString());
        ASSERT_EQ(fm.LastFiles.size(), 1);
        EXPECT_TRUE(QFile::exists(fm.LastFiles[0]));
        EXPECT_EQ(openedFiles, fm.LastFiles);
        EXPECT_TRUE(fm.ExportSheets(true));
        ASSERT_EQ(fm.LastFiles.size(), 2);
        for (const QString& f : fm.LastFiles)
            EXPECT_TRUE(QFile::exists(f) && f.startsWith(dir.path())) << f.toStdString();
    };
    TOLines first = sections()[0];
    ActiveOlinesForm(first);
    ASSERT_EQ(opened, 1);

    const int pages = pm.PageCount();
    drive = [&](TTunelSecFrm& fm) { EXPECT_TRUE(fm.ExportSheets(false)); };
    first = sections()[0];
    ActiveOlinesForm(first);
    EXPECT_EQ(pm.PageCount(), pages + 1);
    EXPECT_EQ(sections().size(), 3); // the current page is unchanged

    // Two per row, in chainage order: 10 and 20 below, 30 above.
    drive = [&](TTunelSecFrm& fm) {
        fm.ColCountSpin->setValue(2);
        EXPECT_TRUE(fm.ArrangeSections(100));
    };
    first = sections()[0];
    ActiveOlinesForm(first);
    const TOLinesSet arranged = sections();
    ASSERT_EQ(arranged.size(), 3);
    auto box = [](const TOLines& o) { return TOlinesHelper::GetLimit(o); };
    auto k = [](const TOLines& o) { return GetString(o[1].lineStr, QStringLiteral("K=")); };
    for (const TOLines& o : arranged) {
        if (k(o) != QStringLiteral("30"))
            continue;
        for (const TOLines& p : arranged) {
            if (k(p) != QStringLiteral("30")) {
                EXPECT_GT(box(o).Bottom, box(p).Top);
            }
        }
    }

    // A range exported as solids: the hand-over files, the dialog stays open.
    TOLines outline = tunnel_test::Horseshoe();
    for (qsizetype i = 1; i < outline.size(); ++i)
        outline[i].lsSelected = true;
    AppendOlinesToMylines(outline);
    ExecuteRibbonCommand(100);
    TOLines range;
    for (const TOLines& o : sections())
        if (GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false))
            range = o;
    ASSERT_GT(range.size(), 1);
    drive = [&](TTunelSecFrm& fm) {
        fm.ExportFolder = dir.path();
        fm.StartKEdit->setText(QStringLiteral("100"));
        fm.EndKEdit->setText(QStringLiteral("112"));
        fm.SplitEdit->setText(QStringLiteral("5"));
        EXPECT_TRUE(fm.ExportACAD3DClick());
        ASSERT_EQ(fm.LastFiles.size(), 3);
        for (const QString& f : fm.LastFiles)
            EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
        // K100 to K112 split every 5 m: pieces of 5, 5 and 2 m along the
        // straight line, each the same ring of faces.
        const QMap<double, int> runs = DxfFaceRuns(fm.LastFiles[1]);
        EXPECT_EQ(runs.keys(), (QList<double>{2, 5}));
        EXPECT_GT(runs.value(2), 0);
        EXPECT_EQ(runs.value(5), 2 * runs.value(2));
        EXPECT_EQ(fm.result(), 0); // still open
        fm.SplitEdit->setText(QStringLiteral("0"));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.ExportACAD3DClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("分割精度为0"));
        fm.btnCloseClick();
    };
    ActiveOlinesForm(range);
    SetDefaultProgramOpener(oldOpener);
}

namespace {

// The route running north from (0, 0) and a horseshoe range on it from
// K0+100 to the end given, as the page holds it.
TOLines HorseshoeRangeOnThePage(const QString& endK)
{
    PutRouteOnPage();
    TTunelSecRange r(tunnel_test::Horseshoe(), {});
    r.SetBasePt({0, 0});
    r.SetStartK(QStringLiteral("100"));
    r.SetEndK(endK);
    AppendOlinesToMylines(r.SaveToOlines());
    TOLines range;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
            range = o;
    return range;
}

} // namespace

TEST_F(TunnelDialog, ComputingPointsGoToTheWorkbookAndToAPageTable)
{
    QTemporaryDir dir;
    SetOutputWorkbookFolder(dir.path());
    QStringList openedFiles;
    const auto oldOpener = SetDefaultProgramOpener([&](const QString& f) {
        openedFiles << f;
        return true;
    });
    TOLines range = HorseshoeRangeOnThePage(QStringLiteral("112"));
    int points = 0;
    TObjectDispatchHost host = ObjectDispatchHost();
    const auto previous = host.BeginPlacement;
    host.BeginPlacement = [&](const TOLines& o, const TUserDefPoint&) { placed = o; };
    SetObjectDispatchHost(host);
    drive = [&](TTunelSecFrm& fm) {
        fm.AppendContourPoints();
        points = fm.PointGrid->rowCount() - 1;
        EXPECT_GE(points, 4); // the corners of the horseshoe, each once
        fm.PointGrid->SetCell(1, 1, QStringLiteral("拱脚左"));
        fm.StakeDisEdit->setText(QStringLiteral("5"));
        EXPECT_TRUE(fm.CoordinateTable(true));
        EXPECT_EQ(openedFiles.size(), 1);
        EXPECT_TRUE(QFile::exists(OutputWorkbookPath()));
        EXPECT_TRUE(fm.CoordinateTable(false));
    };
    ActiveOlinesForm(range);
    host.BeginPlacement = previous;
    SetObjectDispatchHost(host);
    ASSERT_EQ(opened, 1);
    // The table is left for placement: a header and one row per point and station.
    ASSERT_GT(placed.size(), 1);
    QStringList texts;
    for (qsizetype i = 1; i < placed.size(); ++i)
        texts << placed[i].pageName;
    EXPECT_TRUE(texts.contains(QStringLiteral("桩号")));
    EXPECT_TRUE(texts.contains(QStringLiteral("K0+105")));
    EXPECT_EQ(texts.count(QStringLiteral("拱脚左")), 4); // stations 100, 105, 110, 112
    // The section keeps its named points.
    TOLines stored;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
            stored = o;
    TTunelSecRange back;
    back.LoadFromOlines(stored);
    ASSERT_EQ(back.PtOlines().size() - 1, points);
    EXPECT_EQ(GetString(back.PtOlines()[1].lineStr, QStringLiteral("PtName=")), QStringLiteral("拱脚左"));
    SetDefaultProgramOpener(oldOpener);
    SetOutputWorkbookFolder(QString());
}

TEST_F(TunnelDialog, BaseAndCheckPointsTakeTheirAnnotationOnlyWhenSaved)
{
    TTunelSecRange r(tunnel_test::Horseshoe(), {});
    r.SetBasePt({0, 0});
    r.SetStartK(QStringLiteral("100"));
    r.SetEndK(QStringLiteral("112"));
    AppendOlinesToMylines(r.SaveToOlines());
    auto indicator = [](double x) {
        TOLines o{TLine(), TLineHelper::GetLineFromTwoPoint({x, -1}, {x, 1})};
        o[1].LineGroupUseType = kPointAnnotationKind;
        return o;
    };
    auto count = [](int kind) {
        int n = 0;
        for (const TOLines& o : GetMylinesOlinesSet())
            n += o.size() > 1 && o[1].LineGroupUseType == kind ? 1 : 0;
        return n;
    };
    auto range = [] {
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
                return o;
        return TOLines();
    };
    AppendOlinesToMylines(indicator(2));
    AppendOlinesToMylines(indicator(-3));
    // The annotations are looked up on the shown page, as the program installs it.
    SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
    drive = [&](TTunelSecFrm& fm) {
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.BasePointClick(0));
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("只能有一条指示线与该对象相交，定义失败！"));
        fm.btnCloseClick();
    };
    TOLines o = range();
    ActiveOlinesForm(o);
    EXPECT_EQ(count(kPointAnnotationKind), 2);

    // One annotation, but the save fails: the annotation stays on the page.
    DeleteMylinesOlinesOfLine(indicator(-3)[1]);
    drive = [&](TTunelSecFrm& fm) {
        fm.EndKEdit->setText(QStringLiteral("50"));
        EXPECT_FALSE(fm.BasePointClick(0));
        EXPECT_TRUE(fm.TunelSecRange.BasePt().EqualsTo({0, 0}, 1e-12));
        fm.btnCloseClick();
    };
    o = range();
    ActiveOlinesForm(o);
    EXPECT_EQ(count(kPointAnnotationKind), 1);

    // Saved: the base point at the annotation's start, the annotation taken.
    drive = [&](TTunelSecFrm& fm) { EXPECT_TRUE(fm.BasePointClick(0)); };
    o = range();
    ActiveOlinesForm(o);
    EXPECT_EQ(count(kPointAnnotationKind), 0);
    TTunelSecRange back;
    back.LoadFromOlines(range());
    EXPECT_TRUE(back.BasePt().EqualsTo({2, -1}, 1e-9));

    drive = [&](TTunelSecFrm& fm) {
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.CheckPointClick(0));
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有发现与该对象相交的指示线，定义失败！"));
        EXPECT_FALSE(fm.CheckPointClick(1)); // no check point to move
        fm.BaseDxEdit->setText(QStringLiteral("0.5"));
        EXPECT_TRUE(fm.BasePointClick(2));
    };
    o = range();
    ActiveOlinesForm(o);
    back.LoadFromOlines(range());
    EXPECT_TRUE(back.BasePt().EqualsTo({2.5, -1}, 1e-9));
    EXPECT_FALSE(back.HasCheckPt());
    SetShownPageObjectsSource({});
}

TEST_F(TunnelDialog, TheRangeContourOpensFittedToItsShownDrawing)
{
    using namespace tunnel_test;
    PutHorseshoeRangeOnPage();
    TOLines range;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
            range = o;
    ASSERT_GT(range.size(), 1);
    drive = [&](TTunelSecFrm& fm) {
        // The runner here does not show the form: shown as the user gets it.
        fm.show();
        QApplication::processEvents();
        auto* tabs = fm.findChild<QTabWidget*>();
        ASSERT_TRUE(tabs);
        tabs->setCurrentWidget(fm.ProfileDraw->parentWidget());
        QApplication::processEvents();
        ASSERT_TRUE(fm.ProfileDraw->isVisible());
        const QRect drawn = DrawnExtent(fm.ProfileDraw->GetCanvas());
        EXPECT_TRUE(FillsPicture(drawn, fm.ProfileDraw->size(), 8))
            << "the contour drawn " << drawn.width() << "x" << drawn.height() << " in " << fm.ProfileDraw->width()
            << "x" << fm.ProfileDraw->height();
    };
    ActiveOlinesForm(range);
    EXPECT_EQ(opened, 1);
}

TEST_F(TunnelDialog, RangeContoursAreDefinedReleasedOffsetAndPlacedFromTheParametricPage)
{
    using namespace tunnel_test;
    PutHorseshoeRangeOnPage();
    auto ofKind = [](int kind) {
        TOLinesSet l;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kind)
                l.append(o);
        return l;
    };
    auto open = [&] {
        TOLines o = ofKind(kTunnelSectionKind).value(0);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
    };
    auto withKind = [](TOLines o, int kind) {
        TOlinesHelper::SetOlinesFunctionAndColor(o, kind, 0);
        return o;
    };
    TOLines inner = withKind(ChamferedRectangle(3, 5, 1), kPolyLineKind);
    TOlinesHelper::MoveBy(inner, 0, 0.5);
    AppendOlinesToMylines(inner);
    TOLines circle{TLine(), CreateCircleLine({0, 4}, 1)};
    circle = withKind(circle, kCircleKind);
    AppendOlinesToMylines(circle);
    auto* rec = MessageRecorder::current();

    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.ProfileBox->currentText(), QStringLiteral("开挖"));
        EXPECT_EQ(fm.AreaLabel->text(), QStringLiteral("面积：69.2699㎡"));
        EXPECT_EQ(fm.ProfileDraw->Objects().ObjectList().size(), 1);
        rec->clear();
        EXPECT_FALSE(fm.ReleaseProfileClick());
        EXPECT_EQ(rec->lastText(), QStringLiteral("开挖轮廓线不能释放！"));
        // Answering No keeps the excavation contour.
        const qsizetype lines = fm.TunelSecRange.ActiveProfile()->ProfileLine().size();
        rec->queueAnswer(IDNO);
        EXPECT_FALSE(fm.DefineProfileClick());
        EXPECT_EQ(rec->lastText(), QStringLiteral("是否替换当前开挖轮廓？"));
        EXPECT_EQ(fm.TunelSecRange.ActiveProfile()->ProfileLine().size(), lines);
        EXPECT_NEAR(fm.TunelSecRange.ActiveProfile()->Area(), 30 + 12.5 * M_PI, 1e-6);
        // The reserve typed for the excavation contour is kept on switching.
        fm.LeaveStockEdit->setText(QStringLiteral("0.15"));
        fm.ProfileBox->setCurrentIndex(1);
        EXPECT_EQ(fm.LeaveStockEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(fm.AreaLabel->text(), QStringLiteral("面积：0㎡"));
        EXPECT_FALSE(fm.ReleaseProfileClick());
        EXPECT_EQ(rec->lastText(), QStringLiteral("当前轮廓线没有定义，无法释放！"));
        EXPECT_FALSE(fm.OffsetProfileClick());
        EXPECT_EQ(rec->lastText(), QStringLiteral("当前轮廓线没有定义，无法偏移轮廓！"));
        // A combined line goes before the circle beside it.
        EXPECT_TRUE(fm.DefineProfileClick());
    };
    open();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ofKind(kPolyLineKind).isEmpty());
    EXPECT_EQ(ofKind(kCircleKind).size(), 1);

    // Reopened: both reserves and the new primary-support contour are stored.
    // Its offset by 0 goes to the page as a copy.
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.LeaveStockEdit->text(), QStringLiteral("0.15"));
        fm.ProfileBox->setCurrentIndex(1);
        EXPECT_EQ(fm.AreaLabel->text(), QStringLiteral("面积：29㎡"));
        EXPECT_TRUE(fm.OffsetProfileClick());
    };
    open();
    ASSERT_EQ(ofKind(0).size(), 1);
    EXPECT_NEAR(std::fabs(RingArea(Chorded(ofKind(0)[0], 0.01))), 29, 1e-9);

    // A second combined line on the section: refused even with the circle there.
    AppendOlinesToMylines(inner);
    TOLines other = inner;
    TOlinesHelper::MoveBy(other, 0.2, 0);
    AppendOlinesToMylines(other);
    drive = [&](TTunelSecFrm& fm) {
        fm.ProfileBox->setCurrentIndex(2);
        rec->clear();
        EXPECT_FALSE(fm.DefineProfileClick());
        EXPECT_EQ(rec->lastText(), QStringLiteral("组合线条数多于1条，转换失败！"));
        // A failed save gives nothing back to the page and keeps the profile.
        fm.ProfileBox->setCurrentIndex(1);
        fm.EndKEdit->setText(QStringLiteral("50"));
        EXPECT_FALSE(fm.ReleaseProfileClick());
        EXPECT_TRUE(fm.TunelSecRange.ActiveProfile()->Enbaled());
        fm.EndKEdit->setText(QStringLiteral("112"));
        EXPECT_TRUE(fm.ReleaseProfileClick());
    };
    open();
    EXPECT_EQ(ofKind(0).size(), 2);

    // The parametric page: Close goes back to the section, OK places the
    // contour with its crown on the excavation contour's crown, moved by the offsets.
    drive = [&](TTunelSecFrm& fm) {
        fm.ProfileBox->setCurrentIndex(1);
        EXPECT_EQ(fm.AreaLabel->text(), QStringLiteral("面积：0㎡"));
        fm.ProfileBox->setCurrentIndex(0);
        fm.findChild<QPushButton*>(QStringLiteral("参数法创建轮廓"))->click();
        EXPECT_EQ(fm.Tag, 200);
        EXPECT_EQ(Tabs(fm), QStringList{QStringLiteral("参数法隧道断面")});
        EXPECT_FALSE(fm.LocationGroup->isHidden());
        EXPECT_EQ(fm.TemplateBox->currentText(), QStringLiteral("直墙拱"));
        fm.btnCloseClick();
        EXPECT_EQ(fm.result(), 0);
        EXPECT_EQ(Tabs(fm), (QStringList{"设计轮廓线", "三维坐标计算", "其他"}));
        fm.ShowArgumentPage();
        fm.LocationYEdit->setText(QStringLiteral("0.5"));
        EXPECT_TRUE(fm.btnOKClick());
    };
    open();
    const TOLinesSet contours = ofKind(kTunelParametricKind);
    ASSERT_EQ(contours.size(), 1);
    const TUserDefRect box = TOlinesHelper::GetLimit(contours[0]);
    EXPECT_NEAR(box.CenterPoint().X, 0, 1e-9);
    EXPECT_NEAR(std::max(box.Top, box.Bottom), 8.5, 1e-9);
    TTunelArgumentRows left, right;
    EXPECT_TRUE(ParseArgumentJsonText(contours[0][1].pageName, left, right));
    EXPECT_EQ(ofKind(kTunnelSectionKind).size(), 1);

    // An open outline breaks the contour rule: the excavation contour stays as it was.
    for (const TOLines& o : ofKind(kPolyLineKind))
        DeleteMylinesOlinesOfLine(o[1]);
    AppendOlinesToMylines(withKind(Obj({tunnel_test::Seg(-2, 1, 0, 4), tunnel_test::Seg(0, 4, 2, 1)}), kPolyLineKind));
    drive = [&](TTunelSecFrm& fm) {
        rec->clear();
        rec->queueAnswer(IDYES);
        EXPECT_FALSE(fm.DefineProfileClick());
        EXPECT_EQ(rec->lastText(), TunnelContourRuleMessage());
        EXPECT_NEAR(fm.TunelSecRange.ActiveProfile()->Area(), 30 + 12.5 * M_PI, 1e-6);
        EXPECT_TRUE(fm.btnOKClick());
    };
    open();
    EXPECT_EQ(ofKind(kPolyLineKind).size(), 1);
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.AreaLabel->text(), QStringLiteral("面积：69.2699㎡"));
        fm.btnCloseClick();
    };
    open();
}

TEST_F(TunnelDialog, DrawnOutlineIsNormalisedAndTheSavedSectionCarriesItsBreakAreas)
{
    // A horseshoe drawn clockwise from the arch, converted by command 99 into
    // a single section.
    namespace tt = tunnel_test;
    const TOLines drawn = tt::Horseshoe(); // invert, right wall, arch of π about (0, 3), left wall
    TOLines outline{TLine()};
    for (int i : {3, 2, 1, 4})
        outline.append(GetReverseLine(drawn[i]));
    for (qsizetype i = 1; i < outline.size(); ++i)
        outline[i].lsSelected = true;
    AppendOlinesToMylines(outline);
    ExecuteRibbonCommand(99);
    TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1][1].LineGroupUseType, kTunnelSectionKind);

    // The stored contour starts at the middle of the invert, leaves it towards
    // +X, is closed, and its arch is cut into arcs of at most 45°.
    TTunelSecSingle converted;
    converted.LoadFromOlines(page[1]);
    ASSERT_NE(converted.GetProfile(), nullptr);
    const TOLines contour = converted.GetProfile()->ProfileLine();
    ASSERT_GT(contour.size(), 4);
    EXPECT_TRUE(contour[1].ExtractPoint(0).EqualsTo({0, 0}, 1e-9));
    EXPECT_GT(contour[1].ExtractPoint(1).X, 0);
    EXPECT_TRUE(contour[contour.size() - 1].ExtractPoint(1).EqualsTo({0, 0}, 1e-9));
    int arcs = 0;
    for (qsizetype i = 1; i < contour.size(); ++i)
        if (contour[i].IsArc()) {
            ++arcs;
            EXPECT_LE(TLineHelper::GetLength(contour[i]) / std::fabs(contour[i].r), M_PI / 4 + 1e-9);
        }
    EXPECT_EQ(arcs, 4);
    const TUserDefPoint base = converted.BasePt();

    // Surveyed points in drawing units: on the walls at y = 1.5 and on a
    // circle about (0.3, 3.1) of radius 5.2, partly inside and partly outside.
    QPolygonF survey{QPointF(5, 1.5)};
    for (int deg = 5; deg <= 175; deg += 10)
        survey << QPointF(0.3 + 5.2 * std::cos(deg * M_PI / 180), 3.1 + 5.2 * std::sin(deg * M_PI / 180));
    survey << QPointF(-5, 1.5);
    QStringList rows; // offset from the base point, elevation at design height 100
    for (const QPointF& p : survey)
        rows << QStringLiteral("%1,%2").arg(p.x() - base.X, 0, 'f', 12).arg(p.y() - base.Y + 100, 0, 'f', 12);

    PutRouteOnPage();
    QString results[2];
    for (int shown = 0; shown < 2; ++shown) {
        drive = [&](TTunelSecFrm& fm) {
            fm.KEdit->setText(QStringLiteral("20"));
            fm.DataFormatBox->setCurrentIndex(1);
            fm.CQWRBox->setChecked(shown == 1);
            fm.MeasureMemo->setPlainText(rows.join(QLatin1Char('\n')));
            EXPECT_TRUE(fm.btnOKClick()) << MessageRecorder::current()->lastText().toStdString();
        };
        TOLines section;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
                section = o;
        ActiveOlinesForm(section);
        section.clear();
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
                section = o;
        TTunelSecSingle saved;
        saved.LoadFromOlines(section);
        ASSERT_GT(saved.ActualMeasurement().size(), 1);
        results[shown] = saved.ActualMeasurement()[1].pageName;
    }
    EXPECT_EQ(opened, 2);
    // The statistics do not depend on whether the radial values are shown.
    EXPECT_EQ(results[0], results[1]);

    // Areas by clipping the surveyed polygon against the chorded drawn outline.
    const double step = 1e-3;
    const QPainterPath measured = tt::PathOf(survey);
    const QPainterPath design = tt::PathOf(tt::Chorded(drawn, step));
    QPainterPath above;
    above.addRect(QRectF(QPointF(-100, 1.5), QPointF(100, 100)));
    const double over = tt::PathArea(measured.subtracted(design));
    const double under = tt::PathArea(design.intersected(above).subtracted(measured));
    const double chordError = M_PI * 5 * step * step / (12 * 5);
    EXPECT_GT(over, 0.1);
    EXPECT_GT(under, 0.1);
    EXPECT_NEAR(GetDouble(results[0], QStringLiteral("SumAreaC="), -1), over, 2 * chordError + 1e-6);
    EXPECT_NEAR(GetDouble(results[0], QStringLiteral("SumAreaQ="), -1), under, 2 * chordError + 1e-6);
}

namespace {

// A single horseshoe section at chainage 20, base point at the origin, level 100.
void PutSingleSectionAt20()
{
    TTunelSecSingle s(tunnel_test::Horseshoe(), {});
    s.SetBasePt({0, 0});
    s.SetK(QStringLiteral("20"));
    s.SetDesignH(100);
    AppendOlinesToMylines(s.SaveToOlines());
}

TOLinesSet PageObjectsOfKind(int kind)
{
    TOLinesSet out;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            out.append(o);
    return out;
}

} // namespace

TEST_F(TunnelDialog, MeasuredContourIsTakenFromAPolylineAndGivenBack)
{
    PutRouteOnPage();
    PutSingleSectionAt20();
    SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
    auto polyline = [](const QList<TUserDefPoint>& pts) {
        TOLines o{TLine()};
        for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
            o.append(TLineHelper::GetLineFromTwoPoint(pts[i], pts[i + 1]));
            o.last().LineGroupUseType = kPolyLineKind;
        }
        return o;
    };
    const TOLines crossing = polyline({{5.2, 0.5}, {5.1, 3}, {0, 8.3}, {-5.2, 3}});
    auto of = PageObjectsOfKind;
    auto section = [&] { return of(kTunnelSectionKind).value(0); };
    const QString memo = QStringLiteral("5.2000,100.5000\n5.1000,103.0000\n0.0000,108.3000\n-5.2000,103.0000");

    // Nothing to take, then two polylines crossing the section.
    drive = [&](TTunelSecFrm& fm) {
        auto* define = fm.findChild<QPushButton*>(QStringLiteral("<<实测轮廓线定义(&D)"));
        ASSERT_NE(define, nullptr);
        MessageRecorder::current()->clear();
        define->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("没有发现与该对象相交或框选的折线，定义失败！"));
        AppendOlinesToMylines(crossing);
        AppendOlinesToMylines(polyline({{-6, 1}, {6, 1}}));
        EXPECT_FALSE(fm.DefineMeasuredContour());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("只能有一条折线与该对象相交，定义失败！"));
        DeleteMylinesOlinesOfLine(polyline({{-6, 1}, {6, 1}})[1]);
        // Taken, then cancelled: the polyline stays on the page.
        fm.DataFormatBox->setCurrentIndex(1);
        EXPECT_TRUE(fm.DefineMeasuredContour());
        EXPECT_EQ(fm.MeasureMemo->toPlainText(), memo);
        fm.btnCloseClick();
    };
    TOLines o = section();
    ActiveOlinesForm(o);
    EXPECT_EQ(of(kPolyLineKind).size(), 1);

    // Taken and saved: the polyline has become the section's measured contour.
    drive = [&](TTunelSecFrm& fm) {
        fm.DataFormatBox->setCurrentIndex(1);
        EXPECT_TRUE(fm.DefineMeasuredContour());
        EXPECT_TRUE(fm.btnOKClick()) << MessageRecorder::current()->lastText().toStdString();
    };
    o = section();
    ActiveOlinesForm(o);
    EXPECT_EQ(of(kPolyLineKind).size(), 0);
    TTunelSecSingle back;
    back.LoadFromOlines(section());
    EXPECT_EQ(back.ActualMeasurement().size(), 4);

    // Given back: an ordinary polyline through the same points, a section without one.
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.MeasureMemo->toPlainText(), memo);
        fm.findChild<QPushButton*>(QStringLiteral(">>实测轮廓线释放(&A)"))->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    };
    o = section();
    ActiveOlinesForm(o);
    const TOLinesSet lines = of(kPolyLineKind);
    ASSERT_EQ(lines.size(), 1);
    ASSERT_EQ(lines[0].size(), 4);
    EXPECT_TRUE(lines[0][1].ExtractPoint(0).EqualsTo({5.2, 0.5}, 1e-6));
    EXPECT_TRUE(lines[0][3].ExtractPoint(1).EqualsTo({-5.2, 3}, 1e-6));
    EXPECT_TRUE(lines[0][1].lineStr.isEmpty());
    back.LoadFromOlines(section());
    EXPECT_LT(back.ActualMeasurement().size(), 2);

    // A polyline apart from the section is found through the frame around it.
    DeleteMylinesOlinesOfLine(lines[0][1]);
    TOLines apart = crossing;
    TOlinesHelper::MoveBy(apart, 30, 0);
    AppendOlinesToMylines(apart);
    TOLines frame{TLine()};
    const TUserDefPoint c[] = {{-40, -40}, {60, -40}, {60, 60}, {-40, 60}};
    for (int i = 0; i < 4; ++i) {
        frame.append(TLineHelper::GetLineFromTwoPoint(c[i], c[(i + 1) % 4]));
        frame.last().LineGroupUseType = kRectangleKind;
    }
    AppendOlinesToMylines(frame);
    drive = [&](TTunelSecFrm& fm) {
        fm.DataFormatBox->setCurrentIndex(1);
        EXPECT_TRUE(fm.DefineMeasuredContour()) << MessageRecorder::current()->lastText().toStdString();
        EXPECT_TRUE(fm.MeasureMemo->toPlainText().startsWith(QStringLiteral("35.2000,100.5000")));
        fm.btnCloseClick();
    };
    o = section();
    ActiveOlinesForm(o);
    SetShownPageObjectsSource({});
}

TEST_F(TunnelDialog, BatchCommandsWorkOnTheFrameOrTheWholePage)
{
    QTemporaryDir dir;
    const TAcadRegistryScope registry(dir.filePath(QStringLiteral("registry")));
    const auto oldOpener = SetDefaultProgramOpener([](const QString&) { return true; });
    PutRouteOnPage();
    SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
    auto sectionsOf = [](bool isMode) {
        TOLinesSet out;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind &&
                GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false) == isMode)
                out.append(o);
        return out;
    };
    auto frameAround = [](double x0, double x1) {
        TOLines frame{TLine()};
        const TUserDefPoint c[] = {{x0, -20}, {x1, -20}, {x1, 30}, {x0, 30}};
        for (int i = 0; i < 4; ++i) {
            frame.append(TLineHelper::GetLineFromTwoPoint(c[i], c[(i + 1) % 4]));
            frame.last().LineGroupUseType = kRectangleKind;
        }
        return frame;
    };

    // Single sections: the current one at 10 without a measured contour, one at 20 with.
    for (int k : {10, 20}) {
        TTunelSecSingle s(tunnel_test::Horseshoe(), {});
        s.SetBasePt({0, 0});
        s.SetK(QString::number(k));
        s.SetDesignH(100);
        if (k == 20)
            s.GetDiMianXianDataFromStrings({"5.2,100.5", "5.1,103", "0,108.3", "-5.2,103"}, kOutlineLH, 0, false);
        TOLines o = s.SaveToOlines();
        TOlinesHelper::MoveBy(o, 50 * k, 0);
        AppendOlinesToMylines(o);
    }
    AppendOlinesToMylines(frameAround(480, 520));
    drive = [&](TTunelSecFrm& fm) {
        fm.ExportFolder = dir.path();
        fm.WordFrameRadio->setChecked(true);
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.WordReport(true)); // the current section alone, without results
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("所选断面没有超欠挖分析成果，无法生成Word成果表！"));
        fm.findChild<QRadioButton*>(QStringLiteral("页面所有断面"))->setChecked(true);
        EXPECT_TRUE(fm.WordReport(true)) << MessageRecorder::current()->lastText().toStdString();
        fm.btnCloseClick();
    };
    TOLines o;
    for (const TOLines& s : sectionsOf(false))
        if (GetString(s[1].lineStr, QStringLiteral("K=")) == QStringLiteral("10"))
            o = s;
    ASSERT_GT(o.size(), 1);
    ActiveOlinesForm(o);
    ASSERT_EQ(opened, 1);

    // Ranges: the current one and another whose own split distance is 0.
    ClearMylinesStore();
    PutRouteOnPage();
    for (double split : {5.0, 0.0}) {
        TTunelSecRange r(tunnel_test::Horseshoe(), {});
        r.SetBasePt({0, 0});
        r.SetStartK(QStringLiteral("100"));
        r.SetEndK(QStringLiteral("112"));
        r.SetACADSpliteDis(split);
        TOLines ro = r.SaveToOlines();
        TOlinesHelper::MoveBy(ro, split > 0 ? 0 : 100, 0);
        AppendOlinesToMylines(ro);
    }
    drive = [&](TTunelSecFrm& fm) {
        fm.ExportFolder = dir.path();
        EXPECT_TRUE(fm.CommonSplitBox->isHidden());
        EXPECT_TRUE(fm.ExportACAD3DClick()); // the current range alone
        fm.ExportScopeBox->setCurrentIndex(TTunelSecFrm::kScopePage);
        EXPECT_FALSE(fm.CommonSplitBox->isHidden());
        EXPECT_FALSE(fm.CommonSplitEdit->isEnabled());
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.ExportACAD3DClick()); // the other range is exported with its own 0
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("分割精度为0"));
        fm.CommonSplitBox->setChecked(true);
        EXPECT_TRUE(fm.CommonSplitEdit->isEnabled());
        EXPECT_TRUE(fm.ExportACAD3DClick()) << MessageRecorder::current()->lastText().toStdString();
        // Ticked, then back to the current range: the common value still holds.
        fm.CommonSplitEdit->setText(QStringLiteral("0"));
        fm.ExportScopeBox->setCurrentIndex(TTunelSecFrm::kScopeCurrent);
        EXPECT_FALSE(fm.ExportACAD3DClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("分割精度为0"));
        fm.btnCloseClick();
    };
    for (const TOLines& r : sectionsOf(true))
        if (TOlinesHelper::GetLimit(r).Left < 50)
            o = r;
    ActiveOlinesForm(o);
    EXPECT_EQ(opened, 2);
    SetShownPageObjectsSource({});
    SetDefaultProgramOpener(oldOpener);
}

TEST_F(TunnelDialog, ComputingPointsFromAnnotationsAreSortedTrimmedAndStored)
{
    PutRouteOnPage();
    PutSingleSectionAt20();
    SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
    auto indicator = [](double x) {
        TOLines o{TLine(), TLineHelper::GetLineFromTwoPoint({x, -1}, {x, 1})};
        o[1].LineGroupUseType = kPointAnnotationKind;
        return o;
    };
    auto of = PageObjectsOfKind;
    auto section = [&] { return of(kTunnelSectionKind).value(0); };

    drive = [&](TTunelSecFrm& fm) {
        MessageRecorder::current()->clear();
        fm.findChild<QPushButton*>(QStringLiteral("指示线点定义"))->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有发现与该对象相交的指示线，定义失败！"));
        EXPECT_EQ(fm.PointGrid->rowCount(), 1);
        AppendOlinesToMylines(indicator(3));
        AppendOlinesToMylines(indicator(-2));
        EXPECT_TRUE(fm.CollectPoints(100));
        EXPECT_EQ(Texts(fm.PointGrid, 1), (QStringList{"P1", "P2"}));
        // At a point already listed: nothing added, the annotation is still used.
        AppendOlinesToMylines(indicator(-2.00001));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.CollectPoints(101));
        EXPECT_EQ(MessageRecorder::current()->lastText(), QString());
        EXPECT_EQ(fm.PointGrid->rowCount(), 3);
        fm.btnCloseClick();
    };
    TOLines o = section();
    ActiveOlinesForm(o);
    EXPECT_EQ(of(kPointAnnotationKind).size(), 3); // cancelled: the annotations stay

    drive = [&](TTunelSecFrm& fm) {
        EXPECT_TRUE(fm.CollectPoints(100));
        EXPECT_TRUE(fm.CollectPoints(102));
        const int n = fm.PointGrid->rowCount() - 1;
        ASSERT_GT(n, 3);
        fm.PointGrid->SetCell(1, 1, QStringLiteral("Z"));
        fm.PointGrid->SetCell(1, 2, QStringLiteral("A"));
        fm.findChild<QAction*>(QStringLiteral("按点名排序"))->trigger();
        EXPECT_EQ(fm.PointGrid->Cell(1, 1), QStringLiteral("A"));
        EXPECT_EQ(fm.PointGrid->Cell(1, n), QStringLiteral("Z"));
        fm.findChild<QAction*>(QStringLiteral("恢复原顺序"))->trigger();
        EXPECT_EQ(fm.PointGrid->Cell(0, n), QString::number(n)); // by number, not text
        fm.findChild<QAction*>(QStringLiteral("默认点名"))->trigger();
        EXPECT_EQ(fm.PointGrid->Cell(1, 1), QStringLiteral("P1"));
        // Keep the two annotation points, the second first.
        fm.PointGrid->setRowCount(3);
        fm.PointGrid->SetCell(1, 1, QStringLiteral("Z"));
        fm.SortPointRows(1);
        fm.PointGrid->setCurrentCell(0, 0);
        fm.DeletePointRow(); // the header stays
        EXPECT_EQ(fm.PointGrid->Cell(0, 0), QStringLiteral("序号"));
        EXPECT_TRUE(fm.btnOKClick());
    };
    o = section();
    ActiveOlinesForm(o);
    EXPECT_EQ(of(kPointAnnotationKind).size(), 0);
    TTunelSecSingle back;
    back.LoadFromOlines(section());
    const TOLines& pts = back.PtOlines();
    ASSERT_EQ(pts.size(), 3);
    EXPECT_EQ(GetString(pts[1].lineStr, QStringLiteral("PtName=")), QStringLiteral("P2"));
    EXPECT_TRUE(pts[1].po.EqualsTo({-2, -1}, 1e-6) || pts[1].po.EqualsTo({-2.00001, -1}, 1e-6));
    EXPECT_EQ(GetString(pts[2].lineStr, QStringLiteral("PtName=")), QStringLiteral("Z"));
    EXPECT_TRUE(pts[2].po.EqualsTo({3, -1}, 1e-6));
    SetShownPageObjectsSource({});
}

TEST_F(TunnelDialog, RangeTablesCoverThePageAndASingleSectionIsCreatedInsideTheRange)
{
    PutRouteOnPage();
    for (const char* start : {"100", "140"}) {
        TTunelSecRange r(tunnel_test::Horseshoe(), {});
        r.SetBasePt({0, 0});
        r.SetStartK(QString::fromLatin1(start));
        r.SetEndK(QString::number(QByteArray(start).toInt() + 10));
        TOLines pts;
        TLine c = CreateCircleLine({1, 1}, 0.04);
        Parse(c.lineStr, QStringLiteral("PtName="), QStringLiteral("Q"));
        TOlinesHelper::AddLine(pts, c);
        r.SetPtOlines(pts);
        TOLines o = r.SaveToOlines();
        TOlinesHelper::MoveBy(o, QByteArray(start) == "100" ? 0 : 100, 0);
        AppendOlinesToMylines(o);
    }
    TOLines range;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind &&
            GetString(o[1].lineStr, QStringLiteral("StartK=")) != QStringLiteral("140") &&
            TOlinesHelper::GetLimit(o).Left < 50)
            range = o;
    ASSERT_GT(range.size(), 1);
    TObjectDispatchHost host = ObjectDispatchHost();
    const auto previous = host.BeginPlacement;
    host.BeginPlacement = [&](const TOLines& o, const TUserDefPoint&) { placed = o; };
    SetObjectDispatchHost(host);
    auto texts = [&] {
        QStringList t;
        for (qsizetype i = 1; i < placed.size(); ++i)
            t << placed[i].pageName;
        return t;
    };

    drive = [&](TTunelSecFrm& fm) {
        EXPECT_FALSE(fm.CreateGroup->isHidden());
        EXPECT_EQ(fm.CreateKEdit->text(), QStringLiteral("100"));
        fm.CalcScopeBox->setCurrentIndex(TTunelSecFrm::kScopePage);
        EXPECT_TRUE(fm.CoordinateTable(false));
    };
    ActiveOlinesForm(range);
    EXPECT_TRUE(texts().contains(QStringLiteral("K0+100")));
    EXPECT_TRUE(texts().contains(QStringLiteral("K0+140")));
    EXPECT_EQ(texts().count(QStringLiteral("Q")), 4); // stations 100, 110 and 140, 150

    placed.clear();
    drive = [&](TTunelSecFrm& fm) {
        fm.CreateKEdit->setText(QStringLiteral("125"));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.CreateSingleSection());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("输入桩号没有在当前连续断面区段内，请检查桩号！"));
        EXPECT_EQ(fm.result(), 0);
        fm.CreateKEdit->setText(QStringLiteral("105"));
        fm.findChild<QPushButton*>(QStringLiteral("指定桩号创建单一断面(&C)"))->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    };
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind && TOlinesHelper::GetLimit(o).Left < 50)
            range = o;
    ActiveOlinesForm(range);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kTunnelSectionKind);
    EXPECT_FALSE(GetBoolean(placed[1].lineStr, QStringLiteral("IsMode="), true));
    EXPECT_EQ(GetString(placed[1].lineStr, QStringLiteral("K=")), QStringLiteral("105"));
    host.BeginPlacement = previous;
    SetObjectDispatchHost(host);
}

TEST_F(TunnelDialog, MeasuredCoordinatesAreKeptWithinTheChainageTolerance)
{
    PutRouteOnPage();
    PutSingleSectionAt20();
    // Surveyed one metre past the section's chainage.
    const QString memo = QStringLiteral("21,5.2,100.5\n21,5.1,103\n21,0,108.3\n21,-5.2,103");
    drive = [&](TTunelSecFrm& fm) {
        fm.DataFormatBox->setCurrentIndex(0);
        fm.MeasureMemo->setPlainText(memo);
        fm.KLimitEdit->setText(QStringLiteral("0.5"));
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.btnOKClick());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("实测轮廓线数据错误，当前桩号实测点反算为空"));
        fm.KLimitEdit->setText(QStringLiteral("2"));
        EXPECT_TRUE(fm.btnOKClick()) << MessageRecorder::current()->lastText().toStdString();
    };
    TOLines o;
    for (const TOLines& x : GetMylinesOlinesSet())
        if (x.size() > 1 && x[1].LineGroupUseType == kTunnelSectionKind)
            o = x;
    ActiveOlinesForm(o);
    ASSERT_EQ(opened, 1);
}

TEST_F(TunnelDialog, StructureLinesAreTakenFromThePageAndGivenBackAndTextHeightFitsTheView)
{
    using namespace tunnel_test;
    PutHorseshoeRangeOnPage();
    auto of = PageObjectsOfKind;
    auto open = [&] {
        TOLines o = of(kTunnelSectionKind).value(0);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
    };
    auto structureOf = [&] {
        TTunelSecRange back;
        back.LoadFromOlines(of(kTunnelSectionKind).value(0));
        return back.StructureOlines();
    };
    TOLines lining = ChamferedRectangle(3, 5, 1);
    TOlinesHelper::SetOlinesFunctionAndColor(lining, kPolyLineKind, 0);
    TOlinesHelper::MoveBy(lining, 0, 0.5);
    TOLines plain{TLine(), TLineHelper::GetLineFromTwoPoint({-2, 1}, {2, 1})};
    plain[1].LineGroupUseType = 0;
    auto* rec = MessageRecorder::current();

    // Nothing on the section, then two plain lines: refused, the page unchanged.
    drive = [&](TTunelSecFrm& fm) {
        auto* define = fm.findChild<QPushButton*>(QStringLiteral("结构线定义"));
        ASSERT_NE(define, nullptr);
        rec->clear();
        define->click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("未找到关联的组合线，转换失败！"));
        AppendOlinesToMylines(plain);
        TOLines second = plain;
        TOlinesHelper::MoveBy(second, 0, 1);
        AppendOlinesToMylines(second);
        EXPECT_FALSE(fm.DefineStructureClick());
        EXPECT_EQ(rec->lastText(), QStringLiteral("组合线条数多于1条，转换失败！"));
        // A polyline goes before the plain lines; a failed save keeps it on the page.
        AppendOlinesToMylines(lining);
        fm.EndKEdit->setText(QStringLiteral("50"));
        EXPECT_FALSE(fm.DefineStructureClick());
        EXPECT_LT(fm.TunelSecRange.StructureOlines().size(), 2);
        EXPECT_EQ(of(kPolyLineKind).size(), 1);
        fm.EndKEdit->setText(QStringLiteral("112"));
        EXPECT_TRUE(fm.DefineStructureClick()) << rec->lastText().toStdString();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    };
    open();
    EXPECT_EQ(of(kPolyLineKind).size(), 0);
    EXPECT_EQ(of(0).size(), 2);
    EXPECT_EQ(structureOf().size(), lining.size());

    // Given back: a failed save keeps them stored and adds nothing; then a
    // black plain object with the same segments, the range without them.
    drive = [&](TTunelSecFrm& fm) {
        fm.EndKEdit->setText(QStringLiteral("50"));
        EXPECT_FALSE(fm.ReleaseStructureClick());
        EXPECT_EQ(fm.TunelSecRange.StructureOlines().size(), lining.size());
        EXPECT_EQ(of(0).size(), 2);
        fm.EndKEdit->setText(QStringLiteral("112"));
        fm.findChild<QPushButton*>(QStringLiteral("结构线释放"))->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    };
    open();
    const TOLinesSet plains = of(0);
    ASSERT_EQ(plains.size(), 3);
    const TOLines& back = plains[2];
    ASSERT_EQ(back.size(), lining.size());
    for (qsizetype i = 1; i < back.size(); ++i) {
        EXPECT_EQ(back[i].LineGroupUseType, 0);
        EXPECT_EQ(back[i].LineColor, TColor(0));
        EXPECT_TRUE(back[i].ExtractPoint(0).EqualsTo(lining[i].ExtractPoint(0), 1e-6));
    }
    EXPECT_LT(structureOf().size(), 2);

    // "..." sets 字体大小 to 20 pixels of the active view.
    TDrawContext ctx = DrawContext();
    ctx.Scale = 0.0375;
    DrawContextScope scope(ctx);
    drive = [&](TTunelSecFrm& fm) {
        fm.findChild<QPushButton*>(QStringLiteral("字体大小..."))->click();
        EXPECT_EQ(fm.TextHEdit->text(), QStringLiteral("0.75"));
        fm.btnCloseClick();
    };
    open();
    SetShownPageObjectsSource({});
}

// Fifty stations of a range on the route running north from (0, 0), one
// metre apart: the workbook holds every point of every station, the last
// ones too, each at the northing of its chainage.
TEST_F(TunnelDialog, EveryComputingPointOfFiftyStationsReachesTheWorkbook)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    QTemporaryDir dir;
    QStringList openedFiles;
    const TWorkbookExportScope workbooks(dir.path(), openedFiles);
    TOLines range = HorseshoeRangeOnThePage(QStringLiteral("149"));
    int points = 0;
    drive = [&](TTunelSecFrm& fm) {
        fm.AppendContourPoints();
        points = fm.PointGrid->rowCount() - 1;
        fm.StakeDisEdit->setText(QStringLiteral("1"));
        EXPECT_TRUE(fm.CoordinateTable(true));
    };
    ActiveOlinesForm(range);
    ASSERT_EQ(openedFiles.size(), 1);
    ASSERT_GE(points, 1);
    const QString csv =
        ConvertWithLibreOffice(openedFiles[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    // "序号", "桩号", "点序号", "点名", "平距", "坐标X", "坐标Y", "高程H": the
    // northing is the chainage of the station the row belongs to.
    int rows = 0, atLast = 0, lastIndex = 0;
    for (const QStringList& row : ReadCsvRows(csv)) {
        if (row.value(2).isEmpty() || row.value(2) == QStringLiteral("点序号"))
            continue;
        ++rows;
        if (std::abs(row.value(5).toDouble() - 149) < 5e-4) {
            ++atLast;
            lastIndex = row.value(2).toInt();
        }
    }
    EXPECT_EQ(rows, 50 * points);
    EXPECT_EQ(atLast, points);
    EXPECT_EQ(lastIndex, points);
}

// The sheets sent to CAD from their button, in millimetres on the A3 sheet:
// the file, read here from its group codes, holds the 420 x 297 frame, the
// drawing number typed in the form and each section's outline at 1:500.
TEST_F(TunnelDialog, SheetsToDxfFromTheirButton)
{
    QTemporaryDir dir;
    PutThreeSingleSectionsOnPage();
    QString dxf;
    drive = [&](TTunelSecFrm& fm) {
        fm.ExportFolder = dir.path();
        fm.DrawingNoEdit->clear();
        QTest::keyClicks(fm.DrawingNoEdit, QStringLiteral("T-7"));
        fm.SheetUnitBox->setCurrentIndex(2);
        QPushButton* toCad = nullptr;
        for (QPushButton* b : fm.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("输出到AutoCAD"))
                toCad = b;
        ASSERT_NE(toCad, nullptr);
        QTest::mouseClick(toCad, Qt::LeftButton);
        ASSERT_EQ(fm.LastFiles.size(), 2);
        dxf = fm.LastFiles[0];
    };
    TOLinesSet all;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
            all.append(o);
    ASSERT_EQ(all.size(), 3);
    TOLines first = all[0];
    ActiveOlinesForm(first);
    ASSERT_TRUE(dxf.endsWith(QStringLiteral(".dxf"))) << dxf.toStdString();
    QFile file(dxf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    // The file's code page is ANSI_936, GB18030 text.
    auto gb = QStringDecoder("GB18030");
    ASSERT_TRUE(gb.isValid());
    QString entity;
    QMap<double, int> radii;
    QStringList texts;
    double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
    for (qsizetype i = 0; i + 1 < rows.size(); i += 2) {
        const int code = rows[i].trimmed().toInt();
        const QByteArray value = rows[i + 1].trimmed();
        if (code == 0) {
            entity = QString::fromUtf8(value);
        } else if ((entity == QLatin1String("TEXT") || entity == QLatin1String("MTEXT")) && code == 1)
            texts << QString(gb(value));
        else if (entity == QLatin1String("ARC") && code == 40)
            radii[std::round(value.toDouble() * 1000) / 1000] += 1;
        else if (entity == QLatin1String("LINE") && (code == 10 || code == 11 || code == 20 || code == 21)) {
            const int axis = code / 10 - 1;
            lo[axis] = std::min(lo[axis], value.toDouble());
            hi[axis] = std::max(hi[axis], value.toDouble());
        }
    }
    // One A3 sheet from the origin.
    EXPECT_NEAR(lo[0], 0, 1e-6);
    EXPECT_NEAR(hi[0], 420, 1e-6);
    EXPECT_NEAR(lo[1], 0, 1e-6);
    EXPECT_NEAR(hi[1], 297, 1e-6);
    EXPECT_TRUE(texts.contains(QStringLiteral("图号: T-7"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("比例:  1:500")));
    EXPECT_TRUE(texts.contains(QStringLiteral("K0+10~K0+30")));
    // Each section's stake line, in chainage order.
    QStringList stakes;
    for (const QString& t : texts)
        if (t.contains(QStringLiteral("K0+")) && !t.contains(u'~'))
            stakes << t.section(u' ', 0, 0);
    EXPECT_EQ(stakes, (QStringList{u"桩号：K0+10"_qs, u"桩号：K0+20"_qs, u"桩号：K0+30"_qs}));
    // Every arc is the horseshoe's arch, 5 m radius drawn 10 mm at 1:500, the
    // same number on each of the three sections.
    EXPECT_EQ(radii.keys(), QList<double>{10});
    EXPECT_GT(radii.value(10), 0);
    EXPECT_EQ(radii.value(10) % 3, 0);
}
