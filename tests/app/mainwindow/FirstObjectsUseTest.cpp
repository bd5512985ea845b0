// Kinds that no drawing tool makes, made on a new project the way a user
// makes the first one (an indicator line and its form, a ribbon command) and
// opened by a double click on the object made.
#include "OrvixWindow.h"

#include "ModalDialog.h"
#include "PageKindCount.h"
#include "PrintQString.h"

#include "forms/MeasuePtFm.h"
#include "levelling/ShuiZhunU1.h"
#include "piers/TieLuYouxianP.h"
#include "track/TieLuFm.h"
#include "profile/LuXianZongDuanMianFm.h"
#include "WorkbookExportScope.h"
#include "workbook/WorkbookReader.h"
#include "sections/BoxSecFm.h"
#include "sections/YaGanFm.h"
#include "settlement/ChenJiangP.h"
#include "stakes/ControlStakeFm.h"
#include "stakes/TcParameterFm.h"
#include "roaddesign/JimufaFm.h"
#include "tunnel/TunelSecFrm.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QDate>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace {

QString CellText(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

QStringList Tabs(const QTabWidget* pages)
{
    QStringList l;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            l << pages->tabText(i);
    return l;
}

class FirstObjects : public OrvixWindowTest
{
protected:
    // An indicator line drawn from `from` (ribbon 119), then opened by a
    // double click on its start; `press` acts on its form.
    void FromIndicator(const QPoint& from, const std::function<void(TMeasuePtFm&)>& press)
    {
        Exec(119);
        Click(from);
        Click(from + QPoint(60, -40));
        DoubleClick(from + QPoint(60, -40));
        Exec(30);
        ASSERT_EQ(CountOfKind(kPointAnnotationKind), 1);
        bool opened = false;
        WhenShown<TMeasuePtFm>([&](TMeasuePtFm& fm) {
            opened = true;
            press(fm);
        });
        OpenAt(from + QPoint(30, -20));
        EXPECT_TRUE(opened);
    }
    // The double click of a user on the page at p (selection mode first).
    void OpenAt(const QPoint& p)
    {
        Exec(25);
        Move(p);
        DoubleClick(p);
    }
    QPoint Screen(const TUserDefPoint& p) { return run.MainForm->UserToViewerInteger(p); }
};

} // namespace

// "沉降观测对象(&J)" puts a first campaign where the indicator stood; its
// dialog opens on a double click, the levelling form it opens hands the
// adjusted heights of an example network over, and the campaign is saved.
TEST_F(FirstObjects, SettlementCampaignFromTheIndicatorTakesTheLevellingHeights)
{
    FromIndicator({400, 300}, [](TMeasuePtFm& fm) {
        EXPECT_EQ(fm.ButtonSettlement->text(), QStringLiteral("沉降观测对象(&J)"));
        fm.ButtonSettlement->click();
    });
    EXPECT_EQ(CountOfKind(kPointAnnotationKind), 0);
    ASSERT_EQ(CountOfKind(kSettlementProcessKind), 1);
    TOLines campaign = PageObjectOfKind(kSettlementProcessKind);
    EXPECT_EQ(GetLineValue(campaign[1], QStringLiteral("D1=")), 1);
    EXPECT_EQ(GetLineAngleBracketText(campaign[1]), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));

    QStringList names;
    int heldOver = 0;
    WhenShown<TShiJianFm>([&](TShiJianFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("沉降观测对象"));
        EXPECT_EQ(fm.SpinEdit1->value(), 1);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 2);
        // The levelling form opened from here offers the hand-over.
        WhenShown<Tshuizhunfm1>([&](Tshuizhunfm1& lv) {
            EXPECT_TRUE(lv.GroupBox1->isEnabled());
            // "算例三": a network run there and back, so it has redundant observations.
            lv.cbbPingChaSuanLi->setCurrentIndex(2);
            lv.cbbPingChaSuanLiChange(2);
            EXPECT_FALSE(lv.RichEdit1->toPlainText().isEmpty());
            lv.Button1->click();
        });
        fm.Button15->click();
        heldOver = fm.SpinEdit1->value();
        for (int r = 1; r < fm.StringGrid1->rowCount(); ++r)
            names << CellText(fm.StringGrid1, r, 1);
        fm.Button12->click();
    });
    OpenAt(Screen(GetLineMiddlePoint(campaign[1])));
    EXPECT_GT(heldOver, 1);
    EXPECT_EQ(names.size(), heldOver);
    EXPECT_FALSE(names.contains(QString()));
    ASSERT_EQ(CountOfKind(kSettlementProcessKind), 1);
    campaign = PageObjectOfKind(kSettlementProcessKind);
    EXPECT_EQ(GetLineValue(campaign[1], QStringLiteral("D1=")), heldOver);
}

