// A temporary-support calculation mode from 桥梁临时结构计算模式 (75) on a new
// project: its template page, the mode form opened by a double click on the
// mode object, and a calculation model appended by the form's button, which
// the view then shows whole.
#include "OrvixWindow.h"

#include "ModalDialog.h"
#include "PageKindCount.h"

#include "modes/JiSuanMoShiFrm.h"
#include "supports/BridgeTemStrctureFm.h"
#include "bailey/GanGuanBeLeiFm.h"
#include "tempsupport/GangGuanLiZhuProcess.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "kernel/LineConstruct.h"

#include <QPushButton>

#include <algorithm>

namespace {

// The part of the page the drawing window shows, in drawing units.
TOlinesLimit Shown(TMainForm& form, const QWidget* surface)
{
    const TUserDefPoint a = form.GetUserPoint({0, 0});
    const TUserDefPoint b = form.GetUserPoint({double(surface->width()), double(surface->height())});
    TOlinesLimit l;
    l.MinX = std::min(a.X, b.X);
    l.MaxX = std::max(a.X, b.X);
    l.MinY = std::min(a.Y, b.Y);
    l.MaxY = std::max(a.Y, b.Y);
    return l;
}

} // namespace

TEST_F(OrvixWindowTest, AppendedCalculationModelsAreShownWhole)
{
    WhenModal<TJiSuanMoShi_Frm>([](TJiSuanMoShi_Frm& fm) { fm.Button9->click(); }, 100000);
    Exec(75);
    const TOLines mode = PageObjectOfKind(kBridgeTemStructureCalcKind);
    ASSERT_GT(mode.size(), 1);
    const int before = GetMylinesGroupCount();
    bool pressed = false;
    WhenModal<TBridgeTemStrctureFm>(
        [&](TBridgeTemStrctureFm& fm) {
            QPushButton* b = fm.CalcButton(fm.PageControl1->currentIndex(), 1);
            ASSERT_NE(b, nullptr);
            pressed = true;
            b->click();
        },
        100000);
    const QPoint at = PointOn(mode);
    ASSERT_GE(at.x(), 0);
    DoubleClick(at);
    ASSERT_TRUE(pressed);
    ASSERT_GT(GetMylinesGroupCount(), before) << MessageRecorder::current()->lastText().toStdString();

    // Every object of the page, the appended models among them, lies in view.
    const TOlinesLimit view = Shown(*run.MainForm, Surface());
    const double slack = (view.MaxX - view.MinX) * 1e-3;
    for (const TOLines& o : GetMylinesOlinesSet()) {
        if (o.size() < 2)
            continue;
        const TOlinesLimit l = GetOlinesLimit(o);
        EXPECT_GE(l.MinX, view.MinX - slack);
        EXPECT_LE(l.MaxX, view.MaxX + slack);
        EXPECT_GE(l.MinY, view.MinY - slack);
        EXPECT_LE(l.MaxY, view.MaxY + slack);
    }
}

