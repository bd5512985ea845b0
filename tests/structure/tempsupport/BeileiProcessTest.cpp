// Bailey beams drawn from the reference project's member drawings, their
// panel lines, and the control argument line of a steel-pipe Bailey support.
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "project/GouJianLookup.h"
#include "records/PropertyText.h"
#include "tables/TableProcess.h"
#include "tempsupport/BeileiProcess.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>

namespace {

TLine DataLine(std::initializer_list<std::pair<const char*, double>> keys, TUserDefPoint at = {0, 0})
{
    TLine l = GetLineFromTwoPoint(at, {at.X + 1, at.Y});
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

TOLines Rect(double x0, double y0, double w, double h)
{
    const TUserDefPoint p[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    TOLines o{TLine()};
    for (int i = 0; i < 4; ++i)
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % 4]));
    return o;
}

double Width(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxX - l.MinX;
}
double Height(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxY - l.MinY;
}

QSet<int> Values(const TOLines& o, const char* key)
{
    QSet<int> s;
    for (qsizetype i = 1; i < o.size(); ++i)
        s.insert(int(GetLineValue(o[i], QString::fromLatin1(key))));
    return s;
}

TOLines Piece(const TOLines& o, int xh)
{
    TOLines p{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (int(GetLineValue(o[i], QStringLiteral("BlpXh="))) == xh)
            p.append(o[i]);
    return p;
}

} // namespace

TEST(BeileiElevation, DoubleReinforcedRowOfFourPanels)
{
    const TOLines o =
        TBeileiProcess::GetBeiLeiZdmOlines(DataLine({{"BlpCount=", 4}, {"Two=", 2}, {"JiaQiang=", 1}}, {10, 5}));
    ASSERT_GT(o.size(), 1);
    EXPECT_NEAR(Width(o), 12.0, 1e-9);
    QSet<int> expected;
    for (int i = 1; i <= 16; ++i)
        expected.insert(i);
    EXPECT_EQ(Values(o, "BlpXh="), expected);
    int panels = 0, chords = 0;
    for (int i = 1; i <= 16; ++i) {
        const double h = Height(Piece(o, i));
        panels += std::abs(h - 1.5) < 1e-9;
        chords += h < 0.5;
    }
    EXPECT_EQ(panels, 8);
    EXPECT_EQ(chords, 8);
    // The panels' top-left corner is the data line's start; chords lie above and below.
    TOlinesLimit panelBox;
    for (int i = 1; i <= 8; ++i)
        panelBox.Include(GetOlinesLimit(Piece(o, i)));
    EXPECT_NEAR(panelBox.MinX, 10, 1e-9);
    EXPECT_NEAR(panelBox.MaxY, 5, 1e-9);
    EXPECT_NEAR(panelBox.MinY, 2, 1e-9);
    const TOlinesLimit all = GetOlinesLimit(o);
    EXPECT_GT(all.MaxY, 5);
    EXPECT_LT(all.MinY, 2);
    EXPECT_EQ(Values(o, "BlpXh=").size(), 16);
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineGroupUseType, kBeiLeiZdmKind);
}

TEST(BeileiElevation, WithoutCountOnePanelSingleLayer)
{
    const TOLines o = TBeileiProcess::GetBeiLeiZdmOlines(DataLine({}));
    EXPECT_NEAR(Width(o), 3.0, 1e-9);
    EXPECT_NEAR(Height(o), 1.5, 1e-9);
    EXPECT_EQ(Values(o, "BlpXh="), QSet<int>{1});
}