// "隧道炮眼(&P)" puts a first blast hole at the indicator's point; its double
// click opens the blast-hole page alone, whose row layout copies it.
TEST_F(FirstObjects, BlastHoleFromTheIndicatorOpensTheBlastHolePage)
{
    FromIndicator({400, 300}, [](TMeasuePtFm& fm) { fm.ButtonBlastHole->click(); });
    ASSERT_EQ(CountOfKind(kBlastHoleKind), 1);
    const TOLines hole = PageObjectOfKind(kBlastHoleKind);
    EXPECT_EQ(GetLineValue(hole[1], QStringLiteral("Tunel=")), 1);
    EXPECT_EQ(hole.size(), 6);
    const QPoint centre = Screen(hole[1].ExtractPoint(0));
    EXPECT_LE((centre - QPoint(400, 300)).manhattanLength(), 2);
    // The mark is 8 pixels whatever the zoom.
    EXPECT_NEAR((Screen(hole[5].ExtractPoint(0)) - centre).manhattanLength(), 8, 1.5);

    QStringList tabs;
    WhenShown<TControlStakeFm>([&](TControlStakeFm& fm) {
        tabs = Tabs(fm.PageControl);
        fm.RowCount->setValue(2);
        fm.HorizontalButton->click();
    });
    OpenAt(centre);
    EXPECT_EQ(tabs, QStringList{QStringLiteral("隧道炮眼")});
    EXPECT_EQ(CountOfKind(kBlastHoleKind), 3);
}

// A rectangle drawn and made a tunnel section (单一隧道断面), a blast hole put
// on its design contour from an indicator: a double click anywhere inside
// the hole's mark opens the blast-hole page, not the section under it.
TEST_F(FirstObjects, BlastHoleOnTheDesignContourOpensOnADoubleClick)
{
    Exec(38);
    Click({200, 150});
    Click({600, 450});
    Exec(21);
    MessageRecorder::current()->queueAnswer(IDOK);
    Exec(99);
    ASSERT_EQ(CountOfKind(kTunnelSectionKind), 1);
    Exec(25);
    FromIndicator({400, 150}, [](TMeasuePtFm& fm) { fm.ButtonBlastHole->click(); });
    ASSERT_EQ(CountOfKind(kBlastHoleKind), 1);
    const QPoint centre = Screen(PageObjectOfKind(kBlastHoleKind)[1].ExtractPoint(0));
    ASSERT_LE(std::abs(centre.y() - 150), 1) << "the hole is not on the contour";

    for (const QPoint& off : {QPoint(4, 0), QPoint(-3, 2), QPoint(0, -5), QPoint(6, 1), QPoint(1, 0)}) {
        QString title;
        QStringList tabs;
        WhenShown<QDialog>([&](QDialog& d) {
            title = d.windowTitle();
            if (auto* fm = dynamic_cast<TControlStakeFm*>(&d))
                tabs = Tabs(fm->PageControl);
            d.reject();
        });
        OpenAt(centre + off);
        EXPECT_EQ(title, QStringLiteral("三维坐标点")) << off.x() << "," << off.y();
        EXPECT_EQ(tabs, QStringList{QStringLiteral("隧道炮眼")}) << off.x() << "," << off.y();
    }
}

