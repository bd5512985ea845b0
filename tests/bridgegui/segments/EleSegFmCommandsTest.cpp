// The commands of the girder segment dialog that put loads, supports and
// tendons on the page or change many segments at once, each started by its
// button on the dialog opened by a double click.
#include "SegmentTestPage.h"
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "segments/EleSegFm.h"

#include "forms/remain.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "project/ProjectManagerEx.h"
#include "prestress/PrestressTendon.h"
#include "records/ObjectKinds.h"
#include "segments/SegmentSupports.h"

#include <QSet>
#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

double V(const TOLines& o, const char* key) { return GetLineValue(o[1], QString::fromLatin1(key)); }

// The page's objects of a kind from left to right (page order among equals).
TOLinesSet OfKindByX(int kind)
{
    TOLinesSet out;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kind))
        if (o.size() > 1)
            out.append(o);
    std::stable_sort(out.begin(), out.end(), [](const TOLines& a, const TOLines& b) {
        return GetOlinesLimit(a).MinX < GetOlinesLimit(b).MinX;
    });
    return out;
}

TRestraintFlags Flags(const TOLines& o)
{
    TRestraintFlags f{};
    for (int k = 0; k < 6; ++k)
        f[k] = GetLineValue(o[1], QStringLiteral("d%1=").arg(k + 1));
    return f;
}

// A framed girder of eight segments: side straight segments at the ends,
// closures, cantilever segments and a two-segment zero block, joints 1 to 9.
class SegmentCommands : public DispatchedFormTest<TeleSegFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        AppendOlinesToMylines(Frame(-1, -10, 30, 2));
        const double lens[] = {3, 2, 3, 2, 2, 3, 2, 3}, hs[] = {2, 2, 3, 4, 4, 3, 2, 2};
        const int types[] = {3, 2, 0, 1, 1, 0, 2, 3};
        double x = 0;
        for (int i = 0; i < 8; ++i) {
            const TOLines sec = RectOutline(0, 0, 6, hs[i]);
            TOLines s = SegmentAt(x, lens[i], hs[i], hs[i], i + 1, sec, sec);
            for (auto [k, v] : {std::pair{"HLD=", double(types[i])}, {"jdh1=", i + 1.0}, {"jdh2=", i + 2.0}})
                SetLineValue(s[1], QString::fromLatin1(k), v);
            AppendOlinesToMylines(s);
            x += lens[i];
        }
    }
    void Press(QPushButton* TeleSegFm::*button, std::function<void(TeleSegFm&)> before = {})
    {
        OpenKind(kGirderSegmentKind, [&](TeleSegFm& fm) {
            if (before)
                before(fm);
            (fm.*button)->click();
            shown = fm.result();
        });
    }
    int shown = -1;
};

} // namespace

TEST_F(SegmentCommands, SupportDefinitionKeepsRestraintsMarkedUnusable)
{
    TOLines kept = CreateSanWeiJieDianYushuOlines({40, 0}, {1, 1, 1, 1, 1, 1});
    SetLineValue(kept[1], QStringLiteral("CanUse="), 0);
    AppendOlinesToMylines(kept);
    AppendOlinesToMylines(CreateSanWeiJieDianYushuOlines({50, 0}, {1, 1, 1, 1, 1, 1}));
    Press(&TeleSegFm::Button49);
    EXPECT_EQ(shown, QDialog::Accepted);
    const TOLinesSet r = OfKindByX(kSpaceNodeKind);
    ASSERT_EQ(r.size(), 6); // four side supports, the zero block, the unusable one
    const TRestraintFlags outer{1, 1, 1, 0, 0, 0}, inner{0, 1, 1, 0, 0, 0}, fixed{1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Flags(r[0]), outer);
    EXPECT_EQ(Flags(r[1]), inner);
    EXPECT_EQ(Flags(r[2]), fixed);
    EXPECT_NEAR(GetOlinesLimit(r[2]).MinY, -4 - 1, 1e-9); // under the zero block's middle
    EXPECT_EQ(Flags(r[3]), inner);
    EXPECT_EQ(Flags(r[4]), outer);
    EXPECT_EQ(V(r[5], "CanUse="), 0);
}

