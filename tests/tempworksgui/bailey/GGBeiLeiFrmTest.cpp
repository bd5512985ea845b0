// The steel-pipe Bailey support form: a new layout table from the gallery,
// the default support laid out from the table, each layout tab rebuilding
// its objects (or leaving the page as it was when a step fails), the trial
// sizing, and the overall calculation with its queries and report.
#include "BaileyMemberTable.h"
#include "DispatchedFormFixture.h"
#include "GalleryPick.h"
#include "ReportServicesScope.h"
#include "bailey/GGBeiLeiFrmP.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "convert/BaileySupportConvert.h"
#include "falsework/bailey/GGBeiLeiConvert.h"

#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/GGBeiLeiWordInf.h"
#include "services/JwExportFuncP.h"
#include "services/QPluginsEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>
#include <numbers>

namespace {

TLine L(double x0, double y0, double x1, double y1) { return GetLineFromTwoPoint({x0, y0}, {x1, y1}); }

TOLines Chain(const QList<TUserDefPoint>& pts, int kind)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < pts.size(); ++i) {
        TLine l = GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

// A one-cell box girder 6 m wide, its profile 24 m long.
TOLines Section()
{
    TOLines o = Chain({{40, 0}, {46, 0}, {46, 2}, {40, 2}}, kSectionKind);
    o.append(Chain({{41.5, 0.3}, {44.5, 0.3}, {45, 0.5}, {45, 1.45}, {43.5, 1.75}, {42.5, 1.75}, {41, 1.45}, {41, 0.5}},
                   kSectionKind)
                 .mid(1));
    return o;
}

TOLines Profile()
{
    return TBeamZDM::ForceOlinesToBeamZDM({TLine(), L(0, 1, 0, -4), L(24, 1, 24, -4), L(0, 0, 24, 0),
                                           L(0, -0.25, 24, -0.25), L(0, -1.7, 24, -1.7), L(0, -2, 24, -2)});
}

TOLines Table(int kind, const QStringList& values, double x, double y)
{
    TMyDrawGrid g;
    g.SetRowCount(int(values.size()) + 1);
    g.SetColCount(2);
    g.SetTextH(0.3);
    g.SetDefaultRowHeight(0.6);
    g.SetDefaultColWidth(3);
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(r + 2, 2, values[r]);
    g.LeftTopPoint = {x, y};
    TOLines o = g.GetGridOlines();
    SetOlinesUseTypeExceptTextAndArrow(kind, o);
    return o;
}

// The member table, placed beside the support.
TOLines Members() { return MoveOlinesByOffset(baileyfixture::Members(), 100, 10); }

// What the report service was handed.
struct TRecordedReport
{
    int Calls = 0;
    TLine Arg;
    int DrawGroups = 0;
    int ManTangSets = 0;
    int ResultSets = 0;
};
TRecordedReport& Recorded()
{
    static TRecordedReport r;
    return r;
}

class TRecordingWord : public TJwService, public IGGBeiLeiWord
{
public:
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IGGBeiLeiWord::IID ? static_cast<IGGBeiLeiWord*>(this) : TJwService::QueryInterface(iid);
    }
    void ExportToWordOfGGBL(TLine& argLine, TOlinesSetSet& draw, TOlinesSetSet& manTang, TOlinesSetSet& result) override
    {
        TRecordedReport& r = Recorded();
        ++r.Calls;
        r.Arg = argLine;
        r.DrawGroups = int(draw.size()) - 1;
        r.ManTangSets = int(manTang.size());
        r.ResultSets = int(result.size());
    }
};

const QString kNoResultText = QStringLiteral("计算结果为空，请先进行贝雷支架综合计算");

QString Key(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }

// Every object of the page by kind and first line, to see that a refused
// step left it alone.
QStringList PageFingerprint()
{
    QStringList s;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1)
            s.append(QStringLiteral("%1:%2:%3,%4")
                         .arg(o[1].LineGroupUseType)
                         .arg(o.size())
                         .arg(o[1].Points[0].X, 0, 'f', 6)
                         .arg(o[1].Points[0].Y, 0, 'f', 6));
    s.sort();
    return s;
}

