// A tunnel worked on from a new project in the real windows: a route drawn
// by 交点法 off K0 and its vertical section from 创建纵断面; the parametric
// tunnel contour of 单一隧道断面 (template 直墙拱) placed by a click; made a
// continuous section by 连续隧道断面 and given its chainage range; a single
// section made from it at a chainage; the measured outline drawn as a
// polyline across its wall and taken by the section; the Word result table
// and the Excel coordinate table written and read back. The project is
// saved, closed and reopened between the steps. Each step's figure is
// checked against a computation by hand.
#include "DocxParagraphs.h"
#include "TaskWindow.h"

#include "ModalSteps.h"
#include "PageKindCount.h"

#include "alignment/VerticalSectionFrmP.h"
#include "forms/GridFrameP.h"
#include "forms/JwGridP.h"
#include "forms/MemoFrame.h"
#include "roaddesign/LeaderLineFm.h"
#include "sections/DiMianXianDataFrm.h"
#include "tunnel/TunelSecFrm.h"

#include "commands/RibbonDev.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "kernel/ViewTransform.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "workbook/WorkbookReader.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <cmath>

namespace {

// The first non-empty paragraph after the one that reads `label`.
QString After(const QStringList& paragraphs, const QString& label)
{
    for (qsizetype i = paragraphs.indexOf(label) + 1; i > 0 && i < paragraphs.size(); ++i)
        if (!paragraphs[i].isEmpty())
            return paragraphs[i];
    return QStringLiteral("(no %1)").arg(label);
}

// Over- and under-break areas between a vertical wall x = w (the outline's
// inside at x < w) and a measured polyline running monotonically along it:
// ∫ max(x − w, 0) dy and ∫ max(w − x, 0) dy, segment by segment, each split
// where it crosses the wall.
std::pair<double, double> BreakAreasAtWall(const QList<TUserDefPoint>& pts, double w)
{
    double over = 0, under = 0;
    for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
        const double a = pts[i].X - w, b = pts[i + 1].X - w, h = std::abs(pts[i + 1].Y - pts[i].Y);
        if (a * b >= 0) {
            (a + b > 0 ? over : under) += std::abs(a + b) / 2 * h;
            continue;
        }
        const double t = a / (a - b); // the part of h before the crossing
        (a > 0 ? over : under) += std::abs(a) * t * h / 2;
        (b > 0 ? over : under) += std::abs(b) * (1 - t) * h / 2;
    }
    return {over, under};
}

// The cell text of a result-table line of a section (LineType=7), by its label.
QString ResultCell(const TOLines& section, const QString& label)
{
    QList<TLine> texts;
    for (qsizetype i = 1; i < section.size(); ++i)
        if (int(GetDouble(section[i].lineStr, QStringLiteral("LineType="), 0)) == 7 && !section[i].pageName.isEmpty())
            texts << section[i];
    // The value stands right of its label on the same row.
    for (const TLine& l : texts) {
        if (l.pageName != label)
            continue;
        const TUserDefPoint at = l.ExtractPoint(0);
        const TLine* best = nullptr;
        for (const TLine& m : texts) {
            const TUserDefPoint p = m.ExtractPoint(0);
            if (std::abs(p.Y - at.Y) < 1e-6 && p.X > at.X + 1e-6 && (!best || p.X < best->ExtractPoint(0).X))
                best = &m;
        }
        return best ? best->pageName : QString();
    }
    return QString();
}

