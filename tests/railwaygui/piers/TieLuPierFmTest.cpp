// The railway pier and cap type dialogs opened by the object dispatcher: the
// types kept in their objects, refusals that leave the page as it was, the
// layouts on a circular route on new pages, the bearing centres, the pier
// stake-out on the caps and the first types made from the measured-point form.
#include "../../route/RouteFixture.h"
#include "WorkbookExportScope.h"
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "PageRender.h"
#include "formhost/FormRunner.h"
#include "forms/MeasuePtFm.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "piers/QiaoDunLiMian.h"
#include "piers/QiaoDunLiMianP.h"
#include "piers/TieLuDunMao.h"
#include "piers/qiaoDunLiMianShjuKuP.h"
#include "piers/TieLuPierFm.h"
#include "piers/TieLuPierPlan.h"
#include "piers/TieLuPierTypes.h"
#include "piers/TieLuQiaoLiangZongHe.h"
#include "piers/TieLuQuXianFm.h"
#include "piers/TieluQiaoLiangZongHeP.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "canvas/Canvas.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"
#include "workbook/WorkbookReader.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <cmath>

#include <optional>

namespace {

constexpr double kR = 700, kL = 32.6;

class TieLuPierForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
        m_runner = SetFormRunner([this](QDialog& d) { return drive ? drive(d) : int(QDialog::Rejected); });
        m_exports.emplace(dir.path(), opened);
    }
    void TearDown() override
    {
        m_exports.reset();
        SetFormRunner(m_runner);
        RouteProject::SetPagesProvider({});
        ClearMylinesStore();
    }
    // A left-hand circular route of radius kR about the origin from (kR, 0).
    static void PutCircularRoute()
    {
        TLine a = Arc(kR, 0, -kR, 0, 0, 0, kR);
        SetKeys(a, {{"tcType=", 50}, {"segCount=", 1}});
        AppendOlinesToMylines(Object({a}));
        // The layout pages hold pieces of the centre line too: the frame keeps this one the project's.
        TOLines frame = CreateRectOlines({-kR - 10, -10}, 2 * kR + 20, kR + 20);
        SetOlinesUseTypeExceptTextAndArrow(kRectangleKind, frame);
        AppendOlinesToMylines(frame);
    }
    static TUserDefPoint On(double s, double off)
    {
        return {(kR + off) * std::cos(s / kR), (kR + off) * std::sin(s / kR)};
    }
    static TOLines Rect(double x, double y, int kind)
    {
        TOLines o = CreateRectOlines({x, y}, 4, 0.4);
        SetOlinesUseTypeExceptTextAndArrow(kind, o);
        return o;
    }
    static void Fill(QTableWidget* g, const QList<QStringList>& rows)
    {
        g->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    }
    // Opens the object through the dispatcher with the driver given.
    void Open(int kind, const std::function<int(QDialog&)>& d)
    {
        drive = d;
        TOLines o = PageObjectOfKind(kind);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
        drive = {};
    }
    static int KindOnPage(const TOLinesSet& page, int kind)
    {
        int n = 0;
        for (qsizetype i = 1; i < page.size(); ++i)
            n += page[i].size() > 1 && page[i][1].LineGroupUseType == kind;
        return n;
    }
    static QImage Render(const TOLinesSet& set, const QString& name) { return RenderOlinesSet(set, 600, 450, name); }
    static int Coloured(const QImage& img, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }

    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<int(QDialog&)> drive;
    QStringList opened;

private:
    TFormRunner m_runner;
    std::optional<TWorkbookExportScope> m_exports;
};

// Every message shown so far, for failure output.
std::string Messages()
{
    QString all;
    for (const auto& e : MessageRecorder::current()->entries())
        all += e.text + QLatin1Char('|');
    return all.toStdString();
}

QList<QStringList> JointTable(int n, double xe, double e)
{
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows << QStringList{QString::number(i * kL), QString::number(xe), QString::number(e), QStringLiteral("0"),
                            QStringLiteral("P%1").arg(i)};
    return rows;
}

} // namespace

