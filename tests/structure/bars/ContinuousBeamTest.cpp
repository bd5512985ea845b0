// The continuous-beam tools: a model from supports, markers and loads drawn
// in a frame, and node loads dropped onto an element object, which is split
// where a load falls between joints.
#include "bars/ContinuousBeam.h"
#include "builders/EleNumbering.h"
#include "loads/LoadObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TLine Line(TUserDefPoint a, TUserDefPoint b, int kind)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kind;
    return l;
}

TOLines Load(TUserDefPoint tail, TUserDefPoint head, double p)
{
    TLine l = Line(tail, head, kJointLoadKind);
    SetLineValue(l, QStringLiteral("p="), p);
    return {TLine(), l};
}

TOLines Marker(double x, int jx)
{
    TLine l = Line({x, 0.5}, {x, 2}, kMultiIndicatorLineKind);
    SetLineValue(l, QStringLiteral("JX="), jx);
    return {TLine(), l};
}

TOLines Support(double x) { return CreateSupportOlines(2, GetLineFromTwoPoint({x, 0}, {x, -0.2})); }

TContinuousBeamSketch Sketch()
{
    TContinuousBeamSketch s;
    s.P0 = {2, 1};
    TOLines frame{TLine()};
    const TUserDefPoint c[4] = {{-1, -1}, {11, -1}, {11, 5}, {-1, 5}};
    for (int i = 0; i < 4; ++i)
        frame.append(Line(c[i], c[(i + 1) % 4], kRectangleKind));
    s.frames = {TOLines(), frame};
    s.supports = {TOLines(), Support(0), Support(4), Support(10)};
    s.markers = {TOLines()};
    s.elements = {TOLines()};
    s.loads = {TOLines()};
    s.maxElementLength = 0.5;
    return s;
}

QList<double> ElementEnds(const TOLines& ele)
{
    QList<double> xs;
    for (qsizetype i = 1; i < ele.size(); ++i)
        for (int e = 0; e < 2; ++e)
            xs.append(std::round(ele[i].ExtractPoint(e).X * 1e6) / 1e6);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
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

} // namespace

TEST(ContinuousBeamTest, ModelFromSupportsMarkersAndLoads)
{
    // Supports only: elements between them, first support hinged, others rollers, no loads.
    TOLinesSet m = CreateContinuousBeamModel(Sketch());
    ASSERT_EQ(m.size(), 1 + 1 + 3);
    EXPECT_EQ(m[1].size() - 1, 20);
    EXPECT_EQ(Key(m[2][1], "supportType="), 2);
    EXPECT_EQ(Key(m[3][1], "supportType="), 1);
    EXPECT_EQ(Key(m[4][1], "supportType="), 1);
    // The top of the model on the base line one below the frame.
    EXPECT_NEAR(m[1][1].Points[0].Y, -2, 1e-12);

    // Loads: a vertical one at 2, an inclined one whose head is at 7, two at
    // 4 (both kept, so they add up), a load marker at 8 without a load.
    TContinuousBeamSketch s = Sketch();
    s.loads = {TOLines(), Load({2, 1}, {2, 0}, 10), Load({6, 1}, {7, 0}, 5), Load({4, 2}, {4, 1}, 3),
               Load({4, 0}, {4, 1}, 4)};
    s.markers.append(Marker(8, 2));
    m = CreateContinuousBeamModel(s);
    EXPECT_EQ(ElementEnds(m[1]).mid(0, 1), QList<double>{0});
    for (double x : {2.0, 4.0, 7.0, 8.0, 10.0})
        EXPECT_TRUE(ElementEnds(m[1]).contains(x)) << x;
    const double beamY = m[1][1].Points[0].Y;
    QList<TOLines> loads;
    for (qsizetype i = 2; i < m.size(); ++i)
        if (m[i][1].LineGroupUseType == kJointLoadKind)
            loads.append(m[i]);
    ASSERT_EQ(loads.size(), 5);
    // The inclined load keeps its direction, its head on the beam at 7.
    const auto at = [&](double x) {
        QList<TLine> r;
        for (const TOLines& o : loads)
            if (std::abs(o[1].ExtractPoint(1).X - x) < 1e-9)
                r.append(o[1]);
        return r;
    };
    ASSERT_EQ(at(7).size(), 1);
    EXPECT_NEAR(at(7)[0].ExtractPoint(1).Y, beamY, 1e-9);
    EXPECT_NEAR(at(7)[0].ExtractPoint(0).X, 6, 1e-9);
    EXPECT_EQ(Key(at(7)[0], "p="), 5);
    // The upward load at 4 stays upward: its head on the beam, tail below.
    ASSERT_EQ(at(4).size(), 2);
    for (const TLine& l : at(4)) {
        if (Key(l, "p=") == 4) {
            EXPECT_LT(l.ExtractPoint(0).Y, beamY);
        }
    }
    ASSERT_EQ(at(8).size(), 1);
    EXPECT_EQ(Key(at(8)[0], "p="), 20);
}