// Without a closure on the left the message is shown, the dialog stays
// open and the page keeps its objects; a closure joining the group on the
// right gets its two half-weight loads.
TEST_F(SegmentCommands, ClosureSegmentLoads)
{
    TEndSectionTextService service;
    const qsizetype n = GetMylinesOlinesSet().size();
    Press(&TeleSegFm::Button3);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("左侧没有合龙段，不能创建合龙段荷载"));
    EXPECT_NE(shown, QDialog::Accepted);
    EXPECT_EQ(GetMylinesOlinesSet().size(), n);

    TOLines closure = SegmentAt(100, 2, 2, 2, 20, RectOutline(0, 0, 6, 2), RectOutline(0, 0, 6, 2));
    SetLineValue(closure[1], QStringLiteral("HLD="), 2);
    SetLineValue(closure[1], QStringLiteral("jdh1="), 9);
    AppendOlinesToMylines(closure);
    Press(&TeleSegFm::Button5);
    EXPECT_EQ(shown, QDialog::Accepted);
    const TOLinesSet loads = OfKindByX(kSpaceNodeKind);
    ASSERT_EQ(loads.size(), 2);
    for (int i : {0, 1}) {
        EXPECT_EQ(V(loads[i], "p3="), -6 * 2 * 2 * 26 / 2.0);
        EXPECT_NEAR(loads[i][1].ExtractPoint(0).X, 20 + 2 * i, 1e-9);
    }
}

// With "当前对象" the right traveller load sits on the opened segment, the
// leftmost of the frame.
TEST_F(SegmentCommands, TravellerLoadOnTheOpenedSegment)
{
    Press(&TeleSegFm::Button40, [](TeleSegFm& fm) {
        fm.CheckLeft->setChecked(false);
        fm.CheckCurrent->setChecked(true);
    });
    const TOLinesSet loads = OfKindByX(kSpaceNodeKind);
    ASSERT_EQ(loads.size(), 1);
    EXPECT_NEAR(loads[0][1].ExtractPoint(0).X, 3, 1e-9);
    EXPECT_EQ(V(loads[0], "p3="), -600);
    EXPECT_EQ(V(loads[0], "p5="), 600);
}

TEST_F(SegmentCommands, BatchCommandsOnTheFramedSegments)
{
    Press(&TeleSegFm::Button41, [](TeleSegFm& fm) { fm.Edit90->setText(QStringLiteral("2")); });
    for (const TOLines& s : OfKindByX(kGirderSegmentKind))
        EXPECT_EQ(V(s, "SGB="), 2);
    Press(&TeleSegFm::Button45, [](TeleSegFm& fm) { fm.CheckAge->setChecked(true); });
    EXPECT_NE(shown, QDialog::Accepted); // the dialog stays open
    for (const TOLines& s : OfKindByX(kGirderSegmentKind)) {
        EXPECT_EQ(V(s, "lq="), 7);
        EXPECT_EQ(V(s, "CB="), 0); // grade not chosen: unchanged
    }
    Press(&TeleSegFm::Button50);
    for (const TOLines& s : OfKindByX(kGirderSegmentKind))
        EXPECT_EQ(GetLineValue(s.last(), QStringLiteral("PX=")), -3.6);
    Press(&TeleSegFm::Button51);
    const TOLinesSet plan = OfKindByX(kStagePlanKind);
    ASSERT_EQ(plan.size(), 1);
    EXPECT_EQ(plan[0].size(), 13);
    const TOlinesLimit b = GetOlinesLimit(plan[0]);
    EXPECT_NEAR(b.MinY, -14, 1e-12);
    EXPECT_NEAR(b.MaxX - b.MinX, 16, 1e-12);
    Press(&TeleSegFm::Button9);
    EXPECT_TRUE(OfKindByX(kGirderSegmentKind).isEmpty());
}

