// Typical bridge and culvert layouts: the four builds, their piles and
// turns, rebuilds that stay in place, and the two ways the form opens.
#include "DispatchedFormFixture.h"
#include "PageKindCount.h"
#include "PageRender.h"
#include "formhost/FormRunner.h"
#include "forms/MeasuePtFm.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "templates/qhBasicFm.h"
#include "templates/qhBasicP.h"

#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

QList<TLine> Circles(const TOLines& o)
{
    QList<TLine> c;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].IsCircle() && o[i].tag1 != 100)
            c << o[i];
    return c;
}

TTwinDeckArgs AbutmentArgs(int direction)
{
    TTwinDeckArgs a;
    const double v[13] = {0, 12.344, 4.576, 1.4, 0.0106, 0, 300, 3, 0.6, 2.819, 0.35, 0.319, double(direction)};
    std::copy(std::begin(v), std::end(v), a.V);
    a.angle = QStringLiteral("110");
    return a;
}

class QhBasicForm : public DispatchedFormTest<TqhBasicFm>
{
protected:
    static void Open()
    {
        TOLines o = PageObjectOfKind(1300);
        ActiveOlinesForm(o);
    }
    TMainFormDrawing drawing{form};
};

} // namespace

TEST(QhBasicLayouts, PilesOfThePierTypes)
{
    // Type 2 with one pile a side: the pile sits in the middle of each cap.
    TTwinDeckArgs a;
    const double v[9] = {0, 12.344, 6.917, 1.4, 0.479, 0, 300, 1, 0.6};
    std::copy(std::begin(v), std::end(v), a.V);
    a.angle = QStringLiteral("90");
    const TOLines pier = BuildTwinDeckPier({0, 0}, a, false);
    const QList<TLine> piles = Circles(pier);
    ASSERT_EQ(piles.size(), 2);
    EXPECT_NEAR(piles[0].po.X, 12.344 / 2, 1e-9);
    EXPECT_NEAR(piles[0].po.Y, 0.7, 1e-9);
    EXPECT_NEAR(piles[1].po.X, 12.344 * 1.5 + 2 * 0.479, 1e-9);
    EXPECT_EQ(pier[1].LineGroupUseType, 1300);
    // A skew of 0° or 180° has no cap width: refused.
    a.angle = QStringLiteral("180");
    EXPECT_THROW(BuildTwinDeckPier({0, 0}, a, false), TarvolaError);

    // Type 4 staggered with 4 columns: rows of 4, 3 and 4, the middle offset by W2/2.
    TRailwayPierArgs r;
    r.columns = 4;
    r.rows = 5;
    r.layout = 1;
    const TOLines rail = BuildRailwayPier1({0, 0}, r, false);
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(GetLineValue(rail[1], QStringLiteral("V2=")), 3);
    QMap<long, QList<double>> rows;
    for (const TLine& c : Circles(rail))
        rows[std::lround(c.po.Y * 1000)] << c.po.X;
    ASSERT_EQ(rows.size(), 3);
    const QList<QList<double>> byRow = rows.values();
    EXPECT_EQ(byRow[0].size(), 4);
    EXPECT_EQ(byRow[1].size(), 3);
    EXPECT_EQ(byRow[2].size(), 4);
    EXPECT_NEAR(*std::min_element(byRow[1].begin(), byRow[1].end()) -
                    *std::min_element(byRow[0].begin(), byRow[0].end()),
                2, 1e-9);
}

TEST(QhBasicLayouts, AbutmentTurnedIsTheOtherDirection)
{
    const TOLines drawn = BuildTwinDeckAbutment({0, 0}, AbutmentArgs(0), false);
    const TOLines turned = BuildTwinDeckAbutment({0, 0}, AbutmentArgs(1), false);
    // Every line of the turned layout is a line of the drawn one turned 180°
    // about the centre (the marker circle aside).
    const TUserDefPoint c = GetOlinesCenterPoint(drawn);
    int matched = 0, lines = 0;
    for (qsizetype i = 1; i < turned.size(); ++i) {
        if (turned[i].tag1 == 100)
            continue;
        ++lines;
        const TUserDefPoint s = turned[i].ExtractPoint(0), e = turned[i].ExtractPoint(1);
        for (qsizetype j = 1; j < drawn.size(); ++j) {
            const TUserDefPoint ds = drawn[j].ExtractPoint(0), de = drawn[j].ExtractPoint(1);
            auto near = [](const TUserDefPoint& p, const TUserDefPoint& q) {
                return std::hypot(p.X - q.X, p.Y - q.Y) < 1e-6;
            };
            const TUserDefPoint rs{2 * c.X - ds.X, 2 * c.Y - ds.Y}, re{2 * c.X - de.X, 2 * c.Y - de.Y};
            // A circle is its centre: its start point is no feature of it.
            const bool same =
                turned[i].IsCircle()
                    ? drawn[j].IsCircle() && near(turned[i].po, {2 * c.X - drawn[j].po.X, 2 * c.Y - drawn[j].po.Y})
                    : near(s, rs) && near(e, re);
            if (same) {
                ++matched;
                break;
            }
        }
    }
    EXPECT_GT(lines, 10);
    EXPECT_EQ(matched, lines);
    // The turned layout carries the red marker at the back-wall and joint crossing.
    EXPECT_TRUE(std::any_of(turned.begin() + 1, turned.end(), [](const TLine& l) { return l.tag1 == 100; }));
}

