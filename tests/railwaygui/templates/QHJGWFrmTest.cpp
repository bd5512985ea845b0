// The bridge and culvert structure form opened through the object
// dispatcher over a page with a route: named points sorted and restored,
// the parametric button, annotation objects kept until a write-back, the
// single and batch placements (a row off the route stops the stake-out and
// is skipped by the workbook, a bad eccentricity is refused by both), both
// coordinate workbooks read back, and a plug-in page docked as a tab.
#include "../../railway/templates/BeamBodyFixture.h"
#include "WorkbookExportScope.h"

#include "LibreOfficeSupport.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"

#include "piers/QHJGWClass.h"
#include "templates/QHJGWCoordinates.h"
#include "templates/QHJGWFrm.h"

#include "alignment/RouteProject.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "forms/GridFrameP.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/QPluginsEx.h"
#include "services/TarvolaObjectTypeListP.h"
#include "workbook/WorkbookReader.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <functional>

#include <optional>

namespace {

TOLines PointObject(double x, double y, const QString& name)
{
    TLine l = GetLineFromTwoPoint({x, y}, {x + 1, y + 1});
    l.LineGroupUseType = kPointAnnotationKind;
    Parse(l.lineStr, QStringLiteral("PtName="), name);
    return {TLine(), l};
}

// A 4 × 2 structure with two piles and the named points "B" and "A".
TOLines Structure(int namedPoints = 2)
{
    TOLines o = CreateRectOlines({0, 0}, 4, 2);
    o.append(CreateCircleLine({1, 1}, 0.3));
    o.append(CreateCircleLine({3, 1}, 0.3));
    TOLinesSet points{TOLines()};
    const char* names[] = {"B", "A", "C"};
    for (int i = 0; i < namedPoints; ++i)
        points.append(PointObject(0.5 + i, 0.5, QString::fromLatin1(names[i])));
    return TQHJGWClass::ForceOlinesToQHJGWOlines(o, points);
}

QStringList NamedPointNames(const TOLines& o)
{
    QStringList names;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].tag1 == 100 && IsCircleLine(o[i]))
            names << GetString(o[i].lineStr, QStringLiteral("PtName="));
    return names;
}

class TestDockPage : public QWidget, public ITarvolaDockForm, public ITarvolaFormInit
{
public:
    QString GetDockCaption() override { return QStringLiteral("测试页"); }
    void InitOlines(const TOLines& olines) override { received = olines; }
    TOLines received;
};

// A plug-in form service offering a page.
class TestPageService : public TJwService, public IQFormService, public ITarvolaDockForm, public ITarvolaFormInit
{
public:
    TestPageService() : TJwService(QUuid::createUuid(), QStringLiteral("TestPage")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (iid == IQFormService::IID)
            return static_cast<IQFormService*>(this);
        if (iid == ITarvolaDockForm::IID)
            return static_cast<ITarvolaDockForm*>(this);
        if (iid == ITarvolaFormInit::IID)
            return static_cast<ITarvolaFormInit*>(this);
        return TJwService::QueryInterface(iid);
    }
    int ShowModal() override { return 0; }
    bool DockTo(QWidget* parent) override
    {
        page = new TestDockPage;
        page->received = pendingOlines;
        auto* l = new QVBoxLayout(parent);
        l->addWidget(page);
        return true;
    }
    QString GetDockCaption() override { return QStringLiteral("测试页"); }
    void InitOlines(const TOLines& olines) override { pendingOlines = olines; }
    TOLines pendingOlines;
    QPointer<TestDockPage> page;
};

class QHJGWForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
        RouteProject::SetPagesProvider([] {
            TOLinesSet page = GetMylinesOlinesSet();
            for (qsizetype i = 1; i < page.size(); ++i)
                for (qsizetype k = 0; k < page[i].size(); ++k)
                    page[i][k].ControlValue = 1;
            return TOlinesSetSet{TOLinesSet(), page};
        });
        AppendOlinesToMylines(beambody::NorthRoute(500));
        m_exports.emplace(dir.path(), opened);
    }
    void TearDown() override
    {
        m_exports.reset();
        RouteProject::SetPagesProvider({});
        SetShownPageObjectsSource({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    // Puts the structure on the page and opens it by the dispatcher.
    void OpenOnPage(const TOLines& object, const std::function<void(TQHJGWFrm&)>& act)
    {
        AppendOlinesToMylines(object);
        const TOLinesSet s = GetMylinesOlinesSetOfUseType(kBridgeCulvertStructureKind);
        TOLines copy = s[s.size() - 1];
        int shown = 0;
        const TFormRunner old = SetFormRunner([&](QDialog& d) {
            auto* fm = dynamic_cast<TQHJGWFrm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            ++shown;
            act(*fm);
            return fm->result();
        });
        ActiveOlinesForm(copy);
        SetFormRunner(old);
        EXPECT_EQ(shown, 1);
    }
    // Structures on the page: the edited one and its placed copies ("TYP=" 100).
    int PlacedCopies()
    {
        int n = 0;
        const TOLinesSet s = GetMylinesOlinesSetOfUseType(kBridgeCulvertStructureKind);
        for (qsizetype i = 1; i < s.size(); ++i)
            n += GetString(s[i][1].lineStr, QStringLiteral("TYP=")) == QStringLiteral("100");
        return n;
    }
    TOLines Edited()
    {
        const TOLinesSet s = GetMylinesOlinesSetOfUseType(kBridgeCulvertStructureKind);
        for (qsizetype i = 1; i < s.size(); ++i)
            if (GetString(s[i][1].lineStr, QStringLiteral("TYP=")) != QStringLiteral("100"))
                return s[i];
        return {};
    }
    static void SetBatch(TQHJGWFrm& fm, const QList<QStringList>& rows)
    {
        fm.SpinEdit1->setValue(int(rows.size()));
        TStringGridData d = fm.BatchData();
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                d.SetCells(c + 1, r + 1, rows[r][c]);
        fm.SetBatchData(d);
    }
    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    QStringList opened;
    std::optional<TWorkbookExportScope> m_exports;
};

} // namespace

TEST_F(QHJGWForm, NamedPointsSortByNameAndRestoreAndTheSortedOrderIsSaved)
{
    const TOLines s = Structure();
    ASSERT_EQ(NamedPointNames(s), (QStringList{"B", "A"}));
    OpenOnPage(s, [](TQHJGWFrm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("桥涵结构物计算"));
        // A structure made from drawn lines has no parametric page.
        EXPECT_FALSE(fm.Button15->isVisibleTo(&fm));
        QTableWidget* g = fm.AdvStringGrid1;
        ASSERT_EQ(g->rowCount(), 3);
        fm.Button11Click();
        EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("A"));
        EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("2"));
        fm.RestoreOrder(g);
        EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("B"));
        fm.SortByName(g);
        EXPECT_TRUE(fm.WriteBack());
    });
    EXPECT_EQ(NamedPointNames(Edited()), (QStringList{"A", "B"}));
    // Saved again unchanged, the batch rows do not pile up among its lines.
    const TOLines once = Edited();
    ClearMylinesStore();
    OpenOnPage(once, [](TQHJGWFrm& fm) { EXPECT_TRUE(fm.WriteBack()); });
    EXPECT_EQ(Edited().size(), once.size());
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kBridgeCulvertStructureKind).size(), 2);

    // A parametric structure ("Force=" 0) offers the creation dialog.
    TOLines parametric = Edited();
    ClearMylinesStore();
    Parse(parametric[1].lineStr, QStringLiteral("Force="), QStringLiteral("0"));
    OpenOnPage(parametric, [](TQHJGWFrm& fm) { EXPECT_TRUE(fm.Button15->isVisibleTo(&fm)); });
}

TEST_F(QHJGWForm, AnnotationObjectsLeaveThePageOnlyWithAWriteBack)
{
    AppendOlinesToMylines(PointObject(3.5, 1.5, QString()));
    OpenOnPage(Structure(), [](TQHJGWFrm& fm) {
        EXPECT_TRUE(fm.Button8Click());
        EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 4);
        // A text height that is no number: the write-back refuses, the point stays.
        fm.Edit9->setText(QStringLiteral("x"));
        EXPECT_FALSE(fm.WriteBack());
        EXPECT_FALSE(fm.Button2Click());
        fm.reject();
    });
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kPointAnnotationKind).size(), 2);
    ClearMylinesStore();
    AppendOlinesToMylines(beambody::NorthRoute(500));
    AppendOlinesToMylines(PointObject(3.5, 1.5, QString()));
    OpenOnPage(Structure(), [](TQHJGWFrm& fm) { EXPECT_TRUE(fm.Button2Click()); });
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kPointAnnotationKind).size(), 0);
    const TUserDefPoint base = TQHJGWClass::GetBasePtOfQHJGWOLines(Edited());
    EXPECT_NEAR(base.X, 3.5, 1e-9);
    EXPECT_NEAR(base.Y, 1.5, 1e-9);
}