class BaileyForm : public DispatchedFormTest<TGGBeiLei_Frm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_placement = SetPagePlacementHandler([this](const TOLines& o, const TUserDefPoint&) { placed = o; });
        Recorded() = TRecordedReport();
    }
    void TearDown() override
    {
        UnregisterServiceNames(QStringLiteral("/Services/Sondrel"), {QStringLiteral("GGBeiLei")});
        SetPagePlacementHandler(m_placement);
        UnregisterUIRibbonCommandManger();
        DispatchedFormTest::TearDown();
    }
    // Girder, tables and members in one frame; with the default support
    // laid out from the Bailey table.
    void PutSupport(bool layout = true)
    {
        TOLinesSet page{
            TOLines(),
            Chain({{-10, -80}, {160, -80}, {160, 40}, {-10, 40}}, kRectangleKind),
            Profile(),
            Section(),
            Table(kScaffoldLayoutTableKind,
                  {QStringLiteral("Φ48×3.5"), QStringLiteral("1.2"), QStringLiteral("0.45"), QStringLiteral("竹胶板"),
                   QStringLiteral("上纵下横"), QStringLiteral("10×10方木"), QStringLiteral("15×15方木"),
                   QStringLiteral("0"), QStringLiteral("0.6"), QStringLiteral("0.9"), QStringLiteral("0.85")},
                  60, 30),
            Table(kStandardLoadTableKind,
                  {QStringLiteral("2.5"), QStringLiteral("1.5"), QStringLiteral("1"), QStringLiteral("2"),
                   QStringLiteral("1.5"), QStringLiteral("0.75"), QStringLiteral("26"), QStringLiteral("1.2"),
                   QStringLiteral("1.4"), QStringLiteral("1.05"), QStringLiteral("1.5")},
                  70, 30),
            Members(),
            Table(kPipeBaileyLayoutTableKind,
                  {QStringLiteral("否"), QStringLiteral("否"), QStringLiteral("钢管"), QStringLiteral("20"),
                   QStringLiteral("20"), QStringLiteral("大横梁"), QStringLiteral("小横梁"), QStringLiteral("0"),
                   QStringLiteral("1")},
                  80, 30)};
        TGGBeiLeiCalculate c;
        page.append(MoveOlinesByOffset(c.CreateResultGrid(TOLines(), TOlinesSetSet()), 90, 0));
        // Scaffold part: timbers and poles under the section, poles along
        // the girder.
        const auto add = [&page](int kind, double x, double y0, double y1, int id) {
            TLine l = L(x, y0, x, y1);
            l.LineGroupUseType = kind;
            Parse(l.lineStr, QStringLiteral("Id="), QString::number(id));
            page.append(TOLines{TLine(), l});
        };
        for (int i = 0; i < 20; ++i)
            add(kLongitudinalTimberKind, 40.15 + 0.3 * i, -1, 0, i + 1);
        for (int i = 0; i < 10; ++i)
            add(kTransversePoleKind, 40.3 + 0.6 * i, -4, 0, i + 1);
        for (int i = 0; i < 26; ++i)
            add(kLongitudinalPoleKind, 0.45 + 0.9 * i, -12, -2, i + 1);
        AddOlinesSetToMylines(page);
        if (!layout)
            return;
        OpenKind(kPipeBaileyLayoutTableKind, [](TGGBeiLei_Frm& fm) {
            EXPECT_EQ(fm.FunType, 1);
            EXPECT_FALSE(fm.Button4->isHidden());
            fm.Button4->click();
            EXPECT_EQ(fm.result(), QDialog::Accepted);
        });
        ExpectNoMessage();
    }
    // Puts the support without its tables, draws the Bailey line under the
    // girder on three columns and converts it into a support.
    void ConvertDrawnSupport()
    {
        SetBaileySupportMaker(&NewGGBeiLeiConvertCalculation);
        PutSupport(false);
        TOLinesSet tables{TOLines()};
        for (int kind :
             {kScaffoldLayoutTableKind, kStandardLoadTableKind, kGouJianGridKind, kPipeBaileyLayoutTableKind})
            tables.append(PageObjectOfKind(kind));
        DeleteOlinesSetFromMylines(tables);
        AppendOlinesToMylines(
            {TLine(), L(0, -8, 24, -8), L(0.5, -8, 0.5, -14), L(12, -8, 12, -14), L(23.5, -8, 23.5, -14)});
        SelectMylinesGroup(GetLastOlinesOfMylines()[1].LineGroupXh);
        ConvertBaileyProfile(ExtractSelectedOlinesSetFromMylines());
        SetBaileySupportMaker({});
    }
    void ExpectNoMessage()
    {
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
            << MessageRecorder::current()->lastText().toStdString();
        MessageRecorder::current()->clear();
    }
    QString LastMessage()
    {
        const QString t = MessageRecorder::current()->lastText();
        MessageRecorder::current()->clear();
        return t;
    }
    TOLines placed;

private:
    TPagePlacementHandler m_placement;
};

// Cells of the form's tables whose text does not fit the width of their column.
QStringList CutCells(const QWidget& form)
{
    QStringList cut;
    for (const QTableWidget* grid : form.findChildren<QTableWidget*>())
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QTableWidgetItem* it = grid->item(r, c);
                    it && grid->fontMetrics().horizontalAdvance(it->text()) + 6 > grid->columnWidth(c))
                    cut << it->text();
    return cut;
}

} // namespace