TEST(BeileiSymbol, LayersChordsTypeAndMarks)
{
    const TOLines single = TBeileiProcess::GetBlpHdmOlines(DataLine({{"BlpType=", 1}}));
    const TOLines two = TBeileiProcess::GetBlpHdmOlines(DataLine({{"BlpType=", 1}, {"Two=", 2}}));
    const TOLines strong = TBeileiProcess::GetBlpHdmOlines(DataLine({{"BlpType=", 1}, {"JiaQiang=", 1}}));
    ASSERT_GT(single.size(), 1);
    EXPECT_NEAR(Height(two), Height(single) + 1.5, 1e-9);
    EXPECT_GT(Height(strong), Height(single));
    EXPECT_NEAR(GetOlinesCenterPoint(strong).X, GetOlinesCenterPoint(single).X, 1e-9);
    EXPECT_NEAR(GetOlinesCenterPoint(strong).Y, GetOlinesCenterPoint(single).Y, 1e-9);
    for (qsizetype i = 1; i < strong.size(); ++i) {
        EXPECT_EQ(strong[i].LineGroupUseType, kBeiLeiKind);
        EXPECT_EQ(strong[i].LineColor, 0xFF0000u);
        EXPECT_EQ(GetLineValue(strong[i], QStringLiteral("Hor=")), 1);
    }
    EXPECT_EQ(GetLineValue(strong[1], QStringLiteral("BlpType=")), 1); // line 1 carries the data line
    // Widths grow with the type; a type outside 0..3 is the single panel.
    double last = 0;
    for (int t = 0; t <= 2; ++t) {
        const double w = Width(TBeileiProcess::GetBlpHdmOlines(DataLine({{"BlpType=", double(t)}})));
        EXPECT_GT(w, last) << t;
        last = w;
    }
    EXPECT_NEAR(Width(TBeileiProcess::GetBlpHdmOlines(DataLine({{"BlpType=", 5}}))),
                Width(TBeileiProcess::GetBlpHdmOlines(DataLine({{"BlpType=", 3}}))), 1e-12);
}

TEST(BeileiPanelLines, OffsetsByWidthOfEachGroup)
{
    struct Case
    {
        double w;
        QList<double> offsets;
    };
    const Case cases[] = {{0.3, {0}},
                          {0.5, {-0.225, 0.225}},
                          {0.9, {-0.45, 0.45}},
                          {1.3, {-0.675, 0.675}},
                          {0.75, {}},
                          {0.4, {}},
                          {1.1, {}},
                          {1.6, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const TOLinesSet set{TOLines(), Rect(0, 0, c.w, 1.5)};
        const TOLines lines = TBeileiProcess::ExtractBlpHdmVerOlines(set);
        ASSERT_EQ(std::max<qsizetype>(lines.size() - 1, 0), c.offsets.size());
        for (qsizetype i = 0; i < c.offsets.size(); ++i) {
            const TLine& l = lines[i + 1];
            EXPECT_NEAR(l.Points[0].X - c.w / 2, c.offsets[i], 1e-9);
            EXPECT_NEAR(l.Points[0].Y, 1.5, 1e-9);
            EXPECT_NEAR(l.Points[1].X, l.Points[0].X, 1e-12);
            EXPECT_NEAR(l.Points[1].Y, -2.5, 1e-9);
        }
    }
    // Two groups sharing a panel position give it once, left to right.
    const TOLinesSet set{TOLines(), Rect(1.45, 0, 0.5, 1.5), Rect(1, 0, 0.5, 1.5)};
    const TOLines lines = TBeileiProcess::ExtractBlpHdmVerOlines(set);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_NEAR(lines[1].Points[0].X, 1.025, 1e-9);
    EXPECT_NEAR(lines[2].Points[0].X, 1.475, 1e-9);
    EXPECT_NEAR(lines[3].Points[0].X, 1.925, 1e-9);
}

TEST(BeileiPlan, RowOfPanelsAndItsEdges)
{
    const TOLines plan = TBeileiProcess::GetBlpPlaneOlines(DataLine({{"BlpCount=", 3}, {"BlpType=", 1}}));
    ASSERT_GT(plan.size(), 1);
    EXPECT_NEAR(Width(plan), 9.0, 1e-9);
    for (qsizetype i = 1; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].LineGroupUseType, kBeiLeiKind);
        EXPECT_EQ(GetLineValue(plan[i], QStringLiteral("Hor=")), 0);
    }
    // Two groups touching: the shared edge once, numbered by the first group.
    const TOLinesSet groups{TOLines(), Rect(0, 2, 9, 1), Rect(0, 0, 9, 2)};
    const TOLines edges = TBeileiProcess::GetBlpHorCenterOlines(groups);
    ASSERT_EQ(edges.size(), 4);
    const double ys[] = {0, 2, 3};
    const int xh[] = {2, 1, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(edges[i + 1].Points[0].Y, ys[i], 1e-9);
        EXPECT_EQ(GetLineValue(edges[i + 1], QStringLiteral("BlpHdmXh=")), xh[i]);
    }
}