TEST_F(TieLuPierForms, PierTypeIsMadeKeptAndRefusedWithoutLosingTheObject)
{
    AppendOlinesToMylines(Rect(10, 20, kRailwayPierKind));
    Open(kRailwayPierKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("铁路简支梁桥平分中矢法桥墩平面类型对象"));
        EXPECT_FALSE(fm.PageControl1->isTabVisible(1));
        // A bare rectangle opens with the defaults.
        EXPECT_EQ(fm.StringGrid2->rowCount(), 9);
        EXPECT_EQ(fm.StringGrid2->verticalHeaderItem(7)->text(), QStringLiteral("桩行数"));
        EXPECT_EQ(fm.StringGrid2->item(0, 0)->text(), QStringLiteral("14"));
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("DT-1"));
        fm.Edit1->clear();
        fm.RadioGroup1->button(1)->click(); // single track
        Fill(fm.StringGrid1, JointTable(3, 5, 0.3));
        EXPECT_TRUE(fm.Button3Click());
        return fm.result();
    });
    ASSERT_EQ(CountOfKind(kRailwayPierKind), 1);
    TOLines o = PageObjectOfKind(kRailwayPierKind);
    EXPECT_EQ(GetLineAngleBracketText(o[1]), QStringLiteral("DT-1"));
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("RD1=")), 1);
    EXPECT_EQ(o[1].LineColor, 0x008000);
    // The lower-left corner stays where the rectangle had it.
    TUserDefRect box = ExtentWithoutCircles(DeleteOlinesHiddenLines(o));
    EXPECT_NEAR(box.Left, 10, 1e-9);
    EXPECT_NEAR(box.Bottom, 20, 1e-9);
    EXPECT_NEAR(box.Height(), 14, 1e-9);

    // Reopened: the tables come back (single track wrote 0 spacings); a bad
    // dimension refuses with a message and leaves the object as it was.
    const TOLinesSet before = GetMylinesOlinesSet();
    Open(kRailwayPierKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid1->item(2, 1)->text(), QStringLiteral("0"));
        EXPECT_EQ(fm.StringGrid1->item(2, 4)->text(), QStringLiteral("P2"));
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        fm.StringGrid2->setItem(0, 0, new QTableWidgetItem(QStringLiteral("14米")));
        EXPECT_FALSE(fm.Button3Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("桥墩尺寸表第1行（W）的值“14米”不是数值"));
        fm.StringGrid2->setItem(0, 0, new QTableWidgetItem(QStringLiteral("14")));
        fm.StringGrid2->setItem(7, 0, new QTableWidgetItem(QStringLiteral("10000")));
        EXPECT_FALSE(fm.Button3Click());
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("1～100")));
        return int(QDialog::Rejected);
    });
    const TOLinesSet after = GetMylinesOlinesSet();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.last().size(), before.last().size());
    EXPECT_EQ(after.last()[1].lineStr, before.last()[1].lineStr);

    // Pasted rows: blank lines dropped, chainages in metres.
    Open(kRailwayPierKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        QApplication::clipboard()->setText(QStringLiteral("1\tK1+200\t5\n\n2\t1232.6\t5\r\n\t\t\n3\t1265.2\t5\n"));
        fm.EXCELLI1Click();
        EXPECT_EQ(fm.StringGrid1->rowCount(), 3);
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(fm.StringGrid1->item(0, 0)->text(), QStringLiteral("1200"));
        return int(QDialog::Rejected);
    });
}

TEST_F(TieLuPierForms, EmptyJointCellsAreSavedAsZeroAndShownSoAtOnce)
{
    AppendOlinesToMylines(Rect(10, 20, kRailwayPierKind));
    Open(kRailwayPierKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        Fill(fm.StringGrid1, JointTable(3, 5, 0.3));
        fm.StringGrid1->item(0, 3)->setText(QString()); // emptied by the user
        delete fm.StringGrid1->takeItem(1, 3);          // never typed
        EXPECT_TRUE(fm.Button3Click());
        EXPECT_EQ(fm.StringGrid1->item(0, 3)->text(), QStringLiteral("0"));
        const QTableWidgetItem* never = fm.StringGrid1->item(1, 3);
        EXPECT_EQ(never ? never->text() : QString(), QStringLiteral("0"));
        return fm.result();
    });
    const TOLines o = PageObjectOfKind(kRailwayPierKind);
    for (const auto& [row, col] : {std::pair{1, 4}, std::pair{2, 4}}) {
        TLine cell;
        ASSERT_TRUE(GetOlinesTableCell(o, row, col, cell));
        EXPECT_EQ(cell.lineStr, QStringLiteral("0")) << row;
    }
    Open(kRailwayPierKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        EXPECT_EQ(fm.StringGrid1->item(0, 3)->text(), QStringLiteral("0"));
        EXPECT_EQ(fm.StringGrid1->item(1, 3)->text(), QStringLiteral("0"));
        return int(QDialog::Rejected);
    });
}

