// The bridge design dialog reached from the common-tools gallery: the box-cell
// plan on a guide polyline finished with Enter, the equal-width box girder
// plan on a single guide line with its stake-line grid, and the rebar pages
// of a plan object opened by the dispatcher; images of the drawings.
#include "PageRender.h"
#include "EditingFixture.h"
#include "GalleryPick.h"

#include "canvas/Canvas.h"
#include "commands/UIRibbonCommandManger.h"
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectRenderDispatch.h"
#include "mainwindow/DrawingModeCommands.h"
#include "objects/GeoObjects.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "sections/TypeBoxSection.h"
#include "segments/BrigeSymbolFm.h"
#include "segments/BoxGirderZdmRebar.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>
#include <functional>

namespace {

QStringList VisibleTabs(const TBrigeSymbolFm& fm)
{
    QStringList tabs;
    for (int i = 0; i < fm.PageControl1->count(); ++i)
        if (fm.PageControl1->isTabVisible(i))
            tabs << fm.PageControl1->tabText(i);
    return tabs;
}

QString Cell(const QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

// A box-girder plan from X 100 to right by Y 93..107 on the page, carrying
// a two-cell typical section.
TOLines PlanOnPage(double right)
{
    TOLines section;
    CreateTypeSectionOLines1(DefaultTypeSecIParams(), {0, 0}, section);
    SetLineValue(section[1], QStringLiteral("cellCount="), 2);
    TOLines plan{TLine()};
    for (const auto& [a, b] : {std::pair<TUserDefPoint, TUserDefPoint>{{100, 93}, {right, 93}},
                               {{right, 93}, {right, 107}},
                               {{right, 107}, {100, 107}},
                               {{100, 107}, {100, 93}}}) {
        TLine l = GetLineFromTwoPoint(a, b);
        l.LineGroupUseType = kBoxGirderPlanKind;
        plan.append(l);
    }
    setPropertyOfBoxGirderPlaneGraphic(plan, section);
    SetLineValue(plan[1], QStringLiteral("cellCount="), 2);
    AppendOlinesToMylines(plan);
    return plan;
}

class BrigeSymbolFm : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        RegisterDrawingModeCommands(modes);
        cmds.Register();
        old = SetEditorFormRunner([this](QDialog& d) {
            auto& fm = dynamic_cast<TBrigeSymbolFm&>(d);
            ++opened;
            if (drive)
                drive(fm);
            return fm.result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(old);
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    // Finished with Enter, or with a double click.
    void DrawCellGuide(std::initializer_list<TUserDefPoint> points, bool doubleClick = false)
    {
        PickGalleryItem(118, QStringLiteral("箱室平面"), kBoxCellPlanToolTag);
        ASSERT_TRUE(modes.Modes.isPolyLineMode);
        for (const TUserDefPoint& p : points)
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
        if (doubleClick)
            modes.MPaintBoxDblClick();
        else
            GetUIRibbonCommandManger()->OnCommandExecute(23);
    }
    void DrawGirderGuide(const TUserDefPoint& from, const TUserDefPoint& to)
    {
        PickGalleryItem(118, QStringLiteral("等宽箱梁平面"), kEqualBoxGirderPlanToolTag);
        for (const TUserDefPoint& p : {from, to})
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    }
    // A route along X at Y 100, stakes ending on it, a two-cell section above.
    void GirderPage(QList<double> stakes, double cells = 2)
    {
        AddLine(90, 100, 300, 100, kRouteCentreLineKind);
        for (double x : stakes) {
            TLine s = GetLineFromTwoPoint({x, 92}, {x, 100});
            s.LineGroupUseType = kStakeLineKind;
            SetLineValue(s, QStringLiteral("lenDis="), x);
            AppendOlinesToMylines({TLine(), s});
        }
        TOLines section;
        CreateTypeSectionOLines1(DefaultTypeSecIParams(), {100, 160}, section);
        SetLineValue(section[1], QStringLiteral("typeSec="), 1);
        SetLineValue(section[1], QStringLiteral("cellCount="), cells);
        AppendOlinesToMylines(section);
    }
    // The objects drawn as the window draws them, one drawing unit per `scale` pixels.
    QImage Render(const TOLinesSet& set, double x0, double y0, int w, int h, double scale, const QString& name,
                  double textSize = TFontShowMode().Size)
    {
        TDrawContext view;
        view.FontShowMode.Size = textSize;
        view.Scale = 1 / scale;
        view.X0 = x0;
        view.Y0 = y0;
        view.Width = w;
        view.Height = h;
        DrawContextScope scope(view);
        QImage image = DrawInCurrentView(set, w, h, name);
        return image;
    }
    static int Coloured(const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    ++n;
        return n;
    }
    TEditorFormRunner old;
    std::function<void(TBrigeSymbolFm&)> drive;
    int opened = 0;
};

} // namespace

TEST_F(BrigeSymbolFm, PagesAndDefaults)
{
    TBrigeSymbolFm fm;
    EXPECT_EQ(fm.windowTitle(), QStringLiteral("桥梁设计1"));
    QStringList tabs;
    for (int i = 0; i < fm.PageControl1->count(); ++i)
        tabs << fm.PageControl1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"箱室平面", "等宽箱梁平面", "横断面布筋", "横隔板、中横梁钢筋布置"}));
    const char* defaults[] = {"0.2", "0.5", "0.3", "0.4", "0.5", "0.2", "0.5", "0.4", "0.8", "0.8", "0.8", "0.8"};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(fm.Edit[k]->text(), QString::fromLatin1(defaults[k - 1])) << k;
        EXPECT_TRUE(fm.CheckBox[k]->isChecked());
        EXPECT_EQ(fm.CheckBox[k]->text(), QStringLiteral("垂直边界线"));
    }
    EXPECT_EQ(fm.ComboBox1->currentText(), QStringLiteral("无缺口"));
    fm.ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(QStringList({fm.Edit15->text(), fm.Edit53->text(), fm.Edit52->text(), fm.Edit54->text()}),
              (QStringList{"1", "1", "0.8", "0.8"}));
    fm.ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(QStringList({fm.Edit15->text(), fm.Edit53->text(), fm.Edit52->text(), fm.Edit54->text()}),
              (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(fm.Edit13->text(), QStringLiteral("0"));
}

TEST_F(BrigeSymbolFm, CellPlanFromTheGalleryThenItsRebarPages)
{
    // A cell 200 x 100 with a skewed left side.
    AddLine(100, 100, 110, 200, kPolyLineKind);
    AddLine(100, 200, 300, 200, kPolyLineKind);
    AddLine(300, 100, 300, 200, kPolyLineKind);
    AddLine(100, 100, 300, 100, kPolyLineKind);
    const int groups = GetMylinesGroupCount();

    // A guide of two lines: refused, the dialog stays open, nothing added.
    bool stillOpen = false;
    drive = [&](TBrigeSymbolFm& fm) {
        EXPECT_EQ(VisibleTabs(fm), QStringList{"箱室平面"});
        fm.BUTTON3->click();
        stillOpen = fm.result() == 0;
    };
    DrawCellGuide({{104, 150}, {200, 197}, {297, 150}}, true);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(modes.AnyDrawingMode());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("应该绘制三指引线，操作失败！"));
    EXPECT_EQ(GetMylinesGroupCount(), groups);

    drive = [&](TBrigeSymbolFm& fm) {
        EXPECT_EQ(fm.directionOlines.size() - 1, 3);
        for (int k = 1; k <= 4; ++k)
            fm.Edit[k]->setText(QStringLiteral("5"));
        for (int k = 5; k <= 8; ++k)
            fm.Edit[k]->setText(QStringLiteral("10"));
        for (int k = 9; k <= 12; ++k)
            fm.Edit[k]->setText(QStringLiteral("25"));
        fm.CheckBox[5]->setChecked(false); // left 2 keeps the skew, moved along X
        fm.BUTTON3->click();
    };
    DrawCellGuide({{104, 150}, {200, 197}, {297, 150}, {200, 103}});
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(modes.AnyDrawingMode());
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    const TOLines plan = GetLastOlinesOfMylines();
    ASSERT_EQ(plan.size() - 1, 16);
    EXPECT_EQ(plan[1].LineGroupUseType, kBoxGirderPlanKind);
    // Left 2 (line 5) runs as the boundary, 15 to its right along X.
    for (int e = 0; e < 2; ++e) {
        const TUserDefPoint p = plan[5].ExtractPoint(e);
        EXPECT_NEAR(p.X, 115 + (p.Y - 100) / 10, 1e-9);
    }
    const QImage img = Render({TOLines(), plan}, 90, 90, 440, 240, 2, QStringLiteral("box-cell-plan.png"));
    EXPECT_GT(Coloured(img), 1500);
    // The middle of the cell stays empty.
    EXPECT_EQ(img.pixel(220, 120), qRgb(255, 255, 255));

    // A double click on the plan: only the rebar pages.
    QStringList tabs;
    drive = [&](TBrigeSymbolFm& fm) {
        tabs = VisibleTabs(fm);
        EXPECT_EQ(fm.Olines.size(), plan.size());
    };
    TOLines hit = plan;
    ActiveOlinesForm(hit);
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(tabs, (QStringList{"横断面布筋", "横隔板、中横梁钢筋布置"}));
}

