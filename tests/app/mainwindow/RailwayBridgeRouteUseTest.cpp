// A railway bridge worked on from a new project as a user works on it: a
// route from its intersection points, a vertical section from 创建纵断面, the
// first pier types and their synthesis object from the indicator, then the
// synthesis's drawings one after another, its elevation sketch on that
// vertical section, and the 3D coordinates of cross sections on the route.
// The layout drawings show a stretch of the route, which must not make the
// project's route ambiguous for what follows.
#include "TaskWindow.h"

#include "ModalDialog.h"
#include "PageKindCount.h"

#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionFrmP.h"
#include "forms/GridFrameP.h"
#include "forms/JwGridP.h"
#include "forms/MeasuePtFm.h"
#include "piers/TieluQiaoLiangZongHeP.h"
#include "sections/CrossSectionFrm.h"
#include "track/TieLuFm.h"

#include "desktop/DefaultProgram.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

class RailwayBridgeRoute : public TaskWindowTest
{
protected:
    // The synthesis object of page 1 opened by its double click; `press`
    // clicks one of its buttons. Returns whether the dialog was shown.
    bool OnSynthesis(const std::function<void(TTieLuQiaoLiangZongHeFm&)>& press)
    {
        OpenPage(1);
        const TOLines o = PageObjectOfKind(kRailwayZongHeKind);
        if (o.size() < 2)
            return false;
        bool shown = false;
        WhenShown<TTieLuQiaoLiangZongHeFm>([&](TTieLuQiaoLiangZongHeFm& fm) {
            shown = true;
            press(fm);
        });
        OpenAt(Screen(GetLineMiddlePoint(o[1])));
        return shown;
    }
    static QStringList Said()
    {
        QStringList s;
        for (const MessageRecorder::Entry& e : MessageRecorder::current()->entries())
            s << e.text;
        return s;
    }
};

void SetCell(TGridFrame* f, int col, int row, const QString& text) { f->Grid()->SetCell(col, row, text); }

} // namespace

TEST_F(RailwayBridgeRoute, LayoutDrawingsLeaveTheRouteAndTheVerticalSectionUsable)
{
    // The route from three intersection points, on a page of its own (page 2).
    FromIndicator({300, 300}, [](TMeasuePtFm& fm) { fm.ButtonLineModel->click(); });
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
    ASSERT_TRUE(built) << Said().join(u'|').toStdString();
    ASSERT_EQ(run.Manager->PageCount(), 2);

    // The vertical section of 创建纵断面 beside the route: 1 % up from K0.
    OpenPage(2);
    WhenShown<TfrmVerticalSection>([](TfrmVerticalSection& fm) {
        fm.CheckBox1->setChecked(false);
        fm.SpinEdit1->setValue(2);
        for (auto [row, k, h] : {std::tuple{1, "0", "100"}, std::tuple{2, "1000", "110"}}) {
            SetCell(fm.GridFrame1, 1, row, QString::fromLatin1(k));
            SetCell(fm.GridFrame1, 2, row, QString::fromLatin1(h));
            SetCell(fm.GridFrame1, 3, row, QStringLiteral("0"));
        }
        fm.Button1->click();
    });
    Exec(93);
    ASSERT_EQ(CountOfKind(kVerticalSectionKind), 1) << Said().join(u'|').toStdString();

    // The first pier types and their synthesis on page 1.
    OpenPage(1);
    FromIndicator({500, 200}, [](TMeasuePtFm& fm) { fm.Button40->click(); });
    ASSERT_EQ(CountOfKind(kRailwayZongHeKind), 1);
    // The joints moved onto the route, which starts past K0+050, and saved.
    ASSERT_TRUE(OnSynthesis([](TTieLuQiaoLiangZongHeFm& fm) {
        for (int r = 0; r < 5; ++r)
            fm.StringGrid1->item(r, 1)->setText(QString::number(100 + 32.6 * r));
        fm.Button18->click();
    }));

    // 桥墩平面模拟放样图: a new page with the piers and a stretch of the route.
    MessageRecorder::current()->clear();
    ASSERT_TRUE(OnSynthesis([](TTieLuQiaoLiangZongHeFm& fm) { fm.Button7->click(); }));
    ASSERT_EQ(run.Manager->PageCount(), 3) << Said().join(u'|').toStdString();
    EXPECT_GT(RouteProject::GetAllPagesOlinesSetOfUseType(kPlacedRailwayPierKind).size(), 1);
    // The project still has its one route.
    EXPECT_EQ(RouteProject::GetAllPagesCenterLines().size(), 2);

    // 墩帽垫石平面放样图 afterwards finds the route.
    ASSERT_TRUE(OnSynthesis([](TTieLuQiaoLiangZongHeFm& fm) { fm.Button3->click(); }));
    EXPECT_EQ(run.Manager->PageCount(), 4) << Said().join(u'|').toStdString();
    for (const QString& s : Said())
        EXPECT_FALSE(s.contains(QStringLiteral("多个路线中线对象"))) << s.toStdString();

    // 桥梁立面布置简图 on the vertical section of 创建纵断面: the spans on a new
    // page, the first starting at the first joint's beam end (K0+100.05) at
    // 100 + 100.05 × 1 %.
    MessageRecorder::current()->clear();
    ASSERT_TRUE(OnSynthesis([](TTieLuQiaoLiangZongHeFm& fm) { fm.Button5->click(); }));
    ASSERT_EQ(run.Manager->PageCount(), 5) << Said().join(u'|').toStdString();
    OpenPage(5);
    const TOLines sketch = PageObjectOfKind(kConstructionMonitorKind);
    ASSERT_GT(sketch.size(), 1);
    EXPECT_NEAR(sketch[1].ExtractPoint(0).X, 100.05, 1e-9);
    EXPECT_NEAR(sketch[1].ExtractPoint(0).Y, 101.0005, 1e-4);

    // 横断面设计 › 三维坐标计算 on the route and the vertical section.
    MessageRecorder::current()->clear();
    opened.clear();
    bool pressed = false;
    WhenShown<TCrossSection_Frm>([&](TCrossSection_Frm& fm) {
        fm.LeftRowSpin->setValue(2);
        fm.RightRowSpin->setValue(2);
        for (TJwAdvGrid* g : {fm.LeftGrid(), fm.RightGrid()})
            for (auto [r, k] : {std::pair{2, "120"}, std::pair{3, "140"}}) {
                const QStringList cells{QString::fromLatin1(k), QStringLiteral("8"), QStringLiteral("-2%"),
                                        QStringLiteral("10"), QStringLiteral("-1.5")};
                for (int c = 0; c < cells.size(); ++c)
                    g->setItem(r, c + 1, new QTableWidgetItem(cells[c]));
            }
        fm.ByTableCheck->click(); // the sections at the table's chainages
        pressed = true;
        fm.CoordButton->click();
    });
    Exec(95);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(opened.size(), 1) << Said().join(u'|').toStdString();
    for (const QString& s : Said())
        EXPECT_FALSE(s.contains(QStringLiteral("路线中线"))) << s.toStdString();
}
