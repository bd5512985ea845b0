// The foundation, pier-body and top-cap template editor opened through the
// object dispatcher over a project page: names checked over all pages, cap
// levels listed bottom-up and written back to their keys, a single top cap's
// keys, a batter kept in full, base point and underside refusals that leave
// the indicator and section objects on the page, indicator points, and the
// parametric dialog cancelled.
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"

#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "piers/TieLuMoBan.h"
#include "templates/TieLuQiaoLiangJCPMmobanFm.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QString Arg(const TOLines& o, const char* key);
double ArgValue(const TOLines& o, const char* key) { return Arg(o, key).toDouble(); }
QString Arg(const TOLines& o, const char* key)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetDouble(o[i].lineStr, QStringLiteral("LineType="), 0) == 2 &&
            GetDouble(o[i].lineStr, QStringLiteral("org="), 0) == 1)
            return GetString(o[i].pageName, QString::fromLatin1(key), QStringLiteral("<none>"));
    return QStringLiteral("<no elevation>");
}

void SetArg(TOLines& o, const char* key, const QString& value)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetDouble(o[i].lineStr, QStringLiteral("LineType="), 0) == 2 &&
            GetDouble(o[i].lineStr, QStringLiteral("org="), 0) == 1) {
            Parse(o[i].pageName, QString::fromLatin1(key), value);
            return;
        }
}

TOLines Named(TOLines o, const QString& name)
{
    if (o.size() > 1)
        Parse(o[1].lineStr, QStringLiteral("MBName="), name);
    return o;
}

TOLines Indicator(double x1, double y1, double x2, double y2)
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineGroupUseType = kPointAnnotationKind;
    return {TLine(), l};
}

// Three cap levels about (0, 0), the widest at the bottom of the stack.
TOLines ThreeLevelFoundation()
{
    TOLines o = CreateRectOlines({-6, -4}, 12, 8);
    o.append(CreateRectOlines({-4, -3}, 8, 6).mid(1));
    o.append(CreateRectOlines({-2, -2}, 4, 4).mid(1));
    return TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(o, {}, 1, 0);
}

// A single top cap with two pads.
TOLines TwoPadTopCap()
{
    TOLines o = CreateRectOlines({-4, -1.5}, 8, 3);
    o.append(CreateRectOlines({-3, -0.5}, 1, 1).mid(1));
    o.append(CreateRectOlines({2, -0.5}, 1, 1).mid(1));
    return TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(o, {}, 3, 0);
}

class TLQLJCPMForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
    }
    void TearDown() override
    {
        SetShownPageObjectsSource({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    // Puts the object on the page and opens it by the dispatcher; `act`
    // drives the form and gives the modal result.
    TOLines OpenOnPage(const TOLines& object, const std::function<void(TTLQLJCPMFrm&)>& act)
    {
        AppendOlinesToMylines(object);
        const TOLinesSet page = GetMylinesOlinesSetOfUseType(object[1].LineGroupUseType);
        TOLines copy = page[page.size() - 1];
        int opened = 0;
        const TFormRunner old = SetFormRunner([&](QDialog& d) {
            auto* fm = dynamic_cast<TTLQLJCPMFrm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            ++opened;
            act(*fm);
            return fm->result();
        });
        ActiveOlinesForm(copy);
        SetFormRunner(old);
        EXPECT_EQ(opened, 1);
        return copy;
    }
    TOLines OnlyOfKind(int kind)
    {
        const TOLinesSet s = GetMylinesOlinesSetOfUseType(kind);
        EXPECT_EQ(s.size(), 2);
        return s.size() > 1 ? s[1] : TOLines();
    }
    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
};

} // namespace

TEST_F(TLQLJCPMForm, NamesAreCheckedOverAllPagesAndOwnNameIsKept)
{
    SetAllPagesObjectsSource([](int) { return TOLinesSet{TOLines()}; });
    const TOLines base = ThreeLevelFoundation();
    SetAllPagesObjectsSource({});
    ASSERT_GT(base.size(), 1);
    // Another foundation named "J2" on a second page; a placed copy named "J3".
    TOLines copy = Named(MoveOlinesByOffset(base, 100, 0), QStringLiteral("J3"));
    Parse(copy[1].lineStr, QStringLiteral("TYP="), QStringLiteral("100"));
    pm.AppendOlinesSetToPageOlinesSet({TOLines(), Named(MoveOlinesByOffset(base, 50, 0), QStringLiteral("J2")), copy},
                                      QStringLiteral("页面2"), false);
    ASSERT_EQ(pm.PageIndex(), 1);

    for (const char* refused : {"J2", ""}) {
        OpenOnPage(Named(base, QStringLiteral("J1")), [&](TTLQLJCPMFrm& fm) {
            EXPECT_EQ(fm.windowTitle(), QStringLiteral("铁路桥梁基础模板"));
            fm.Edit5->setText(QString::fromLatin1(refused));
            EXPECT_FALSE(fm.Button3Click());
        });
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("程序提示"));
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  *refused ? QStringLiteral("名称：J2\n在该工程中已经存在，请选择其他名称！")
                           : QStringLiteral("模板名称不能为空,请选择其他名称！"));
        EXPECT_EQ(GetString(OnlyOfKind(kRailwayFoundationTemplateKind)[1].lineStr, QStringLiteral("MBName=")),
                  QStringLiteral("J1"));
        ClearMylinesStore();
    }
    MessageRecorder::current()->clear();
    // Its own name, and the name of a placed copy, are allowed.
    for (const char* kept : {"J1", "J3"}) {
        OpenOnPage(Named(base, QStringLiteral("J1")), [&](TTLQLJCPMFrm& fm) {
            fm.Edit5->setText(QString::fromLatin1(kept));
            EXPECT_TRUE(fm.Button3Click());
        });
        EXPECT_EQ(GetString(OnlyOfKind(kRailwayFoundationTemplateKind)[1].lineStr, QStringLiteral("MBName=")),
                  QString::fromLatin1(kept));
        ClearMylinesStore();
    }
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(TLQLJCPMForm, CapLevelsAreListedBottomUpAndWrittenBackToTheirKeys)
{
    TOLines t = ThreeLevelFoundation();
    ASSERT_EQ(Arg(t, "ChengTaiCount="), QStringLiteral("3"));
    SetArg(t, "ChengTaiH1=", QStringLiteral("3.3"));
    SetArg(t, "ChengTaiH3=", QStringLiteral("1.1"));
    OpenOnPage(t, [](TTLQLJCPMFrm& fm) {
        QTableWidget* g = fm.AdvStringGrid4;
        ASSERT_EQ(g->rowCount(), 4);
        EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("承台级"));
        EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("1级承台"));
        EXPECT_EQ(g->item(3, 0)->text(), QStringLiteral("3级承台"));
        EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("1.100"));
        EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("3.300"));
        g->item(1, 1)->setText(QStringLiteral("1.25"));
        g->item(2, 1)->setText(QStringLiteral("2.5"));
        EXPECT_TRUE(fm.Button3Click());
    });
    const TOLines saved = OnlyOfKind(kRailwayFoundationTemplateKind);
    EXPECT_DOUBLE_EQ(ArgValue(saved, "ChengTaiH3="), 1.25);
    EXPECT_DOUBLE_EQ(ArgValue(saved, "ChengTaiH2="), 2.5);
    EXPECT_DOUBLE_EQ(ArgValue(saved, "ChengTaiH1="), 3.3);
    EXPECT_EQ(saved[1].LineGroupUseType, kRailwayFoundationTemplateKind);
    EXPECT_EQ(saved[1].LineColor, 0xFF0000);
}

