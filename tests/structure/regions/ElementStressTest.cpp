#include "RegionFixture.h"

#include "regions/ElementStress.h"

#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

// An element 4 long with area 0.1, I 0.01, depth 0.5 split evenly about its axis.
TLine Element(std::initializer_list<std::pair<const char*, double>> forces, TUserDefPoint a = {0, 0},
              TUserDefPoint b = {4, 0})
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kEleObjectKind;
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, double>>{
             {"a=", 0.1}, {"iy=", 0.01}, {"h=", 0.5}, {"ys=", 0.25}, {"yx=", 0.25}})
        SetLineValue(l, QString::fromLatin1(k), v);
    for (const auto& [k, v] : forces)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

const TLine kAxis = GetLineFromTwoPoint({10, 10}, {14, 10});

void ExpectLine(const TLine& l, TUserDefPoint a, TUserDefPoint b)
{
    EXPECT_NEAR(GetLineStartPoint(l).X, a.X, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(l).Y, a.Y, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(l).X, b.X, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(l).Y, b.Y, 1e-9);
}

} // namespace

TEST(ElementStressDiagram, AxialForceDrawsEveryOrdinateOutwards)
{
    // f1 = -100, f4 = 100 on a = 0.1: 1000 kN/m² on both fibres at both ends.
    const TStressDiagram d = CreateElementStressDiagram(Element({{"f1=", -100}, {"f4=", 100}}), kAxis, {});
    for (double s : d.fibreStress)
        EXPECT_NEAR(s, 1000, 1e-9);
    ASSERT_EQ(d.diagram.size() - 1, 11);
    ExpectLine(d.diagram[1], {10, 10}, {15, 10}); // drawn 5 long
    ExpectLine(d.diagram[2], {10, 8}, {15, 8});   // lower fibre 0.25 x 4 / 0.5 below
    ExpectLine(d.diagram[3], {10, 12}, {15, 12});
    ExpectLine(d.diagram[6], {10, 8}, {6, 8}); // ordinates Edit5 = 4 long, away from the element
    ExpectLine(d.diagram[7], {10, 12}, {6, 12});
    ExpectLine(d.diagram[8], {15, 8}, {19, 8});
    ExpectLine(d.diagram[9], {15, 12}, {19, 12});
    ExpectLine(d.diagram[10], {6, 8}, {6, 12});
    for (qsizetype i = 1; i < d.diagram.size(); ++i) {
        EXPECT_EQ(d.diagram[i].LineGroupUseType, kStressDiagramKind);
        EXPECT_EQ(d.diagram[i].LineColor, i <= 5 ? 255u : 0xFF0000u);
    }
}

TEST(ElementStressDiagram, BendingZeroForceAndRefusal)
{
    // Mi = -f3 = 10: the lower fibre in tension at the start, the upper in
    // compression (M·e/I = 10 x 0.25 / 0.01 = 250).
    const TStressDiagram b = CreateElementStressDiagram(Element({{"f3=", -10}, {"f6=", -10}}), kAxis, {});
    EXPECT_NEAR(b.fibreStress[0], 250, 1e-9);
    EXPECT_NEAR(b.fibreStress[1], -250, 1e-9);
    EXPECT_NEAR(b.fibreStress[2], -250, 1e-9);
    EXPECT_NEAR(b.fibreStress[3], 250, 1e-9);
    ExpectLine(b.diagram[6], {10, 8}, {6, 8});    // outwards
    ExpectLine(b.diagram[7], {10, 12}, {14, 12}); // inwards

    const TStressDiagram zero = CreateElementStressDiagram(Element({}), kAxis, {});
    EXPECT_FALSE(zero.hasOrdinates);
    EXPECT_EQ(zero.diagram.size() - 1, 5);

    TLine flat = Element({});
    SetLineValue(flat, QStringLiteral("h="), 0);
    EXPECT_THROW(CreateElementStressDiagram(flat, kAxis, {}), TarvolaError);
}