TEST_F(TieLuPierForms, PierLayoutPageAndPointTable)
{
    PutCircularRoute();
    AppendOlinesToMylines(Rect(1000, 0, kRailwayPierKind));
    const int pages = pm.PageCount();
    Open(kRailwayPierKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        Fill(fm.StringGrid1, JointTable(4, 5, 0.3));
        fm.Button5Click();
        return fm.result();
    });
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet page = pm.GetPageData(pages + 1);
    EXPECT_EQ(KindOnPage(page, kPlacedRailwayPierKind), 2);
    EXPECT_EQ(KindOnPage(page, kStakeLineKind), 2);
    // The route's stretch is drawn as plain lines, not as a second centre line.
    EXPECT_EQ(KindOnPage(page, kRouteCentreLineKind), 0);
    EXPECT_GE(KindOnPage(page, 0), 1);
    // The piers stand on the middle of their axis lines, between the tracks.
    for (qsizetype i = 1, p = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kPlacedRailwayPierKind) {
            const TUserDefPoint c = TOlinesHelper::GetCenterPoint(page[i]);
            EXPECT_NEAR(std::hypot(c.X - On(p * kL, 2.8).X, c.Y - On(p * kL, 2.8).Y), 0, 1e-6);
            ++p;
        }
    const QImage img = Render(page, QStringLiteral("review_railway_pier_layout.png"));
    EXPECT_GT(Coloured(img, qRgb(0, 0, 255)), 200);
    // The type itself (with its axes and numbered points).
    const QImage type = Render({TOLinesSet{TOLines(), PageObjectOfKind(kRailwayPierKind)}},
                               QStringLiteral("review_railway_pier_type.png"));
    EXPECT_GT(Coloured(type, qRgb(0, 128, 0)), 200);

    // The coordinate table: every point of both piers, numbered from 1 per pier.
    Open(kRailwayPierKind, [&](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        fm.Button7Click();
        return int(QDialog::Rejected);
    });
    ASSERT_EQ(opened.size(), 1) << Messages();
    const TWorkSheet s = ReadWorkbookFile(OutputWorkbookPath()).Sheets.value(0);
    EXPECT_EQ(s.Text(0, 1), QStringLiteral("点编号"));
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("P1-1"));
    EXPECT_EQ(s.RowCount(), 1 + 2 * (8 + 6 + 9));
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString csv = ConvertWithLibreOffice(
        OutputWorkbookPath(), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"),
        dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    int named = 0;
    for (const QStringList& r : rows)
        named += r.contains(QStringLiteral("P2-23"));
    EXPECT_EQ(named, 1);
    // By hand: each pier's point 13 is its centre, on the radius kR + 2.8 at
    // the angle s / kR of its chainage; points 2 and 7 lie either side of it
    // along the tangent there (at right angles to the radius). The table
    // is in survey axes: its X is the drawing's Y.
    auto point = [&](const QString& name) {
        for (const QStringList& r : rows)
            if (r.value(1) == name)
                return TUserDefPoint{r.value(3).toDouble(), r.value(2).toDouble()};
        ADD_FAILURE() << name.toStdString();
        return TUserDefPoint{};
    };
    for (int p = 1; p <= 2; ++p) {
        const QString pier = QStringLiteral("P%1-").arg(p);
        const TUserDefPoint c = point(pier + QStringLiteral("13")), a = point(pier + QStringLiteral("2")),
                            b = point(pier + QStringLiteral("7"));
        EXPECT_NEAR(c.X, (kR + 2.8) * std::cos(p * kL / kR), 1e-4) << p;
        EXPECT_NEAR(c.Y, (kR + 2.8) * std::sin(p * kL / kR), 1e-4) << p;
        EXPECT_NEAR((a.X + b.X) / 2, c.X, 1e-4) << p;
        EXPECT_NEAR((a.Y + b.Y) / 2, c.Y, 1e-4) << p;
        EXPECT_NEAR(((b.X - a.X) * c.X + (b.Y - a.Y) * c.Y) / std::hypot(c.X, c.Y), 0, 1e-3) << p;
    }
}

TEST_F(TieLuPierForms, LayoutOffsetsOutOfScaleAreRefusedBeforeAnyPage)
{
    PutCircularRoute();
    AppendOlinesToMylines(Rect(1000, 0, kRailwayPierKind));
    const int pages = pm.PageCount();
    Open(kRailwayPierKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        QList<QStringList> rows = JointTable(4, 5, 0.3);
        rows[1][2] = QStringLiteral("1e308"); // the eccentricity of row 2
        Fill(fm.StringGrid1, rows);
        fm.Button5Click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("布置表第2行第3列的值“1e308”超出范围"));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(pm.PageCount(), pages);
}

