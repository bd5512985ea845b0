// The region commands of the section object dialog, clicked in the dialog
// opened by a double click: the split into strips of equal area or load
// with its split lines and part loads, and the region boundary lines.
#include "DispatchedFormFixture.h"
#include "sections/BoxSecFm.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "sections/SectionRegions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

TOLines Polygon(std::initializer_list<TUserDefPoint> pts, int kind = 0)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i) {
        TLine l = GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

TOLines Section(std::initializer_list<TUserDefPoint> pts)
{
    return CreateSectionOlinesFromOutline(Polygon(pts), false);
}

// An L of a 4 x 1 foot and a 1 x 4 stem from (10, 20): area 8, height 5 over
// x 10..11 and 1 over 11..14, so half its area lies left of x = 10.8.
TOLines LSection() { return Section({{10, 20}, {14, 20}, {14, 21}, {11, 21}, {11, 25}, {10, 25}}); }

QList<TOLines> ObjectsOfKind(int kind)
{
    QList<TOLines> r;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            r << o;
    return r;
}

int ObjectCount() { return int(GetMylinesOlinesSet().size()) - 1; }

class BoxSecFmLoadsTest : public DispatchedFormTest<TBoxSecFm>
{};

} // namespace

TEST_F(BoxSecFmLoadsTest, SplitIntoStripsOfEqualArea)
{
    // n strips of equal area: the split X an independent cut of the L gives.
    const struct
    {
        int n;
        QList<double> xs;
    } cases[] = {{1, {10, 14}}, {2, {10, 10.8, 14}}, {4, {10, 10.4, 10.8, 12, 14}}};
    for (const auto& c : cases) {
        ClearMylinesStore();
        AppendOlinesToMylines(LSection());
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            EXPECT_EQ(fm.Button32->text(), QStringLiteral("分割(&F)"));
            EXPECT_TRUE(fm.RadioButton4->isChecked());
            fm.RadioButton3->setChecked(true);
            fm.SpinEdit6->setValue(c.n);
            fm.Edit45->setText(QStringLiteral("不是数")); // not read for equal areas
            QTest::mouseClick(fm.Button32, Qt::LeftButton);
        });
        EXPECT_TRUE(MessageRecorder::current()->lastText().isEmpty())
            << MessageRecorder::current()->lastText().toStdString();
        const QList<TOLines> splits = ObjectsOfKind(kMultiIndicatorLineKind);
        ASSERT_EQ(splits.size(), c.xs.size()) << c.n;
        QList<double> xs;
        for (const TOLines& s : splits) {
            ASSERT_EQ(s.size(), 2); // one line, an object of its own
            EXPECT_EQ(GetLineValue(s[1], QStringLiteral("JX=")), 4);
            EXPECT_EQ(s[1].LineColor, TColor(0xFF0000));
            // 0.2 above the section's top (25); they point down.
            EXPECT_NEAR(std::min(s[1].Points[0].Y, s[1].Points[1].Y), 25.2, 1e-9);
            EXPECT_GT(s[1].Points[0].Y, s[1].Points[1].Y);
            xs << s[1].Points[0].X;
        }
        std::sort(xs.begin(), xs.end());
        for (qsizetype i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], c.xs[i], 1e-6) << c.n << " " << i;
        // The part loads lie above the split lines (height 5): lowest at 25.2 + 5 + 0.2.
        double lowest = 1e300;
        int parts = 0;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType != kMultiIndicatorLineKind &&
                o[1].LineGroupUseType != kSectionKind) {
                lowest = std::min(lowest, GetOlinesBottomLeftPoint(o).Y);
                ++parts;
            }
        EXPECT_GE(parts, c.n);
        EXPECT_NEAR(lowest, 30.4, 1e-6);
    }
}

TEST_F(BoxSecFmLoadsTest, SplitIntoStripsOfEqualLoadUsesTheLength)
{
    // With no surface loads the line load is ρ·h per width: equal load is
    // equal area, and the node loads of the strips add up to ρ·A·L.
    for (const double L : {1.0, 2.5}) {
        ClearMylinesStore();
        AppendOlinesToMylines(LSection());
        OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
            fm.SpinEdit6->setValue(2);
            fm.Edit45->setText(QString::number(L));
            QTest::mouseClick(fm.Button32, Qt::LeftButton);
        });
        QList<double> xs;
        for (const TOLines& s : ObjectsOfKind(kMultiIndicatorLineKind))
            xs << s[1].Points[0].X;
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), 3);
        EXPECT_NEAR(xs[1], 10.8, 1e-3);
        double total = 0;
        for (const TOLines& o : ObjectsOfKind(kJointLoadKind))
            total += GetLineValue(o[1], QStringLiteral("p="));
        EXPECT_NEAR(std::abs(total), 26 * 8 * L, 0.2) << L;
    }
}

TEST_F(BoxSecFmLoadsTest, SplitFailuresAreShownAndChangeNothing)
{
    // The spin box keeps 1..100.
    AppendOlinesToMylines(LSection());
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        EXPECT_EQ(fm.SpinEdit6->value(), 10);
        fm.SpinEdit6->setValue(0);
        EXPECT_EQ(fm.SpinEdit6->value(), 1);
        fm.SpinEdit6->setValue(101);
        EXPECT_EQ(fm.SpinEdit6->value(), 100);
        // A length that is no number, for equal loads.
        fm.Edit45->setText(QStringLiteral("x"));
        QTest::mouseClick(fm.Button32, Qt::LeftButton);
        EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
        EXPECT_EQ(fm.result(), 0);
        fm.reject();
    });
    EXPECT_EQ(ObjectCount(), 1);

    // An outline without area: the calculator's refusal is shown, the page stays as it was.
    ClearMylinesStore();
    MessageRecorder::current()->clear();
    AppendOlinesToMylines(Polygon({{0, 0}, {1, 0}, {2, 0}}, kSectionKind));
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        fm.RadioButton3->setChecked(true);
        EXPECT_FALSE(fm.Button32Click());
        fm.reject();
    });
    const QString msg = MessageRecorder::current()->lastText();
    EXPECT_TRUE(msg.contains(QStringLiteral("面积为0")) || msg.contains(QStringLiteral("截面为空")))
        << msg.toStdString();
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(BoxSecFmLoadsTest, RegionBoundaryLines)
{
    const TOLines section = LSection();
    AppendOlinesToMylines(section);
    OpenKind(kSectionKind, [](TBoxSecFm& fm) { QTest::mouseClick(fm.Button25, Qt::LeftButton); });
    const TOLines expected = CreateSecRegionBoundLines(section);
    ASSERT_GT(expected.size(), 2);
    const QList<TOLines> marks = ObjectsOfKind(kMultiIndicatorLineKind);
    ASSERT_EQ(marks.size(), expected.size() - 1);
    for (qsizetype i = 0; i < marks.size(); ++i) {
        ASSERT_EQ(marks[i].size(), 2);
        EXPECT_EQ(GetLineValue(marks[i][1], QStringLiteral("JX=")), 4);
        EXPECT_DOUBLE_EQ(marks[i][1].Points[0].X, expected[i + 1].Points[0].X);
    }
}