TEST_F(BaileyForm, GalleryMakesANewLayoutTable)
{
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TGGBeiLei_Frm&>(d);
        EXPECT_EQ(fm.FunType, 1);
        EXPECT_TRUE(fm.Button4->isHidden());
        EXPECT_TRUE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet1)));
        EXPECT_FALSE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet7)));
        QStringList v;
        for (int r = 1; r <= 9; ++r)
            v.append(TGGBeiLei_Frm::Cell(fm.AdvStringGrid1, r, 1));
        EXPECT_EQ(v, (QStringList{"否", "否", "", "20", "20", "", "", "12", "1.3"}));
        // Row labels such as "是否为加强贝雷梁" and the headings are shown whole,
        // and so is a longer value typed in.
        EXPECT_EQ(CutCells(fm), QStringList{});
        fm.AdvStringGrid1->item(9, 1)->setText(QStringLiteral("1.2345678901"));
        EXPECT_EQ(CutCells(fm), QStringList{});
        fm.AdvStringGrid1->item(9, 1)->setText(QStringLiteral("1.3"));
        fm.Button1->click();
        return fm.result();
    };
    PickGalleryItem(77, QStringLiteral("钢管贝雷布置表"), 5);
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kPipeBaileyLayoutTableKind);
    TMyDrawGrid g;
    g.SetGridOlines(placed);
    EXPECT_EQ(g.GetCentreTitLe().Title, QStringLiteral("钢管贝雷布置"));
    EXPECT_EQ(g.GetCells(9, 2), QStringLiteral("12"));
}

TEST_F(BaileyForm, DefaultSupportAndFrameMessages)
{
    PutSupport();
    for (int kind : {kHorBaileyGroupKind, kSmallCrossBeamKind, kHorPipeColumnSupportKind, kPlanBaileyGroupKind,
                     kPipeBaileyElevationKind})
        EXPECT_GE(CountOfKind(kind), 1) << kind;
    EXPECT_GE(CountOfKind(kPlanBigCrossBeamKind), 2);
    EXPECT_EQ(CountOfKind(kHorBaileyGroupKind), 7);

    // A second layout table in the frame: refused before anything else.
    AppendOlinesToMylines(Table(kPipeBaileyLayoutTableKind, {QStringLiteral("否")}, 130, 30));
    bool shown = false;
    try {
        OpenKind(kHorBaileyGroupKind, [&](TGGBeiLei_Frm&) { shown = true; });
        ADD_FAILURE() << "opened";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("框选范围内必须有且只能有1个钢管贝雷布置表"));
    }
    EXPECT_FALSE(shown);
}

TEST_F(BaileyForm, LayoutTabsRegenerateTheirObjects)
{
    PutSupport();
    // Tab 2: five groups, the second standing alone.
    OpenKind(kHorBaileyGroupKind, [](TGGBeiLei_Frm& fm) {
        EXPECT_EQ(fm.FunType, 2);
        EXPECT_EQ(fm.SpinEdit1->value(), 7);
        fm.SpinEdit1->setValue(5);
        TGGBeiLei_Frm::SetCell(fm.AdvStringGrid2, 2, 2, QStringLiteral("独立"));
        fm.Button1->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
        EXPECT_TRUE(fm.Olines.isEmpty());
    });
    ExpectNoMessage();
    EXPECT_EQ(CountOfKind(kHorBaileyGroupKind), 5);
    EXPECT_EQ(CountOfKind(kPlanBaileyGroupKind), 1);
    EXPECT_EQ(Key(PageObjectOfKind(kHorBaileyGroupKind)[1], "BLType=").isEmpty(), false);

    // Tab 3: ten panels each, the elevation rebuilt with the plan.
    OpenKind(kPlanBaileyGroupKind, [](TGGBeiLei_Frm& fm) {
        EXPECT_EQ(fm.FunType, 5);
        EXPECT_EQ(fm.AdvStringGrid3->rowCount(), 6);
        fm.SpinEdit10->setValue(10);
        fm.Button14->click();
        EXPECT_EQ(TGGBeiLei_Frm::Cell(fm.AdvStringGrid3, 5, 1), QStringLiteral("10"));
        fm.Button1->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    ExpectNoMessage();
    EXPECT_EQ(CountOfKind(kPlanBaileyGroupKind), 1);
    EXPECT_EQ(CountOfKind(kPipeBaileyElevationKind), 1);
    TGGBeiLeiCalculate read;
    read.ExtractBLPMOLinesEx(PageObjectOfKind(kPlanBaileyGroupKind));
    ASSERT_EQ(read.BLPMHorOlines().size(), 6);
    EXPECT_EQ(Key(read.BLPMHorOlines()[5], "BeiLeiCount="), QStringLiteral("10"));

    // Tab 6: the elevation with the small cross beam numbers shown.
    OpenKind(kPipeBaileyElevationKind, [](TGGBeiLei_Frm& fm) {
        EXPECT_EQ(fm.FunType, 7);
        fm.CheckBox10->setChecked(true);
        fm.Button1->click();
    });
    ExpectNoMessage();
    EXPECT_EQ(CountOfKind(kPipeBaileyElevationKind), 1);

    // Tab 4 with its column sub-tab: two columns on every big cross beam.
    const int beams = CountOfKind(kPlanBigCrossBeamKind);
    OpenKind(kPlanBigCrossBeamKind, [&](TGGBeiLei_Frm& fm) {
        EXPECT_EQ(fm.FunType, 6);
        EXPECT_EQ(fm.SpinEdit4->value(), beams);
        fm.AdvStringGrid4->setCurrentCell(1, 4);
        fm.Button7->click();
        EXPECT_TRUE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet5)));
        fm.SpinEdit5->setValue(2);
        TGGBeiLei_Frm::SetCell(fm.AdvStringGrid5, 1, 1, QStringLiteral("1"));
        TGGBeiLei_Frm::SetCell(fm.AdvStringGrid5, 2, 1, QStringLiteral("4"));
        fm.Edit3->setText(QStringLiteral("6"));
        fm.Button1->click(); // leaves the sub-tab, applied to all
        EXPECT_EQ(fm.result(), 0);
        EXPECT_FALSE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet5)));
        for (int r = 1; r <= beams; ++r)
            EXPECT_EQ(TGGBeiLei_Frm::Cell(fm.AdvStringGrid4, r, 4), QStringLiteral("2"));
        for (int i = 1; i <= beams; ++i)
            EXPECT_EQ(GetDouble(fm.VerOlines[i].lineStr, QStringLiteral("GGLZH1="), 0), 6);
        fm.Button1->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    ExpectNoMessage();
    EXPECT_EQ(CountOfKind(kPlanBigCrossBeamKind), beams);
    EXPECT_EQ(CountOfKind(kHorPipeColumnSupportKind), 1);
}