TEST_F(SegmentCommands, TendonNamesMadeUniqueOnce)
{
    auto tendon = [](double y) {
        TOLines t{TLine(), GetLineFromTwoPoint({0, y}, {10, y})};
        t[1].LineGroupUseType = kTendonKind;
        SetPsbDataOfOlines(t, TPsbData());
        return t;
    };
    for (double y : {-0.5, -0.7, -0.9, -0.5})
        AppendOlinesToMylines(tendon(y));
    Press(&TeleSegFm::Button53);
    const TOLinesSet t = OfKindByX(kTendonKind);
    ASSERT_EQ(t.size(), 3);
    QSet<QString> names;
    for (const TOLines& o : t)
        names.insert(GetPsbDataOfOlines(o).psbName);
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("有钢束编码重名，现已处理,"));
}

TEST_F(SegmentCommands, NegativeMomentTendonsRememberTheirValues)
{
    Press(&TeleSegFm::Button12, [](TeleSegFm& fm) { fm.NegativeEdits[2]->setText(QStringLiteral("1")); });
    // Left joints at 0, 3, 5, 8 and 10 (none inside the zero block).
    EXPECT_EQ(OfKindByX(kTendonKind).size(), 5 - 1); // the fifth would end 0.2 short
    EXPECT_EQ(GetLineValue(pm.GetActiveWindowData()->Line28, QStringLiteral("D2=")), 1);
}

// The mid-span layout keeps its values in its own slot and the page brings
// them back; the side-span slot is left alone.
TEST_F(SegmentCommands, MidSpanTendonsKeepTheirOwnSlot)
{
    // Seven segments with one soffit level.
    ClearMylinesStore();
    AppendOlinesToMylines(Frame(-1, -10, 30, 2));
    for (int i = 0; i < 7; ++i)
        AppendOlinesToMylines(SegmentAt(4.0 * i, 4, 2, 2, i + 1));
    pm.GetActiveWindowData()->Line26.lineStr = QStringLiteral("LH1=9");
    Press(&TeleSegFm::Button17, [](TeleSegFm& fm) {
        fm.MidSpanEdits[0]->setText(QStringLiteral("0.8"));
        fm.MidSpanRightEdits[0]->setText(QStringLiteral("0.6"));
    });
    EXPECT_EQ(OfKindByX(kTendonKind).size(), 3);
    EXPECT_EQ(pm.GetActiveWindowData()->Line26.lineStr, QStringLiteral("LH1=9"));
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) {
        for (int i = 0; i < fm.PageControl1->count(); ++i)
            if (fm.PageControl1->tabText(i) == QStringLiteral("中跨底板钢束布置"))
                fm.PageControl1->setCurrentIndex(i);
        EXPECT_EQ(fm.MidSpanEdits[0]->text(), QStringLiteral("0.8"));
        EXPECT_EQ(fm.MidSpanEdits[2]->text(), QStringLiteral("0.5"));
        EXPECT_EQ(fm.MidSpanRightEdits[0]->text(), QStringLiteral("0.6"));
    });
}

// The writers call the collectors on a dialog that is never shown; the
// records are appended to the result window.
TEST_F(SegmentCommands, RecordsAppendedToTheResultWindow)
{
    TOLines r = CreateSanWeiJieDianYushuOlines({3, -2}, {1, 1, 1, 0, 0, 0});
    r[1].lineStr = QStringLiteral("TYP=0");
    AppendOlinesToMylines(r);
    GetWordForm()->wordEditor->setPlainText(QStringLiteral("head"));
    TeleSegFm fm;
    fm.LoadAndRestrainProcessing();
    EXPECT_EQ(GetWordForm()->Lines(),
              (QStringList{QStringLiteral("head"),
                           QStringLiteral("ansysYueShu.LineStr:=TYP=0jdSupXh=1lptx=3lpty=-2lptz=0")}));
}