TEST_F(TLQLJCPMForm, SingleTopCapWritesH1ButNoH2AndANonNumberSavesNothing)
{
    TOLines t = TwoPadTopCap();
    ASSERT_EQ(Arg(t, "DianShiCount="), QStringLiteral("2"));
    ASSERT_EQ(Arg(t, "IsDoubleDingMao="), QStringLiteral("<none>"));
    OpenOnPage(t, [](TTLQLJCPMFrm& fm) {
        QTableWidget* g = fm.AdvStringGrid4;
        QStringList labels;
        for (int r = 0; r < g->rowCount(); ++r)
            labels << g->item(r, 0)->text();
        EXPECT_EQ(labels, (QStringList{"项目", "H", "垫石1高", "垫石2高", "H1", "H2", "R1", "R2"}));
        g->item(4, 1)->setText(QStringLiteral("abc"));
        EXPECT_FALSE(fm.Button3Click());
        g->item(4, 1)->setText(QStringLiteral("0.75"));
        g->item(2, 1)->setText(QStringLiteral("0.4"));
        g->item(3, 1)->setText(QStringLiteral("0.45"));
        g->item(5, 1)->setText(QStringLiteral("1.6"));
        EXPECT_TRUE(fm.Button3Click());
    });
    const TOLines saved = OnlyOfKind(kRailwayTopCapTemplateKind);
    EXPECT_DOUBLE_EQ(ArgValue(saved, "H1="), 0.75);
    EXPECT_EQ(Arg(saved, "H2="), QStringLiteral("<none>"));
    EXPECT_DOUBLE_EQ(ArgValue(saved, "DianShiH1="), 0.4);
    EXPECT_DOUBLE_EQ(ArgValue(saved, "DianShiH2="), 0.45);
    EXPECT_DOUBLE_EQ(ArgValue(saved, "DingMaoH="), 1.6);
}

TEST_F(TLQLJCPMForm, APierBatterKeepsEveryDigitThroughSaves)
{
    TOLines drawn = CreateRectOlines({-3, -1}, 6, 2);
    Parse(drawn[1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
    SetAllPagesObjectsSource([](int) { return TOLinesSet{TOLines()}; });
    TOLines t = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(drawn, {}, 2, 1);
    SetAllPagesObjectsSource({});
    ASSERT_GT(t.size(), 1);
    // As the creation command leaves it: the plan's line 1 marks it parametric.
    Parse(t[1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
    SetArg(t, "N=", QStringLiteral("25.555"));
    for (int round = 0; round < 2; ++round) {
        OpenOnPage(t, [](TTLQLJCPMFrm& fm) {
            EXPECT_EQ(fm.AdvStringGrid4->item(1, 1)->text(), QStringLiteral("25.555"));
            EXPECT_TRUE(fm.Button13->isVisibleTo(&fm));
            EXPECT_TRUE(fm.Button3Click());
        });
        t = OnlyOfKind(kRailwayPierTemplateKind);
        EXPECT_DOUBLE_EQ(ArgValue(t, "N="), 25.555);
        ClearMylinesStore();
    }
}

TEST_F(TLQLJCPMForm, BasePointAndUndersideRefusalsLeaveThePageAsItWas)
{
    const TOLines t = TwoPadTopCap();
    // Two indicators crossing the cap.
    AppendOlinesToMylines(Indicator(-3.5, 1, -3.5, 3));
    AppendOlinesToMylines(Indicator(3.5, 1, 3.5, 3));
    OpenOnPage(t, [](TTLQLJCPMFrm& fm) {
        fm.CheckBox3->setChecked(true);
        EXPECT_TRUE(fm.Button10C->isVisibleTo(&fm));
        EXPECT_FALSE(fm.Button2Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("只能有一条指示线与该对象相交，定义失败！"));
        EXPECT_FALSE(fm.Button10Click(0));
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("只能有一条指示线与该对象相交，定义失败！"));
        fm.reject();
    });
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kPointAnnotationKind).size(), 3);
    ClearMylinesStore();

    // One indicator and an open polyline crossing it.
    AppendOlinesToMylines(Indicator(-3.5, 1, -3.5, 20));
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({-10, 10}, {10, 10}), GetLineFromTwoPoint({10, 10}, {10, 12})});
    OpenOnPage(t, [](TTLQLJCPMFrm& fm) {
        EXPECT_FALSE(fm.Button10Click(1));
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("不是一个封闭的截面，定义失败！"));
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("程序提示"));
        // A refused name keeps the indicator on the page as well.
        fm.Edit5->clear();
        EXPECT_FALSE(fm.Button2Click());
        fm.reject();
    });
    EXPECT_EQ(GetMylinesOlinesSet().size(), 4);
    ClearMylinesStore();

    // A closed section: the underside is defined and both objects leave the page.
    AppendOlinesToMylines(Indicator(-3.5, 1, -3.5, 20));
    AppendOlinesToMylines(CreateRectOlines({-5, 15}, 10, 2));
    OpenOnPage(t, [](TTLQLJCPMFrm& fm) { EXPECT_TRUE(fm.Button10Click(0)); });
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    int underside = 0;
    for (qsizetype i = 1; i < page[1].size(); ++i)
        if (GetDouble(page[1][i].lineStr, QStringLiteral("DingMaoDi="), 0) == 1) {
            ++underside;
            EXPECT_TRUE(page[1][i].lsDeleted);
        }
    EXPECT_EQ(underside, 4);
}