TEST_F(TieLuPierForms, CapTypeLayoutsBearingsAndStakeOut)
{
    PutCircularRoute();
    AppendOlinesToMylines(Rect(1000, 0, kRailwayCapKind));
    // A bare rectangle: type 1, mode 1; choosing type 5 gives its ten rows.
    Open(kRailwayCapKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuQuXianFm&>(d);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("铁路简支梁桥平分中矢法墩帽垫石平面类型对象"));
        EXPECT_EQ(fm.StringGrid2->rowCount(), 8);
        EXPECT_EQ(fm.StringGrid3->rowCount(), 2);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 8);
        fm.RadioGroup1->button(1)->click();
        EXPECT_EQ(fm.StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("梁宽"));
        fm.RadioGroup1->button(0)->click();
        fm.ComboBox1->setCurrentIndex(4);
        fm.ComboBox1Change();
        EXPECT_EQ(fm.StringGrid2->rowCount(), 10);
        fm.StringGrid2->setItem(9, 0, new QTableWidgetItem(QStringLiteral("1.6")));
        EXPECT_TRUE(fm.Button3Click());
        return fm.result();
    });
    ASSERT_EQ(CountOfKind(kRailwayCapKind), 1);
    Open(kRailwayCapKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuQuXianFm&>(d);
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 4);
        EXPECT_EQ(fm.StringGrid2->rowCount(), 10);
        EXPECT_EQ(fm.StringGrid2->verticalHeaderItem(9)->text(), QStringLiteral("W6"));
        EXPECT_EQ(fm.StringGrid2->item(9, 0)->text(), QStringLiteral("1.6"));
        // Back to type 1 for the layouts; a bad bearing value refuses first.
        fm.ComboBox1->setCurrentIndex(0);
        fm.ComboBox1Change();
        fm.StringGrid3->setItem(1, 0, new QTableWidgetItem(QStringLiteral("B")));
        EXPECT_FALSE(fm.Button3Click());
        fm.StringGrid3->setItem(1, 0, new QTableWidgetItem(QStringLiteral("4")));
        QList<QStringList> rows;
        for (int i = 0; i < 4; ++i)
            rows << QStringList{QString::number(i * kL), QStringLiteral("5"),   QStringLiteral("0.3"),
                                QStringLiteral("0.6"),   QStringLiteral("0.6"), QStringLiteral("32"),
                                QStringLiteral("0"),     QStringLiteral("0"),   QStringLiteral("P%1").arg(i)};
        Fill(fm.StringGrid1, rows);
        EXPECT_TRUE(fm.Button3Click());
        return fm.result();
    });
    EXPECT_EQ(CountOfKind(kRailwayCapKind), 1);

    // The plan page holds no caps, the cap page holds them; both leave the type.
    const int pages = pm.PageCount();
    Open(kRailwayCapKind, [](QDialog& d) {
        dynamic_cast<TTieLuQuXianFm&>(d).Button9Click();
        return d.result();
    });
    Open(kRailwayCapKind, [](QDialog& d) {
        dynamic_cast<TTieLuQuXianFm&>(d).Button6Click(0);
        return d.result();
    });
    ASSERT_EQ(pm.PageCount(), pages + 2) << Messages();
    EXPECT_EQ(KindOnPage(pm.GetPageData(pages + 1), kRailwayPierDisplayKind), 0);
    EXPECT_EQ(KindOnPage(pm.GetPageData(pages + 1), kBeamJointLineKind), 2);
    const TOLinesSet capPage = pm.GetPageData(pages + 2);
    EXPECT_EQ(KindOnPage(capPage, kRailwayPierDisplayKind), 2);
    const QImage img = Render(capPage, QStringLiteral("review_railway_cap_layout.png"));
    EXPECT_GT(Coloured(img, qRgb(0, 0, 255)), 200);
    const QImage type = Render({TOLinesSet{TOLines(), PageObjectOfKind(kRailwayCapKind)}},
                               QStringLiteral("review_railway_cap_type.png"));
    EXPECT_GT(Coloured(type, qRgb(0, 0, 255)), 200);

    // Bearing centres, run twice on one dialog: each bearing object once, 11 circles.
    Open(kRailwayCapKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuQuXianFm&>(d);
        fm.ZhiZuoLuoSuanKongBuzhi(100);
        fm.Button10Click(0);
        return d.result();
    });
    ASSERT_EQ(pm.PageCount(), pages + 3);
    const TOLinesSet bearings = pm.GetPageData(pages + 3);
    ASSERT_EQ(KindOnPage(bearings, kBearingLineKind), 2);
    for (const TOLines& o : bearings)
        if (o.size() > 1 && o[1].LineGroupUseType == kBearingLineKind) {
            int circles = 0;
            for (qsizetype i = 1; i < o.size(); ++i)
                circles += IsCircleLine(o[i]);
            EXPECT_EQ(circles, 11);
        }

    // Stake-out with no pier type for the chainages: a message and no page.
    Open(kRailwayCapKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuQuXianFm&>(d);
        EXPECT_FALSE(fm.StakeOutPiers(0));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("表格中输入的桩号K32.6没有铁路桥墩对象 "));
    EXPECT_EQ(pm.PageCount(), pages + 3);

    // A pier type whose table holds both joints, with a point label on it; an
    // object just drawn on the shown page survives the stake-out.
    AppendOlinesToMylines(Rect(2000, 0, kRailwayPierKind));
    Open(kRailwayPierKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        Fill(fm.StringGrid1, {{"32.6000001"}, {"65.2"}});
        EXPECT_TRUE(fm.Button3Click());
        return fm.result();
    });
    const TOLines pierType = PageObjectOfKind(kRailwayPierKind);
    const TUserDefRect tb = ExtentWithoutCircles(OlinesWithoutCircles(pierType));
    TLine label = GetLineFromTwoPoint({tb.Left, tb.Bottom + 1}, {tb.Left - 5, tb.Bottom + 1});
    label.LineGroupUseType = kPointAnnotationKind;
    AppendOlinesToMylines({TLine(), label});
    AppendOlinesToMylines(CreateRectOlines({-500, -500}, 3, 3));
    const int shown = pm.PageIndex();
    Open(kRailwayCapKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuQuXianFm&>(d);
        fm.Button7Click(0);
        return d.result();
    });
    ASSERT_EQ(pm.PageCount(), pages + 4);
    EXPECT_EQ(pm.PageIndex(), shown);
    const TOLinesSet stakeOut = pm.GetPageData(pages + 4);
    EXPECT_EQ(KindOnPage(stakeOut, kRailwayPierDisplayKind), 2);
    for (const TOLines& o : stakeOut)
        if (o.size() > 1 && o[1].LineGroupUseType == kRailwayPierDisplayKind) {
            EXPECT_EQ(GetLineValue(o[1], QStringLiteral("SHAXIS=")), 1);
            int n = 0, extra = 0;
            for (qsizetype i = 1; i < o.size(); ++i)
                if (IsCircleLine(o[i])) {
                    EXPECT_EQ(o[i].tag1, ++n);
                    extra += o[i].r == 0.1;
                }
            EXPECT_EQ(n, 8 + 6 + 9 + 1); // the label's point joins the type
            EXPECT_EQ(extra, 1);
        }
    // The shown page keeps the new rectangle and got the label's number.
    bool rect = false;
    int marks = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1) {
            rect = rect || (o.size() == 5 && std::fabs(o[1].Points[0].X + 500) < 1e-9);
            marks += o[1].LineGroupUseType == kTextKind;
        }
    EXPECT_TRUE(rect);
    EXPECT_GE(marks, 1);

    // A second type holding the same chainage: the duplicate, then the missing type; no page.
    AppendOlinesToMylines(Rect(3000, 0, kRailwayPierKind));
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TTieLuPierFm&>(d);
        Fill(fm.StringGrid1, {{"32.6"}});
        EXPECT_TRUE(fm.Button3Click());
        return fm.result();
    };
    for (TOLines o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kRailwayPierKind && o[1].Points[0].X == 3000)
            ActiveOlinesForm(o);
    drive = {};
    MessageRecorder::current()->clear();
    Open(kRailwayCapKind, [](QDialog& d) {
        EXPECT_FALSE(dynamic_cast<TTieLuQuXianFm&>(d).StakeOutPiers(0));
        return int(QDialog::Rejected);
    });
    const auto& shownMessages = MessageRecorder::current()->entries();
    ASSERT_GE(shownMessages.size(), 2);
    EXPECT_EQ(shownMessages[shownMessages.size() - 2].text, QStringLiteral("图形区域中有多个相同桩号的铁路桥墩对象"));
    EXPECT_EQ(shownMessages.last().text, QStringLiteral("表格中输入的桩号K32.6没有铁路桥墩对象 "));
    EXPECT_EQ(pm.PageCount(), pages + 4);
}