// Side-span bottom-slab tendons over seven framed segments of one soffit:
// n − 3 tendons on either side span, one with the outermost choice, each
// with the family keys; the exchange swaps the two ends' values.
TEST_F(SegmentCommands, SideSpanTendonFamilies)
{
    ClearMylinesStore();
    AppendOlinesToMylines(Frame(-1, -10, 30, 2));
    for (int i = 0; i < 7; ++i)
        AppendOlinesToMylines(SegmentAt(4.0 * i, 4, 2, 2, i + 1));
    struct Case
    {
        bool outer;
        int radio;
        QList<std::pair<double, double>> spans; // first and last x of each tendon's segments
    };
    for (const Case& c : {Case{false, 0, {{0, 16}, {0, 20}, {0, 24}, {0, 28}}},
                          Case{false, 1, {{0, 28}, {4, 28}, {8, 28}, {12, 28}}}, Case{true, 0, {{0, 28}}}}) {
        for (const TOLines& t : OfKindByX(kTendonKind))
            DeleteMylinesOlinesOfLine(t[1]);
        Press(&TeleSegFm::Button23, [&](TeleSegFm& fm) {
            EXPECT_EQ(fm.SideSpanEdits[0]->text(), QStringLiteral("1.2")); // LH1
            fm.CheckBox7->setChecked(c.outer);
            fm.RadioGroup2->button(c.radio)->setChecked(true);
        });
        EXPECT_EQ(shown, QDialog::Accepted);
        TOLinesSet t = OfKindByX(kTendonKind);
        ASSERT_EQ(t.size(), c.spans.size()) << c.radio;
        std::stable_sort(t.begin(), t.end(), [](const TOLines& a, const TOLines& b) {
            return GetOlinesLimit(a).MaxX < GetOlinesLimit(b).MaxX;
        });
        for (qsizetype i = 0; i < t.size(); ++i) {
            const TOlinesLimit box = GetOlinesLimit(t[i]);
            EXPECT_NEAR(box.MinX, c.spans[i].first + 0.5, 1e-9) << i;  // LD1 from the left end
            EXPECT_NEAR(box.MaxX, c.spans[i].second - 0.2, 1e-9) << i; // RD1 from the right end
            EXPECT_EQ(V(t[i], "TYP="), 3);
            EXPECT_EQ(V(t[i], "DingW="), 1);
            EXPECT_EQ(V(t[i], "DisH="), 1.2);
            EXPECT_EQ(V(t[i], "Radio="), c.radio);
        }
        EXPECT_EQ(GetLineValue(pm.GetActiveWindowData()->Line26, QStringLiteral("LH1=")), 1.2);
    }
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) {
        fm.SideSpanEdits[2]->setText(QStringLiteral("0.25")); // LD1
        fm.Button32->click();
        EXPECT_EQ(fm.SideSpanEdits[2]->text(), QStringLiteral("0.2"));
        EXPECT_EQ(fm.SideSpanEdits[6]->text(), QStringLiteral("0.25"));
        EXPECT_EQ(fm.SideSpanEdits[0]->text(), QStringLiteral("0.65")); // LH1 <-> RH1
        EXPECT_EQ(fm.SideSpanEdits[8]->text(), QStringLiteral("0.15")); // DH stays
    });
}