// The beam-column and triangle-bracket templates with a full-hall scaffold
// carry its transverse poles on the small cross beam, 0.6 apart across the
// 12 m section; those without carry none, and their small-cross-beam model
// takes the girder's line loads instead of the poles' loads.
TEST_F(OrvixWindowTest, FullHallTemplatesCarryTheScaffoldAndTheOthersDoNot)
{
    struct TCase
    {
        QPushButton* TJiSuanMoShi_Frm::*Button;
        const char16_t* Caption;
        bool FullHall;
    };
    const TCase cases[] = {{&TJiSuanMoShi_Frm::Button9, u"梁柱式满堂支架计算模式", true},
                           {&TJiSuanMoShi_Frm::Button10, u"梁柱式无满堂支架计算模式", false},
                           {&TJiSuanMoShi_Frm::Button5, u"三角托架满堂计算模式", true},
                           {&TJiSuanMoShi_Frm::Button12, u"三角托架无满堂计算模式", false}};
    QList<QStringList> models;
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Caption).toStdString());
        QString caption;
        WhenModal<TJiSuanMoShi_Frm>(
            [&](TJiSuanMoShi_Frm& fm) {
                caption = (fm.*c.Button)->text();
                (fm.*c.Button)->click();
            },
            100000);
        Exec(75);
        EXPECT_TRUE(caption.startsWith(QString::fromUtf16(c.Caption))) << caption.toStdString();
        QList<double> poles;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kTransversePoleKind)
                poles << o[1].ExtractPoint(0).X;
        std::sort(poles.begin(), poles.end());
        if (c.FullHall) {
            ASSERT_EQ(poles.size(), 20);
            for (int i = 0; i < poles.size(); ++i)
                EXPECT_NEAR(poles[i], 0.3 + 0.6 * i, 1e-9);
        } else
            EXPECT_TRUE(poles.isEmpty());

        // The small-cross-beam model of the mode form.
        const TOLines mode = PageObjectOfKind(kBridgeTemStructureCalcKind);
        ASSERT_GT(mode.size(), 1);
        const int before = GetMylinesGroupCount();
        WhenModal<TBridgeTemStrctureFm>(
            [](TBridgeTemStrctureFm& fm) { fm.CalcButton(fm.PageControl1->currentIndex(), 1)->click(); }, 100000);
        DoubleClick(PointOn(mode));
        const TOLinesSet page = GetMylinesOlinesSet();
        ASSERT_GT(GetMylinesGroupCount(), before) << MessageRecorder::current()->lastText().toStdString();
        QStringList model;
        for (qsizetype i = page.size() - (GetMylinesGroupCount() - before); i < page.size(); ++i)
            for (qsizetype k = 1; k < page[i].size(); ++k)
                model << QString::number(page[i][k].LineGroupUseType);
        models << model;
    }
    // With and without the scaffold the models differ.
    EXPECT_NE(models[0], models[1]);
    EXPECT_NE(models[2], models[3]);
}

// 钢管贝雷满堂支架计算模式II from 75, its support elevation double-clicked
// and 纵断面更新处理 pressed: the template's columns carry no pipe data, so
// the update is refused and the page stays as it was. With columns made by
// the column process the elevation is redrawn, and one undo brings the old
// elevation back.
TEST_F(OrvixWindowTest, BaileyElevationUpdateRefusesWhatItCannotDrawAndIsUndone)
{
    WhenModal<TJiSuanMoShi_Frm>([](TJiSuanMoShi_Frm& fm) { fm.Button11->click(); }, 100000);
    Exec(75);
    ASSERT_EQ(CountOfKind(kBeiLeiZdmKind), 1);
    const auto update = [this] {
        bool accepted = false;
        WhenModal<TGanGuanBeLeiFm>(
            [&](TGanGuanBeLeiFm& fm) {
                fm.Button8->click();
                accepted = fm.result() == QDialog::Accepted;
            },
            100000);
        const QPoint at = PointOn(PageObjectOfKind(kBeiLeiZdmKind));
        EXPECT_GE(at.x(), 0);
        DoubleClick(at);
        return accepted;
    };
    MessageRecorder::current()->clear();
    const QStringList shipped = Page();
    EXPECT_FALSE(update());
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("钢管立柱对象缺少管径、壁厚或高度数据，纵断面未更新！"));
    EXPECT_EQ(Page(), shipped);

    TLine data = GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : {std::pair{"GangGuanD=", 609.0}, {"GangGuanDt=", 16.0}, {"Height=", 8.0}})
        SetLineValue(data, QString::fromLatin1(k), v);
    const TOLines pipe = TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(data);
    const TOlinesLimit size = GetOlinesLimit(pipe);
    for (const TOLines& outline : GetMylinesOlinesSetOfUseType(kGangGuanLiZhuKind)) {
        if (outline.size() < 2)
            continue;
        const TOlinesLimit at = GetOlinesLimit(outline);
        DeleteMylinesOlinesOfLine(outline[1]);
        AppendOlinesToMylines(MoveOlinesByOffset(pipe, at.MinX - size.MinX, at.MinY - size.MinY));
    }
    const TOLines old = PageObjectOfKind(kBeiLeiZdmKind);
    ASSERT_TRUE(update()) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(CountOfKind(kBeiLeiZdmKind), 1);
    EXPECT_GT(PageObjectOfKind(kBeiLeiZdmKind).size(), old.size());

    Exec(18);
    ASSERT_EQ(CountOfKind(kBeiLeiZdmKind), 1);
    const TOLines back = PageObjectOfKind(kBeiLeiZdmKind);
    ASSERT_EQ(back.size(), old.size());
    for (qsizetype i = 1; i < back.size(); ++i)
        EXPECT_TRUE(IsSameLineWithProperty(back[i], old[i])) << i;
}
