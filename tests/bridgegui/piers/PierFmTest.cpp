// The pier segment dialog opened by a double click on a pier segment: its
// opening values, the numbering of the framed column and its refusal of a
// broken column, the rebuild of the framed segments and their casting data.
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "piers/PierFm.h"

#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "sections/PsbOlinesDraw.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLines Pier(double top, double h, double gap = 0)
{
    TLine axis = GetLineFromTwoPoint({0, top - gap}, {0, top - gap - h});
    axis.LineGroupUseType = kPierSegmentKind;
    TPierSizes s;
    s.DW1 = s.DW2 = 2;
    s.DT1 = s.DT2 = 0.3;
    TOLines o = RebuildPierSegmentOlines({TLine(), axis}, s, ptHollow);
    SetLineValue(o[1], QStringLiteral("HX1="), 0);
    return o;
}

// Numbers of the page's pier segments from the top.
QList<QList<int>> Numbers()
{
    TOLinesSet all{TOLines()};
    all.append(GetMylinesOlinesSetOfUseType(kPierSegmentKind));
    QList<QList<int>> out;
    for (const TOLines& o : GetArrangedEleOlinesSetFromTopToDown(all).mid(1))
        out.append({int(Key(o[1], "dyh=")), int(Key(o[1], "jdh1=")), int(Key(o[1], "jdh2="))});
    return out;
}

class PierForm : public DispatchedFormTest<TPierFm>
{
protected:
    void Column(double gap)
    {
        TOLines frame = RectOutline(-5, 12, 10, 14);
        for (qsizetype i = 1; i < frame.size(); ++i)
            frame[i].LineGroupUseType = kRectangleKind;
        AppendOlinesToMylines(frame);
        AppendOlinesToMylines(Pier(10, 4));
        AppendOlinesToMylines(Pier(6, 3, gap));
        AppendOlinesToMylines(Pier(3 - gap, 3));
    }
};

} // namespace

TEST_F(PierForm, OpensWithTheSegmentValues)
{
    Column(0);
    OpenKind(kPierSegmentKind, [](TPierFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("桥墩节段"));
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("2"));
        EXPECT_EQ(fm.Edit6->text(), QStringLiteral("0.3")); // "HX1=" 0 shows the wall
        EXPECT_EQ(fm.Edit7->text(), QStringLiteral("4"));
        EXPECT_EQ(fm.RadioGroup1->checkedId(), 1);
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("65"));
        fm.RadioGroup1->button(2)->click();
        EXPECT_TRUE(fm.Edit1->isHidden());
        EXPECT_TRUE(fm.Edit6->isHidden());
        fm.RadioGroup1->button(0)->click();
        EXPECT_FALSE(fm.Edit1->isHidden());
        EXPECT_TRUE(fm.Edit11->isHidden());
    });
}

TEST_F(PierForm, NumbersTheFramedColumnFromTheTop)
{
    for (double gap : {0.0, 0.00005}) {
        ClearMylinesStore();
        Column(gap);
        OpenKind(kPierSegmentKind, [](TPierFm& fm) { fm.Button16->click(); });
        EXPECT_EQ(Numbers(), (QList<QList<int>>{{65, 65, 66}, {66, 66, 67}, {67, 67, 68}})) << gap;
    }
}

TEST_F(PierForm, BrokenColumnIsRefusedAndThePageKept)
{
    Column(0.001);
    const TOLinesSet before = GetMylinesOlinesSet();
    OpenKind(kPierSegmentKind, [](TPierFm& fm) { fm.Button16->click(); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("只能选一排桥墩单元，或桥墩单元连接不连续"));
    EXPECT_EQ(MessageRecorder::current()->entries().last().caption, kAppCaption);
    const TOLinesSet after = GetMylinesOlinesSet();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 1; i < after.size(); ++i)
        EXPECT_EQ(after[i][1].lineStr, before[i][1].lineStr);
}

TEST_F(PierForm, FramedSegmentsRebuiltAndGivenCastingData)
{
    Column(0);
    OpenKind(kPierSegmentKind, [](TPierFm& fm) {
        fm.Edit4->setText(QStringLiteral("3"));
        fm.Edit10->setText(QStringLiteral("4"));
        fm.Button6->click();
    });
    QList<double> heights;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kPierSegmentKind)) {
        if (o.size() < 2)
            continue;
        EXPECT_EQ(Key(o[1], "DW1="), 3);
        EXPECT_NEAR(GetOlinesLimit(o).MaxX - GetOlinesLimit(o).MinX, 4, 1e-9);
        heights << Key(o[1], "Height=");
    }
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (QList<double>{3, 3, 4}));

    OpenKind(kPierSegmentKind, [](TPierFm& fm) {
        fm.ComboBox4->setCurrentIndex(4);
        fm.SpinEdit7->setValue(12);
        fm.Edit55->setText(QStringLiteral("28"));
        fm.Button11->click();
    });
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kPierSegmentKind)) {
        if (o.size() < 2)
            continue;
        EXPECT_EQ(Key(o[1], "CB="), 4);
        EXPECT_EQ(Key(o[1], "sgb="), 12);
        EXPECT_EQ(Key(o[1], "lq="), 28);
    }
}

// The top section is drawn from the segment's right edge moved 3 to the
// right, at its top, with the top sizes; the bottom one at its bottom with
// the bottom sizes.
TEST_F(PierForm, SectionsBesideTheSegment)
{
    AppendOlinesToMylines(Pier(10, 4));
    for (auto [button, y, w, h] : {std::tuple{&TPierFm::TopSectionButton, 10.0, 2.0, 0.8},
                                   std::tuple{&TPierFm::BottomSectionButton, 6.0, 3.0, 1.5}}) {
        const int n = GetMylinesOlinesSet().size();
        OpenKind(kPierSegmentKind, [button = button, w = w](TPierFm& fm) {
            fm.Edit8->setText(QStringLiteral("1.5"));
            fm.Edit4->setText(QStringLiteral("2"));
            fm.Edit10->setText(QString::number(w));
            (fm.*button)->click();
        });
        const TOLinesSet page = GetMylinesOlinesSet();
        ASSERT_EQ(page.size(), n + 1);
        TOLines section;
        for (const TOLines& o : page)
            if (o.size() > 1 && o[1].LineGroupUseType != kPierSegmentKind)
                section = o;
        ASSERT_EQ(section.size(), 9); // outer and inner rectangles
        const TOlinesLimit b = GetOlinesLimit(section);
        EXPECT_GE(b.MinX, 1 + 3 - 1e-9);
        EXPECT_NEAR(b.MinY, y, 1e-9);
        EXPECT_NEAR(b.MaxX - b.MinX, w, 1e-9);
        EXPECT_NEAR(b.MaxY - b.MinY, h, 1e-9);
        ClearMylinesStore();
        AppendOlinesToMylines(Pier(10, 4));
    }
}