TEST(ElementCases, SameModelWhereverItIsDrawn)
{
    const TOLines a{TLine(), Element({}), Element({}, {4, 0}, {4, 3})};
    const TOLines moved = MoveOlinesByOffset(a, 20, 5);
    EXPECT_TRUE(IsTwoElementOlinesSame(a, moved));
    TOLines shifted = moved;
    shifted[2] = Element({}, {24.5, 5}, {24.5, 8});
    EXPECT_FALSE(IsTwoElementOlinesSame(a, shifted));
}

class ElementCasesOnPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        model = {TLine(), Element({{"f1=", 2}, {"d1=", 1}, {"f6=", -3}}), Element({{"f4=", 5}}, {4, 0}, {4, 3})};
        // Solved models carry their joint numbers.
        model[1].tag1 = 1;
        model[1].tag2 = model[2].tag1 = 2;
        model[2].tag2 = 3;
        AppendOlinesToMylines(model);
        AppendOlinesToMylines(MoveOlinesByOffset(model, 20, 0));
        TLine support = GetLineFromTwoPoint({0, 0}, {0, -0.5});
        support.LineGroupUseType = kSupportKind;
        SetLineValue(support, QStringLiteral("supportType="), 2);
        AppendOlinesToMylines({TLine(), support});
    }
    void TearDown() override { ClearMylinesStore(); }
    TOLines model;
    DrawContextScope view{FixedView()};
};

TEST_F(ElementCasesOnPage, SuperposedCopiesDoubleTheResultsAtTheGuideLinesEnd)
{
    RunElementCaseCombination(Guide({{2, 0}, {22, 0}, {40, 10}}), false);
    const TOLines r = GetLastOlinesOfMylines();
    ASSERT_EQ(r.size(), 3);
    EXPECT_NEAR(GetLineValue(r[1], QStringLiteral("f1=")), 4, 1e-9);
    EXPECT_NEAR(GetLineValue(r[1], QStringLiteral("d1=")), 2, 1e-9);
    EXPECT_NEAR(GetLineValue(r[1], QStringLiteral("f6=")), -6, 1e-9);
    EXPECT_NEAR(GetLineValue(r[2], QStringLiteral("f4=")), 10, 1e-9);
    ExpectLine(r[1], {40, 10}, {44, 10});
    // The support came along first, moved by the same vector.
    EXPECT_EQ(GetMylinesGroupCount(), 5);
    const TLine moved = GetMylinesLine(GetMylinesGroupFirstIndex(4));
    EXPECT_EQ(moved.LineGroupUseType, kSupportKind);
    ExpectLine(moved, {40, 10}, {40, 9.5});
}

TEST_F(ElementCasesOnPage, EnvelopeAndRefusals)
{
    RunElementCaseCombination(Guide({{2, 0}, {22, 0}, {40, 10}}), true);
    EXPECT_EQ(GetLineValue(GetMylinesLine(GetMylinesGroupFirstIndex(4)), QStringLiteral("bt=")), 1);
    EXPECT_EQ(GetMylinesLine(GetMylinesGroupFirstIndex(5)).LineGroupUseType, kSupportKind);

    AppendOlinesToMylines(Poly({{60, 0}, {61, 0}, {61, 1}}));
    TOLines other = MoveOlinesByOffset(model, 80, 0);
    other[2] = Element({}, {84.5, 0}, {84.5, 3});
    AppendOlinesToMylines(other);
    const int groups = GetMylinesGroupCount();
    const struct
    {
        TOLines guide;
        const char* message;
    } cases[] = {
        {Guide({{2, 0}, {40, 10}}), "指引线捕捉到的对象数据少于2个，操作失败！"},
        {Guide({{2, 0}, {60.5, 0}, {40, 10}}),
         "指引线捕捉到的对象中不全是杆件有限元对象，包含有其它图形对象，操作失败！"},
        {Guide({{2, 0}, {3, 0}, {40, 10}}), "指引线捕捉到了同一个杆件有限元对象，操作失败！"},
        {Guide({{2, 0}, {82, 0}, {40, 10}}), "指引线捕捉到的杆件有限元对象不是属于同一结构模型，操作失败！"},
    };
    for (const auto& c : cases) {
        ExpectRefusal([&] { RunElementCaseCombination(c.guide, false); }, c.message);
    }
    EXPECT_EQ(GetMylinesGroupCount(), groups);
}