TEST(BeileiRegenerate, KindWinsOverHorAndTopCentreKept)
{
    TOLines old = Rect(20, 10, 2, 1);
    for (qsizetype i = 1; i < old.size(); ++i) {
        old[i].LineGroupUseType = kBeiLeiZdmKind;
        SetLineValue(old[i], QStringLiteral("Hor="), 1);
    }
    const TOLines fresh = TBeileiProcess::InvalidateBlpOlines(old, DataLine({{"BlpCount=", 2}}));
    EXPECT_NEAR(Width(fresh), 6.0, 1e-9); // the elevation, not a symbol
    EXPECT_NEAR(GetOlinesTopMidPoint(fresh).X, 21, 1e-9);
    EXPECT_NEAR(GetOlinesTopMidPoint(fresh).Y, 11, 1e-9);
    for (qsizetype i = 1; i < old.size(); ++i)
        old[i].LineGroupUseType = kBeiLeiKind;
    const TOLines symbol = TBeileiProcess::InvalidateBlpOlines(old, DataLine({{"BlpType=", 2}}));
    EXPECT_EQ(GetLineValue(symbol[1], QStringLiteral("Hor=")), 1);
    for (qsizetype i = 1; i < old.size(); ++i)
        SetLineValue(old[i], QStringLiteral("Hor="), 0);
    EXPECT_NEAR(Width(TBeileiProcess::InvalidateBlpOlines(old, DataLine({{"BlpCount=", 2}}))), 6.0, 1e-9);
}

namespace {

void SetCell(TOLines& table, int row, const QString& text)
{
    for (qsizetype k = 2; k < table.size(); ++k)
        if (table[k].tag1 == row && table[k].tag2 == 3) {
            table[k - 1].pageName = text;
            return;
        }
    FAIL() << "no cell in row " << row;
}

} // namespace