TEST_F(TLQLJCPMForm, IndicatorPointsSkipCentresAndLeaveThePageOnlyWithASave)
{
    TOLines cap = CreateRectOlines({-5, -3}, 10, 6);
    for (double x : {-3.0, 0.0, 3.0})
        cap.append(CreateCircleLine({x, 0}, 0.5));
    SetAllPagesObjectsSource([](int) { return TOLinesSet{TOLines()}; });
    const TOLines t = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(cap, {}, 1, 0);
    SetAllPagesObjectsSource({});
    AppendOlinesToMylines(Indicator(-3, 0, -8, 5)); // on a pile centre
    AppendOlinesToMylines(Indicator(4, 2, 8, 8));
    OpenOnPage(t, [](TTLQLJCPMFrm& fm) {
        EXPECT_EQ(fm.AdvStringGrid2->rowCount(), 4);
        EXPECT_TRUE(fm.Button6Click());
        ASSERT_EQ(fm.AdvStringGrid1->rowCount(), 2);
        EXPECT_EQ(fm.AdvStringGrid1->item(1, 1)->text(), QStringLiteral("P1"));
        // Closed without saving: the indicators stay.
        fm.Button4Click();
    });
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kPointAnnotationKind).size(), 3);
    const TOLines onPage = OnlyOfKind(kRailwayFoundationTemplateKind);
    ClearMylinesStore();
    AppendOlinesToMylines(Indicator(-3, 0, -8, 5));
    AppendOlinesToMylines(Indicator(4, 2, 8, 8));
    OpenOnPage(onPage, [](TTLQLJCPMFrm& fm) {
        EXPECT_TRUE(fm.Button6Click());
        fm.AdvStringGrid1->item(1, 1)->setText(QStringLiteral("A"));
        // "追加" finds nothing new and adds no row.
        EXPECT_FALSE(fm.Button8Click());
        EXPECT_EQ(fm.AdvStringGrid1->rowCount(), 2);
        EXPECT_TRUE(fm.Button3Click());
    });
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kPointAnnotationKind).size(), 0);
    const TOLines saved = OnlyOfKind(kRailwayFoundationTemplateKind);
    int named = 0;
    for (qsizetype i = 1; i < saved.size(); ++i)
        if (saved[i].tag1 == 100 && IsCircleLine(saved[i])) {
            ++named;
            EXPECT_EQ(GetString(saved[i].lineStr, QStringLiteral("PtName=")), QStringLiteral("A"));
            EXPECT_NEAR(saved[i].po.X, 4, 1e-9);
        }
    EXPECT_EQ(named, 1);
}

TEST_F(TLQLJCPMForm, CancellingTheParametricDialogChangesNothing)
{
    TOLines drawn = CreateRectOlines({-3, -1}, 6, 2);
    Parse(drawn[1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
    SetAllPagesObjectsSource([](int) { return TOLinesSet{TOLines()}; });
    TOLines t = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(drawn, {}, 2, 1);
    SetAllPagesObjectsSource({});
    Parse(t[1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
    AppendOlinesToMylines(t);
    const TOLinesSet before = GetMylinesOlinesSet();
    TOLines copy = before[1];
    int dialogs = 0;
    const TFormRunner old = SetFormRunner([&](QDialog& d) {
        if (auto* fm = dynamic_cast<TTLQLJCPMFrm*>(&d)) {
            EXPECT_FALSE(fm->Button13Click());
            EXPECT_EQ(fm->result(), 0);
            return int(QDialog::Rejected);
        }
        if (auto* c = dynamic_cast<TCreateQiaoHanJieGouWuFrm*>(&d)) {
            ++dialogs;
            EXPECT_EQ(c->windowTitle(), QStringLiteral("铁路墩身模板参数化创建"));
            c->Button1Click();
        }
        return int(QDialog::Rejected);
    });
    ActiveOlinesForm(copy);
    SetFormRunner(old);
    EXPECT_EQ(dialogs, 1);
    const TOLinesSet after = GetMylinesOlinesSet();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(IsSameOlinesWithProperty(after[1], before[1]));
}
