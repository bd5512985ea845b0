// Section-steel cross beams in plan and steel-pipe columns in elevation.
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "tempsupport/BeileiProcess.h"
#include "tempsupport/GangGuanLiZhuProcess.h"
#include "tempsupport/XgProcess.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>

namespace {

TLine Data(std::initializer_list<std::pair<const char*, double>> keys)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

TOlinesLimit Box(const TOLines& o) { return GetOlinesLimit(o); }
double W(const TOLines& o) { return Box(o).MaxX - Box(o).MinX; }
double H(const TOLines& o) { return Box(o).MaxY - Box(o).MinY; }

TLine Column() // 609 × 16, 8 high, plates 20, cap beam two I36 (index of the catalogue) 40 apart
{
    return Data({{"GangGuanD=", 609},
                 {"GangGuanDt=", 16},
                 {"Height=", 8},
                 {"topH=", 20},
                 {"btmH=", 20},
                 {"BigHorBeamXgLx=", 1},
                 {"BigHorBeamXgGg=", 20},
                 {"nSecCount=", 2},
                 {"jianJu=", 40}});
}

} // namespace

TEST(ColumnDrawing, PipePlatesInnerFaceAndGussets)
{
    const TOLinesSet parts = TGangGuanLiZhuProcess::GetGangGuanLiZhuPartsSet(Column());
    ASSERT_EQ(parts.size(), 8);
    const TOLines &cap = parts[1], &pipe = parts[2], &inner = parts[3], &top = parts[4], &bottom = parts[5];
    EXPECT_NEAR(W(pipe), 0.609, 1e-12);
    EXPECT_NEAR(H(pipe), 8.0, 1e-12);
    EXPECT_NEAR(W(inner), 0.577, 1e-12);
    EXPECT_NEAR(Box(inner).MinX - Box(pipe).MinX, 0.016, 1e-12);
    for (const TOLines* plate : {&top, &bottom}) {
        EXPECT_NEAR(W(*plate), 0.809, 1e-12);
        EXPECT_NEAR(H(*plate), 0.02, 1e-12);
        EXPECT_NEAR(Box(*plate).MinX, Box(pipe).MinX - 0.1, 1e-12);
    }
    EXPECT_NEAR(Box(top).MinY, Box(pipe).MaxY, 1e-12);
    EXPECT_NEAR(Box(bottom).MaxY, Box(pipe).MinY, 1e-12);
    ASSERT_GT(cap.size(), 1);
    EXPECT_NEAR(Box(cap).MinY, Box(top).MaxY, 1e-9);
    EXPECT_NEAR((Box(cap).MinX + Box(cap).MaxX) / 2, (Box(pipe).MinX + Box(pipe).MaxX) / 2, 1e-9);
    // Gussets run from each plate end 0.1 inwards and 0.1 along the pipe, to its face.
    for (int g : {6, 7}) {
        ASSERT_EQ(parts[g].size(), 3);
        for (qsizetype i = 1; i < 3; ++i) {
            const TLine& l = parts[g][i];
            EXPECT_NEAR(std::abs(l.Points[1].X - l.Points[0].X), 0.1, 1e-12);
            EXPECT_NEAR(std::abs(l.Points[1].Y - l.Points[0].Y), 0.1, 1e-12);
            const double face = i == 1 ? Box(pipe).MinX : Box(pipe).MaxX;
            EXPECT_NEAR(l.Points[1].X, face, 1e-12);
        }
    }
    int marked = 0;
    for (qsizetype i = 1; i < pipe.size(); ++i)
        if (GetLineValue(pipe[i], QStringLiteral("GANGGUAN=")) == 1) {
            ++marked;
            EXPECT_NEAR(pipe[i].Points[0].Y, Box(pipe).MaxY, 1e-12);
        }
    EXPECT_EQ(marked, 1);
}