TEST(BeileiControlLine, ReadFromTheSupportTablesOfTheFrame)
{
    ClearMylinesStore();
    TOLines frame = Rect(0, -200, 400, 300);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = 3;
    AppendOlinesToMylines(frame);
    const TOLines probe = Rect(1, 1, 1, 1);
    AppendOlinesToMylines(TTableProcess::CreateLoadBasicParameterTableOlines({10, 90}, TLine()));
    EXPECT_FALSE(ThrownMessage([&] { TBeileiProcess::GetGgblCalculationControlOrgDataline(probe); }).isEmpty());
    TOLines control = TTableProcess::CreateGgblControlTableOlines({100, 90}, TLine());
    SetCell(control, 3, QStringLiteral("是"));
    SetCell(control, 9, QStringLiteral("H型钢槽"));
    SetCell(control, 10, QStringLiteral("I40a"));
    SetCell(control, 15, QStringLiteral("I20a"));
    SetCell(control, 12, QStringLiteral("8"));
    AppendOlinesToMylines(control);
    const TLine a = TBeileiProcess::GetGgblCalculationControlOrgDataline(probe);
    const std::pair<const char*, double> expected[] = {
        {"JiaQiang=", 1},    {"UP=", 1},          {"DOWN=", 1},      {"Two=", 1},    {"BlpCount=", 9},
        {"GangGuanD=", 539}, {"GangGuanDt=", 12}, {"topH=", 20},     {"btmH=", 20},  {"xgLx1=", 1},
        {"xhlL=", 12},       {"nSec2=", 2},       {"nSecCount=", 2}, {"xgLx2=", 4},  {"BigHorBeamXgLx=", 4},
        {"jianJu=", 8},      {"kouXiangDui=", 1}, {"dhlL=", 12},     {"Simple=", 1}, {"RongZhong=", 26}};
    for (const auto& [key, value] : expected)
        EXPECT_DOUBLE_EQ(GetLineValue(a, QString::fromLatin1(key)), value) << key;
    EXPECT_GT(GetLineValue(a, QStringLiteral("xgGg1=")), 0);
    EXPECT_GT(GetLineValue(a, QStringLiteral("xgGg2=")), GetLineValue(a, QStringLiteral("xgGg1=")));
    // A value cell that is no number stops with a message naming it.
    ClearMylinesStore();
    AppendOlinesToMylines(frame);
    AppendOlinesToMylines(TTableProcess::CreateLoadBasicParameterTableOlines({10, 90}, TLine()));
    SetCell(control, 5, QStringLiteral("abc"));
    AppendOlinesToMylines(control);
    EXPECT_FALSE(ThrownMessage([&] { TBeileiProcess::GetGgblCalculationControlOrgDataline(probe); }).isEmpty());
    ClearMylinesStore();
}

TEST(BeileiControlLine, ShapeTypeOfTheTypeCell)
{
    EXPECT_EQ(TBeileiProcess::SteelTypeOfCell(QStringLiteral("H型钢槽")), 4);
    EXPECT_EQ(TBeileiProcess::SteelTypeOfCell(QStringLiteral("槽钢")), 2);
    EXPECT_EQ(TBeileiProcess::SteelTypeOfCell(QStringLiteral("[")), 2);
    EXPECT_EQ(TBeileiProcess::SteelTypeOfCell(QStringLiteral("工字钢")), 1);
}

TEST(BeileiMembers, EveryDrawingTheBuildersReadIsInTheReferenceProject)
{
    struct Case
    {
        int member;
        double width, height;
        int panelLines; // of a cross-section symbol, -1 for the other drawings
    };
    const Case cases[] = {
        {2, 3, 1.5, -1},    {3, 3, 0.1, -1},     {12, 3, 1.5, -1},   {13, 3, 0.1, -1},    {4, 0.55, 1.5, 2},
        {5, 1.0, 1.5, 2},   {6, 1.45, 1.5, 2},   {7, 0.1, 1.5, 1},   {14, 0.45, 1.5, 2},  {15, 0.9, 1.5, 2},
        {16, 1.35, 1.5, 2}, {17, 0.1, 1.5, 1},   {8, 0.55, 0.1, -1}, {9, 1.0, 0.1, -1},   {10, 1.45, 0.1, -1},
        {11, 0.1, 0.1, -1}, {18, 0.55, 0.1, -1}, {19, 1.0, 0.1, -1}, {20, 1.45, 0.1, -1}, {21, 0.1, 0.1, -1},
        {30, 3, 0.45, -1},  {31, 3, 0.9, -1},    {32, 3, 1.35, -1},  {33, 3, 0.1, -1},
    };
    for (const Case& c : cases) {
        const TOLines o = LoadGouJianOlines(c.member);
        ASSERT_GT(o.size(), 1) << c.member;
        EXPECT_NEAR(Width(o), c.width, 1e-9) << c.member;
        EXPECT_NEAR(Height(o), c.height, 1e-9) << c.member;
        if (c.panelLines > 0) {
            EXPECT_EQ(TBeileiProcess::ExtractBlpHdmVerOlines(TOLinesSet{TOLines(), o}).size() - 1, c.panelLines)
                << c.member;
        }
    }
}
