// The section-steel plan form, opened by the dispatcher on a cross beam:
// its data, turning to a skew angle and re-spacing the frame's cross beams.
#include "SupportFormFixture.h"
#include "StructureGuiScope.h"
#include "convert/ForceTransformFm.h"
#include "bailey/xgObjectFm.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "tempsupport/XgProcess.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/TableProcess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

TOLines MemberAt(double x, double horBeam = 0)
{
    TLine data = GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : {std::pair{"xgLx=", 1.0}, {"xgGg=", 10.0}, {"nSecCount=", 2.0}, {"JianJu=", 0.1}})
        SetLineValue(data, QString::fromLatin1(k), v);
    SetLineValue(data, u"HorBeam="_s, horBeam);
    return TXgProcess::GetXgOlines(GetLineFromTwoPoint({x, -6}, {x, 6}), data);
}

TOLinesSet Members()
{
    TOLinesSet s;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kXgMemberKind && !o[1].lsDeleted)
            s.append(o);
    std::sort(s.begin(), s.end(),
              [](const TOLines& a, const TOLines& b) { return a[1].Points[0].X < b[1].Points[0].X; });
    return s;
}

class SteelPlanForm : public SupportFormTest<TxgObjectFm>
{
protected:
    void Populate() override
    {
        for (double x : {0.0, 3.0, 6.5, 10.0})
            AppendOlinesToMylines(MemberAt(x));
    }
};

} // namespace

TEST_F(SteelPlanForm, ShowsTheMemberAndReSpacesTheFrameCrossBeams)
{
    drive = [](TxgObjectFm& fm) {
        EXPECT_EQ(fm.windowTitle(), u"大横梁型钢对象"_s);
        EXPECT_EQ(fm.ComboBox1->currentText(), u"工字钢"_s);
        EXPECT_EQ(fm.ComboBox2->currentIndex(), 9);
        EXPECT_EQ(fm.Edit2->text(), u"12"_s);
        EXPECT_EQ(fm.Edit3->text(), u"90"_s);
        ASSERT_EQ(fm.StringGrid1->rowCount(), 4);
        const QStringList expected{u"3"_s, u"3.5"_s, u"3.5"_s};
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(fm.StringGrid1->item(r, 0)->text(), QString::number(r));
            EXPECT_EQ(fm.StringGrid1->item(r, 1)->text(), expected[r - 1]);
        }
        fm.StringGrid1->item(2, 1)->setText(u"4"_s);
        fm.Button4->click();
    };
    Open(Members()[0]);
    const TOLinesSet m = Members();
    ASSERT_EQ(m.size(), 4);
    const double xs[] = {0, 3, 7, 10.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(m[i][1].Points[0].X, xs[i], 1e-9) << i;
}

TEST_F(SteelPlanForm, TurnKeepsTheExtentAcrossTheSupport)
{
    drive = [](TxgObjectFm& fm) {
        fm.Edit3->setText(u"60"_s);
        fm.Button3->click();
    };
    Open(Members()[1]);
    const TOLinesSet m = Members();
    ASSERT_EQ(m.size(), 4);
    const auto turned = std::find_if(
        m.begin(), m.end(), [](const TOLines& o) { return std::abs(o[1].Points[1].X - o[1].Points[0].X) > 1e-6; });
    ASSERT_NE(turned, m.end());
    const TLine& mid = (*turned)[1];
    const double dx = mid.Points[1].X - mid.Points[0].X, dy = mid.Points[1].Y - mid.Points[0].Y;
    EXPECT_NEAR(std::hypot(dx, dy), 12 / std::sin(M_PI / 3), 1e-9);
    EXPECT_NEAR(std::abs(dy), 12, 1e-9);
    EXPECT_NEAR((mid.Points[0].X + mid.Points[1].X) / 2, 3, 1e-9);
    EXPECT_NEAR((mid.Points[0].Y + mid.Points[1].Y) / 2, 0, 1e-9);
    // The turned member shows its angle and length again; circles change neither.
    drive = [](TxgObjectFm& fm) {
        EXPECT_EQ(fm.Edit3->text(), u"60"_s);
        EXPECT_EQ(fm.Edit2->text(), u"13.856"_s);
    };
    TOLines withCircles = *turned;
    withCircles.append(CreateCircleLine({3, 0}, 0.3));
    Open(withCircles);
}