TEST(ColumnDrawing, CapBeamSymbolOrOutline)
{
    // Symbol: two I-symbols of three lines each; outline: the combined section itself.
    const TOLines symbol = TGangGuanLiZhuProcess::GetGangGuanLiZhuPartsSet(Column())[1];
    TLine outlined = Column();
    SetLineValue(outlined, QStringLiteral("JianHua="), 1);
    const TOLines outline = TGangGuanLiZhuProcess::GetGangGuanLiZhuPartsSet(outlined)[1];
    EXPECT_EQ(symbol.size(), 7);
    EXPECT_GT(outline.size(), 7);
    EXPECT_NEAR(W(symbol), W(outline), 1e-9);
    EXPECT_NEAR(H(symbol), H(outline), 1e-9);
    // An H-beam cap beam has a section too.
    TLine h = Column();
    SetLineValue(h, QStringLiteral("BigHorBeamXgLx="), 4);
    SetLineValue(h, QStringLiteral("BigHorBeamXgGg="), 5);
    EXPECT_GT(TGangGuanLiZhuProcess::GetGangGuanLiZhuPartsSet(h)[1].size(), 1);
}

TEST(ColumnDrawing, ObjectAxisKindAndRegeneration)
{
    const TOLines o = TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(Column());
    ASSERT_GT(o.size(), 2);
    EXPECT_NEAR(o[1].Points[0].X, o[1].Points[1].X, 1e-12);
    EXPECT_DOUBLE_EQ(GetLineValue(o[1], QStringLiteral("GangGuanD=")), 609);
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, kGangGuanLiZhuKind);
        EXPECT_EQ(o[i].LineColor, 255u);
    }
    const TOLines moved = MoveOlinesByOffset(o, 30, 7);
    TLine shorter = Column();
    SetLineValue(shorter, QStringLiteral("Height="), 5);
    const TOLines fresh = TGangGuanLiZhuProcess::InvalidateGangGuanLiZhuOlines(moved, shorter);
    EXPECT_NEAR(GetOlinesTopMidPoint(fresh).X, GetOlinesTopMidPoint(moved).X, 1e-9);
    EXPECT_NEAR(GetOlinesTopMidPoint(fresh).Y, GetOlinesTopMidPoint(moved).Y, 1e-9);
    EXPECT_NEAR(H(moved) - H(fresh), 3, 1e-9);
    const TOLines axes = TGangGuanLiZhuProcess::GetVerticalOlinesOfGangGuanLizhuOlinesSet({TOLines(), o, moved});
    ASSERT_EQ(axes.size(), 3);
    EXPECT_NEAR(axes[2].Points[0].X - axes[1].Points[0].X, 30, 1e-9);
}

TEST(ColumnDrawing, RowOfThreeColumnsOnTheirPoints)
{
    const TOLines data{TLine(), Column(), Column(), Column()};
    const TPointsSet pts{TUserDefPoint(), {0, 10}, {4.5, 10}, {9, 10}};
    const TOLines row = TBeileiProcess::GetGangGuanZdmOlines(data, pts);
    ASSERT_GT(row.size(), 1);
    EXPECT_DOUBLE_EQ(GetLineValue(row[1], QStringLiteral("GangGuanCount=")), 3);
    QSet<int> xh;
    for (qsizetype i = 1; i < row.size(); ++i)
        xh.insert(int(GetLineValue(row[i], QStringLiteral("GgXh="))));
    EXPECT_EQ(xh, (QSet<int>{1, 2, 3}));
    EXPECT_NEAR(Box(row).MaxY, 10, 1e-9);
    TOLines second{TLine()};
    for (qsizetype i = 1; i < row.size(); ++i)
        if (GetLineValue(row[i], QStringLiteral("GgXh=")) == 2)
            second.append(row[i]);
    EXPECT_NEAR((Box(second).MinX + Box(second).MaxX) / 2, 4.5, 1e-9);
}