// The five objects of "铁路曲线桥墩类型(&Q)" stand side by side, their texts
// clear of each other.
TEST_F(FirstObjects, RailwayPierTypesArePlacedApart)
{
    FromIndicator({200, 400}, [](TMeasuePtFm& fm) { fm.Button40->click(); });
    QList<QRectF> boxes;
    QStringList kinds;
    for (const TOLines& o : GetMylinesOlinesSet()) {
        if (o.size() < 2 || o[1].LineGroupUseType == kPointAnnotationKind)
            continue;
        const TOLines bound = GetOlinesBoundLines(o);
        QRectF box;
        for (qsizetype k = 1; k < bound.size(); ++k)
            for (const TUserDefPoint& p : {bound[k].ExtractPoint(0), bound[k].ExtractPoint(1)})
                box = box.isNull() ? QRectF(p.X, p.Y, 1e-9, 1e-9) : box.united(QRectF(p.X, p.Y, 1e-9, 1e-9));
        boxes << box;
        kinds << QString::number(o[1].LineGroupUseType);
    }
    ASSERT_EQ(boxes.size(), 5) << kinds.join(u' ').toStdString();
    for (int i = 1; i < boxes.size(); ++i)
        for (int j = i; j > 0 && boxes[j].left() < boxes[j - 1].left(); --j) {
            boxes.swapItemsAt(j, j - 1);
            kinds.swapItemsAt(j, j - 1);
        }
    // In a row from the indicator, each object's outline at least 100 pixels
    // of the view from the next: room for their labels (names and axis
    // captions some 50 pixels wide, centred on their objects).
    for (int i = 0; i + 1 < boxes.size(); ++i) {
        const int gap =
            Screen({boxes[i + 1].left(), boxes[i + 1].top()}).x() - Screen({boxes[i].right(), boxes[i].top()}).x();
        EXPECT_GE(gap, 100) << kinds[i].toStdString() << " and " << kinds[i + 1].toStdString();
    }
}

// "铁路曲线桥墩类型(&Q)" also makes the right-line data of a double track;
// its dialog opens on it and keeps the spacing table it saves.
TEST_F(FirstObjects, RightLineDataComeWithTheFirstRailwayTypes)
{
    FromIndicator({200, 400}, [](TMeasuePtFm& fm) { fm.Button40->click(); });
    ASSERT_EQ(CountOfKind(kRailwayRightLineKind), 1);
    EXPECT_EQ(CountOfKind(kRailwayZongHeKind), 1);
    EXPECT_EQ(CountOfKind(kPierElevationBaseKind), 1);
    const TOLines right = PageObjectOfKind(kRailwayRightLineKind);
    const TLine& edge = right[1];
    const QPoint at = Screen(GetLineMiddlePoint(edge));

    QString title;
    WhenShown<TTieluYouxianFm>([&](TTieluYouxianFm& fm) {
        title = fm.windowTitle();
        EXPECT_EQ(fm.SpinEdit1->value(), 1);
        fm.SpinEdit1->setValue(2);
        fm.StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("5")));
        fm.StringGrid1->setItem(1, 0, new QTableWidgetItem(QStringLiteral("4.6")));
        fm.Button3Click();
    });
    OpenAt(at);
    EXPECT_EQ(title, QStringLiteral("铁路右线资料"));
    QStringList spacing;
    WhenShown<TTieluYouxianFm>([&](TTieluYouxianFm& fm) {
        for (int r = 0; r < fm.StringGrid1->rowCount(); ++r)
            spacing << CellText(fm.StringGrid1, r, 0);
    });
    OpenAt(at);
    EXPECT_EQ(spacing, (QStringList{"5", "4.6"}));
}