TEST_F(BaileyForm, BigCrossBeamLengthFollowsItsAngle)
{
    PutSupport();
    const TOLines plan = PageObjectOfKind(kPlanBaileyGroupKind);
    const double w = GetLineLength(GetOlinesVerMiddleLine(plan));
    const QStringList before = PageFingerprint();
    // 0°: no length spans the Bailey beams; refused, page unchanged.
    OpenKind(kPlanBigCrossBeamKind, [](TGGBeiLei_Frm& fm) {
        ASSERT_TRUE(fm.CheckBox9->isChecked());
        TGGBeiLei_Frm::SetCell(fm.AdvStringGrid4, 2, 2, QStringLiteral("0:00:00"));
        fm.Button1->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("偏角为0")));
    EXPECT_EQ(PageFingerprint(), before);

    OpenKind(kPlanBigCrossBeamKind, [](TGGBeiLei_Frm& fm) {
        for (int r = 1; r < fm.AdvStringGrid4->rowCount(); ++r)
            TGGBeiLei_Frm::SetCell(fm.AdvStringGrid4, r, 2, QStringLiteral("60:00:00"));
        fm.Edit4->setText(QStringLiteral("1"));
        fm.Button1->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    ExpectNoMessage();
    TGGBeiLeiCalculate c;
    c.ExtractDHLOlinesSet(GetOlinesSetOfUseTypeInFrame(PageObjectOfKind(kPlanBigCrossBeamKind), kPlanBigCrossBeamKind),
                          TOLines());
    ASSERT_GT(c.DHLOlines().size(), 1);
    const TLine& beam = c.DHLOlines()[1];
    EXPECT_NEAR(GetLineLength(beam), (w + 2) / std::sin(std::numbers::pi / 3), 1e-6);

    // Reopened: the angle with two-digit minutes and seconds, the length to
    // the micrometre, not cut to three decimals.
    OpenKind(kPlanBigCrossBeamKind, [&](TGGBeiLei_Frm& fm) {
        EXPECT_EQ(TGGBeiLei_Frm::Cell(fm.AdvStringGrid4, 1, 2), QStringLiteral("60:00:00"));
        EXPECT_NEAR(StrToFloat(TGGBeiLei_Frm::Cell(fm.AdvStringGrid4, 1, 3)), (w + 2) / std::sin(std::numbers::pi / 3),
                    1e-6);
    });
}

TEST_F(BaileyForm, RefusedGroupChangeLeavesThePage)
{
    PutSupport();
    // The plan's base group 7; four groups make that number invalid.
    OpenKind(kPlanBaileyGroupKind, [](TGGBeiLei_Frm& fm) {
        fm.SpinEdit7->setValue(7);
        fm.Button1->click();
    });
    ExpectNoMessage();
    const QStringList before = PageFingerprint();
    OpenKind(kHorBaileyGroupKind, [](TGGBeiLei_Frm& fm) {
        fm.SpinEdit1->setValue(4);
        fm.Button1->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("无效贝雷组ID")));
    EXPECT_EQ(PageFingerprint(), before);
    // The same through the automatic layout of the elevation tab.
    OpenKind(kPipeBaileyElevationKind, [](TGGBeiLei_Frm& fm) {
        TGGBeiLei_Frm::SetCell(fm.AdvStringGrid6, 5, 1, QStringLiteral("2"));
        fm.Button6->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("无效贝雷组ID")));
    EXPECT_EQ(PageFingerprint(), before);
    // A bad group count is named in quotes.
    OpenKind(kPipeBaileyElevationKind, [](TGGBeiLei_Frm& fm) {
        TGGBeiLei_Frm::SetCell(fm.AdvStringGrid6, 5, 1, QStringLiteral("abc"));
        fm.Button6->click();
    });
    EXPECT_EQ(LastMessage(), QStringLiteral("\"abc\"不是一个有效的贝雷组数"));
    EXPECT_EQ(PageFingerprint(), before);
    // A big cross beam member that the member table lacks.
    OpenKind(kPipeBaileyLayoutTableKind, [](TGGBeiLei_Frm& fm) {
        TGGBeiLei_Frm::SetCell(fm.AdvStringGrid1, 6, 1, QStringLiteral("无此构件"));
        fm.Button4->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_FALSE(LastMessage().isEmpty());
    EXPECT_EQ(PageFingerprint(), before);
}

TEST_F(BaileyForm, TrialSizingRoundsTheBeamCountUp)
{
    struct Case
    {
        double k, force, allowable;
        int beams, groups;
        bool known;
    };
    for (const Case& c : {Case{1, 3, 4, 2, 1, true}, Case{1, 9, 2, 5, 3, true}, Case{1, 14, 2, 7, 4, true},
                          Case{1, 8, 2, 4, 2, true}, Case{1.1, 8, 2, 5, 3, true}, Case{1, 5, 0, 0, 0, false}}) {
        int n = -1, g = -1;
        EXPECT_EQ(TGGBeiLei_Frm::BeiLeiBeamCount(c.k, c.force, c.allowable, n, g), c.known) << c.force;
        EXPECT_EQ(n, c.beams) << c.force << "/" << c.allowable;
        EXPECT_EQ(g, c.groups) << c.force << "/" << c.allowable;
    }
    PutSupport();
    OpenKind(kPipeBaileyElevationKind, [](TGGBeiLei_Frm& fm) {
        fm.Button12->click();
        EXPECT_EQ(fm.result(), 0);
        const int gm = TGGBeiLei_Frm::Cell(fm.AdvStringGrid6, 4, 1).toInt();
        const int gq = TGGBeiLei_Frm::Cell(fm.AdvStringGrid6, 4, 2).toInt();
        EXPECT_GE(gm, 1);
        EXPECT_EQ(TGGBeiLei_Frm::Cell(fm.AdvStringGrid6, 5, 1), QString::number(std::max(gm, gq)));
    });
    ExpectNoMessage();
}

TEST_F(BaileyForm, OverallCalculationQueriesAndReport)
{
    PutSupport();
    // Without a result the query refuses.
    OpenKind(kPipeBaileyResultTableKind, [](TGGBeiLei_Frm& fm) {
        EXPECT_EQ(fm.FunType, 8);
        EXPECT_TRUE(fm.Button1->isHidden());
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("1"));
        EXPECT_EQ(MessageRecorder::current()->lastText(), kNoResultText);
        // The worst small cross beam joins the list (the question answered yes).
        const QString n = QString::number(fm.GGBeiLei.GetMaxLoadXHLId());
        for (const auto& [was, now] :
             {std::pair{QStringLiteral("1"), QStringLiteral("1,") + n},
              std::pair{QStringLiteral("1,"), QStringLiteral("1,") + n}, std::pair{QString(), n}}) {
            fm.Edit5->setText(was);
            fm.Button9->click();
            EXPECT_EQ(fm.Edit5->text(), now);
        }
        EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("荷载最不利小横梁序号为")));
        // No section boundary lines: the region split is refused at the choice.
        fm.ComboBox7->setCurrentIndex(1);
        emit fm.ComboBox7->activated(1);
        EXPECT_EQ(fm.ComboBox7->currentIndex(), 0);
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("使用“区域分割法”，必须在截面位置绘制截面边界线进行区域分割！"));
        fm.reject();
    });
    MessageRecorder::current()->clear();

    // The default layout is calculated as it stands: its columns take the
    // effective length the column tab shows, without the tab being saved.
    QString shownLength;
    OpenKind(kPlanBigCrossBeamKind, [&](TGGBeiLei_Frm& fm) {
        fm.AdvStringGrid4->setCurrentCell(1, 4);
        fm.Button7->click();
        shownLength = fm.Edit3->text();
        fm.reject();
    });
    EXPECT_EQ(shownLength, QStringLiteral("4"));
    int last = 0;
    OpenKind(kPipeBaileyResultTableKind, [&](TGGBeiLei_Frm& fm) {
        last = int(fm.GGBeiLei.XHLOlines().size()) - 1;
        ASSERT_GE(last, 2);
        fm.Edit5->setText(QStringLiteral("%1,1").arg(last));
        fm.Button11->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
        EXPECT_GT(fm.Olines.size(), 1);
    });
    for (const auto& e : MessageRecorder::current()->entries())
        EXPECT_EQ(e.text, kNoResultText) << e.text.toStdString();
    MessageRecorder::current()->clear();
    ASSERT_EQ(CountOfKind(kPipeBaileyResultTableKind), 1);

    // The stored result reads back; the small cross beams in stored order.
    const qsizetype before = GetMylinesOlinesSet().size();
    const QString lastText = QString::number(last);
    OpenKind(kPipeBaileyResultTableKind, [&](TGGBeiLei_Frm& fm) {
        ASSERT_GT(fm.ResultOlinesSetSet.size(), 2);
        const TOLinesSet& columns = fm.ResultOlinesSetSet.last();
        ASSERT_GT(columns.size(), 1);
        ASSERT_GT(columns[1].size(), 1);
        for (qsizetype i = 1; i < columns[1].size(); ++i) {
            const TLine& c = columns[1][i];
            EXPECT_DOUBLE_EQ(GetDouble(c.lineStr, QStringLiteral("L="), 0), shownLength.toDouble());
            const double r = GetDouble(c.lineStr, QStringLiteral("SecR="), 0);
            ASSERT_GT(r, 0);
            EXPECT_NEAR(GetDouble(c.pageName, QStringLiteral("Lmd="), 0), shownLength.toDouble() * 1000 / r, 1e-3);
        }
        EXPECT_EQ(fm.Edit5->text(), lastText + QStringLiteral(",1"));
        ASSERT_EQ(fm.ComboBox8->count(), 2);
        EXPECT_EQ(fm.ComboBox8->itemText(0), QStringLiteral("1"));
        EXPECT_EQ(fm.ComboBox8->itemText(1), lastText);
        // Edit6 names the governing beam by its number.
        EXPECT_TRUE(fm.Edit6->text() == QStringLiteral("1") || fm.Edit6->text() == lastText);
        // Neither drawing nor table: nothing is made.
        fm.CheckBox12->setChecked(false);
        fm.CheckBox13->setChecked(false);
        fm.Button8->click();
        EXPECT_EQ(fm.result(), QDialog::Rejected);
    });
    ExpectNoMessage();
    EXPECT_EQ(GetMylinesOlinesSet().size(), before);

    // The second small cross beam's table and drawings go to the page.
    const int tablesBefore = CountOfKind(kDrawGridKind), elementsBefore = CountOfKind(kEleObjectKind);
    OpenKind(kPipeBaileyResultTableKind, [](TGGBeiLei_Frm& fm) {
        fm.ComboBox8->setCurrentIndex(1);
        fm.CheckBox12->setChecked(true);
        fm.Button8->click();
    });
    ExpectNoMessage();
    EXPECT_GT(GetMylinesOlinesSet().size(), before);
    // Its result table and its model three times (loads, forces, deflection).
    EXPECT_EQ(CountOfKind(kDrawGridKind), tablesBefore + 1);
    EXPECT_GE(CountOfKind(kEleObjectKind), elementsBefore + 3);

    // The columns of big cross beam 1 as a table to place.
    OpenKind(kPipeBaileyResultTableKind, [&](TGGBeiLei_Frm& fm) {
        fm.ComboBox5->setCurrentIndex(3);
        fm.ComboBox5Change();
        EXPECT_FALSE(fm.CheckBox12->isEnabled());
        fm.SpinEdit8->setValue(1);
        fm.Button8->click();
        EXPECT_TRUE(fm.IsAddGrid);
        TMyDrawGrid g;
        g.SetGridOlines(fm.TempDrawOlines);
        EXPECT_EQ(g.GetCentreTitLe().Title, QStringLiteral("第1排钢管立柱计算成果表"));
        EXPECT_EQ(g.GetCells(1, 2), QStringLiteral("轴力N(kN)"));
    });
    MessageRecorder::current()->clear();

    // The report: a clear message without the service, then the recording
    // double gets the placeholder 0 at index 0 and the chosen poles.
    OpenKind(kPipeBaileyResultTableKind, [](TGGBeiLei_Frm& fm) {
        fm.Button13->click();
        EXPECT_EQ(fm.result(), 0);
    });
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("/Services/Sondrel/GGBeiLei")));
    // The chosen poles as the scaffold form writes them, one part no number.
    TOLinesSet page = GetMylinesOlinesSet();
    for (TOLines& o : page)
        if (o.size() > 1 && o[1].LineGroupUseType == kTransversePoleKind)
            Parse(o[1].lineStr, QStringLiteral("LGCalculateIds="), QStringLiteral("1,a,3"));
    SetMylinesOlinesSet(page);
    RegisterServiceClass(QStringLiteral("/Services/Sondrel"), QStringLiteral("GGBeiLei"),
                         JwServiceClass<TRecordingWord>());
    OpenKind(kPipeBaileyResultTableKind, [](TGGBeiLei_Frm& fm) {
        const TOLines section = fm.GGBeiLei.SectionOlines();
        const double l2 = GetDouble(fm.GGBeiLei.GeneralArgLine().lineStr, QStringLiteral("L2="), 0);
        // Out of the pole range: refused, nothing changed.
        fm.SpinEdit9->setValue(1000);
        fm.Button13->click();
        EXPECT_EQ(Recorded().Calls, 0);
        EXPECT_EQ(fm.GGBeiLei.SectionOlines().size(), section.size());
        EXPECT_EQ(GetDouble(fm.GGBeiLei.GeneralArgLine().lineStr, QStringLiteral("L2="), 0), l2);
        fm.SpinEdit9->setValue(2);
        // A scaffold check that fails at the cut (a pole member the member
        // table lacks): the section, "L2=" and "L4=" are put back.
        const TOLines members = fm.GGBeiLei.BZOlines();
        const double l4 = GetDouble(fm.GGBeiLei.GeneralArgLine().lineStr, QStringLiteral("L4="), 0);
        fm.GGBeiLei.SetBZOlines(
            Table(kScaffoldLayoutTableKind,
                  {QStringLiteral("无此构件"), QStringLiteral("1.2"), QStringLiteral("0.45"), QStringLiteral("竹胶板"),
                   QStringLiteral("上纵下横"), QStringLiteral("10×10方木"), QStringLiteral("15×15方木"),
                   QStringLiteral("0"), QStringLiteral("0.6"), QStringLiteral("0.9"), QStringLiteral("0.85")},
                  60, 30));
        fm.Button13->click();
        EXPECT_EQ(Recorded().Calls, 0);
        EXPECT_EQ(fm.GGBeiLei.SectionOlines().size(), section.size());
        EXPECT_EQ(GetDouble(fm.GGBeiLei.GeneralArgLine().lineStr, QStringLiteral("L2="), 0), l2);
        EXPECT_EQ(GetDouble(fm.GGBeiLei.GeneralArgLine().lineStr, QStringLiteral("L4="), 0), l4);
        fm.GGBeiLei.SetBZOlines(members);
        fm.Button13->click();
        EXPECT_EQ(fm.result(), 0);
        EXPECT_EQ(fm.GGBeiLei.SectionOlines().size(), section.size());
    });
    ASSERT_GE(MessageRecorder::current()->entries().size(), 2);
    EXPECT_TRUE(MessageRecorder::current()->entries()[0].text.contains(QStringLiteral("超出范围")));
    MessageRecorder::current()->clear();
    ASSERT_EQ(Recorded().Calls, 1);
    const TLine& a = Recorded().Arg;
    EXPECT_EQ(Key(a, "Ids.0="), QStringLiteral("0"));
    EXPECT_EQ(Key(a, "Ids.1="), QStringLiteral("1"));
    EXPECT_EQ(Key(a, "Ids.2="), QStringLiteral("3"));
    EXPECT_TRUE(Key(a, "Ids.3=").isEmpty());
    EXPECT_EQ(Key(a, "ManTangId="), QStringLiteral("2"));
    EXPECT_FALSE(Key(a, "XHLIds=").isEmpty());
    EXPECT_GE(Recorded().DrawGroups, 3);
    EXPECT_GT(Recorded().ResultSets, 2);
}