TEST_F(QhBasicForm, IndicatorOpensWithDefaultsAndRebuildsStayInPlace)
{
    TLine l = GetLineFromTwoPoint({50, 60}, {52, 61});
    l.LineGroupUseType = 1919;
    AppendOlinesToMylines({TLine(), l});
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TqhBasicFm&>(d);
        EXPECT_EQ(fm.Edit2[1]->text(), QStringLiteral("12.344"));
        EXPECT_TRUE(fm.Button4Click());
        return fm.result();
    };
    {
        TMeasuePtFm mp;
        mp.OLines = PageObjectOfKind(1919);
        mp.FormInitialize();
        mp.TypicalLayoutClick();
    }
    ASSERT_EQ(CountOfKind(1919), 0);
    ASSERT_EQ(CountOfKind(1300), 1);
    EXPECT_NEAR(PageObjectOfKind(1300)[1].ExtractPoint(0).X, 50, 1e-9);

    // Type 1 built from the type-2 object stays where that object was.
    const TUserDefPoint before = GetOlinesCenterPoint(PageObjectOfKind(1300));
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TqhBasicFm&>(d);
        fm.EditW1->setText(QStringLiteral("x"));
        EXPECT_FALSE(fm.Button3Click()); // a non-number: nothing lost
        EXPECT_EQ(CountOfKind(1300), 1);
        fm.EditW1->setText(QStringLiteral("8"));
        EXPECT_TRUE(fm.Button3Click());
        return fm.result();
    };
    Open();
    ASSERT_EQ(CountOfKind(1300), 1);
    TUserDefPoint after = GetOlinesCenterPoint(PageObjectOfKind(1300));
    EXPECT_NEAR(after.X, before.X, 1e-6);
    EXPECT_NEAR(after.Y, before.Y, 1e-6);

    // Type 3, rebuilt twice, does not drift; its diameter box shows 2 × "V8=".
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TqhBasicFm&>(d);
        fm.Edit3[8]->setText(QStringLiteral("1.2"));
        EXPECT_TRUE(fm.Button7Click());
        return fm.result();
    };
    Open();
    const TUserDefPoint first = GetOlinesCenterPoint(PageObjectOfKind(1300));
    EXPECT_EQ(GetLineValue(PageObjectOfKind(1300)[1], QStringLiteral("V8=")), 0.6);
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TqhBasicFm&>(d);
        EXPECT_EQ(fm.Edit3[8]->text(), QStringLiteral("1.2"));
        EXPECT_EQ(fm.PageControl1->currentIndex(), 2);
        EXPECT_TRUE(fm.Button7Click());
        return fm.result();
    };
    Open();
    after = GetOlinesCenterPoint(PageObjectOfKind(1300));
    EXPECT_NEAR(after.X, first.X, 1e-6);
    EXPECT_NEAR(after.Y, first.Y, 1e-6);

    // α 0° stops with a message; the object stays.
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TqhBasicFm&>(d);
        fm.Angle3->setText(QStringLiteral("0"));
        EXPECT_FALSE(fm.Button7Click());
        return int(QDialog::Rejected);
    };
    Open();
    EXPECT_EQ(CountOfKind(1300), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("斜交角不能为0°或180°，请重新输入！"));

    // The structure variant: kind 0 with "STRUCTURE=" 1, no longer a basic object.
    drive = [](QDialog& d) {
        auto& fm = dynamic_cast<TqhBasicFm&>(d);
        EXPECT_TRUE(fm.Button9Click(true));
        return fm.result();
    };
    Open();
    EXPECT_EQ(CountOfKind(1300), 0);
    const TOLinesSet page = GetMylinesOlinesSet();
    EXPECT_EQ(GetLineValue(page.last()[1], QStringLiteral("STRUCTURE=")), 1);
}

TEST(QhBasicLayouts, PlansRenderForReview)
{
    TTwinDeckArgs pier;
    const double v[9] = {0, 12.344, 6.917, 1.4, 0.479, 0, 300, 2, 0.6};
    std::copy(std::begin(v), std::end(v), pier.V);
    pier.angle = QStringLiteral("110:00:00");
    TRailwayPierArgs rail;
    rail.layout = 1;
    TOLinesSet set{TOLines(), BuildRoundEndedOutline({0, 40}, 12, 3), BuildTwinDeckPier({0, 25}, pier, false),
                   BuildTwinDeckAbutment({0, 12}, AbutmentArgs(0), false), BuildRailwayPier1({0, 0}, rail, false)};
    const QImage image = RenderOlinesSet(set, 800, 900, QStringLiteral("typical_layouts.png"));
    int inked = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 500);
}