// Type I and II tendons hang from the framed girder's top corners, in the
// girder's order whatever the page order; without framed segments the
// command warns.
TEST_F(SegmentCommands, TypeOneAndTwoTendonsOverTheFramedGirder)
{
    Press(&TeleSegFm::Button18, [](TeleSegFm& fm) {
        for (const auto& [k, v] : {std::pair{"LH2=", "0.5"}, {"R=", "1"}})
            fm.TypeIEdits[QString::fromLatin1(k)]->setText(QString::fromLatin1(v));
    });
    EXPECT_EQ(shown, QDialog::Accepted) << MessageRecorder::current()->lastText().toStdString();
    TOLinesSet t = OfKindByX(kTendonKind);
    ASSERT_EQ(t.size(), 1);
    // The girder runs 0 to 20 with its top at 0: A (1, -0.5), D (19, -0.5).
    EXPECT_NEAR(GetLineStartPoint(t[0][1]).X, 1, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(t[0][1]).Y, -0.5, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[0].last()).X, 19, 1e-9);
    EXPECT_EQ(V(t[0], "TYP="), 4);
    EXPECT_EQ(t[0][1].LineColor, 65280);

    Press(&TeleSegFm::Button29, [](TeleSegFm& fm) {
        for (const auto& [k, v] : {std::pair{"LH2=", "1"}, {"RH1=", "1"}, {"R=", "1"}, {"R1=", "2"}})
            fm.TypeIIEdits[QString::fromLatin1(k)]->setText(QString::fromLatin1(v));
    });
    t = OfKindByX(kTendonKind);
    ASSERT_EQ(t.size(), 2);
    const TOLines& two = V(t[0], "TYP=") == 5 ? t[0] : t[1];
    EXPECT_NEAR(GetLineStartPoint(two[1]).X, 0, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(two[1]).Y, -1.2, 1e-9); // LH1 + LH2 below the top
    EXPECT_NEAR(GetOlinesLimit(two).MaxY, -0.2, 1e-9);    // the high run LH1 below it
    EXPECT_EQ(V(two, "R1="), 2);

    ClearMylinesStore();
    AppendOlinesToMylines(SegmentAt(0, 3, 2, 2, 1));
    MessageRecorder::current()->clear();
    Press(&TeleSegFm::Button18);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有单元节段对象，操作失败"));
    EXPECT_TRUE(OfKindByX(kTendonKind).isEmpty());
}

