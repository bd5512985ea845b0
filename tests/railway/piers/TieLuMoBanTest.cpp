// Template plans measured along their longitudinal axis: cap layers and pile
// rows of a foundation, a pier body, a top cap with its parts and pads.
#include "../../route/RouteFixture.h"

#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include <gtest/gtest.h>

namespace {

TLine Circle(double cx, double cy, double r) { return Arc(cx + r, cy, cx + r, cy, cx, cy, r); }

void AppendRect(TOLines& o, double x, double y, double w, double h)
{
    const TOLines r = CreateRectOlines({x, y}, w, h);
    o.append(r.mid(1));
}

// A structure made of the lines, base point at (0, 0), Mode 0 (axis along X).
TOLines Plan(TOLines lines, int mode = 0)
{
    TOLines o =
        TQHJGWClass::ForceOlinesToQHJGWOlines(lines, {TOLines(), {TLine(), GetLineFromTwoPoint({0, 0}, {1, 0})}});
    Parse(o[1].lineStr, QStringLiteral("Mode="), QString::number(mode));
    Parse(o[1].lineStr, QStringLiteral("MBName="), QStringLiteral("基础A"));
    return o;
}

double Arg(const TLine& l, const QString& key) { return GetDouble(l.lineStr, key, -999); }
QString Text(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }

int Marked(const TOLines& o, const char* key, int value)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += std::lround(GetDouble(o[i].lineStr, QString::fromLatin1(key), 0)) == value;
    return n;
}

} // namespace

TEST(TieLuMoBanLiMian, FoundationLayersSmallestFirstAndPileRows)
{
    TOLines lines{TLine()};
    AppendRect(lines, -7, -4, 14, 8); // layer 2
    AppendRect(lines, -5, -3, 10, 6); // layer 1
    for (double x : {-3.0, 0.0, 3.0})
        for (double y : {-2.0, 2.0})
            lines.append(Circle(x, y, 0.6));
    TOLines plan = Plan(lines);
    TLine arg = GetLineFromTwoPoint({0, 0}, {1, 0});
    const TOLines marked = TTieLuMoBan::ProcessOlinesForLiMian(plan, arg, 1);
    ASSERT_GT(marked.size(), 8);
    EXPECT_EQ(Text(arg, "Type="), QStringLiteral("1"));
    EXPECT_EQ(Text(arg, "ChengTaiCount="), QStringLiteral("2"));
    EXPECT_EQ(Text(arg, "ChengTaiH1="), QStringLiteral("2"));
    EXPECT_NEAR(Arg(arg, "ChengTaiW1="), 10, 1e-9);
    EXPECT_NEAR(Arg(arg, "ChengTaiDis1="), -5, 1e-9);
    EXPECT_NEAR(Arg(arg, "ChengTaiW2="), 14, 1e-9);
    EXPECT_NEAR(Arg(arg, "ChengTaiDis2="), -7, 1e-9);
    EXPECT_EQ(Text(arg, "ZhuangCount="), QStringLiteral("3"));
    EXPECT_NEAR(Arg(arg, "ZhuangR="), 1.2, 1e-9);
    EXPECT_NEAR(Arg(arg, "ZhuangDis1="), -3, 1e-9);
    EXPECT_NEAR(Arg(arg, "ZhuangDis3="), 3, 1e-9);
    EXPECT_EQ(Marked(marked, "ChengTai=", 1), 4);
    EXPECT_EQ(Marked(marked, "ChengTai=", 2), 4);
    EXPECT_EQ(Marked(marked, "ZhuangJi=", 1), 6);
    // The template properties moved onto the result's line 1.
    EXPECT_EQ(Text(marked[1], "MBName="), QStringLiteral("基础A"));
    EXPECT_NEAR(Arg(marked[1], "H="), 14, 1e-9);
    EXPECT_TRUE(Text(plan[1], "MBName=").isEmpty());
    // The elevation goes beside the plan's top-right corner.
    EXPECT_NEAR(arg.Points[0].X, 7 + 5 * 0.6, 1e-9);
}