TEST_F(TieLuPierForms, CapSizesThatAreNoLengthAreRefusedAndTheObjectStays)
{
    AppendOlinesToMylines(Rect(1000, 0, kRailwayCapKind));
    const TOLines before = PageObjectOfKind(kRailwayCapKind);
    // Type 1 rows: a, b1, b2, W1, W2, W3, W4, W5; bearing rows d, B.
    const struct
    {
        bool bearing;
        int row;
        const char* text;
        const char* message;
    } cases[] = {{false, 4, "0", "（W2）的值“0”必须大于0"},
                 {false, 3, "-11.6", "（W1）的值“-11.6”必须大于0"},
                 {false, 0, "", "（a）的值“”必须大于0"},
                 {false, 5, "1e308", "（W3）的值“1e308”超出范围"},
                 {true, 1, "-4", "支座尺寸表第2行（B）的值“-4”必须大于0"}};
    for (const auto& c : cases)
        Open(kRailwayCapKind, [&](QDialog& d) {
            auto& fm = dynamic_cast<TTieLuQuXianFm&>(d);
            (c.bearing ? fm.StringGrid3 : fm.StringGrid2)
                ->setItem(c.row, 0, new QTableWidgetItem(QString::fromUtf8(c.text)));
            EXPECT_FALSE(fm.Button3Click()) << c.text;
            EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QString::fromUtf8(c.message)))
                << MessageRecorder::current()->lastText().toStdString();
            return int(QDialog::Rejected);
        });
    ASSERT_EQ(CountOfKind(kRailwayCapKind), 1);
    EXPECT_EQ(PageObjectOfKind(kRailwayCapKind)[1].lineStr, before[1].lineStr);
}