class TunnelTask : public TaskWindowTest
{
protected:
    // The tunnel section of the page with that "IsMode=" opened by a double
    // click; `act` runs on its dialog, which is closed after unless `act`
    // closed it.
    bool OnSection(bool isMode, const std::function<void(TTunelSecFrm&)>& act)
    {
        const TOLines o = Section(isMode);
        if (o.size() < 2)
            return false;
        const QPoint p = PointOn(o);
        if (p.x() < 0)
            return false;
        bool done = false;
        WhenUp<TTunelSecFrm>([&](TTunelSecFrm& fm) {
            act(fm);
            if (fm.isVisible())
                fm.reject();
            done = true;
        });
        OpenAt(p);
        RunUntil(done);
        return done;
    }
    static TOLines Section(bool isMode)
    {
        for (const TOLines& o : ObjectsOnPage(kTunnelSectionKind))
            if (GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false) == isMode)
                return o;
        return {};
    }
    // Saved (保存, the name asked the first time), closed (新建) and opened
    // again from the recent projects.
    void SaveCloseReopen()
    {
        run.Manager->Hooks().AskSaveFileName = [this](const QString&) { return file; };
        Exec(5);
        ASSERT_TRUE(QFileInfo::exists(file));
        ASSERT_FALSE(run.Manager->IsNeedSaveProject());
        const QStringList before = ProjectText();
        Exec(3);
        ASSERT_TRUE(ObjectsOnPage(kTunnelSectionKind).isEmpty());
        run.Ribbon->OnOpenRecentProject(file);
        ASSERT_EQ(QFileInfo(run.Manager->CurFileName()), QFileInfo(file));
        EXPECT_EQ(ProjectText(), before);
        run.MainForm->ZoomAll();
    }
    // Every page of the project, its name and its lines as text, each line
    // by the place of its object on the page.
    QStringList ProjectText() const
    {
        QStringList text;
        for (int p = 1; p <= run.Manager->PageCount(); ++p) {
            text << run.Manager->GetPageName(p);
            const TOLinesSet page = run.Manager->GetPageData(p);
            for (qsizetype n = 1; n < page.size(); ++n)
                for (qsizetype i = 1; i < page[n].size(); ++i) {
                    const TLine& l = page[n][i];
                    text << QStringLiteral("%1 %2 %3,%4 %5,%6 r%7 %8 %9")
                                .arg(n)
                                .arg(l.LineGroupUseType)
                                .arg(l.Points[0].X, 0, 'f', 6)
                                .arg(l.Points[0].Y, 0, 'f', 6)
                                .arg(l.Points[1].X, 0, 'f', 6)
                                .arg(l.Points[1].Y, 0, 'f', 6)
                                .arg(l.r, 0, 'f', 6)
                                .arg(l.lineStr, l.pageName);
                }
        }
        return text;
    }
    QPoint Screen(const TUserDefPoint& p) { return run.Drawing->UserToScreen(p).toPoint(); }
    // The view `width` metres wide about c.
    void ViewAbout(const TUserDefPoint& c, double width)
    {
        const double scale = width / Surface()->width();
        TViewTransform(run.Manager->GetActiveWindowData()->Line24)
            .SetView(c.X - Surface()->width() / 2 * scale, c.Y - Surface()->height() / 2 * scale, scale);
        run.MainForm->RedrawActivePage();
    }
    static QPushButton* ButtonOf(QWidget& w, const QString& text)
    {
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    static QString Cell(const QTableWidget* g, int r, int c)
    {
        const QTableWidgetItem* i = g->item(r, c);
        return i ? i->text() : QString();
    }

    // The route by 交点法 off K0 with its vertical section, the parametric
    // contour of 直墙拱 placed beside it and made a continuous section from
    // K0+010 to K0+030; saved, closed and opened again.
    void RouteContourAndRange()
    {
        // The route: 交点法, three clicks and Return, the polyline picked and
        // 创建或修改 with a radius of 100 at the middle point and K0+000.
        Exec(85);
        for (const QPoint& p : {QPoint{100, 600}, QPoint{500, 200}, QPoint{900, 500}})
            Click(p);
        Exec(23);
        const QList<TOLines> polylines = ObjectsOnPage(kPolyLineKind);
        ASSERT_EQ(polylines.size(), 1);
        jd0 = polylines[0][1].ExtractPoint(0);
        const TUserDefPoint jd1 = polylines[0][1].ExtractPoint(1);
        // K0 at the start: the first curve point's chainage typed is the first
        // tangent less T = R tan(α/2), α the turn at the middle point.
        const TUserDefPoint jd2 = polylines[0][2].ExtractPoint(1);
        const double turn = std::abs(std::remainder(
            std::atan2(jd2.Y - jd1.Y, jd2.X - jd1.X) - std::atan2(jd1.Y - jd0.Y, jd1.X - jd0.X), 2 * M_PI));
        const double firstCurve = std::hypot(jd1.X - jd0.X, jd1.Y - jd0.Y) - 100 * std::tan(turn / 2);
        bool built = false;
        WhenUp<TLeaderLineForm>([&](TLeaderLineForm& fm) {
            fm.leaderLineParaGrid->item(1, 3)->setText(QStringLiteral("100"));
            fm.StartKm->setText(QStringLiteral("0"));
            fm.StartM->setText(QString::number(firstCurve, 'f', 6));
            QTest::mouseClick(fm.Button4, Qt::LeftButton);
            built = fm.result() == QDialog::Accepted;
        });
        const QPoint onPolyline = run.MainForm->UserToViewerInteger(GetLineMiddlePoint(polylines[0][1]));
        Move(onPolyline);
        Click(onPolyline);
        Exec(60);
        ASSERT_TRUE(built) << MessageRecorder::current()->lastText().toStdString();
        ASSERT_EQ(CountOfKind(kRouteCentreLineKind), 1);
        const TOLines route = PageObjectOfKind(kRouteCentreLineKind);
        EXPECT_NEAR(GetLineValue(route[1], QStringLiteral("lich0=")) * 1000 +
                        GetLineValue(route[1], QStringLiteral("m0=")),
                    0, 1e-5);
        // The route starts at the first intersection point; its first tangent
        // runs to the second, K0+020 lies on it.
        EXPECT_NEAR(route[1].ExtractPoint(0).X, jd0.X, 1e-6);
        EXPECT_NEAR(route[1].ExtractPoint(0).Y, jd0.Y, 1e-6);
        const double tangent = std::hypot(jd1.X - jd0.X, jd1.Y - jd0.Y);
        ASSERT_GT(tangent, 150);
        u = {(jd1.X - jd0.X) / tangent, (jd1.Y - jd0.Y) / tangent};

        // The vertical section of 创建纵断面: 1 % up from 100 m at K0.
        WhenUp<TfrmVerticalSection>([](TfrmVerticalSection& fm) {
            fm.CheckBox1->setChecked(false);
            fm.SpinEdit1->setValue(2);
            for (auto [row, k, h] : {std::tuple{1, "0", "100"}, std::tuple{2, "10000", "200"}}) {
                fm.GridFrame1->Grid()->SetCell(1, row, QString::fromLatin1(k));
                fm.GridFrame1->Grid()->SetCell(2, row, QString::fromLatin1(h));
                fm.GridFrame1->Grid()->SetCell(3, row, QStringLiteral("0"));
            }
            QTest::mouseClick(fm.Button1, Qt::LeftButton);
        });
        Exec(93);
        ASSERT_EQ(CountOfKind(kVerticalSectionKind), 1) << MessageRecorder::current()->lastText().toStdString();

        // The parametric contour: 单一隧道断面 with nothing selected opens it on
        // 直墙拱, the template's rows (d, h, R, a) in the left grid and mirrored
        // in the right; 确定, then a click places it.
        Exec(25);
        ASSERT_TRUE(ExtractSelectedOlinesSetFromMylines().size() <= 1);
        QStringList left, right, shown;
        WhenUp<TTunelSecFrm>([&](TTunelSecFrm& fm) {
            shown << fm.windowTitle() << fm.TemplateBox->currentText();
            for (int r = 1; r < fm.JwAdvGridLeft->rowCount(); ++r)
                for (int c = 1; c <= 4; ++c)
                    left << Cell(fm.JwAdvGridLeft, r, c);
            for (int r = 1; r < fm.JwAdvGridRight->rowCount(); ++r)
                for (int c = 1; c <= 4; ++c)
                    right << Cell(fm.JwAdvGridRight, r, c);
            QTest::mouseClick(fm.OkButton, Qt::LeftButton);
        });
        Exec(99);
        EXPECT_EQ(shown, (QStringList{QStringLiteral("参数法隧道断面"), QStringLiteral("直墙拱")}));
        EXPECT_EQ(left, (QStringList{"", "", "5.48", "90", "0", "-1.99", "", "", "5.48", "0", "", ""}));
        EXPECT_EQ(right, (QStringList{"", "", "5.48", "90", "0", "-1.99", "", "", "-5.48", "0", "", ""}));
        far = {jd0.X + 60 * u.Y, jd0.Y - 60 * u.X}; // off the route
        ViewAbout(far, 40);
        Move(Screen(far));
        Click(Screen(far));
        ASSERT_EQ(CountOfKind(kTunelParametricKind), 1);
        // A half circle of 5.48 on walls 1.99 high: 10.96 wide, 7.47 high.
        const TUserDefRect box = TOlinesHelper::GetLimit(PageObjectOfKind(kTunelParametricKind));
        EXPECT_NEAR(box.Right - box.Left, 10.96, 1e-6);
        EXPECT_NEAR(box.Top - box.Bottom, 7.47, 1e-6);

        // 连续隧道断面 on the contour picked by a click, the question answered 确定.
        MessageRecorder& rec = *MessageRecorder::current();
        const QPoint onContour = PointOn(PageObjectOfKind(kTunelParametricKind));
        ASSERT_GE(onContour.x(), 0);
        Click(onContour);
        rec.clear();
        rec.queueAnswer(IDOK);
        Exec(100);
        ASSERT_EQ(Section(true).size() > 1, true) << rec.lastText().toStdString();
        // Its range K0+010 to K0+030.
        ASSERT_TRUE(OnSection(true, [](TTunelSecFrm& fm) {
            fm.StartKEdit->setText(QStringLiteral("10"));
            fm.EndKEdit->setText(QStringLiteral("30"));
            QTest::mouseClick(fm.OkButton, Qt::LeftButton);
        }));
        EXPECT_EQ(GetString(Section(true)[1].lineStr, QStringLiteral("StartK=")), QStringLiteral("10"));
        EXPECT_EQ(GetString(Section(true)[1].lineStr, QStringLiteral("EndK=")), QStringLiteral("30"));
        ASSERT_NO_FATAL_FAILURE(SaveCloseReopen());
        EXPECT_EQ(GetString(Section(true)[1].lineStr, QStringLiteral("EndK=")), QStringLiteral("30"));
    }
    // The route's point at a chainage of its first tangent, and that point
    // moved `right` metres to the right of the route.
    TUserDefPoint OnRoute(double k, double right = 0) const
    {
        return {jd0.X + k * u.X + right * u.Y, jd0.Y + k * u.Y - right * u.X};
    }
    TUserDefPoint jd0, u, far;
    QTemporaryDir files;
    const QString file = QDir(files.path()).filePath(QStringLiteral("隧道.zeri"));
};

} // namespace