TEST_F(BrigeSymbolFm, EqualWidthGirderFromASingleGuideLine)
{
    GirderPage({100, 130, 160, 190});
    const int groups = GetMylinesGroupCount();
    drive = [&](TBrigeSymbolFm& fm) {
        EXPECT_EQ(VisibleTabs(fm), QStringList{"等宽箱梁平面"});
        // One row per stake line below the headings, defaults alternating.
        ASSERT_EQ(fm.StringGrid1->rowCount(), 5);
        EXPECT_EQ(QStringList({Cell(fm.StringGrid1, 0, 0), Cell(fm.StringGrid1, 0, 1), Cell(fm.StringGrid1, 0, 2),
                               Cell(fm.StringGrid1, 0, 3)}),
                  (QStringList{" 序号", " 宽度", " 梗肋宽度", " 变宽"}));
        EXPECT_EQ(Cell(fm.StringGrid1, 3, 0), QStringLiteral(" 序号3"));
        EXPECT_EQ(QStringList({Cell(fm.StringGrid1, 1, 1), Cell(fm.StringGrid1, 1, 2), Cell(fm.StringGrid1, 1, 3)}),
                  (QStringList{"3", "4.5", "0.2"}));
        EXPECT_EQ(QStringList({Cell(fm.StringGrid1, 4, 1), Cell(fm.StringGrid1, 4, 2), Cell(fm.StringGrid1, 4, 3)}),
                  (QStringList{"0.5", "0.4", "0.0"}));
        // A text in the grid: the conversion message, nothing changed, still open.
        fm.StringGrid1->item(2, 1)->setText(QStringLiteral("x"));
        fm.Button4->click();
        EXPECT_EQ(fm.result(), 0);
        EXPECT_EQ(GetMylinesGroupCount(), groups);
        fm.StringGrid1->item(2, 1)->setText(QStringLiteral("0.5"));
        fm.Button4->click();
    };
    DrawGirderGuide({100.1, 159.9}, {150, 100});
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(modes.AnyDrawingMode());
    // The section moved, plan, longitudinal section, new section and the markers added.
    const TOLinesSet plans = GetMylinesOlinesSetOfUseType(kBoxGirderPlanKind);
    const TOLinesSet zdms = GetMylinesOlinesSetOfUseType(kEqualBoxGirderKind);
    ASSERT_EQ(plans.size(), 2);
    ASSERT_EQ(zdms.size(), 2);
    EXPECT_EQ(plans[1].size() - 1, 2 * 3 * 16 + 6);
    EXPECT_GT(GetMylinesGroupCount(), groups + 3);
    const TOLinesSet sections = GetMylinesOlinesSetOfUseType(kBoxSectionOutlineKind);
    ASSERT_EQ(sections.size(), 3);
    for (qsizetype i = 1; i < sections.size(); ++i)
        EXPECT_GT(GetOlinesLimit(sections[i]).MinY, 120); // above the girder drawings (Y 117 to 119.3)

    TOLinesSet all = GetMylinesOlinesSet();
    const QImage img = Render(all, 95, 90, 1200, 800, 12, QStringLiteral("equal-width-girder.png"));
    EXPECT_GT(Coloured(img), 5000);
    // Plan (Y 93 to 107) and longitudinal section (Y 117 to 119.3) in blue.
    const auto blueNear = [&](double x, double y) {
        const int px = int(std::lround((x - 95) * 12)), py = int(std::lround(800 - (y - 90) * 12));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QRgb c = img.pixel(px + dx, py + dy);
                if (qBlue(c) > 200 && qRed(c) < 80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(blueNear(145, 107));   // deck edge
    EXPECT_TRUE(blueNear(145, 117));   // girder bottom
    EXPECT_TRUE(blueNear(145, 119.3)); // girder top
}

TEST_F(BrigeSymbolFm, GirderRefusalsKeepTheSectionOnThePage)
{
    // Without a route: the extraction says so and the grid gets no data rows.
    TOLines section;
    CreateTypeSectionOLines1(DefaultTypeSecIParams(), {100, 160}, section);
    SetLineValue(section[1], QStringLiteral("typeSec="), 1);
    AppendOlinesToMylines(section);
    int rows = -1;
    drive = [&](TBrigeSymbolFm& fm) { rows = fm.StringGrid1->rowCount(); };
    DrawGirderGuide({100.1, 159.9}, {150, 100});
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("起点没有捕捉到路线中线对象，操作失败！"));

    // A section of no cells: refused, the section where it was, the dialog open.
    ClearMylinesStore();
    GirderPage({100, 130, 160}, 0);
    const TOLinesSet before = GetMylinesOlinesSet();
    bool stillOpen = false;
    drive = [&](TBrigeSymbolFm& fm) {
        fm.Button4->click();
        stillOpen = fm.result() == 0;
    };
    DrawGirderGuide({100.1, 159.9}, {150, 100});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("典型截面的箱室数小于1，操作失败！"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), before.size());
    const TOLinesSet sections = GetMylinesOlinesSetOfUseType(kBoxSectionOutlineKind);
    ASSERT_EQ(sections.size(), 2);
    EXPECT_NEAR(GetOlinesLimit(sections[1]).MaxY, 160, 1e-9);
}