TEST_F(BaileyForm, BigCrossBeamRowsGrowByCopies)
{
    PutSupport();
    OpenKind(kPlanBigCrossBeamKind, [](TGGBeiLei_Frm& fm) {
        const int n = fm.SpinEdit4->value();
        ASSERT_GE(n, 2);
        fm.SpinEdit4->setValue(n + 1);
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(TGGBeiLei_Frm::Cell(fm.AdvStringGrid4, n + 1, c), TGGBeiLei_Frm::Cell(fm.AdvStringGrid4, n, c));
        // Two more in one change: the new rows stay empty.
        fm.SpinEdit4->setValue(n + 3);
        EXPECT_TRUE(TGGBeiLei_Frm::Cell(fm.AdvStringGrid4, n + 2, 1).isEmpty());
        EXPECT_TRUE(TGGBeiLei_Frm::Cell(fm.AdvStringGrid4, n + 3, 1).isEmpty());
        EXPECT_EQ(fm.VerOlines.size(), n + 4);
        EXPECT_EQ(fm.GGVerOlinesSet.size(), n + 4);
        // Lowering keeps the entries.
        fm.SpinEdit4->setValue(n);
        EXPECT_EQ(fm.VerOlines.size(), n + 4);
        // The first distance and the column counts are not typed.
        EXPECT_FALSE(fm.AdvStringGrid4->item(1, 1)->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(fm.AdvStringGrid4->item(2, 4)->flags() & Qt::ItemIsEditable);
        fm.reject();
    });
}

TEST_F(BaileyForm, DrawnSectionBecomesASupportWithTheReferenceTables)
{
    ConvertDrawnSupport();
    for (int kind : {kScaffoldLayoutTableKind, kStandardLoadTableKind, kGouJianGridKind, kPipeBaileyLayoutTableKind,
                     kPipeBaileyElevationKind, kPlanBaileyGroupKind})
        EXPECT_EQ(CountOfKind(kind), 1) << kind;
    EXPECT_GE(CountOfKind(kHorBaileyGroupKind), 1);
    EXPECT_EQ(CountOfKind(kPlanBigCrossBeamKind), 3);
    // The frame now holds a whole support: the form opens on it.
    OpenKind(kPipeBaileyElevationKind, [](TGGBeiLei_Frm& fm) {
        EXPECT_EQ(fm.FunType, 7);
        // Each big cross beam with its three columns.
        ASSERT_EQ(fm.GGBeiLei.DHLOlines().size(), 4);
        ASSERT_EQ(fm.GGBeiLei.GGVerOlinesSet().size(), 4);
        EXPECT_EQ(fm.GGBeiLei.GGVerOlinesSet()[1].size(), 4);
        fm.reject();
    });
    ExpectNoMessage();
}

// A support converted from a drawing is calculated as it stands: its big
// cross beams carry the column values their tab shows without any tab saved.
TEST_F(BaileyForm, DrawnSupportIsCalculatedWithoutSavingItsTabs)
{
    ConvertDrawnSupport();
    ExpectNoMessage();
    ASSERT_EQ(CountOfKind(kPlanBigCrossBeamKind), 3);

    // What the column tab of each big cross beam shows.
    QList<QStringList> shown;
    OpenKind(kPlanBigCrossBeamKind, [&](TGGBeiLei_Frm& fm) {
        for (int row = 1; row <= 3; ++row) {
            fm.AdvStringGrid4->setCurrentCell(row, 4);
            fm.Button7->click();
            QStringList values;
            for (QLineEdit* e : {fm.Edit2, fm.Edit3, fm.Edit9, fm.Edit10, fm.Edit11})
                values.append(e->text());
            shown.append(values);
        }
        fm.reject();
    });
    ASSERT_EQ(shown.size(), 3);
    // Stored on the page as shown.
    int beam = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kPlanBigCrossBeamKind) {
            const QStringList keys{QStringLiteral("GGLZH="), QStringLiteral("GGLZH1="), QStringLiteral("GGLZJCL="),
                                   QStringLiteral("GGLZJCW="), QStringLiteral("GGLZJCH=")};
            for (qsizetype k = 0; k < keys.size(); ++k)
                EXPECT_EQ(GetDouble(o[1].lineStr, keys[k], -1), shown[0][k].toDouble()) << keys[k].toStdString();
            ++beam;
        }
    EXPECT_EQ(beam, 3);

    // The overall calculation runs on the converted support: every column
    // is checked over the effective length its tab shows.
    OpenKind(kPipeBaileyResultTableKind, [&](TGGBeiLei_Frm& fm) {
        const int last = int(fm.GGBeiLei.XHLOlines().size()) - 1;
        ASSERT_GE(last, 1);
        fm.Edit5->setText(QStringLiteral("1"));
        fm.Button11->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
        ASSERT_GT(fm.ResultOlinesSetSet.size(), 2);
        const TOLinesSet& columns = fm.ResultOlinesSetSet.last();
        ASSERT_EQ(columns.size(), 4);
        int checked = 0;
        for (qsizetype k = 1; k < columns.size(); ++k)
            for (qsizetype p = 1; p < columns[k].size(); ++p) {
                EXPECT_EQ(GetDouble(columns[k][p].lineStr, QStringLiteral("L="), -1), shown[k - 1][1].toDouble());
                ++checked;
            }
        EXPECT_GT(checked, 0);
    });
    for (const auto& e : MessageRecorder::current()->entries())
        EXPECT_FALSE(e.text.contains(QStringLiteral("计算失败"))) << e.text.toStdString();
    MessageRecorder::current()->clear();
    EXPECT_EQ(CountOfKind(kPipeBaileyResultTableKind), 1);
}