TEST_F(QHJGWForm, ABatchRowOffTheRouteStopsTheStakeOutAndIsSkippedByTheWorkbook)
{
    OpenOnPage(Structure(), [this](TQHJGWFrm& fm) {
        fm.Edit5->setText(QStringLiteral("涵洞1"));
        fm.CheckBox1->setChecked(false); // named points only
        SetBatch(fm, {{"50", "2"}, {"900", "0"}, {"100", "-2"}});
        MessageRecorder::current()->clear();
        EXPECT_FALSE(fm.Button14Click());
        EXPECT_EQ(PlacedCopies(), 1);
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("第2行")));
        EXPECT_EQ(fm.result(), 0);
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("涵洞1"));

        // The workbook skips the row and tabulates the others.
        EXPECT_TRUE(fm.Button16Click());
    });
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(sheet.Text(0, 1), QStringLiteral("桩号"));
    // Two named points for each placed structure, the chainage a stake cell.
    EXPECT_EQ(sheet.RowCount(), 5);
    ASSERT_NE(sheet.Find(1, 1), nullptr);
    EXPECT_DOUBLE_EQ(sheet.Find(1, 1)->Number, 50);
    ASSERT_NE(sheet.Find(3, 1), nullptr);
    EXPECT_DOUBLE_EQ(sheet.Find(3, 1)->Number, 100);
    EXPECT_EQ(GetString(Edited()[1].lineStr, QStringLiteral("MBName=")), QStringLiteral("涵洞1"));
    if (!LibreOfficeProgram().isEmpty()) {
        const QString csv = ConvertWithLibreOffice(
            opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"), dir.path());
        ASSERT_FALSE(csv.isEmpty());
        int rows = 0;
        for (const QStringList& r : ReadCsvRows(csv))
            rows += r.value(1) == QStringLiteral("100");
        EXPECT_EQ(rows, 2);
    }
}

TEST_F(QHJGWForm, ABadEccentricityIsRefusedByBothBatchActions)
{
    OpenOnPage(Structure(), [this](TQHJGWFrm& fm) {
        SetBatch(fm, {{"50", "2"}, {"60", "abc"}});
        for (const auto& action : {std::function<bool()>([&] { return fm.Button14Click(); }),
                                   std::function<bool()>([&] { return fm.Button16Click(); })}) {
            MessageRecorder::current()->clear();
            EXPECT_FALSE(action());
            EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("第2行")));
        }
        EXPECT_EQ(PlacedCopies(), 0);
        EXPECT_TRUE(opened.isEmpty());
        fm.reject();
    });
}