TEST_F(SteelPlanForm, ParallelOrBadAngleLeavesTheMember)
{
    for (const QString& text : {u"0"_s, u"180"_s, u"abc"_s}) {
        SCOPED_TRACE(text.toStdString());
        MessageRecorder::current()->clear();
        drive = [&](TxgObjectFm& fm) {
            fm.Edit3->setText(text);
            fm.Button3->click();
            EXPECT_NE(fm.result(), int(QDialog::Accepted));
        };
        Open(Members()[2]);
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        ASSERT_EQ(Members().size(), 4);
        EXPECT_NEAR(Members()[2][1].Points[0].X, 6.5, 1e-9);
    }
}

TEST_F(SteelPlanForm, SmallCrossBeamCaption)
{
    ClearMylinesStore();
    AppendOlinesToMylines(MemberAt(0, 1));
    drive = [](TxgObjectFm& fm) { EXPECT_EQ(fm.windowTitle(), u"小横梁型钢对象"_s); };
    Open(Members()[0]);
}

// Steel plate, rebar and member objects (kind 1213) are made on the
// "转化3" page of the forced conversion (command 74) from drawn lines, and a
// double click opens this form on them.
TEST_F(SteelPlanForm, MemberObjectsOfTheConversionDialogOpenTheForm)
{
    const TStructureGuiScope structureGui;
    struct Case
    {
        QPushButton* TForceTransformFm::*button;
        QList<std::pair<const char*, double>> keys;
        QString name;
    };
    const QList<Case> cases{
        {&TForceTransformFm::btn2, {{"HouDu=", 5}, {"KuanDu=", 12}, {"TYP=", 1}}, QString()},
        {&TForceTransformFm::btn3, {{"ljLx=", 2}, {"Dia=", 22}, {"TYP=", 2}}, QString()},
        {&TForceTransformFm::btn4,
         {{"xgT=", 1}, {"xgG=", 12}, {"NT=", 3}, {"NSec=", 2}, {"TYP=", 0}, {"NM=", 1}},
         u"4#型钢"_s},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 0}, {6, 0}), GetLineFromTwoPoint({6, 0}, {6, 1})});
        SelectMylinesGroup(GetLastOlinesOfMylines()[1].LineGroupXh);
        QStringList tabs;
        const TFormRunner old = SetFormRunner([&](QDialog& d) {
            auto& fm = dynamic_cast<TForceTransformFm&>(d);
            EXPECT_TRUE(fm.IsPageShown(fm.ts1));
            fm.PageControl1->setCurrentWidget(fm.ts1);
            EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->currentIndex()), u"转化3"_s);
            EXPECT_EQ(fm.ComboBox5->count(), 45); // the I-beams, the 13th chosen
            EXPECT_EQ(fm.ComboBox5->currentIndex(), 12);
            fm.cbb1->setCurrentIndex(1);
            fm.ComboBox4->setCurrentIndex(1);
            emit fm.ComboBox4->activated(1);
            EXPECT_EQ(fm.ComboBox5->count(), 41); // the channels
            fm.SpinEdit1->setValue(3);
            fm.SpinEdit2->setValue(2);
            (fm.*c.button)->click();
            return fm.result();
        });
        ExecuteRibbonCommand(74);
        SetFormRunner(old);
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
            << MessageRecorder::current()->lastText().toStdString();
        ASSERT_EQ(CountOfKind(kSteelMemberObjectKind), 1);
        const TOLines o = PageObjectOfKind(kSteelMemberObjectKind);
        ASSERT_EQ(o.size(), 3);
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(GetLineValue(o[1], QString::fromLatin1(key)), value) << key;
        EXPECT_EQ(o[2].LineColor, TColor(16711680));
        EXPECT_EQ(o[1].lineStr.contains(u"<4#型钢>"_s), !c.name.isEmpty());
        bool opened = false;
        drive = [&](TxgObjectFm&) { opened = true; };
        Open(o);
        EXPECT_TRUE(opened);
    }
}