// The report button after the real overall calculation, with the report
// service of the plug-in: the document LibreOffice reads shows the drawn
// support's numbers.
TEST_F(BaileyForm, WordReportOfTheRealCalculation)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    PutSupport();
    OpenKind(kPlanBigCrossBeamKind, [](TGGBeiLei_Frm& fm) {
        fm.AdvStringGrid4->setCurrentCell(1, 4);
        fm.Button7->click();
        fm.Edit3->setText(QStringLiteral("6"));
        fm.Button1->click();
        fm.Button1->click();
    });
    ExpectNoMessage();
    OpenKind(kPipeBaileyResultTableKind, [&](TGGBeiLei_Frm& fm) {
        fm.Edit5->setText(QStringLiteral("1"));
        fm.Button11->click();
    });
    MessageRecorder::current()->clear();
    TReportServicesScope services;
    OpenKind(kPipeBaileyResultTableKind, [](TGGBeiLei_Frm& fm) {
        fm.SpinEdit9->setValue(2);
        fm.Button13->click();
    });
    ExpectNoMessage();
    ASSERT_EQ(services.Opened.size(), 1);
    const QString text = services.OfficeText(services.Opened[0]);
    ASSERT_FALSE(text.isEmpty());
    // The scaffold part: pole 1 at the girder's solid edge, its strip 0.6
    // wide and 2 deep, 0.9 long: crowd load 1 × 0.6 × 0.9, concrete
    // 1.2 m² × 0.9 × 26.
    EXPECT_TRUE(text.contains(QStringLiteral("1×0.6×0.9=0.54"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.2×0.9×26=28.08")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.200+2×0.450=2.100m")));
    // The Φ630 × 10 pipe over the 6 m typed on the column tab:
    // i = √(630² + 610²)/4 = 219.232 mm, λ = 6000/i = 27.368, and
    // σ = N/(φA) with A = π/4 (630² − 610²) mm² for the force and factor shown.
    EXPECT_TRUE(text.contains(QStringLiteral("ix=219.232mm")));
    EXPECT_TRUE(text.contains(QStringLiteral("λ=27.368")));
    const QString pipe = text.mid(text.lastIndexOf(QStringLiteral("钢管立柱稳定验算")));
    const auto number = [&](const QString& pattern) {
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(pipe);
        return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
    };
    const double n = number(QStringLiteral("轴力N=([0-9.]+)kN")), phi = number(QStringLiteral("稳定系数φ=([0-9.]+)")),
                 sigma = number(QStringLiteral("σ=([0-9.]+)MPa <215MPa"));
    const double area = std::numbers::pi / 4 * (630.0 * 630 - 610.0 * 610);
    EXPECT_GT(n, 0);
    EXPECT_NEAR(sigma, n * 1000 / (phi * area), 0.006);
}