// "铁路模型数据对象(&U)" of the indicator makes a railway line model; its form's
// 创建线路中线 puts the centre line built from the pasted intersection-point
// rows on a new page, which opens in the road lead-line drawing environment
// (the one 交点法 draws in, whose polylines are road lines).
TEST_F(FirstObjects, RouteFromTheRailwayIntersectionPointsLeavesTheRoadLineEnvironment)
{
    FromIndicator({300, 300}, [](TMeasuePtFm& fm) { fm.ButtonLineModel->click(); });
    ASSERT_EQ(CountOfKind(kRailwayModelKind), 1);
    const int pages = run.Manager->PageCount();
    bool built = false;
    WhenShown<TTieLuFm>([&](TTieLuFm& fm) {
        QApplication::clipboard()->setText(QStringLiteral("JD0\t0\t0\t0\t0\t0\n"
                                                          "JD1\t1000\t0\t500\t100\t100\n"
                                                          "JD2\t1000\t2000\t0\t0\t0\n"));
        fm.StringGridTag = 3;
        fm.EXCELLI1Click();
        fm.Edit2->setText(QStringLiteral("500"));
        fm.Button4->click();
        built = fm.result() == QDialog::Accepted;
    });
    OpenAt(Screen(PageObjectOfKind(kRailwayModelKind)[1].ExtractPoint(0)));
    ASSERT_TRUE(built) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(run.Manager->PageCount(), pages + 1);

    // The new page opened from the page tree.
    QTreeWidget* tree = run.MainForm->TreeView1();
    QTreeWidgetItem* item = tree->topLevelItem(pages);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    ASSERT_EQ(run.Manager->PageIndex(), pages + 1);
    ASSERT_EQ(CountOfKind(kRouteCentreLineKind), 1);
    EXPECT_EQ(run.Manager->GetActiveWindowData()->enviromentStyleType, 2);

    // The centre line opened by a double click, 积木法修改 and 创建 with
    // nothing changed: the same route (its curve as transition, arc and
    // transition elements), not straights in place of the curve.
    const TOLines route = PageObjectOfKind(kRouteCentreLineKind);
    bool rebuilt = false;
    WhenShown<TtcParameterFm>([&](TtcParameterFm& tc) {
        WhenShown<TjimufaFm>([&](TjimufaFm& jm) {
            jm.Button10->click();
            rebuilt = jm.result() == QDialog::Accepted;
        });
        tc.JimuButton->click();
    });
    OpenAt(PointOn(route));
    ASSERT_TRUE(rebuilt) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(CountOfKind(kRouteCentreLineKind), 1);
    const TOLines again = PageObjectOfKind(kRouteCentreLineKind);
    const auto length = [](const TOLines& o) {
        double l = 0;
        for (qsizetype i = 1; i < o.size(); ++i)
            l += GetLineLength(o[i]);
        return l;
    };
    EXPECT_NEAR(length(again), length(route), 1e-2);
    const TUserDefPoint end0 = GetLineEndPoint(route.last()), end1 = GetLineEndPoint(again.last());
    EXPECT_NEAR(end1.X, end0.X, 1e-2);
    EXPECT_NEAR(end1.Y, end0.Y, 1e-2);
    // Every point of the rebuilt route lies on the first one's chords.
    const auto toChord = [](const TUserDefPoint& p, const TLine& l) {
        const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
        const double dx = b.X - a.X, dy = b.Y - a.Y, n = dx * dx + dy * dy;
        const double t = n > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / n, 0.0, 1.0) : 0;
        return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
    };
    double off = 0;
    for (qsizetype i = 1; i < again.size(); ++i) {
        double best = 1e300;
        for (qsizetype j = 1; j < route.size(); ++j)
            best = std::min(best, toChord(again[i].ExtractPoint(0), route[j]));
        off = std::max(off, best);
    }
    EXPECT_LT(off, 1e-2);
}