TEST_F(TieLuPierForms, MeasuredPointFormMakesTheFirstTypes)
{
    RegisterObjectEditor(QStringLiteral("TMeasuePtFm"), &OpenMeasuePtFmEditor);
    const TEditorFormRunner previous = SetEditorFormRunner([this](QDialog& d) { return drive(d); });
    TLine indicator = GetLineFromTwoPoint({50, 60}, {55, 62});
    indicator.LineGroupUseType = kPointAnnotationKind;
    AppendOlinesToMylines({TLine(), indicator});
    Open(kPointAnnotationKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TMeasuePtFm&>(d);
        EXPECT_EQ(fm.Button40->text(), QStringLiteral("铁路曲线桥墩类型(&Q)"));
        fm.Button40->click();
        return fm.result();
    });
    SetEditorFormRunner(previous);
    ASSERT_EQ(CountOfKind(kRailwayPierKind), 1);
    ASSERT_EQ(CountOfKind(kRailwayCapKind), 1);
    TOLines pier = PageObjectOfKind(kRailwayPierKind);
    EXPECT_EQ(GetLineValue(pier[1], QStringLiteral("SHAXIS=")), 0);
    const TUserDefRect box = ExtentWithoutCircles(DeleteOlinesHiddenLines(pier));
    EXPECT_NEAR(box.Left, 50, 1e-9);
    EXPECT_NEAR(box.Bottom, 60, 1e-9);
    TOLines cap = PageObjectOfKind(kRailwayCapKind);
    EXPECT_EQ(GetLineAngleBracketText(cap[1]), QStringLiteral("DM-1"));
    EXPECT_EQ(GetLineValue(cap[1], QStringLiteral("TYP=")), 0);
    EXPECT_EQ(CountOfKind(kRailwayZongHeKind), 1);
    EXPECT_EQ(CountOfKind(kPierElevationBaseKind), 1);
    EXPECT_EQ(CountOfKind(kRailwayRightLineKind), 1);
}

// The pier elevation database places its rows as elevation objects on a new
// page and saves; an elevation object places its copies at its piers.
TEST_F(TieLuPierForms, PierElevationDatabaseAndObjectPlaceOnNewPages)
{
    AppendOlinesToMylines(CreateFirstPierElevationBase({0, 0}));
    const int pages = pm.PageCount();
    Open(kPierElevationBaseKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TQiaoDunLimianShujKuFm&>(d);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("桥墩立面数据库"));
        EXPECT_EQ(fm.StringGrid1->columnCount(), 25);
        fm.SpinEdit1->setValue(2);
        for (int c = 0; c < 25; ++c)
            fm.StringGrid1->setItem(1, c, new QTableWidgetItem(fm.StringGrid1->item(0, c)->text()));
        fm.StringGrid1->setItem(1, 1, new QTableWidgetItem(QStringLiteral("132.6")));
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    });
    ASSERT_EQ(pm.PageCount(), pages + 1) << Messages();
    const TOLinesSet placed = pm.GetPageData(pages + 1);
    EXPECT_EQ(KindOnPage(placed, kPierElevationKind), 2);
    const QImage img = Render(placed, QStringLiteral("review_pier_elevations.png"));
    EXPECT_GT(Coloured(img, qRgb(0, 128, 0)), 200);
    // The database kept its two rows.
    TStringGridData g = PierElevationBaseGrid(1);
    LoadStringGridFromOlines(PageObjectOfKind(kPierElevationBaseKind), g, 1);
    EXPECT_EQ(g.RowCount(), 3);

    AppendOlinesToMylines(placed[1]);
    Open(kPierElevationKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TQiaoDunLiMianFm&>(d);
        EXPECT_FALSE(fm.Button5Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("需要绘制矩形对象框选指示线及桥墩高程数据库对象，操作失败"));
        Fill(fm.StringGrid1, {{"200", "0.5", "60", "P9"}});
        fm.CheckBox1->setChecked(true);
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    });
    const TOLinesSet copies = pm.GetPageData(pages + 2);
    ASSERT_EQ(KindOnPage(copies, kPierElevationKind), 1);
    EXPECT_EQ(GetLineValue(copies[1][1], QStringLiteral("SHAXIS=")), 1);
    EXPECT_NEAR(TOlinesHelper::GetLimit(copies[1]).Top, 60, 1e-9);
}