TEST_F(BrigeSymbolFm, RebarSectionsBelowThePlan)
{
    // The form sets the program project's label and dot sizes.
    TProjectManager& project = ProjectManager();
    project.CreateNewProject(Path("rebar.zeri"));
    ClearMylinesStore();
    struct Closer
    {
        TProjectManager& p;
        ~Closer() { p.Clear(); }
    } closer{project};
    // A plan 100..160 by 93..107 carrying a two-cell typical section.
    const TOLines plan = PlanOnPage(160);
    const int groups = GetMylinesGroupCount();
    const double W =
        2 * GetLineValue(plan[1], QStringLiteral("flangeW=")) + GetLineValue(plan[1], QStringLiteral("btmWidth="));

    // A spacing that is no number: the message, nothing on the page.
    drive = [&](TBrigeSymbolFm& fm) {
        EXPECT_EQ(fm.ComboBox9->count(), 15); // with 18
        EXPECT_EQ(fm.ComboBox9->currentText(), QStringLiteral("32"));
        EXPECT_EQ(fm.SpinEdit1->value(), 5);
        fm.Edit16->setText(QStringLiteral("x"));
        fm.Button5->click();
        EXPECT_EQ(fm.result(), 0);
        EXPECT_EQ(GetMylinesGroupCount(), groups);
        fm.Edit16->setText(QStringLiteral("0.15"));
        fm.Button5->click();
    };
    TOLines hit = plan;
    ActiveOlinesForm(hit);
    const TOLinesSet sections = GetMylinesOlinesSetOfUseType(kBoxSectionOutlineKind);
    ASSERT_EQ(sections.size() - 1, 1);
    const TOLines mid = sections[1];
    EXPECT_EQ(mid.size() - 1, 8 + 2 * 8);
    const TOlinesLimit b = GetOlinesLimit(mid);
    EXPECT_NEAR(b.MinX, 100, 1e-9);
    EXPECT_NEAR(b.MaxY, 93 - 15, 1e-9);
    EXPECT_NEAR(b.MaxX, 100 + W, 1e-9);
    EXPECT_GT(GetMylinesGroupCount(), groups + 20); // bars, dots, marks and dimensions
    ASSERT_NE(project.GetActiveWindowData(), nullptr);
    EXPECT_EQ(project.GetActiveWindowData()->fontSize, 0.12);
    EXPECT_EQ(project.GetActiveWindowData()->jrSize, 0.012);
    // The sections and their bars, without the plan above them and the
    // dimensions (drawn in the page's dimension style, text 14 high here).
    const auto drawn = [] {
        TOLinesSet s{TOLines()};
        for (const TOLines& o : GetMylinesOlinesSet().mid(1))
            if (o.size() > 1 && o[1].LineGroupUseType != kBoxGirderPlanKind && o[1].LineGroupUseType != kDimensionKind)
                s.append(o);
        return s;
    };
    const QImage midImg = Render(drawn(), 99, 74, 900, 400, 60, QStringLiteral("rebar-section-mid.png"), 0.12);
    EXPECT_GT(Coloured(midImg), 4000);

    // The end section 8 to the right of the mid-span one, with its bars.
    const int before = GetMylinesGroupCount();
    drive = [&](TBrigeSymbolFm& fm) { fm.Button11->click(); };
    ActiveOlinesForm(hit);
    const TOLinesSet after = GetMylinesOlinesSetOfUseType(kBoxSectionOutlineKind);
    ASSERT_EQ(after.size() - 1, 2);
    const TOlinesLimit e = GetOlinesLimit(after[2]);
    EXPECT_NEAR(e.MinX, 100 + W + 8, 1e-9);
    EXPECT_NEAR(e.MaxY, 93 - 15, 1e-9);
    EXPECT_GT(GetMylinesGroupCount(), before + 20);
    const QImage endImg = Render(drawn(), 99 + W + 8, 74, 900, 400, 60, QStringLiteral("rebar-section-end.png"), 0.12);
    EXPECT_GT(Coloured(endImg), 4000);
}