TEST(TieLuMoBanLiMian, AnOutlineTheAxisDoesNotCrossTwiceIsReportedAndKept)
{
    TOLines lines{TLine()};
    AppendRect(lines, -5, -3, 10, 6);
    AppendRect(lines, -3, 4, 2, 1); // beside the axis: no crossing
    TOLines plan = Plan(lines);
    TLine arg = GetLineFromTwoPoint({0, 0}, {1, 0});
    MessageRecorder::current()->clear();
    TOLines marked;
    RunShowingMessages([&] { marked = TTieLuMoBan::ProcessOlinesForLiMian(plan, arg, 1); });
    EXPECT_EQ(Text(arg, "ChengTaiCount="), QStringLiteral("1"));
    EXPECT_EQ(marked.size(), 9); // both outlines stay in the template
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("1个闭合轮廓")));
}

TEST(TieLuMoBanLiMian, PierBodyWidthAndBatter)
{
    const TOLines pier = TQHJGWClass::GetQHJGWOlines(
        {0, 0},
        [] {
            TLine a = GetLineFromTwoPoint({0, 0}, {1, 0});
            Parse(a.lineStr, QStringLiteral("W="), QStringLiteral("5.8"));
            Parse(a.lineStr, QStringLiteral("H="), QStringLiteral("3.7"));
            Parse(a.lineStr, QStringLiteral("Mode="), QStringLiteral("0"));
            return a;
        }(),
        2);
    TOLines plan = pier;
    Parse(plan[1].lineStr, QStringLiteral("Mode="), QStringLiteral("0"));
    Parse(plan[1].lineStr, QStringLiteral("Angle="), QStringLiteral("90"));
    TLine arg = GetLineFromTwoPoint({0, 0}, {1, 0});
    const TOLines marked = TTieLuMoBan::ProcessOlinesForLiMian(plan, arg, 2);
    ASSERT_GT(marked.size(), 1);
    EXPECT_NEAR(Arg(arg, "W="), 5.8 + 3.7, 1e-6);
    EXPECT_NEAR(Arg(arg, "Dis="), -(5.8 + 3.7) / 2, 1e-6);
    EXPECT_EQ(Text(arg, "H="), QStringLiteral("8"));
    EXPECT_EQ(Text(arg, "N="), QStringLiteral("25"));
    EXPECT_EQ(Marked(marked, "DunJing=", 1), 4);
}

TEST(TieLuMoBanLiMian, TopCapPartsAndPadsInRowsBesideTheAxis)
{
    TOLines lines{TLine()};
    AppendRect(lines, -4, -2, 8, 4); // part A
    AppendRect(lines, -4, 2, 8, 1);  // sharing a side with A: part B, starting at the same place
    // Four pads, two rows beside the axis.
    for (double x : {-3.0, 1.5})
        for (double y : {0.3, -1.3})
            AppendRect(lines, x, y, 1.5, 1);
    TOLines plan = Plan(lines);
    Parse(plan[1].lineStr, QStringLiteral("Mode="), QStringLiteral("0"));
    TLine arg = GetLineFromTwoPoint({0, 0}, {1, 0});
    const TOLines marked = TTieLuMoBan::ProcessOlinesForLiMian(plan, arg, 3);
    ASSERT_GT(marked.size(), 1);
    EXPECT_EQ(Text(arg, "DianShiCount="), QStringLiteral("2"));
    EXPECT_NEAR(Arg(arg, "DianShiW1="), 1.5, 1e-9);
    EXPECT_NEAR(Arg(arg, "DianShiDis1="), -2.25, 1e-9);
    EXPECT_NEAR(Arg(arg, "DianShiDis2="), 2.25, 1e-9);
    EXPECT_EQ(Marked(marked, "DianShi=", 1), 8);
    EXPECT_EQ(Marked(marked, "DianShi=", 2), 8);
    // B does not reach the axis here: A stays part 1 alone.
    EXPECT_NEAR(Arg(arg, "W1="), 8, 1e-9);
    EXPECT_NEAR(Arg(arg, "Dis1="), -4, 1e-9);
    EXPECT_NEAR(Arg(arg, "DingMaoW="), 8, 1e-9);
    EXPECT_NEAR(Arg(arg, "ZhiZuoH="), 3.91, 1e-12);
}

