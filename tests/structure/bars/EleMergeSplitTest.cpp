// Selector commands on element lines: the military-beam definition on a
// two-panel fixture, the merge of two elements and the batch split, with
// the end releases they leave.
#include "bars/EleMergeSplit.h"
#include "builders/BaileyBuilders.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TLine Ele(TUserDefPoint a, TUserDefPoint b, int code = 2)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kEleObjectKind;
    SetLineValue(l, QStringLiteral("!="), code);
    SetLineValue(l, QStringLiteral("a="), 0.01);
    return l;
}

QString Error(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

// The lines of the object whose geometry runs from a to b, either way.
const TLine* Find(const TOLines& o, TUserDefPoint a, TUserDefPoint b)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsGeometricSameLine(o[i], GetLineFromTwoPoint(a, b)))
            return &o[i];
    return nullptr;
}

} // namespace

TEST(EleMergeSplitTest, MilitaryBeamOnTwoPanels)
{
    // Two 4-m panels drawn as the members of template 1, plain elements; the
    // first chord member of panel 1 drawn backwards.
    const TOLines tpl = CreateMilitaryBeamMemberOlinesSet(false)[1];
    TOLines elements{TLine()};
    for (double x0 : {0.0, 4.0})
        for (qsizetype i = 1; i < tpl.size(); ++i) {
            const TUserDefPoint a = tpl[i].ExtractPoint(0), b = tpl[i].ExtractPoint(1);
            TLine l = Ele({a.X + x0, a.Y}, {b.X + x0, b.Y});
            if (x0 == 0 && i == 1)
                l = Ele({1, 0}, {0, 0});
            l.ControlValue = int(elements.size()) + 100;
            elements.append(l);
        }
    int unfitted = -1;
    const TOLines out = DefineMilitaryBeamElements(elements, false, unfitted);
    EXPECT_EQ(unfitted, 0);
    ASSERT_EQ(out.size(), elements.size());
    for (qsizetype i = 1; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Key(out[i], "JY="), 1);
        EXPECT_EQ(out[i].ControlValue, elements[i].ControlValue);
        EXPECT_EQ(out[i].LineColor, TColor(0xFF0000));
        const TLine& t = tpl[(i - 1) % 13 + 1];
        EXPECT_EQ(Key(out[i], "a="), Key(t, "a="));
        EXPECT_EQ(Key(out[i], "iy="), Key(t, "iy="));
    }
    // The backwards chord member: the template's 3 becomes 5.
    EXPECT_EQ(Key(tpl[1], "!="), 3);
    EXPECT_EQ(Key(out[1], "!="), 5);
    EXPECT_EQ(Key(out[14], "!="), 3);

    // Panel 2 without its last member: no template fits there, so none of
    // its members is given, also those that coincide; they stay unassigned.
    TOLines missing = elements.mid(0, elements.size() - 1);
    const TOLines partial = DefineMilitaryBeamElements(missing, false, unfitted);
    EXPECT_EQ(unfitted, 12);
    EXPECT_EQ(Key(partial[14], "JY="), 0);
    EXPECT_EQ(Key(partial[14], "a="), 0.01);
    EXPECT_EQ(Key(partial[2], "JY="), 1);
}