namespace {

// An equal-width longitudinal section over stakes at X 100, 130, 160, 190
// with its lower-left corner at (100, 117); widths are the cross beams at
// the four stake lines (halved inside the girder), haunches 3 long.
TOLines ZdmOf(QList<double> widths)
{
    TOLines centre{TLine(), GetLineFromTwoPoint({90, 100}, {300, 100})};
    TOLines stakes{TLine()};
    for (double x : {100.0, 130.0, 160.0, 190.0})
        stakes.append(GetLineFromTwoPoint({x, 92}, {x, 100}));
    TOLines section;
    CreateTypeSectionOLines1(DefaultTypeSecIParams(), {0, 0}, section);
    TBoxGirderBeams beams;
    beams.horBeamWidth = QList<double>{0} + widths;
    beams.genLeiWidth = {0, 3, 3, 3, 3};
    beams.cornerWidth = {0, 0, 0, 0, 0};
    TOLines ver;
    TOLines z = CreateZdmOlines({100, 117}, stakes, section, centre, beams, ver);
    SetOlinesUseTypeExceptTextAndArrow(kEqualBoxGirderKind, z);
    return z;
}

// The bars and dots of the page carrying the name.
TOLinesSet Named(const QString& name)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : GetMylinesOlinesSet().mid(1))
        if (o.size() > 1 && (o[1].LineGroupUseType == kTendonKind || o[1].LineGroupUseType == kGjDotKind) &&
            GetGjDataOfOlines(o).numbering == name)
            s.append(o);
    return s;
}

} // namespace