// External tendons drawn in a rectangle apart from the girder go onto it by
// their locating lines; the girder's own tendon is not laid a second time.
TEST_F(SegmentCommands, ExternalTendonsPlacedOnceOntoTheGirder)
{
    auto tendon = [](TUserDefPoint a, TUserDefPoint b, const QString& keys) {
        TOLines t{TLine(), GetLineFromTwoPoint(a, b)};
        t[1].LineGroupUseType = kTendonKind;
        t[1].lineStr = keys;
        return t;
    };
    AppendOlinesToMylines(tendon({4, -0.5}, {12, -0.5}, QString()));
    TOLines r = RectOutline(0, 14, 16, 4);
    for (qsizetype i = 1; i < r.size(); ++i)
        r[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(r);
    AppendOlinesToMylines(tendon({2, 12}, {10, 12}, QStringLiteral("DingW=1DisH=0.3")));
    for (double x : {2.0, 10.0}) {
        TOLines loc{TLine(), GetLineFromTwoPoint({x, 9}, {x, 15})};
        loc[1].LineGroupUseType = kPolyLineKind;
        AppendOlinesToMylines(loc);
    }
    Press(&TeleSegFm::Button35);
    EXPECT_EQ(shown, QDialog::Accepted);
    const TOLinesSet t = OfKindByX(kTendonKind);
    ASSERT_EQ(t.size(), 2);
    // The external one now runs 0.3 above the soffit of the segment under
    // the first locating line (2 deep there).
    EXPECT_NEAR(GetLineStartPoint(t[0][1]).X, 2, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(t[0][1]).Y, -2 + 0.3, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(t[1][1]).Y, -0.5, 1e-9); // the own tendon as drawn
}

namespace {

// A framed two-pier girder of 16 segments 4 deep with their types and pour
// numbers 1.. from the left.
void PutTwoPierGirder()
{
    ClearMylinesStore();
    AppendOlinesToMylines(Frame(-1, -10, 50, 2));
    const double lens[] = {3, 2, 3, 3, 4, 3, 3, 2, 3, 3, 4, 3, 3, 3, 2, 3};
    const int types[] = {3, 2, 0, 0, 1, 0, 0, 2, 0, 0, 1, 0, 0, 0, 2, 3};
    double x = 0;
    for (int i = 0; i < 16; ++i) {
        TOLines s = SegmentAt(x, lens[i], 4, 4, i + 1);
        SetLineValue(s[1], QStringLiteral("HLD="), types[i]);
        SetLineValue(s[1], QStringLiteral("sgb="), i + 1);
        AppendOlinesToMylines(s);
        x += lens[i];
    }
}

} // namespace

// The whole-bridge layout replaces its earlier tendons and keeps one
// switched off; the top-slab box ends unchecked whatever it was.
TEST_F(SegmentCommands, WholeBridgeLayoutReplacesItsEarlierRun)
{
    PutTwoPierGirder();
    Press(&TeleSegFm::Button20, [](TeleSegFm& fm) { fm.CheckTopStraight->setChecked(true); });
    EXPECT_EQ(shown, QDialog::Accepted);
    const TOLinesSet first = OfKindByX(kTendonKind);
    ASSERT_GT(first.size(), 4);
    QSet<int> families;
    for (const TOLines& t : first)
        families << int(V(t, "TYP="));
    EXPECT_TRUE(families.contains(3)) << "side-span tendons";
    // Web and top-slab negative-moment tendons both, though the box was
    // checked when the command started.
    const auto negative = [&](double dbpsb) {
        return std::count_if(first.begin(), first.end(),
                             [&](const TOLines& t) { return V(t, "TYP=") == 1 && V(t, "DBPSB=") == dbpsb; });
    };
    EXPECT_GT(negative(0), 0);
    EXPECT_GT(negative(1), 0);
    TOLines off = first[0];
    SetLineValue(off[1], QStringLiteral("CanUse="), 0);
    ReplaceMylinesOlinesOfLine(first[0][1], off);
    Press(&TeleSegFm::Button20, [](TeleSegFm& fm) { EXPECT_FALSE(fm.CheckTopStraight->isChecked()); });
    const TOLinesSet second = OfKindByX(kTendonKind);
    EXPECT_EQ(second.size(), first.size() + 1);
    EXPECT_EQ(std::count_if(second.begin(), second.end(), [](const TOLines& t) { return !IsOlinesCanUse(t); }), 1);
}

// The top-slab box keeps the four values it sets to 0 and gives them back.
TEST_F(SegmentCommands, TopSlabBoxKeepsItsValues)
{
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) {
        fm.NegativeEdits[3]->setText(QStringLiteral("7"));
        fm.CheckTopStraight->setChecked(true);
        for (int i : {0, 2, 3, 4})
            EXPECT_EQ(fm.NegativeEdits[i]->text(), QStringLiteral("0")) << i;
        EXPECT_EQ(fm.NegativeEdits[1]->text(), QStringLiteral("0")); // D1 untouched (its default)
        fm.CheckTopStraight->setChecked(false);
        EXPECT_EQ(fm.NegativeEdits[0]->text(), QStringLiteral("2"));
        EXPECT_EQ(fm.NegativeEdits[3]->text(), QStringLiteral("7"));
        EXPECT_EQ(fm.NegativeEdits[4]->text(), QStringLiteral("0.17"));
    });
}

// The tension order first removes repeated tendons and stops; run again it
// numbers the framed tendons by their segments.
TEST_F(SegmentCommands, TensionOrderCleansRepeatsThenNumbers)
{
    PutTwoPierGirder();
    TOLines t{TLine(), GetLineFromTwoPoint({5.5, -0.3}, {10, -0.3})};
    t[1].LineGroupUseType = kTendonKind;
    AppendOlinesToMylines(t);
    AppendOlinesToMylines(t);
    MessageRecorder::current()->clear();
    Press(&TeleSegFm::Button33);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("预应力钢束对象中有重线,已删除!"));
    ASSERT_EQ(OfKindByX(kTendonKind).size(), 1);
    Press(&TeleSegFm::Button33);
    EXPECT_EQ(shown, QDialog::Accepted) << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet n = OfKindByX(kTendonKind);
    ASSERT_EQ(n.size(), 1);
    EXPECT_EQ(V(n[0], "sgb="), 3); // starts in segment 3

    Press(&TeleSegFm::Button25);
    EXPECT_TRUE(OfKindByX(kTendonKind).isEmpty());
}