TEST_F(QHJGWForm, MergedWorkbookKeepsEachChainageInTheFirstRowOfItsStructure)
{
    int page = 0;
    QList<TQHJGWPlacedCopy> copies;
    for (const auto& [dk, points] : {std::pair{"50", 2}, std::pair{"120", 3}}) {
        TOLines s = Structure(points);
        Parse(s[1].lineStr, QStringLiteral("DK1="), QString::fromLatin1(dk));
        TOLines stakes;
        const TOLines placed = TQHJGWClass::CaculateQHJGW(s, page, stakes, 10);
        ASSERT_GT(placed.size(), 1);
        copies.append({QString::fromLatin1(dk), placed});
    }
    const TWorkSheet sheet = QHJGWMergedSheet(copies, false);
    EXPECT_EQ(sheet.Name, QStringLiteral("TARVOLA桥涵结构物点位坐标表"));
    EXPECT_EQ(sheet.Text(0, 1), QStringLiteral("里程"));
    // Two rows: the chainage in the first only, unmerged; three rows merged.
    ASSERT_NE(sheet.Find(1, 1), nullptr);
    EXPECT_EQ(sheet.Find(1, 1)->Kind, TCellKind::Number);
    EXPECT_DOUBLE_EQ(sheet.Find(1, 1)->Number, 50);
    EXPECT_EQ(sheet.Find(1, 1)->Style.NumberFormat, QStringLiteral("\"K\"0+000.000"));
    EXPECT_EQ(sheet.Text(2, 1), QString());
    EXPECT_DOUBLE_EQ(sheet.Find(3, 1)->Number, 120);
    EXPECT_EQ(sheet.Merges, (QList<TCellRange>{{3, 1, 5, 1}}));
    EXPECT_EQ(sheet.Find(1, 4)->Style.NumberFormat, QStringLiteral(".0000"));
    EXPECT_EQ(sheet.Find(5, 0)->Number, 5);
    EXPECT_EQ(sheet.Find(5, 2)->Number, 3);
    EXPECT_EQ(sheet.Find(0, 0)->Style.FontName, QStringLiteral("宋体"));

    // Through the form: the workbook opened, read back by LibreOffice.
    OpenOnPage(Structure(3), [this](TQHJGWFrm& fm) {
        SetBatch(fm, {{"50", "0"}});
        fm.CheckBox1->setChecked(false);
        fm.ComboBox1->setCurrentIndex(1);
        EXPECT_TRUE(fm.Button16Click());
    });
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet back = ReadWorkbookFile(opened[0]).Sheets.value(0);
    EXPECT_EQ(back.Merges, (QList<TCellRange>{{1, 1, 3, 1}}));
    if (!LibreOfficeProgram().isEmpty()) {
        const QString csv = ConvertWithLibreOffice(
            opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"), dir.path());
        ASSERT_FALSE(csv.isEmpty());
        const QList<QStringList> rows = ReadCsvRows(csv);
        ASSERT_GE(rows.size(), 4);
        EXPECT_EQ(rows[1].value(1), QStringLiteral("50"));
        EXPECT_EQ(rows[2].value(1), QString());
        EXPECT_EQ(rows[3].value(3), QStringLiteral("C"));
    }
}

TEST_F(QHJGWForm, SingleStructureTablesAndStakeOut)
{
    OpenOnPage(Structure(), [](TQHJGWFrm& fm) {
        fm.Edit1->setText(QStringLiteral("80"));
        fm.CheckBox1->setChecked(false);
        EXPECT_TRUE(fm.CoordinateClick(101));
    });
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    // The named points only (no "计算圆心点"): drawing Y under "X".
    TOLines stakes;
    int page = 0;
    const TOLines placed = TQHJGWClass::CaculateQHJGW(Edited(), page, stakes, 10);
    const QList<TQHJGWPoint> points = QHJGWPlacedPoints(placed, false);
    ASSERT_EQ(points.size(), 2);
    int found = 0;
    for (int r = 0; r < sheet.RowCount(); ++r)
        if (sheet.Text(r, 1) == QStringLiteral("B")) {
            ++found;
            EXPECT_NEAR(sheet.Text(r, 2).toDouble(), points[0].X, 1e-9);
            EXPECT_NEAR(sheet.Text(r, 3).toDouble(), points[0].Y, 1e-9);
        }
    EXPECT_EQ(found, 1);
    for (qsizetype i = 1; i < placed.size(); ++i)
        if (placed[i].tag1 == 100 && GetString(placed[i].lineStr, QStringLiteral("PtName=")) == QStringLiteral("B")) {
            EXPECT_DOUBLE_EQ(points[0].X, placed[i].po.Y);
        }
    EXPECT_NEAR(points[0].X, 80, 5);
    const int before = PlacedCopies();
    OpenOnPage(Edited(), [](TQHJGWFrm& fm) { EXPECT_TRUE(fm.CoordinateClick(99)); });
    EXPECT_EQ(PlacedCopies(), before + 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("已经定位到选择的路线中线上，请查看!"));
    // Without any circle there is nothing to tabulate: the form stays open.
    TOLines plain = TQHJGWClass::ForceOlinesToQHJGWOlines(CreateRectOlines({0, 0}, 4, 2), {});
    OpenOnPage(plain, [](TQHJGWFrm& fm) {
        EXPECT_FALSE(fm.CoordinateClick(100));
        EXPECT_FALSE(fm.CoordinateClick(101));
        EXPECT_EQ(fm.result(), 0);
    });
}

TEST_F(QHJGWForm, APlugInPageDocksAsATabAndReceivesTheStructure)
{
    const auto service = std::make_shared<TestPageService>();
    RegisterServiceObjects(QString::fromUtf16(kBdgCvtPluginsPath), {service});
    OpenOnPage(Structure(), [&](TQHJGWFrm& fm) {
        const int last = fm.PageControl1->count() - 1;
        EXPECT_EQ(fm.PageControl1->tabText(last), QStringLiteral("测试页"));
        ASSERT_TRUE(service->page);
        EXPECT_EQ(service->page->parentWidget(), fm.PageControl1->widget(last));
        EXPECT_EQ(service->page->received.size(), fm.Olines.size());
        fm.reject();
    });
    UnregisterServiceNames(QString::fromUtf16(kBdgCvtPluginsPath), {QStringLiteral("TestPage")});
    EXPECT_FALSE(service->page);
}
