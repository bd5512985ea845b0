#include "PageKindCount.h"
#include "RoutePageFixture.h"
#include "formhost/FormRunner.h"
#include "profile/LuXianZongDuanMianFm.h"
#include "mainwindow/MainUnit.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "desktop/DefaultProgram.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

int LinesOfType(const TOLines& o, int type)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += !o[i].lsDeleted && std::lround(GetLineValue(o[i], QStringLiteral("LineType="))) == type;
    return n;
}

class ProfileEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TLuXianZongDuanMianFm*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        ClearMylinesStore();
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(TLuXianZongDuanMianFm&)> drive;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(ProfileEditor, DefaultTableBuildsTheProfileOnThePage)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    EXPECT_EQ(fm.StringGrid1->rowCount(), 4);
    EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("330"));
    EXPECT_EQ(fm.StringGrid2->rowCount(), 4);
    ASSERT_TRUE(fm.Button7Click());
    ASSERT_EQ(CountOfKind(kRoadProfileKind), 1);
    const TOLines built = GetMylinesOlinesSet()[1];
    EXPECT_EQ(LinesOfType(built, 1), 3);
    EXPECT_EQ(LinesOfType(built, 3), 120);
    EXPECT_EQ(LinesOfType(built, 100), 2);
    EXPECT_EQ(LinesOfType(built, 5), 3);
    EXPECT_EQ(LinesOfType(built, 101), 4);
}

TEST_F(ProfileEditor, OpenedOnAProfileRebuildsItInPlace)
{
    TRoadProfileModel m;
    AppendOlinesToMylines(m.BuildObject());
    ASSERT_EQ(CountOfKind(kRoadProfileKind), 1);
    int opened = 0;
    drive = [&](TLuXianZongDuanMianFm& fm) {
        ++opened;
        EXPECT_EQ(fm.StringGrid1->item(2, 3)->text(), QStringLiteral("1000"));
        fm.StringGrid2->item(0, 2)->setText(QStringLiteral("104.9"));
        // Two builds in one opening leave one profile object.
        fm.UnClose = true;
        EXPECT_TRUE(fm.Button7Click());
        EXPECT_TRUE(fm.Button7Click());
        fm.Button40->click();
        return fm.result();
    };
    TOLines o = GetMylinesOlinesSet()[1];
    ActiveOlinesForm(o);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CountOfKind(kRoadProfileKind), 1);
    EXPECT_EQ(CountOfKind(3), 1);

    // A build with a bad entry leaves the page as it was.
    drive = [&](TLuXianZongDuanMianFm& fm) {
        fm.Edit8->setText(QStringLiteral("x"));
        EXPECT_FALSE(fm.Button7Click());
        fm.Edit8->setText(QStringLiteral("1"));
        fm.Edit16->setText(QStringLiteral("?"));
        EXPECT_FALSE(fm.Button7Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("原始数据有误或不合理，请重新输入后再计算！"));
        fm.Button40->click();
        return fm.result();
    };
    for (const TOLines& p : GetMylinesOlinesSet())
        if (p.size() > 1 && p[1].LineGroupUseType == kRoadProfileKind)
            o = p;
    ActiveOlinesForm(o);
    EXPECT_EQ(CountOfKind(kRoadProfileKind), 1);
    EXPECT_EQ(CountOfKind(3), 1);
}

TEST_F(ProfileEditor, GradeModeAndElevationIncrement)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    fm.Edit20->setText(QStringLiteral("0.5"));
    fm.Button36->click();
    EXPECT_EQ(fm.StringGrid1->item(0, 2)->text(), QStringLiteral("100"));
    fm.RadioGroup1Click(1);
    EXPECT_FALSE(fm.Edit9->isHidden());
    EXPECT_EQ(fm.Edit9->text(), QStringLiteral("100"));
    fm.RadioGroup1Click(0);
    EXPECT_TRUE(fm.Edit9->isHidden());
    EXPECT_EQ(fm.StringGrid1->item(1, 2)->text(), QStringLiteral("103.436"));
}

// Opened by the dispatcher on a profile: F1 and "帮助(&H)" open the
// calculation forms' help file; the linked centre line is the one route of
// the project, or among several the one of the profile's route name.
TEST_F(ProfileEditor, HelpAndTheCentreLineOfTheRouteName)
{
    RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
    TRoadProfileModel m;
    m.RouteName = QStringLiteral("A线");
    AppendOlinesToMylines(m.BuildObject());
    auto centreLine = [](const QString& name, double length, bool slopeToe) {
        TLine l = Seg(0, 0, 0, length / 2);
        TLine l2 = Seg(0, length / 2, 0, length);
        l.lineStr = QLatin1Char('<') + name + QLatin1Char('>');
        if (slopeToe)
            SetLineValue(l, QStringLiteral("ZhuiPo="), 1);
        l.LineGroupUseType = l2.LineGroupUseType = kRouteCentreLineKind;
        return TOLines{TLine(), l, l2};
    };
    QStringList opened;
    const TDefaultProgramOpener previous = SetDefaultProgramOpener([&opened](const QString& f) {
        opened << f;
        return true;
    });
    struct Step
    {
        TOLines add;          // centre line added before the opening
        double length;        // expected TotalL, 0: none linked
        const char16_t* text; // expected message when none is linked
    };
    const Step steps[] = {
        {TOLines(), 0, u"没有路线中线对象，操作失败"},
        {centreLine(QStringLiteral("B线"), 120, false), 120, nullptr}, // the only one, whatever its name
        {centreLine(QStringLiteral("a线"), 80, false), 80, nullptr},   // the name decides, case aside
        {centreLine(QStringLiteral("A线"), 60, true), 80, nullptr},    // slope toes do not count
        {centreLine(QStringLiteral("A线"), 50, false), 0, u"有多个与路线纵断面对象同名的路线中线对象，操作失败"},
    };
    int opening = 0;
    for (const Step& s : steps) {
        if (s.add.size() > 1)
            AppendOlinesToMylines(s.add);
        MessageRecorder::current()->clear();
        drive = [&](TLuXianZongDuanMianFm& fm) {
            ++opening;
            const TOLines linked = fm.GetLinkedCs1605OLines();
            if (s.length > 0) {
                EXPECT_EQ(linked.size(), 3) << opening;
                EXPECT_NEAR(fm.TotalL, s.length, 1e-9) << opening;
                EXPECT_NEAR(linked.value(0).tagD, s.length, 1e-9);
            } else {
                EXPECT_TRUE(linked.isEmpty()) << opening;
                EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(s.text));
            }
            if (opening == 1) {
                fm.show();
                QApplication::setActiveWindow(&fm);
                EXPECT_TRUE(QTest::qWaitForWindowActive(&fm));
                QTest::keyClick(&fm, Qt::Key_F1);
                fm.Button2->click();
            }
            return int(QDialog::Rejected);
        };
        TOLines profile = PageObjectOfKind(kRoadProfileKind);
        ActiveOlinesForm(profile);
    }
    EXPECT_EQ(opening, 5);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("平面杆件结构计算.html#route"))) << opened[0].toStdString();
    // A form without object looks for nothing.
    TLuXianZongDuanMianFm fresh;
    fresh.FormInitialize();
    MessageRecorder::current()->clear();
    EXPECT_TRUE(fresh.GetLinkedCs1605OLines().isEmpty());
    EXPECT_TRUE(MessageRecorder::current()->lastText().isEmpty());
    SetDefaultProgramOpener(previous);
    RouteProject::SetPagesProvider({});
}