TEST(TieLuMoBanLiMian, NothingToMeasureLeavesTheArgumentLine)
{
    TLine arg = GetLineFromTwoPoint({3, 4}, {5, 4});
    Parse(arg.lineStr, QStringLiteral("Keep="), QStringLiteral("1"));
    const TLine before = arg;
    TOLines empty;
    EXPECT_TRUE(TTieLuMoBan::ProcessOlinesForLiMian(empty, arg, 1).isEmpty());
    TOLines lines{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0}), GetLineFromTwoPoint({1, 0}, {1, 1})};
    TOLines plan = Plan(lines);
    EXPECT_TRUE(TTieLuMoBan::ProcessOlinesForLiMian(plan, arg, 2).isEmpty());
    EXPECT_TRUE(TTieLuMoBan::ProcessOlinesForLiMian(plan, arg, 4).isEmpty());
    EXPECT_EQ(arg.lineStr, before.lineStr);
    EXPECT_EQ(arg.Points[0].X, before.Points[0].X);
}

// The argument line alone, from a copy of the plan: polygons of the whole
// plan count (a drawn layer that is no outline line too), a pier body gets
// no "N1=", a top cap the standard tray width; the plan stays unmarked.
TEST(TieLuMoBanLiMian, ArgumentsAloneFromTheWholePlan)
{
    TOLines lines{TLine()};
    AppendRect(lines, -5, -3, 10, 6);
    TOLines plan = Plan(lines);
    const TOLines extra = CreateRectOlines({-7, -4}, 14, 8); // drawn later, not an outline line
    plan.append(extra.mid(1));
    const TOLines before = plan;
    const TLine found = TTieLuMoBan::GetLiMianArgumentsLineFromPMOLines(plan, 1);
    EXPECT_EQ(Text(found, "Type="), QStringLiteral("1"));
    EXPECT_EQ(Text(found, "ChengTaiCount="), QStringLiteral("2"));
    EXPECT_NEAR(Arg(found, "ChengTaiW2="), 14, 1e-9);
    EXPECT_NEAR(Arg(found, "ChengTaiDis2="), -7, 1e-9);
    ASSERT_EQ(plan.size(), before.size());
    for (qsizetype i = 1; i < plan.size(); ++i)
        EXPECT_EQ(plan[i].lineStr, before[i].lineStr) << i;
    TOLines measured = plan;
    TLine arg = GetLineFromTwoPoint({0, 0}, {1, 0});
    TTieLuMoBan::ProcessOlinesForLiMian(measured, arg, 1);
    EXPECT_EQ(Text(arg, "ChengTaiCount="), QStringLiteral("1")); // the outline lines only

    const TLine body = TTieLuMoBan::GetLiMianArgumentsLineFromPMOLines(Plan(lines), 2);
    EXPECT_NEAR(Arg(body, "W="), 10, 1e-9);
    EXPECT_NEAR(Arg(body, "Dis="), -5, 1e-9);
    EXPECT_EQ(Text(body, "N="), QStringLiteral("25"));
    EXPECT_TRUE(Text(body, "N1=").isEmpty());

    // A body the axis crosses four times (a U open at the top, its slot
    // reaching below the axis) gives no width.
    TOLines notched{TLine()};
    const QList<TUserDefPoint> u{{-5, -3}, {5, -3}, {5, 3}, {1, 3}, {1, -1}, {-1, -1}, {-1, 3}, {-5, 3}};
    for (qsizetype i = 0; i < u.size(); ++i)
        notched.append(GetLineFromTwoPoint(u[i], u[(i + 1) % u.size()]));
    const TLine four = TTieLuMoBan::GetLiMianArgumentsLineFromPMOLines(Plan(notched), 2);
    EXPECT_TRUE(Text(four, "W=").isEmpty());

    TOLines cap{TLine()};
    AppendRect(cap, -4, -2, 8, 4);
    const TLine top = TTieLuMoBan::GetLiMianArgumentsLineFromPMOLines(Plan(cap), 3);
    EXPECT_NEAR(Arg(top, "DingMaoW="), 2.3, 1e-12);
    EXPECT_TRUE(Text(top, "DingMaoDis=").isEmpty());
    EXPECT_NEAR(Arg(top, "W1="), 8, 1e-9);
}