// 创建线路纵断面(Z) of a railway model with a 断链 of 20 m at 1500 (grade
// points 1000 100 m, 1600 106 m R 10000, 2200 103 m) puts a profile in route
// distances on a new page; opened by a double click in the road profile
// editor it shows those distances and no ground points, 创建或修改 with
// nothing changed gives it back as it was, and its stake table lists as
// vertical-curve main points the start, both tangent points and the end.
TEST_F(FirstObjects, RailwayProfileComesBackFromTheProfileEditorUnchanged)
{
    FromIndicator({300, 300}, [](TMeasuePtFm& fm) { fm.ButtonLineModel->click(); });
    ASSERT_EQ(CountOfKind(kRailwayModelKind), 1);
    const int pages = run.Manager->PageCount();
    bool built = false;
    WhenShown<TTieLuFm>([&](TTieLuFm& fm) {
        const auto fill = [](QTableWidget* g, const QList<QStringList>& rows) {
            g->setRowCount(int(rows.size()));
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c)
                    g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
        };
        fm.SpinEdit[2]->setValue(1);
        fill(fm.StringGrid[2], {{"1500", "20"}});
        fm.SpinEdit[3]->setValue(3);
        fill(fm.StringGrid[4], {{"1000", "100", "0"}, {"1600", "106", "10000"}, {"2200", "103", "0"}});
        fm.Button5->click();
        built = fm.result() == QDialog::Accepted;
    });
    OpenAt(Screen(PageObjectOfKind(kRailwayModelKind)[1].ExtractPoint(0)));
    ASSERT_TRUE(built) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(run.Manager->PageCount(), pages + 1);
    QTreeWidget* tree = run.MainForm->TreeView1();
    QTreeWidgetItem* item = tree->topLevelItem(pages);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    ASSERT_EQ(run.Manager->PageIndex(), pages + 1);

    // The profile: the object whose lines carry the grade-point table.
    TOLines profile;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kRoadProfileKind))
        if (o.size() > 2 && GetLineValue(o[2], QStringLiteral("Ct2=")) == 3)
            profile = o;
    ASSERT_GT(profile.size(), 2);
    const auto texts = [](const TOLines& o) {
        QStringList t;
        for (qsizetype i = 1; i < o.size(); ++i)
            t << QStringLiteral("%1 %2,%3 %4,%5 r%6 %7")
                     .arg(o[i].lsDeleted)
                     .arg(o[i].Points[0].X, 0, 'f', 6)
                     .arg(o[i].Points[0].Y, 0, 'f', 6)
                     .arg(o[i].Points[1].X, 0, 'f', 6)
                     .arg(o[i].Points[1].Y, 0, 'f', 6)
                     .arg(o[i].r, 0, 'f', 6)
                     .arg(o[i].lineStr);
        return t;
    };
    // The grade line's drawn lines (not the stored table cells), as text.
    const auto grade = [&](const TOLines& o) {
        QStringList t;
        const QStringList all = texts(o);
        for (qsizetype i = 1; i < o.size(); ++i)
            if (!o[i].lsDeleted && GetLineValue(o[i], QStringLiteral("LineType=")) == 1)
                t << all[i - 1];
        return t;
    };
    const QStringList before = grade(profile);
    ASSERT_EQ(before.size(), 2);

    const auto cell = [](const QTableWidget* g, int r, int c) {
        const QTableWidgetItem* it = g->item(r, c);
        return it ? it->text().trimmed() : QString();
    };
    bool opened = false;
    WhenShown<TLuXianZongDuanMianFm>([&](TLuXianZongDuanMianFm& fm) {
        opened = true;
        ASSERT_EQ(fm.StringGrid1->rowCount(), 3);
        // Route distances: the 20 m of the break are not counted twice.
        EXPECT_EQ(cell(fm.StringGrid1, 1, 0) + u'+' + cell(fm.StringGrid1, 1, 1), QStringLiteral("1+580"));
        EXPECT_EQ(cell(fm.StringGrid1, 2, 0) + u'+' + cell(fm.StringGrid1, 2, 1), QStringLiteral("2+180"));
        EXPECT_EQ(cell(fm.StringGrid1, 1, 3), QStringLiteral("10000"));
        EXPECT_EQ(fm.SpinEdit3->value(), 1);
        // No ground point: the one row of the ground table is blank, or "0"
        // where the profile's table was stored with its empty cells as "0".
        for (int c = 0; c < fm.StringGrid2->columnCount(); ++c) {
            const QString v = cell(fm.StringGrid2, 0, c);
            EXPECT_TRUE(v.isEmpty() || v == QStringLiteral("0")) << c << " " << v.toStdString();
        }
        QTest::mouseClick(fm.Button7, Qt::LeftButton);
    });
    OpenAt(PointOn(profile));
    ASSERT_TRUE(opened);
    TOLines again;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kRoadProfileKind))
        if (o.size() > 2 && GetLineValue(o[2], QStringLiteral("Ct2=")) == 3)
            again = o;
    ASSERT_GT(again.size(), 2);
    EXPECT_EQ(texts(again), texts(profile));

    // The stake table with the main points only.
    QTemporaryDir out;
    QStringList files;
    const TWorkbookExportScope scope(out.path(), files);
    WhenShown<TLuXianZongDuanMianFm>([&](TLuXianZongDuanMianFm& fm) {
        fm.CheckBox1->setChecked(false);
        fm.CheckBox3->setChecked(true);
        fm.Edit4->setText(QStringLiteral("1"));
        fm.Edit5->setText(QStringLiteral("0"));
        fm.Edit6->setText(QStringLiteral("2"));
        fm.Edit17->setText(QStringLiteral("180"));
        QTest::mouseClick(fm.Button21, Qt::LeftButton);
    });
    OpenAt(PointOn(again));
    ASSERT_EQ(files.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    const TWorkbook book = ReadWorkbookFile(files[0]);
    ASSERT_FALSE(book.Sheets.isEmpty());
    QList<double> main;
    for (int r = 1; r < book.Sheets[0].RowCount(); ++r)
        if (book.Sheets[0].Text(r, 5) == QStringLiteral("竖曲线主点")) {
            const QString k = book.Sheets[0].Text(r, 1);
            // "K1+503.281", or the distance itself where the profile has no
            // chainage table.
            main << (k.contains(u'+') ? k.section(u'+', 0, 0).mid(1).toDouble() * 1000 + k.section(u'+', 1).toDouble()
                                      : k.toDouble());
        }
    // Tangent points of the circle R 10000 between +6/580 and −3/600, by
    // hand: T = R tan((atan(6/580) + atan(3/600))/2), at 1580 ∓ T cos a.
    const double a1 = std::atan(6.0 / 580), a2 = std::atan(3.0 / 600), T = 10000 * std::tan((a1 + a2) / 2);
    const QList<double> expected{1000, 1580 - T * std::cos(a1), 1580 + T * std::cos(a2), 2180};
    ASSERT_EQ(main.size(), expected.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(main[i], expected[i], 1e-3) << i;
}

// 单一隧道断面 (99) with nothing selected builds a parametric tunnel contour,
// placed by the next click; its double click opens the parametric page on it.
TEST_F(FirstObjects, ParametricTunnelContourFromTheTunnelCommand)
{
    WhenShown<TTunelSecFrm>([](TTunelSecFrm& fm) { fm.OkButton->click(); });
    Exec(99);
    Move({400, 300});
    Click({400, 300});
    ASSERT_EQ(CountOfKind(kTunelParametricKind), 1);
    const TOLines contour = PageObjectOfKind(kTunelParametricKind);
    QString caption;
    WhenShown<TTunelSecFrm>([&](TTunelSecFrm& fm) { caption = fm.windowTitle(); });
    OpenAt(Screen(GetLineMiddlePoint(contour[1])));
    EXPECT_EQ(caption, QStringLiteral("参数法隧道断面"));
}

// No command makes a compression member object: the check opens on a section
// object, made from a drawn rectangle by 将几何截面转化为功能截面 (68), through
// its form's "压杆稳定性计算(&A)"; it reads the section's properties.
TEST_F(FirstObjects, CompressionMemberCheckOpensOnASectionFromARectangle)
{
    Exec(38);
    Click({300, 300});
    Click({340, 260});
    Exec(21);
    Exec(68);
    ASSERT_EQ(CountOfKind(kSectionKind), 1) << MessageRecorder::current()->lastText().toStdString();
    const TOLines section = PageObjectOfKind(kSectionKind);
    EXPECT_GT(GetLineValue(section[1], QStringLiteral("area=")), 0);

    QString title, length;
    WhenShown<TBoxSecFm>([&](TBoxSecFm& fm) {
        WhenShown<TYaGanFm>([&](TYaGanFm& ya) {
            title = ya.windowTitle();
            length = ya.Edit1->text();
            ya.Button3->click();
        });
        fm.Button1->click();
    });
    OpenAt(Screen(GetLineMiddlePoint(section[1])));
    EXPECT_EQ(title, QStringLiteral("压杆计算"));
    EXPECT_EQ(length, QStringLiteral("6"));
    // "确定(&O)" kept the settings on the section.
    EXPECT_EQ(GetLineValue(PageObjectOfKind(kSectionKind)[2], QStringLiteral("BJ=")), 100);
}