TEST(BoxGirderZdmRebar, SpanGroupsSplitAtWideBeams)
{
    // Counted widths: an intermediate beam is halved, so 1.2 counts 0.6.
    const struct
    {
        QList<double> widths;
        QList<QList<int>> groups;
    } cases[] = {
        {{2, 1.0, 1.0, 2}, {{1, 2, 3}}},   {{2, 1.19, 1.18, 2}, {{1, 2, 3}}},   {{2, 1.2, 1.0, 2}, {{1}, {2, 3}}},
        {{2, 1.0, 1.2, 2}, {{1, 2}, {3}}}, {{2, 2.0, 2.0, 2}, {{1}, {2}, {3}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetZdmSpanGroups(ZdmOf(c.widths)), c.groups) << c.widths[1] << " " << c.widths[2];
}

TEST(BoxGirderZdmRebar, LongRowsDrawOnlyTheirEnds)
{
    for (const int n : {1, 20, 21, 40}) {
        TOLines dots{TLine()};
        for (int i = 1; i <= n; ++i)
            dots.append(CreateGjDotLine({double(i), 0}, 0.016));
        const TOLines drawn = GetZdmDrawnDotLines(dots);
        ASSERT_EQ(drawn.size() - 1, std::min(n, 20)) << n;
        if (n > 20) {
            EXPECT_NEAR(GetGjDotCentre(drawn[10]).X, 10, 1e-9);
            EXPECT_NEAR(GetGjDotCentre(drawn[11]).X, n - 9, 1e-9); // the eleventh is left out
        }
    }
}

TEST_F(BrigeSymbolFm, LongSectionRebarFromTheRebarPage)
{
    TProjectManager& project = ProjectManager();
    project.CreateNewProject(Path("zdm.zeri"));
    ClearMylinesStore();
    struct Closer
    {
        TProjectManager& p;
        ~Closer() { p.Clear(); }
    } closer{project};
    TOLines hit = PlanOnPage(190);

    // No longitudinal section: the message, nothing built, the form open.
    int groups = GetMylinesGroupCount();
    drive = [&](TBrigeSymbolFm& fm) {
        fm.Button13->click();
        EXPECT_EQ(fm.result(), 0);
    };
    ActiveOlinesForm(hit);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有或多于一个箱梁纵断面，操作失败！"));
    EXPECT_EQ(GetMylinesGroupCount(), groups);

    const TOLines zdm = ZdmOf({2, 1.0, 1.0, 2});
    AppendOlinesToMylines(zdm);
    const TLine top = zdm[1];
    const double topY = GetLineStartPoint(top).Y;
    groups = GetMylinesGroupCount();
    drive = [&](TBrigeSymbolFm& fm) {
        fm.Edit16->setText(QStringLiteral("0.2"));
        fm.Edit19->setText(QStringLiteral("0.15"));
        fm.Button13->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    ActiveOlinesForm(hit);
    EXPECT_GT(GetMylinesGroupCount(), groups + 50);
    ASSERT_NE(project.GetActiveWindowData(), nullptr);
    EXPECT_EQ(project.GetActiveWindowData()->jrSize, 0.008);
    // The section stays the page's only one; its copy lies 18 above.
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kEqualBoxGirderKind).size() - 1, 1);

    // N1: nominal diameter in the record, placed by the outer diameters.
    const TOLinesSet n1 = Named(QStringLiteral("N1"));
    ASSERT_EQ(n1.size() - 1, 1);
    const TGjData g1 = GetGjDataOfOlines(n1[1]);
    EXPECT_NEAR(g1.gjD, 0.022, 1e-12);
    EXPECT_EQ(g1.gjClass, 1);
    EXPECT_NEAR(GetLineStartPoint(n1[1][1]).Y, topY + 18 - (0.0251 / 2 + 0.02 + 0.0184), 1e-9);
    EXPECT_NEAR(GetLineLength(n1[1][1]), 90 - 0.1, 1e-9);
    EXPECT_NEAR(GetGjDataOfOlines(Named(QStringLiteral("N4"))[1]).gjD, 0.022, 1e-12);
    // One group: N6 and N3 each once, anchored 1.05 into the end beams.
    const TOLinesSet n6 = Named(QStringLiteral("N6")), n3 = Named(QStringLiteral("N3"));
    ASSERT_EQ(n6.size() - 1, 1);
    ASSERT_EQ(n3.size() - 1, 1);
    EXPECT_NEAR(GetGjDataOfOlines(n6[1]).gjD, 0.022, 1e-12);
    EXPECT_LT(GetOlinesLimit(n6[1]).MinX, 102);
    EXPECT_GT(GetOlinesLimit(n6[1]).MaxX, 188);
    // The top slab's lower dots take the top slab's spacing.
    const TOLinesSet n10 = Named(QStringLiteral("N10"));
    ASSERT_GT(n10.size() - 1, 2);
    EXPECT_NEAR(std::abs(GetGjDotCentre(n10[2][1]).X - GetGjDotCentre(n10[1][1]).X), 0.2, 1e-6);
    const TOLinesSet n12 = Named(QStringLiteral("N12"));
    ASSERT_GT(n12.size() - 1, 2);
    EXPECT_NEAR(std::abs(GetGjDotCentre(n12[2][1]).X - GetGjDotCentre(n12[1][1]).X), 0.15, 1e-6);
    for (const QString& name : {QStringLiteral("N9"), QStringLiteral("N11")})
        EXPECT_GT(Named(name).size() - 1, 2) << name.toStdString();

    TOLinesSet drawn{TOLines()};
    for (const TOLines& o : GetMylinesOlinesSet().mid(1))
        if (o.size() > 1 && o[1].LineGroupUseType != kBoxGirderPlanKind && o[1].LineGroupUseType != kDimensionKind &&
            GetOlinesLimit(o).MinY > 130)
            drawn.append(o);
    const QImage img = Render(drawn, 99, 134, 1000, 400, 100, QStringLiteral("long-section-rebar.png"), 0.12);
    EXPECT_GT(Coloured(img), 3000);

    // A second press on the same page builds again.
    groups = GetMylinesGroupCount();
    drive = [&](TBrigeSymbolFm& fm) {
        fm.Button13->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    ActiveOlinesForm(hit);
    EXPECT_GT(GetMylinesGroupCount(), groups + 50);
    EXPECT_EQ(Named(QStringLiteral("N1")).size() - 1, 2);
}

// A plan object of one line along the girder, X 100 to 190.
static TOLines PlanLine()
{
    TLine l = GetLineFromTwoPoint({100, 93}, {190, 93});
    l.LineGroupUseType = kBoxGirderPlanKind;
    return TOLines{TLine(), l};
}

TEST_F(BrigeSymbolFm, LongSectionRebarGroupsBetweenWideBeams)
{
    const TOLines plan = PlanLine();
    AppendOlinesToMylines(plan);
    AppendOlinesToMylines(ZdmOf({2, 1.2, 1.0, 2}));
    const int groups = GetMylinesGroupCount();
    drive = [&](TBrigeSymbolFm& fm) {
        // A spacing of 0 is refused and the page stays as it was.
        fm.Edit19->setText(QStringLiteral("0"));
        fm.Button13->click();
        EXPECT_EQ(fm.result(), 0);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("钢筋间距必须大于0，操作失败！"));
        EXPECT_EQ(GetMylinesGroupCount(), groups);
        fm.Edit19->setText(QStringLiteral("0.15"));
        fm.Button13->click();
    };
    TOLines hit = plan;
    ActiveOlinesForm(hit);
    // Span 1 alone (X 100 to 130), spans 2 and 3 together.
    const TOLinesSet n6 = Named(QStringLiteral("N6"));
    ASSERT_EQ(n6.size() - 1, 2);
    EXPECT_LT(GetOlinesLimit(n6[1]).MaxX, 131);
    EXPECT_GT(GetOlinesLimit(n6[2]).MaxX, 188);
    EXPECT_LT(GetOlinesLimit(n6[2]).MinX, 131);
    EXPECT_EQ(Named(QStringLiteral("N3")).size() - 1, 2);
}

namespace {

// The page's bar lines and dots of the name within 2 of X x.
TOLines NamedLinesNear(const QString& name, int kind, double x)
{
    TOLines lines{TLine()};
    for (const TOLines& o : GetMylinesOlinesSet().mid(1))
        if (o.size() > 1 && o[1].LineGroupUseType == kind && GetGjDataOfOlines(o).numbering == name)
            for (const TLine& l : o.mid(1))
                if (std::abs(GetLineMiddlePoint(l).X - x) < 2)
                    lines.append(l);
    return lines;
}

} // namespace

TEST_F(BrigeSymbolFm, BeamDetailsFromTheDiaphragmPage)
{
    const TOLines plan = PlanLine();
    AppendOlinesToMylines(plan);
    TOLines hit = plan;

    // No section, then two: the message, nothing drawn, the form open.
    for (int sections : {0, 2}) {
        for (int i = 0; i < sections; ++i)
            AppendOlinesToMylines(ZdmOf({2, 1.0, 1.0, 2}));
        const int groups = GetMylinesGroupCount();
        drive = [&](TBrigeSymbolFm& fm) {
            fm.Button14->click();
            EXPECT_EQ(fm.result(), 0);
        };
        ActiveOlinesForm(hit);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有或多于一个箱梁纵断面，操作失败！"));
        EXPECT_EQ(GetMylinesGroupCount(), groups) << sections;
    }
    ClearMylinesStore();
    AppendOlinesToMylines(plan);

    // Beams at X 130 and 160; a width of 2.0 counts 1.0 and is a middle
    // cross beam, 1.98 a diaphragm; the first beam of the kind is detailed.
    const struct
    {
        QList<double> widths;
        int tag;
        double beamX; // 0: none of the kind
    } cases[] = {
        {{2, 2.0, 1.0, 2}, 1, 130},  {{2, 2.0, 1.0, 2}, 0, 160}, {{2, 1.98, 2.0, 2}, 0, 130},
        {{2, 1.98, 2.0, 2}, 1, 160}, {{2, 1.0, 1.0, 2}, 0, 130}, {{2, 1.0, 1.0, 2}, 1, 0},
    };
    for (const auto& c : cases) {
        ClearMylinesStore();
        AppendOlinesToMylines(plan);
        const TOLines zdm = ZdmOf(c.widths);
        AppendOlinesToMylines(zdm);
        const int groups = GetMylinesGroupCount();
        drive = [&](TBrigeSymbolFm& fm) {
            fm.RadioGroup1->button(c.tag)->setChecked(true);
            fm.Button14->click();
            EXPECT_EQ(fm.result(), c.beamX > 0 ? QDialog::Accepted : 0);
        };
        ActiveOlinesForm(hit);
        if (c.beamX == 0) {
            EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("箱梁纵断面没有中横梁，操作失败！"));
            EXPECT_EQ(GetMylinesGroupCount(), groups);
            continue;
        }
        // The beam's upper and lower dots in the cut-out, around its stake.
        const TOLines upper = NamedLinesNear(QStringLiteral("N1"), kGjDotKind, c.beamX);
        const TOLines lower = NamedLinesNear(QStringLiteral("N2"), kGjDotKind, c.beamX);
        EXPECT_GT(upper.size() - 1, 2) << c.widths[1] << " " << c.tag;
        EXPECT_GT(lower.size() - 1, 2) << c.widths[1] << " " << c.tag;
        // Only the detail 8 to the right carries the stirrup's distribution bars.
        EXPECT_GT(NamedLinesNear(QStringLiteral("N4"), kGjDotKind, c.beamX + 8).size() - 1, 2);
        EXPECT_EQ(NamedLinesNear(QStringLiteral("N4"), kGjDotKind, c.beamX).size() - 1, 0);
        // The longitudinal-section rebar it was cut from is not on the page.
        for (const TOLines& o : GetMylinesOlinesSetOfUseType(kTendonKind).mid(1))
            EXPECT_LT(GetOlinesLimit(o).MaxX - GetOlinesLimit(o).MinX, 3);
        EXPECT_EQ(GetMylinesOlinesSetOfUseType(kEqualBoxGirderKind).size() - 1, 1);
    }
}