TEST(EleMergeSplitTest, MergeOfTwoElementsKeepsTheOuterReleases)
{
    const TLine a = Ele({0, 0}, {2, 0}, 3), b = Ele({2, 0}, {5, 0}, 5), c = Ele({5, 0}, {6, 0});
    const TOLinesSet objects{TOLines(), TOLines{TLine(), a, b, c}};
    // Either order of selection: one element 0 -> 5, hinged at both ends.
    for (const TOLines& sel : {TOLines{TLine(), a, b}, TOLines{TLine(), b, a}}) {
        const TEleObjectEdit r = MergeTwoEleLines(objects, sel);
        ASSERT_EQ(r.rebuilt.size(), 3);
        const TLine* m = Find(r.rebuilt, {0, 0}, {5, 0});
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(IsSamePoint(m->ExtractPoint(0), {0, 0}));
        EXPECT_EQ(Key(*m, "!="), 0);
        EXPECT_EQ(r.oldFirstLine.Points[0].X, a.Points[0].X);
    }
    EXPECT_EQ(MergedReleaseCode(3, 2), 3);
    EXPECT_EQ(MergedReleaseCode(2, 6), 6);
    EXPECT_EQ(MergedReleaseCode(4, 2), 4);
    EXPECT_EQ(MergedReleaseCode(2, 2), 2);
    EXPECT_EQ(MergedReleaseCode(1, 1), 1);
    EXPECT_EQ(MergedReleaseCode(8, 2), 8);
    // The second element in another object: this object gets the merged
    // line, the other keeps its element.
    const TOLinesSet two{TOLines(), TOLines{TLine(), a}, TOLines{TLine(), b}};
    EXPECT_EQ(MergeTwoEleLines(two, {TLine(), a, b}).rebuilt.size(), 2);

    // Refused: one element, lines that do not meet end to start, no object.
    EXPECT_EQ(Error([&] { MergeTwoEleLines(objects, {TLine(), a}); }), kMergeCountMessage);
    EXPECT_EQ(Error([&] { MergeTwoEleLines(objects, {TLine(), a, c}); }), kMergeApartMessage);
    EXPECT_EQ(Error([&] { MergeTwoEleLines(objects, {TLine(), a, Ele({0, 0}, {0, 3})}); }), kMergeApartMessage);
    EXPECT_EQ(Error([&] { MergeTwoEleLines({TOLines()}, {TLine(), a, b}); }), kNoEleObjectMessage);
}

TEST(EleMergeSplitTest, BatchSplit)
{
    const TLine e = Ele({0, 0}, {5, 0}, 0), f = Ele({5, 0}, {7, 0});
    const TOLinesSet objects{TOLines(), TOLines{TLine(), e, f}};
    struct Case
    {
        int code;
        QStringList lengths;
        QList<double> ends; // piece ends along the element
        QList<int> codes;
    };
    const Case cases[] = {
        {0, {"3", "2"}, {3, 5}, {3, 5}},
        {0, {"1", "2.5", "1.5"}, {1, 3.5, 5}, {3, 2, 5}},
        {5, {"1", "2.5", "1.5"}, {1, 3.5, 5}, {2, 2, 5}},
        {1, {"2", "3"}, {2, 5}, {4, 6}},
        {4, {"2", "3"}, {2, 5}, {4, 2}},
        {9, {"2", "1", "2"}, {2, 3, 5}, {9, 2, 9}},
        {3, {"5"}, {5}, {3}},
        // A zero gives no piece; the last real piece keeps the j end.
        {0, {"3", "2", "0"}, {3, 5}, {3, 5}},
        {0, {"0", "5"}, {5}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengths.join(u' ').toStdString() + " code " + std::to_string(c.code));
        TLine sel = e;
        SetLineValue(sel, QStringLiteral("!="), c.code);
        const TOLinesSet objs{TOLines(), TOLines{TLine(), sel, f}};
        const TEleObjectEdit r = SplitEleLineByLengths(objs, {TLine(), sel}, c.lengths);
        ASSERT_EQ(r.rebuilt.size(), 1 + c.ends.size() + 1);
        double start = 0;
        for (qsizetype k = 0; k < c.ends.size(); ++k) {
            const TLine* p = Find(r.rebuilt, {start, 0}, {c.ends[k], 0});
            ASSERT_NE(p, nullptr) << k;
            EXPECT_EQ(Key(*p, "!="), c.codes[k]) << k;
            start = c.ends[k];
        }
        ASSERT_NE(Find(r.rebuilt, {5, 0}, {7, 0}), nullptr);
    }
    EXPECT_EQ(Error([&] { SplitEleLineByLengths(objects, {TLine(), e}, {"3", "2.00001"}); }), kSplitSumMessage);
    EXPECT_TRUE(Error([&] { SplitEleLineByLengths(objects, {TLine(), e}, {"3", "2.000004"}); }).isEmpty());
    EXPECT_EQ(Error([&] { SplitEleLineByLengths(objects, {TLine(), e, f}, {"5"}); }), kSplitCountMessage);
    EXPECT_EQ(Error([&] { SplitEleLineByLengths({TOLines()}, {TLine(), e}, {"5"}); }), kNoEleObjectMessage);
    EXPECT_FALSE(Error([&] { SplitEleLineByLengths(objects, {TLine(), e}, {"3", ""}); }).isEmpty());
    EXPECT_FALSE(Error([&] { SplitEleLineByLengths(objects, {TLine(), e}, {"6", "-1"}); }).isEmpty());
}