TEST_F(TunnelTask, ParametricSectionOverARangeWithMeasuredOutlineToWordAndExcel)
{
    ASSERT_NO_FATAL_FAILURE(RouteContourAndRange());
    MessageRecorder& rec = *MessageRecorder::current();
    const TUserDefPoint k20 = OnRoute(20);
    // 指定桩号创建单一断面 at K0+020 of the range, placed by a click: its
    // design height 100 + 1 % × 20.
    ASSERT_TRUE(OnSection(true, [&](TTunelSecFrm& fm) {
        fm.PageControl->setCurrentWidget(fm.PointPage);
        fm.CreateKEdit->setText(QStringLiteral("20"));
        QTest::mouseClick(ButtonOf(fm, QStringLiteral("指定桩号创建单一断面(&C)")), Qt::LeftButton);
    }));
    const TUserDefPoint beside{far.X + 20 * u.X, far.Y + 20 * u.Y};
    ViewAbout(beside, 40);
    Move(Screen(beside));
    Click(Screen(beside));
    ASSERT_GT(Section(false).size(), 1) << rec.lastText().toStdString();
    EXPECT_NEAR(GetDouble(Section(false)[1].lineStr, QStringLiteral("DesignH="), 0), 100.2, 1e-6);

    // The measured outline: a polyline (组合线) drawn across the section's
    // right wall, out 0.2, in 0.1, out 0.3, taken by <<实测轮廓线定义 and 确定.
    TOLines contourLines{TLine()};
    for (const TLine& l : Section(false).mid(1))
        if (int(GetDouble(l.lineStr, QStringLiteral("LineType="), 0)) == 3)
            contourLines << l;
    const TUserDefRect c = TOlinesHelper::GetLimit(contourLines);
    const double wall = c.Right;
    ViewAbout({wall, c.Bottom + 1}, 3);
    Exec(37);
    const QList<TUserDefPoint> drawn{
        {wall + 0.2, c.Bottom + 0.4}, {wall - 0.1, c.Bottom + 1.0}, {wall + 0.3, c.Bottom + 1.6}};
    for (const TUserDefPoint& p : drawn)
        Click(Screen(p));
    DoubleClick(Screen(drawn.last()));
    ASSERT_EQ(ObjectsOnPage(kPolyLineKind).size(), 2);
    QList<TUserDefPoint> measured;
    for (const TOLines& o : ObjectsOnPage(kPolyLineKind))
        if (std::abs(o[1].ExtractPoint(0).X - wall) < 1)
            for (qsizetype i = 1; i < o.size(); ++i)
                for (const TUserDefPoint& p : {o[i].ExtractPoint(0), o[i].ExtractPoint(1)})
                    if (measured.isEmpty() || std::hypot(p.X - measured.last().X, p.Y - measured.last().Y) > 1e-9)
                        measured << p;
    ASSERT_EQ(measured.size(), 3);
    const auto [over, under] = BreakAreasAtWall(measured, wall);
    EXPECT_NEAR(over, 0.1075, 0.01);
    Modes().ResetDrawingModesAndSelection();
    run.MainForm->ZoomAll();
    ASSERT_TRUE(OnSection(false, [&](TTunelSecFrm& fm) {
        fm.PageControl->setCurrentWidget(fm.MeasurePage);
        QTest::mouseClick(ButtonOf(fm, QStringLiteral("<<实测轮廓线定义(&D)")), Qt::LeftButton);
        QTest::mouseClick(fm.OkButton, Qt::LeftButton);
    }));
    EXPECT_EQ(ObjectsOnPage(kPolyLineKind).size(), 1) << rec.lastText().toStdString();
    const auto results = [&] {
        const TOLines o = Section(false);
        return QStringList{ResultCell(o, QStringLiteral("设计面积(㎡)")), ResultCell(o, QStringLiteral("实测面积(㎡)")),
                           ResultCell(o, QStringLiteral("超挖面积(㎡)")), ResultCell(o, QStringLiteral("欠挖面积(㎡)")),
                           ResultCell(o, QStringLiteral("最大超挖(mm)"))};
    };
    const double deepest = std::max({measured[0].X, measured[2].X}) - wall;
    // The design area: the half circle and the walls' rectangle.
    const double design = M_PI * 5.48 * 5.48 / 2 + 10.96 * 1.99;
    const QStringList expected{QString::asprintf("%.3f", design), QString::asprintf("%.3f", design + over - under),
                               QString::asprintf("%.3f", over), QString::asprintf("%.3f", under),
                               QString::asprintf("%.0f", deepest * 1000)};
    EXPECT_EQ(results(), expected);
    // Opened again and 确定 with nothing changed: the same section.
    const TOLines taken = Section(false);
    ASSERT_TRUE(OnSection(false, [](TTunelSecFrm& fm) { QTest::mouseClick(fm.OkButton, Qt::LeftButton); }));
    EXPECT_EQ(results(), expected);
    {
        const TOLines again = Section(false);
        ASSERT_EQ(again.size(), taken.size());
        for (qsizetype i = 1; i < taken.size(); ++i) {
            EXPECT_EQ(again[i].lineStr, taken[i].lineStr) << i;
            EXPECT_EQ(again[i].pageName, taken[i].pageName) << i;
            EXPECT_NEAR(again[i].Points[0].X, taken[i].Points[0].X, 1e-9) << i;
            EXPECT_NEAR(again[i].Points[0].Y, taken[i].Points[0].Y, 1e-9) << i;
        }
    }
    ASSERT_NO_FATAL_FAILURE(SaveCloseReopen());
    EXPECT_EQ(results(), expected);

    // Word成果表(&E): the report of the section, read back.
    opened.clear();
    ASSERT_TRUE(OnSection(false, [](TTunelSecFrm& fm) {
        fm.PageControl->setCurrentWidget(fm.MeasurePage);
        QTest::mouseClick(fm.WordButton, Qt::LeftButton);
    }));
    ASSERT_EQ(opened.size(), 1) << rec.lastText().toStdString();
    ASSERT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));
    const QStringList report = DocxParagraphs(opened[0]);
    EXPECT_EQ(After(report, QStringLiteral("断面桩号")), QStringLiteral("K0+20")) << report.join(u'|').toStdString();
    EXPECT_EQ(After(report, QStringLiteral("设计面积(㎡)")), expected[0]);
    EXPECT_EQ(After(report, QStringLiteral("超挖面积(㎡)")), expected[2]);
    EXPECT_EQ(After(report, QStringLiteral("欠挖面积(㎡)")), expected[3]);
    EXPECT_TRUE(report.contains(QStringLiteral("III级围岩")));

    // 设计轮廓线点追加 and 三维坐标表（Excel）: the wall's foot points stand
    // 5.48 either side of the route's point at K0+020, 7.47 below the crown.
    opened.clear();
    ASSERT_TRUE(OnSection(false, [](TTunelSecFrm& fm) {
        fm.PageControl->setCurrentWidget(fm.PointPage);
        QTest::mouseClick(ButtonOf(fm, QStringLiteral("设计轮廓线点追加")), Qt::LeftButton);
        QTest::mouseClick(ButtonOf(fm, QStringLiteral("三维坐标表（Excel）(&S)")), Qt::LeftButton);
    }));
    ASSERT_EQ(opened.size(), 1) << rec.lastText().toStdString();
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    int feet = 0;
    double top = -1e9, low = 1e9;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        bool ok = false;
        const double north = sheet.Text(r, 5).toDouble(&ok), east = sheet.Text(r, 6).toDouble(),
                     h = sheet.Text(r, 7).toDouble();
        if (!ok)
            continue;
        top = std::max(top, h);
        low = std::min(low, h);
        for (double side : {-1.0, 1.0})
            if (std::hypot(east - (k20.X + side * 5.48 * u.Y), north - (k20.Y - side * 5.48 * u.X)) < 1e-3)
                ++feet;
    }
    EXPECT_GE(feet, 2) << sheet.RowCount();
    EXPECT_NEAR(top - low, 7.47, 1e-3);
}

