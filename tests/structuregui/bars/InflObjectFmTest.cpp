// The influence-line object dialog opened by the dispatcher on a kind-1500
// object: the component choice written into the object, the vehicle diagram
// with its extreme value, the crawler, and an area without loading.
#include "PageKindCount.h"
#include "bars/InflObjectFm.h"
#include "mainwindow/MainUnit.h"

#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TLine Piece(double x1, double x2, double f, double g)
{
    TLine l;
    l.SetPoint(0, {x1, 2});
    l.SetPoint(1, {x2, 2});
    l.LineGroupUseType = 1500;
    SetLineValue(l, QStringLiteral("fdIndex="), 3);
    SetLineValue(l, QStringLiteral("f3="), f);
    SetLineValue(l, QStringLiteral("g3="), g);
    return l;
}

// Mid-span moment of a 16 m simple span (per 1000 kN), element 7.
TOLines InfluenceObject()
{
    TLine a = Piece(0, 8, 0, 4000), b = Piece(8, 16, 4000, 0);
    SetLineValue(a, QStringLiteral("ie="), 7);
    return {TLine(), a, b};
}

QList<double> AxleXs(const TOLines& o)
{
    QList<double> xs;
    for (qsizetype i = 1; i < o.size(); ++i)
        for (int k = 1; k <= 5; ++k)
            if (GetLineValue(o[i], QStringLiteral("w%1=").arg(k)) != 0) {
                xs.append(o[i].Points[0].X);
                break;
            }
    return xs;
}

class InflObjectFmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TinflObjectFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            EXPECT_EQ(fm->windowTitle(), QStringLiteral("影响线对象"));
            drive(*fm);
            return fm->result();
        });
        AppendOlinesToMylines(InfluenceObject());
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        ClearMylinesStore();
    }
    void Open()
    {
        TOLines copy = PageObjectOfKind(1500);
        ActiveOlinesForm(copy);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TinflObjectFm&)> drive;

private:
    TEditorFormRunner m_oldRunner;
};

} // namespace

TEST_F(InflObjectFmTest, OpensOnTheObjectAndWritesTheComponent)
{
    drive = [](TinflObjectFm& fm) {
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("7"));
        EXPECT_EQ(fm.ComboBox1->currentText(), QStringLiteral("汽---20"));
        EXPECT_EQ(fm.ComboBox3->currentText(), QStringLiteral("Mi"));
        EXPECT_EQ(fm.liveLoadType, 3);
        fm.ComboBox3->setCurrentIndex(4);
        fm.ComboBox3Change();
        fm.Button3->click();
    };
    Open();
    const TOLines o = PageObjectOfKind(1500);
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("fdIndex=")), 5);
    EXPECT_EQ(GetLineValue(o[2], QStringLiteral("fdIndex=")), 5);
    EXPECT_EQ(CountOfKind(64), 0);
}

TEST_F(InflObjectFmTest, TrailerAndCrawlerAreDrawnWhereTheyAreLoaded)
{
    struct Case
    {
        int index;
        QList<double> offsets;
        QString text;
    };
    // 挂车-120 with the spacings it is loaded with; the crawler's five loads.
    const Case cases[] = {{7, {0, 1.2, 5.2, 6.4}, QStringLiteral("挂车-120 Mi最大值=")},
                          {4, {0, 1.2, 2.2, 3.2, 4.4}, QStringLiteral("履带-50 Mi最大值=")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ClearMylinesStore();
        AppendOlinesToMylines(InfluenceObject());
        drive = [&](TinflObjectFm& fm) {
            fm.ComboBox1->setCurrentIndex(c.index);
            fm.Button2->click();
        };
        Open();
        const TOLines d = PageObjectOfKind(64);
        ASSERT_GT(d.size(), 1);
        const QList<double> xs = AxleXs(d);
        ASSERT_EQ(xs.size(), c.offsets.size());
        for (qsizetype k = 0; k < xs.size(); ++k)
            EXPECT_NEAR(xs[k] - xs[0], c.offsets[k], 1e-9);
        const TOLines text = PageObjectOfKind(kTextKind);
        ASSERT_GT(text.size(), 1);
        EXPECT_TRUE(text[1].pageName.startsWith(c.text)) << text[1].pageName.toStdString();
    }
}

TEST_F(InflObjectFmTest, NegativeAreaOfAPositiveLineDrawsNothing)
{
    drive = [](TinflObjectFm& fm) {
        fm.ComboBox2->setCurrentIndex(1);
        fm.Button2->click();
        EXPECT_EQ(fm.result(), 0);
        fm.Button3->click();
    };
    Open();
    EXPECT_EQ(CountOfKind(64), 0);
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
}