TEST(XgMember, PairAboutTheBaseLine)
{
    const TLine base = GetLineFromTwoPoint({5, 0}, {5, 12});
    for (double gap : {0.0, 0.2}) {
        SCOPED_TRACE(gap);
        const TOLines o = TXgProcess::GetXgOlines(base, Data({{"xgLx=", 1}, {"xgGg=", 10}, {"JianJu=", gap}}));
        ASSERT_EQ(o.size(), 8);
        EXPECT_NEAR(o[1].Points[0].X, 5, 1e-12);
        EXPECT_NEAR(o[1].Points[1].X, 5, 1e-12);
        const double w = std::abs(o[3].Points[0].X - o[2].Points[0].X);
        EXPECT_GT(w, 0.05);
        EXPECT_NEAR(std::abs(o[4].Points[0].X - o[3].Points[0].X), gap, 1e-12);
        EXPECT_NEAR(W(o), 2 * w + gap, 1e-12);
        EXPECT_NEAR((Box(o).MinX + Box(o).MaxX) / 2, 5, 1e-12);
        for (qsizetype i = 1; i < o.size(); ++i)
            EXPECT_EQ(o[i].LineGroupUseType, kXgMemberKind);
        for (qsizetype i = 2; i < o.size(); ++i)
            EXPECT_EQ(o[i].LineColor, 255u);
    }
}

TEST(XgMember, PlanWidthMiddleLineAndColumnCircles)
{
    // A member drawn downwards over a plan width of 10 about (3, 4).
    const TOLines o = TXgProcess::GetXgPlaneOlines(
        GetLineFromTwoPoint({3, 20}, {3, -12}), Data({{"xgLx=", 2}, {"xgGg=", 5}, {"JianJu=", 0.1}, {"Width=", 10}}));
    EXPECT_NEAR(H(o), 10, 1e-9);
    EXPECT_NEAR((Box(o).MinY + Box(o).MaxY) / 2, 4, 1e-9);
    const TLine m = TXgProcess::GetXgOlinesMidlleLine(o);
    EXPECT_GT(m.Points[1].Y, m.Points[0].Y);
    EXPECT_NEAR(m.Points[0].X, 3, 1e-9);
    // Columns 4.5 apart along X give circle pairs 4.5 apart along the member, centred on it.
    TOLinesSet columns{TOLines()};
    for (double x : {0.0, 4.5})
        columns.append(MoveOlinesByOffset(TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(Column()), x, 0));
    const TOLines marked = TXgProcess::GetxgOlinesCirclePlaneOlines(columns, o);
    ASSERT_EQ(marked.size(), o.size() + 4);
    QList<double> radii, ys;
    for (qsizetype i = o.size(); i < marked.size(); ++i) {
        ASSERT_TRUE(marked[i].IsCircle());
        radii.append(marked[i].r);
        ys.append(marked[i].po.Y);
        EXPECT_NEAR(marked[i].po.X, 3, 1e-9);
    }
    EXPECT_NEAR(radii[0], 0.315, 1e-12);
    EXPECT_NEAR(radii[1], 0.415, 1e-12);
    EXPECT_NEAR(std::abs(ys[2] - ys[0]), 4.5, 1e-9);
    EXPECT_NEAR((ys[0] + ys[2]) / 2, 4, 1e-9);
    // A horizontal base line cannot be cut by horizontals.
    EXPECT_ANY_THROW(TXgProcess::GetXgPlaneOlines(GetLineFromTwoPoint({0, 0}, {5, 0}), Data({{"Width=", 4}})));
    // Base lines are the members' line 1; a rebuilt member stays on its middle line.
    const TOLines bases = TXgProcess::GetXinGangBaseLineOlines({TOLines(), o, marked});
    ASSERT_EQ(bases.size(), 3);
    const TOLines fresh = TXgProcess::InvalidateXgOlines(o, Data({{"xgLx=", 1}, {"xgGg=", 20}}));
    EXPECT_NEAR((Box(fresh).MinX + Box(fresh).MaxX) / 2, 3, 1e-9);
}