// A pier elevation object's calculation points from the two point
// annotations in its frame (they leave the page), their codes and the pier
// table typed, saved and reopened.
TEST_F(TieLuPierForms, PierElevationPointsAndTablesSurviveSaveAndReopen)
{
    AppendOlinesToMylines(CreateFirstPierElevationBase({0, 0}));
    const int pages = pm.PageCount();
    Open(kPierElevationBaseKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TQiaoDunLimianShujKuFm&>(d);
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    });
    ASSERT_EQ(pm.PageCount(), pages + 1) << Messages();
    const TOLinesSet placed = pm.GetPageData(pages + 1);
    ASSERT_EQ(KindOnPage(placed, kPierElevationKind), 1);
    TOLines elevation;
    for (const TOLines& o : placed)
        if (o.size() > 1 && o[1].LineGroupUseType == kPierElevationKind)
            elevation = o;
    ClearMylinesStore();
    AppendOlinesToMylines(elevation);
    const TUserDefRect box = TOlinesHelper::GetLimit(elevation);
    TOLines frame =
        CreateRectOlines({box.Left - 5, box.Bottom - 5}, box.Right - box.Left + 10, box.Top - box.Bottom + 10);
    SetOlinesUseTypeExceptTextAndArrow(kRectangleKind, frame);
    AppendOlinesToMylines(frame);
    const TUserDefPoint p1{(box.Left + box.Right) / 2, box.Top - 0.5}, p2{(box.Left + box.Right) / 2, box.Bottom + 0.5};
    for (const TUserDefPoint& p : {p1, p2}) {
        TLine label = GetLineFromTwoPoint(p, {p.X + 1, p.Y + 1});
        label.LineGroupUseType = kPointAnnotationKind;
        AppendOlinesToMylines({TLine(), label});
    }

    Open(kPierElevationKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TQiaoDunLiMianFm&>(d);
        Fill(fm.StringGrid1, {{"200", "0.5", "60", "P9"}, {"232.6", "-0.5", "61.5", "P10"}});
        EXPECT_TRUE(fm.Button5Click());
        return fm.result();
    });
    EXPECT_EQ(CountOfKind(kPointAnnotationKind), 0);
    ASSERT_EQ(CountOfKind(kPierElevationKind), 1);
    int circles = 0;
    for (const TLine& l : PageObjectOfKind(kPierElevationKind))
        circles += IsCircleLine(l) && !l.lsDeleted;
    EXPECT_EQ(circles, 2);

    Open(kPierElevationKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TQiaoDunLiMianFm&>(d);
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(fm.StringGrid1->item(1, 0)->text(), QStringLiteral("232.6"));
        EXPECT_EQ(fm.StringGrid1->item(1, 3)->text(), QStringLiteral("P10"));
        EXPECT_EQ(fm.StringGrid2->rowCount(), 2);
        fm.StringGrid2->setItem(0, 1, new QTableWidgetItem(QStringLiteral("A1")));
        EXPECT_TRUE(fm.Button3Click());
        return fm.result();
    });
    Open(kPierElevationKind, [](QDialog& d) {
        auto& fm = dynamic_cast<TQiaoDunLiMianFm&>(d);
        EXPECT_EQ(fm.StringGrid2->item(0, 1)->text(), QStringLiteral("A1"));
        EXPECT_EQ(fm.StringGrid2->item(1, 1)->text(), QStringLiteral("2"));
        EXPECT_EQ(fm.StringGrid1->item(0, 2)->text(), QStringLiteral("60"));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(CountOfKind(kPierElevationKind), 1);
}

TEST_F(TieLuPierForms, PierElevationSizesBelowZeroOrOutOfScaleAreRefused)
{
    AppendOlinesToMylines(CreateFirstPierElevationBase({0, 0}));
    const int pages = pm.PageCount();
    // Table columns from 0: 14 "墩身高", 21 "桩长".
    const struct
    {
        int col;
        const char* text;
        const char* message;
    } cases[] = {{14, "-10", "第1行“墩身高”的值“-10”不能小于0"}, {21, "1e308", "第1行“桩长”的值“1e308”超出范围"}};
    for (const auto& c : cases)
        Open(kPierElevationBaseKind, [&](QDialog& d) {
            auto& fm = dynamic_cast<TQiaoDunLimianShujKuFm&>(d);
            fm.StringGrid1->setItem(0, c.col, new QTableWidgetItem(QString::fromUtf8(c.text)));
            EXPECT_FALSE(fm.Button4Click());
            EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QString::fromUtf8(c.message)))
                << MessageRecorder::current()->lastText().toStdString();
            return int(QDialog::Rejected);
        });
    EXPECT_EQ(pm.PageCount(), pages);
}

