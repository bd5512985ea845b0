// The continuous-beam model made from the boundary lines, supports, node
// loads and element template of a frame.
#include "boundary/BoundaryBeamModel.h"
#include "boundary/BoundaryLines.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

TOLines Marker(double x, int jx)
{
    TLine l = GetLineFromTwoPoint({x, 0}, {x, 6});
    l.LineGroupUseType = kMultiIndicatorLineKind;
    SetLineValue(l, QStringLiteral("JX="), jx);
    return {TLine(), l};
}

TOLines NodeLoad(double x, double p)
{
    TLine l = GetLineFromTwoPoint({x, 8}, {x, 5});
    l.LineGroupUseType = kJointLoadKind;
    SetLineValue(l, QStringLiteral("p="), p);
    return {TLine(), l};
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

struct Model
{
    TOLinesSet supports, loads;
    TOLines elements;
};

Model Split(const TOLinesSet& s)
{
    Model m;
    m.supports.append(TOLines());
    m.loads.append(TOLines());
    for (qsizetype i = 1; i < s.size(); ++i) {
        const int kind = s[i][1].LineGroupUseType;
        if (kind == kEleObjectKind)
            m.elements = s[i];
        else if (kind == kJointLoadKind)
            m.loads.append(s[i]);
        else
            m.supports.append(s[i]);
    }
    return m;
}

class BoundaryBeamModelTest : public ::testing::Test
{
protected:
    // 0.1 drawing units per pixel: 70 pixels are 7 units, 30 are 3.
    void SetUp() override
    {
        m_saved = DrawContext();
        DrawContext().Scale = 0.1;
    }
    void TearDown() override { DrawContext() = m_saved; }
    TDrawContext m_saved;
    TBoundaryBeamInput in{{TOLines()}, {TOLines()}, {TOLines()}, {TOLines()}, 0.4};
};

} // namespace

TEST_F(BoundaryBeamModelTest, SupportsDivideTheBeamIntoElementsNoLongerThanTheMaximum)
{
    for (double x : {0.0, 10.0, 20.0})
        in.boundaries.append(Marker(x, 1));
    Model m = Split(CreateBoundaryBeamModel(in));
    EXPECT_EQ(m.elements.size() - 1, 50);
    for (qsizetype i = 1; i < m.elements.size(); ++i)
        EXPECT_NEAR(GetLineLength(m.elements[i]), 0.4, 1e-9);
    ASSERT_EQ(m.supports.size() - 1, 3);
    EXPECT_EQ(Key(m.supports[1][1], "supportType="), 2); // first a fixed hinge
    EXPECT_EQ(Key(m.supports[2][1], "supportType="), 1);
    EXPECT_EQ(Key(m.supports[3][1], "supportType="), 1);
    // The beam lies 70 pixels below the lowest boundary line.
    EXPECT_NEAR(m.elements[1].Points[0].Y, -7, 1e-9);

    in.boundaries = {TOLines(), Marker(0, 1), Marker(10.1, 1)};
    m = Split(CreateBoundaryBeamModel(in));
    EXPECT_EQ(m.elements.size() - 1, 26);
    EXPECT_NEAR(GetLineLength(m.elements[1]), 10.1 / 26, 1e-9);
}

TEST_F(BoundaryBeamModelTest, TemplateGivesSectionAndDefaultEnds)
{
    TLine e = GetLineFromTwoPoint({-2, 3}, {12, 3});
    e.LineGroupUseType = kEleObjectKind;
    SetLineValue(e, QStringLiteral("a="), 0.0123);
    in.elements.append({TLine(), e});
    in.maxElementLength = 5;
    in.boundaries.append(Marker(2, 1));
    in.boundaries.append(Marker(30, 1)); // beyond the template's right end
    TLine s = GetLineFromTwoPoint({8, 0}, {8, -1});
    s.LineGroupUseType = kSupportKind;
    in.supports.append({TLine(), s});
    const Model m = Split(CreateBoundaryBeamModel(in));
    // Ends at -2 and 12; points -2, 2, 8, 12 -> 1 + 2 + 1 elements.
    ASSERT_EQ(m.elements.size() - 1, 4);
    double left = 1e9, right = -1e9;
    for (qsizetype i = 1; i < m.elements.size(); ++i) {
        EXPECT_DOUBLE_EQ(Key(m.elements[i], "a="), 0.0123);
        for (int k = 0; k < 2; ++k) {
            left = std::min(left, m.elements[i].Points[k].X);
            right = std::max(right, m.elements[i].Points[k].X);
        }
    }
    EXPECT_DOUBLE_EQ(left, -2);
    EXPECT_DOUBLE_EQ(right, 12);
    ASSERT_EQ(m.supports.size() - 1, 2); // the support at 30 lies outside the beam
    EXPECT_DOUBLE_EQ(GetLineStartPoint(m.supports[1][1]).X, 2);
    EXPECT_DOUBLE_EQ(GetLineStartPoint(m.supports[2][1]).X, 8);
}

TEST_F(BoundaryBeamModelTest, LoadsTakeTheNodeLoadValueAtTheirPlace)
{
    in.boundaries = {TOLines(), Marker(0, 3), Marker(4, 2), Marker(12, 3)};
    in.loads.append(NodeLoad(7, 35.26));
    in.loads.append(NodeLoad(15, 9)); // beyond the beam end: dropped
    const Model m = Split(CreateBoundaryBeamModel(in));
    ASSERT_EQ(m.loads.size() - 1, 2);
    const TLine& a = m.loads[1][1];
    const TLine& b = m.loads[2][1];
    EXPECT_DOUBLE_EQ(GetLineEndPoint(a).X, 4);
    EXPECT_DOUBLE_EQ(Key(a, "p="), 20); // no node load there
    EXPECT_DOUBLE_EQ(GetLineEndPoint(b).X, 7);
    EXPECT_DOUBLE_EQ(Key(b, "p="), 35.3);
    EXPECT_NEAR(GetLineLength(b), 3, 1e-9); // 30 pixels, pointing down onto the beam
    EXPECT_GT(GetLineStartPoint(b).Y, GetLineEndPoint(b).Y);
    EXPECT_TRUE(m.supports.size() == 1); // no support lines, no supports
}

TEST_F(BoundaryBeamModelTest, RefusedFrames)
{
    struct Case
    {
        QList<std::pair<double, int>> markers;
        double lmax;
        QString message;
    };
    const Case cases[] = {
        {{{0, 1}}, 0.4, kTooFewBoundaryLinesMessage},
        {{{0, 3}, {5, 3}, {9, 3}}, 0.4, kBeamEndCountMessage},
        {{{0, 1}, {5, 3}}, 0.4, kBeamEndCountMessage},
        {{{0, 1}, {200.5, 1}}, 0.4, kBoundaryBeamTooLongMessage},
        {{{0, 1}, {10, 1}}, 0, QStringLiteral("单元最大长度应大于0！")},
        {{{0, 1}, {10, 1}}, 1e-5, QStringLiteral("单元最大长度太小，单元数量超过100000，无法创建模型！")},
        {{{0, 1}, {10, 1}}, 1e-300, QStringLiteral("单元最大长度太小，单元数量超过100000，无法创建模型！")},
    };
    for (const Case& c : cases) {
        in.boundaries = {TOLines()};
        for (const auto& [x, jx] : c.markers)
            in.boundaries.append(Marker(x, jx));
        in.maxElementLength = c.lmax;
        try {
            CreateBoundaryBeamModel(in);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}