TEST(ContinuousBeamTest, ElementLengthsAndRefusals)
{
    for (const auto& [h, n] : {std::pair{0.3, 4}, {0.25, 4}, {1.0, 1}, {2.0, 1}}) {
        TContinuousBeamSketch s = Sketch();
        s.supports = {TOLines(), Support(0), Support(1)};
        s.maxElementLength = h;
        const TOLinesSet m = CreateContinuousBeamModel(s);
        EXPECT_EQ(m[1].size() - 1, n) << h;
    }
    TContinuousBeamSketch s = Sketch();
    for (double h : {0.0, -1.0, std::nan("")}) {
        s.maxElementLength = h;
        EXPECT_FALSE(Error([&] { CreateContinuousBeamModel(s); }).isEmpty()) << h;
    }
    s.maxElementLength = 1e-5;
    EXPECT_FALSE(Error([&] { CreateContinuousBeamModel(s); }).isEmpty());

    s = Sketch();
    s.supports = {TOLines(), Support(0)};
    EXPECT_EQ(Error([&] { CreateContinuousBeamModel(s); }), kTooFewMarkersMessage);
    s = Sketch();
    s.markers.append(Marker(1, 3));
    EXPECT_EQ(Error([&] { CreateContinuousBeamModel(s); }), kBoundaryCountMessage);
    s = Sketch();
    s.supports.append(Support(600));
    EXPECT_EQ(Error([&] { CreateContinuousBeamModel(s); }), kBeamTooLongMessage);

    // Two boundaries: points outside are dropped, a support on a boundary stays.
    s = Sketch();
    s.markers.append(Marker(0, 3));
    s.markers.append(Marker(8, 3));
    const TOLinesSet m = CreateContinuousBeamModel(s);
    EXPECT_EQ(ElementEnds(m[1]).last(), 8);
    int supports = 0;
    for (qsizetype i = 2; i < m.size(); ++i)
        supports += m[i][1].LineGroupUseType == kSupportKind;
    EXPECT_EQ(supports, 2);
}

TEST(ContinuousBeamTest, LoadsDroppedOntoTheElements)
{
    TOLines ele{TLine(), Line({0, 0}, {4, 0}, kEleObjectKind), Line({4, 0}, {8, 0}, kEleObjectKind)};
    SetLineValue(ele[1], QStringLiteral("!="), 0);
    SetLineValue(ele[2], QStringLiteral("!="), 2);
    ele = SortAndNumberEleOlines(ele, false);
    const TOLinesSet loads{TOLines(), Load({1, 3}, {1, 2}, 10), Load({4, 2}, {4, 1.5}, 5)};
    const TDroppedLoads r = DropLoadsOntoElements(loads, {TOLines(), ele});
    ASSERT_EQ(r.newLoads.size(), 3);
    EXPECT_NEAR(r.newLoads[1][1].ExtractPoint(1).Y, 0, 1e-12);
    EXPECT_NEAR(r.newLoads[1][1].ExtractPoint(0).Y, 1, 1e-12);
    // A load between joints splits its element (code 0 -> 3 and 5); one on
    // a joint changes nothing.
    ASSERT_EQ(r.newElements.size(), 4);
    QList<std::pair<double, int>> pieces;
    for (qsizetype i = 1; i < r.newElements.size(); ++i)
        pieces.append({r.newElements[i].ExtractPoint(0).X + r.newElements[i].ExtractPoint(1).X,
                       int(Key(r.newElements[i], "!="))});
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (QList<std::pair<double, int>>{{1, 3}, {5, 5}, {12, 2}}));
    EXPECT_EQ(Error([&] { DropLoadsOntoElements(loads, {TOLines()}); }), kOneElementObjectMessage);
    EXPECT_EQ(Error([&] { DropLoadsOntoElements(loads, {TOLines(), ele, ele}); }), kOneElementObjectMessage);
}