// The synthesis object made with the first types lays out its bridge of
// five joints from the dispatcher's dialog: three piers, three caps, the
// bearing table, refusals that keep the dialog open, saving that keeps one
// copy of each table.
TEST_F(TieLuPierForms, SynthesisOfTheFirstTypesLaysOutTheWholeBridge)
{
    PutCircularRoute();
    MakeFirstRailwayPierTypes({1000, 0});
    const int pages = pm.PageCount();
    const auto run = [&](const std::function<bool(TTieLuQiaoLiangZongHeFm&)>& click) {
        bool done = false;
        Open(kRailwayZongHeKind, [&](QDialog& d) {
            auto& fm = dynamic_cast<TTieLuQiaoLiangZongHeFm&>(d);
            EXPECT_EQ(fm.windowTitle(), QStringLiteral("铁路简支梁桥平分中矢法总体布置与坐标计算对象"));
            EXPECT_EQ(fm.SpinEdit1->value(), 5);
            // The joint table shows its headings, not column numbers.
            const auto heading = [&](int c) {
                const QTableWidgetItem* h = fm.StringGrid1->horizontalHeaderItem(c);
                return h ? h->text() : QString();
            };
            EXPECT_EQ(heading(0), QStringLiteral("墩台编号"));
            EXPECT_EQ(heading(1), QStringLiteral("梁缝里程"));
            done = click(fm);
            return fm.result();
        });
        return done;
    };
    ASSERT_TRUE(run([](TTieLuQiaoLiangZongHeFm& fm) { return fm.Button7Click(0); })) << Messages();
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet piers = pm.GetPageData(pages + 1);
    EXPECT_EQ(KindOnPage(piers, kPlacedRailwayPierKind), 3);
    EXPECT_EQ(KindOnPage(piers, kRouteCentreLineKind), 0);
    const QImage img = Render(piers, QStringLiteral("review_railway_synthesis_piers.png"));
    EXPECT_GT(Coloured(img, qRgb(0, 0, 255)), 200);

    ASSERT_TRUE(run([](TTieLuQiaoLiangZongHeFm& fm) { return fm.Button3Click(0); })) << Messages();
    const TOLinesSet caps = pm.GetPageData(pages + 2);
    EXPECT_EQ(KindOnPage(caps, kRailwayPierDisplayKind), 3);
    Render(caps, QStringLiteral("review_railway_synthesis_caps.png"));

    ASSERT_TRUE(run([](TTieLuQiaoLiangZongHeFm& fm) { return fm.Button10Click(100); })) << Messages();
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet sheet = ReadWorkbookFile(OutputWorkbookPath()).Sheets.value(0);
    EXPECT_EQ(sheet.RowCount(), 1 + 3 * 11);
    if (!LibreOfficeProgram().isEmpty()) {
        // As a spreadsheet program reads it (survey axes: X is the drawing's
        // Y). By hand: pier i's point 11 is its centre on the radius kR + 2.8
        // at the angle i·kL / kR; its points 3 and 8 lie either side of the
        // centre on the radius through it.
        const QList<QStringList> rows = ReadCsvRows(ConvertWithLibreOffice(
            OutputWorkbookPath(), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"),
            dir.path()));
        ASSERT_GE(rows.size(), 34);
        for (int p = 1; p <= 3; ++p) {
            auto at = [&](int k) {
                const QStringList& r = rows[(p - 1) * 11 + k];
                EXPECT_EQ(r.value(1), QStringLiteral("桥墩%1#墩-%2").arg(p).arg(k));
                return TUserDefPoint{r.value(3).toDouble(), r.value(2).toDouble()};
            };
            const TUserDefPoint c = at(11), a = at(3), b = at(8);
            EXPECT_NEAR(c.X, (kR + 2.8) * std::cos(p * kL / kR), 1e-4) << p;
            EXPECT_NEAR(c.Y, (kR + 2.8) * std::sin(p * kL / kR), 1e-4) << p;
            EXPECT_NEAR((a.X + b.X) / 2, c.X, 1e-4) << p;
            EXPECT_NEAR((a.Y + b.Y) / 2, c.Y, 1e-4) << p;
            EXPECT_NEAR(((b.X - a.X) * c.Y - (b.Y - a.Y) * c.X) / std::hypot(c.X, c.Y), 0, 1e-3) << p;
        }
    }

    // No profile: the sketch is refused and the dialog stays open.
    EXPECT_FALSE(run([](TTieLuQiaoLiangZongHeFm& fm) { return fm.Button5Click(); }));
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("没有纵断面对象,或者有多个纵断面对象而没有用矩形对象框选 "));

    // A row naming no type stops the run with its message.
    EXPECT_FALSE(run([](TTieLuQiaoLiangZongHeFm& fm) {
        fm.StringGrid1->setItem(2, 2, new QTableWidgetItem(QStringLiteral("QD-9")));
        return fm.Button7Click(0);
    }));
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("第3号桥墩没有定义匹配的桥墩平面对象，请定义后再操作"));
    EXPECT_EQ(pm.PageCount(), pages + 2);

    // Saved twice: one object, one copy of each table, the edit kept.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(run([](TTieLuQiaoLiangZongHeFm& fm) {
            fm.StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("台A")));
            return fm.Button18Click();
        }));
    ASSERT_EQ(CountOfKind(kRailwayZongHeKind), 1);
    TOLines o = PageObjectOfKind(kRailwayZongHeKind);
    TStringGridData g = ZongHeJointGrid(1);
    LoadStringGridFromOlines(o, g, 1);
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("台A"));
    int cells = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        cells += o[i].lsDeleted && (o[i].tagD == 1 || o[i].tagD == 2);
    EXPECT_EQ(cells, 5 * 14 + 8 * 2);

    // "平分中矢布置" opens its dialog, which has no action.
    AppendOlinesToMylines(Rect(0, -100, kPingFenZhongShiKind));
    bool shown = false;
    Open(kPingFenZhongShiKind, [&](QDialog& d) {
        shown = dynamic_cast<TTLPFZSFrm*>(&d) != nullptr;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("铁路桥梁平分中矢计算"));
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(shown);
}