// The survey of two stations of the range, K0+015 and K0+024.3, rows of
// chainage, offset and height pasted from a spreadsheet into 横断面实测数据
// (桩号平距高程) and placed by a click; its 隧道断面超欠挖分析 puts the two
// analysed sections on a new page, each at its survey's mean chainage (the
// stations rounded to 5 m only group the points); the Word table of that page's sections
// (Word成果表(&W)) and the points' table (数据输出(&E)) are read back. Each
// station runs across the right wall (5.48 out, its foot 7.47 below the
// crown, the crown at 100 + 1 % of the chainage).
TEST_F(TunnelTask, SurveyOfTheRangeAnalysedToWordAndExcel)
{
    ASSERT_NO_FATAL_FAILURE(RouteContourAndRange());
    MessageRecorder& rec = *MessageRecorder::current();
    struct TStation
    {
        double k;
        QList<TUserDefPoint> pts; // offset, height above the wall's foot
    };
    // At K0+015 the over-break area sits on a half of its third decimal,
    // (0.1 + 2 * 0.115 + 0.1) / 4 = 0.1075: a section that moves its points
    // on saving shows it either way.
    const QList<TStation> stations{{15, {{5.58, 0.4}, {5.595, 0.9}, {5.58, 1.4}}},
                                   {24.3, {{5.58, 0.5}, {5.28, 1.2}, {5.53, 1.5}}}};
    const auto foot = [](double k) { return 100 + 0.01 * k - 7.47; };
    // The points of a station surveyed 0.1 apart along the route, about its
    // mean chainage.
    const auto chainage = [](const TStation& s, qsizetype i) { return s.k + 0.1 * double(i - 1); };
    QString rows;
    for (const TStation& s : stations)
        for (qsizetype i = 0; i < s.pts.size(); ++i)
            rows += QStringLiteral("%1\t%2\t%3\r\n")
                        .arg(chainage(s, i))
                        .arg(s.pts[i].X)
                        .arg(foot(s.k) + s.pts[i].Y, 0, 'f', 4);
    int lines = 0;
    WhenUp<TDiMianXianData_Frm>([&](TDiMianXianData_Frm& fm) {
        fm.FormatBox->setCurrentIndex(1);
        QApplication::clipboard()->setText(rows);
        fm.Memo->ActPasteFromExcel->trigger();
        for (const QString& l : fm.Memo->Lines())
            lines += !l.trimmed().isEmpty();
        QTest::mouseClick(fm.OkButton, Qt::LeftButton);
    });
    Exec(101);
    EXPECT_EQ(lines, 6);
    const TUserDefPoint at = OnRoute(20, -80);
    ViewAbout(at, 40);
    Move(Screen(at));
    Click(Screen(at));
    ASSERT_EQ(CountOfKind(kDiMianDataKind), 1) << rec.lastText().toStdString();

    // 隧道断面超欠挖分析 on this page: a new page of two sections.
    const int pages = run.Manager->PageCount();
    const auto onSurvey = [&](const std::function<void(TDiMianXianData_Frm&)>& act) {
        const QPoint p = PointOn(PageObjectOfKind(kDiMianDataKind));
        ASSERT_GE(p.x(), 0);
        bool done = false;
        WhenUp<TDiMianXianData_Frm>([&](TDiMianXianData_Frm& fm) {
            act(fm);
            if (fm.isVisible())
                fm.reject();
            done = true;
        });
        OpenAt(p);
        RunUntil(done);
        ASSERT_TRUE(done);
    };
    ASSERT_NO_FATAL_FAILURE(onSurvey([](TDiMianXianData_Frm& fm) {
        fm.PageControl1->setCurrentIndex(2);
        QTest::mouseClick(fm.TunnelButton, Qt::LeftButton);
    }));
    ASSERT_EQ(run.Manager->PageCount(), pages + 1) << rec.lastText().toStdString();
    ASSERT_NO_FATAL_FAILURE(SaveCloseReopen());
    ASSERT_NO_FATAL_FAILURE(OpenPage(pages + 1));
    const TOLinesSet analysed = ObjectsOnPage(kTunnelSectionKind);
    ASSERT_EQ(analysed.size(), 2);
    QStringList expected;
    for (const TStation& s : stations) {
        const auto [over, under] = BreakAreasAtWall(s.pts, 5.48);
        const TOLines* found = nullptr;
        for (const TOLines& o : analysed)
            if (std::abs(GetDouble(o[1].lineStr, QStringLiteral("DesignH="), 0) - (100 + 0.01 * s.k)) < 1e-6)
                found = &o;
        ASSERT_NE(found, nullptr) << s.k;
        const QString shown = ResultCell(*found, QStringLiteral("超挖面积(㎡)"));
        if (s.k == 15)
            EXPECT_NEAR(shown.toDouble(), over, 0.0005 + 1e-9) << shown.toStdString(); // either side of the half
        else
            EXPECT_EQ(shown, QString::asprintf("%.3f", over)) << s.k;
        EXPECT_EQ(ResultCell(*found, QStringLiteral("欠挖面积(㎡)")), QString::asprintf("%.3f", under)) << s.k;
        expected << shown;
    }

    // A section opened and 确定 with nothing changed is the same section,
    // every line and every key, though its memo shows four decimals.
    const TOLines first = Section(false);
    const auto sameSection = [&](const char* step) {
        TOLines again;
        for (const TOLines& o : ObjectsOnPage(kTunnelSectionKind))
            if (GetString(o[1].lineStr, QStringLiteral("K=")) == GetString(first[1].lineStr, QStringLiteral("K=")))
                again = o;
        ASSERT_EQ(again.size(), first.size()) << step;
        for (qsizetype i = 1; i < first.size(); ++i) {
            EXPECT_EQ(again[i].lineStr.toStdString(), first[i].lineStr.toStdString()) << step << " " << i;
            EXPECT_EQ(again[i].pageName.toStdString(), first[i].pageName.toStdString()) << step << " " << i;
            EXPECT_EQ(again[i].lsDeleted, first[i].lsDeleted) << step << " " << i;
            EXPECT_EQ(again[i].LineColor, first[i].LineColor) << step << " " << i;
            EXPECT_EQ(again[i].LineGroupUseType, first[i].LineGroupUseType) << step << " " << i;
            for (int j = 0; j < 2; ++j) {
                EXPECT_EQ(again[i].Points[j].X, first[i].Points[j].X) << step << " " << i << " " << j;
                EXPECT_EQ(again[i].Points[j].Y, first[i].Points[j].Y) << step << " " << i << " " << j;
                EXPECT_EQ(again[i].Points[j].Z, first[i].Points[j].Z) << step << " " << i << " " << j;
            }
        }
    };
    ASSERT_TRUE(OnSection(false, [](TTunelSecFrm& fm) { QTest::mouseClick(fm.OkButton, Qt::LeftButton); }));
    sameSection("确定");

    // Word成果表(&W) over the page's sections: one table each, in chainage order.
    opened.clear();
    ASSERT_TRUE(OnSection(false, [](TTunelSecFrm& fm) {
        fm.PageControl->setCurrentWidget(fm.MeasurePage);
        QTest::mouseClick(fm.WordBatchButton, Qt::LeftButton);
    }));
    ASSERT_EQ(opened.size(), 1) << rec.lastText().toStdString();
    const QStringList report = DocxParagraphs(opened[0]);
    QStringList chainages, overs;
    for (qsizetype i = 0; i + 1 < report.size(); ++i) {
        if (report[i] == QStringLiteral("断面桩号"))
            chainages << After(report.mid(i), report[i]);
        if (report[i] == QStringLiteral("超挖面积(㎡)"))
            overs << After(report.mid(i), report[i]);
    }
    EXPECT_EQ(chainages, (QStringList{QStringLiteral("K0+15"), QStringLiteral("K0+24.3")}));
    EXPECT_EQ(overs, expected);
    // The report saved the section it was pressed in: still the same.
    sameSection("Word成果表(&W)");

    // A memo the user edits is read as typed: in 桩号平距高程 every offset
    // 0.1 further out.
    const QString openedK = GetString(Section(false)[1].lineStr, QStringLiteral("K="));
    const TStation* edited = nullptr;
    for (const TStation& s : stations)
        if (std::abs(openedK.toDouble() - s.k) < 1e-6)
            edited = &s;
    ASSERT_NE(edited, nullptr) << openedK.toStdString();
    ASSERT_TRUE(OnSection(false, [](TTunelSecFrm& fm) {
        fm.PageControl->setCurrentWidget(fm.MeasurePage);
        fm.DataFormatBox->setCurrentIndex(1);
        QStringList memo;
        for (const QString& l : fm.MeasureMemo->toPlainText().split(u'\n')) {
            const QStringList f = l.split(u',');
            memo << QStringLiteral("%1,%2").arg(f[0].toDouble() + 0.1, 0, 'f', 4).arg(f.value(1));
        }
        fm.MeasureMemo->setPlainText(memo.join(u'\n'));
        QTest::mouseClick(fm.OkButton, Qt::LeftButton);
    }));
    {
        QList<TUserDefPoint> out = edited->pts;
        for (TUserDefPoint& p : out)
            p.X += 0.1;
        double stored = -1;
        for (const TOLines& o : ObjectsOnPage(kTunnelSectionKind))
            if (GetString(o[1].lineStr, QStringLiteral("K=")) == openedK)
                for (qsizetype i = 1; i < o.size(); ++i)
                    if (GetBoolean(o[i].lineStr, QStringLiteral("IsActual="), false))
                        stored = GetDouble(o[i].pageName, QStringLiteral("SumAreaC="), -1);
        EXPECT_NEAR(stored, BreakAreasAtWall(out, 5.48).first, 1e-4);
    }

    // 数据输出(&E) of the survey: each point's coordinates on the route by
    // its chainage and offset, and its height over the vertical section.
    ASSERT_NO_FATAL_FAILURE(OpenPage(1));
    opened.clear();
    ASSERT_NO_FATAL_FAILURE(
        onSurvey([](TDiMianXianData_Frm& fm) { QTest::mouseClick(fm.ExportButton, Qt::LeftButton); }));
    ASSERT_EQ(opened.size(), 1) << rec.lastText().toStdString();
    const TWorkSheet sheet = ReadWorkbookFile(opened[0]).Sheets.value(0);
    int matched = 0;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        bool ok = false;
        const double l = sheet.Text(r, 2).toDouble(&ok);
        if (!ok)
            continue;
        for (const TStation& s : stations)
            for (qsizetype i = 0; i < s.pts.size(); ++i) {
                const TUserDefPoint p = s.pts[i], e = OnRoute(chainage(s, i), p.X);
                const double dh = foot(s.k) + p.Y - (100 + 0.01 * chainage(s, i));
                if (std::abs(sheet.Text(r, 1).toDouble() - chainage(s, i)) < 1e-9 && std::abs(l - p.X) < 1e-9 &&
                    std::abs(sheet.Text(r, 3).toDouble() - e.Y) < 1e-3 &&
                    std::abs(sheet.Text(r, 4).toDouble() - e.X) < 1e-3 &&
                    std::abs(sheet.Text(r, 6).toDouble() - dh) < 1e-3)
                    ++matched;
            }
    }
    EXPECT_EQ(matched, 6) << sheet.RowCount();
}