TEST_F(BrigeSymbolFm, BeamDetailsCrankTheSlabBarsBySink)
{
    const TOLines plan = PlanLine();
    TOLines hit = plan;
    for (const double sink : {0.0, 0.02, 0.1}) {
        ClearMylinesStore();
        AppendOlinesToMylines(plan);
        AppendOlinesToMylines(ZdmOf({2, 1.0, 2.0, 2}));
        drive = [&](TBrigeSymbolFm& fm) {
            fm.Edit42->setText(QString::number(sink));
            fm.Button14->click();
            EXPECT_EQ(fm.result(), QDialog::Accepted);
        };
        ActiveOlinesForm(hit);
        // The top bar's pieces in the cut-out: level at its ends, dipped by
        // the sink between the faces with 30° cranks.
        const TOLines top = NamedLinesNear(QStringLiteral("N1"), kTendonKind, 130);
        ASSERT_EQ(top.size() - 1, sink > 0 ? 5 : 3) << sink;
        const TOlinesLimit box = GetOlinesLimit(top);
        EXPECT_NEAR(box.MaxY - box.MinY, sink, 1e-9);
        for (const TLine& p : top.mid(1)) {
            const TUserDefPoint a = GetLineStartPoint(p), b = GetLineEndPoint(p);
            if (std::abs(a.Y - b.Y) > 1e-9) {
                EXPECT_NEAR(std::abs(a.Y - b.Y) / std::abs(a.X - b.X), std::tan(M_PI / 6), 1e-9);
            }
            EXPECT_EQ(p.LineColor, 255);
        }
        const TOLines btm = NamedLinesNear(QStringLiteral("N4"), kTendonKind, 130);
        ASSERT_EQ(btm.size() - 1, sink > 0 ? 5 : 3) << sink;
        EXPECT_NEAR(GetOlinesLimit(btm).MaxY - GetOlinesLimit(btm).MinY, sink, 1e-9);
        // The beam's upper dots lie on the dipped part, the lower ones under
        // the raised bottom bar.
        const TOLines upper = NamedLinesNear(QStringLiteral("N1"), kGjDotKind, 130);
        ASSERT_GT(upper.size() - 1, 2);
        EXPECT_GT(GetGjDotCentre(upper[1]).Y, box.MinY);
        const TOLines lower = NamedLinesNear(QStringLiteral("N2"), kGjDotKind, 130);
        ASSERT_GT(lower.size() - 1, 2);
        EXPECT_LT(GetGjDotCentre(lower[1]).Y, GetOlinesLimit(btm).MaxY);
        EXPECT_NEAR(std::abs(GetGjDotCentre(upper[2]).X - GetGjDotCentre(upper[1]).X), 0.1, 1e-6);
        if (sink == 0.02) {
            TOLinesSet drawn{TOLines()};
            for (const TOLines& o : GetMylinesOlinesSet().mid(1))
                if (o.size() > 1 && o[1].LineGroupUseType != kBoxGirderPlanKind && GetOlinesLimit(o).MinY > 139 &&
                    GetOlinesLimit(o).MinX > 127)
                    drawn.append(o);
            const QImage img = Render(drawn, 127, 140, 1300, 1000, 100, QStringLiteral("beam-details.png"), 0.12);
            EXPECT_GT(Coloured(img), 3000);
        }
    }
}
