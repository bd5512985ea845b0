#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "roaddesign/CurveElementTables.h"
#include "roaddesign/PlaneCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TLine Segment(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

// Legs turning left by 60° at the origin.
TOLines Curve(double ls1, double ls2, double r)
{
    TLine arc;
    return CreatePlaneCurveOlines(Segment(0, -1000, 0, 0),
                                  Segment(0, 0, -1000 * std::sin(M_PI / 3), 1000 * std::cos(M_PI / 3)), ls1, ls2, r,
                                  arc);
}

struct Cells
{
    QStringList names, values;
    QList<double> rowTops;
};

// Texts of the table by row: the names row lies above the values row.
Cells Read(const TOLines& table)
{
    Cells c;
    double namesY = -1e300;
    for (qsizetype i = 1; i < table.size(); ++i)
        if (table[i].LineGroupUseType == kTextKind && !table[i].pageName.isEmpty())
            namesY = std::max(namesY, table[i].Points[0].Y);
    for (qsizetype i = 1; i < table.size(); ++i)
        if (table[i].LineGroupUseType == kTextKind && !table[i].pageName.isEmpty())
            (std::fabs(table[i].Points[0].Y - namesY) < 1e-9 ? c.names : c.values) << table[i].pageName;
    return c;
}

QString Rounded(const TOLines& curve, const char* key)
{
    return FloatToStr(RoundToDigits(GetLineValue(curve[1], QString::fromLatin1(key)), 4));
}
} // namespace

TEST(CurveElementTables, ElementsOfSymmetricUnequalAndPlainCurves)
{
    TCanvas canvas;
    const double h = GetTableTextHeight();

    const TOLines symmetric = Curve(80, 80, 400);
    const Cells s = Read(CreateCurveElementsTableOlines(canvas, {0, 0}, symmetric));
    ASSERT_EQ(s.names.size(), 10);
    ASSERT_EQ(s.values.size(), 10);
    EXPECT_EQ(s.names[0], QStringLiteral("缓和曲线长LS"));
    EXPECT_EQ(s.values[0], QStringLiteral("80"));
    EXPECT_EQ(s.values[2], FloatToStr(RoundToDigits(GetLineValue(symmetric[1], "L=") - 160, 4)));
    EXPECT_EQ(s.values[5], Rounded(symmetric, "T1="));
    EXPECT_EQ(s.values[8], Rounded(symmetric, "D="));
    EXPECT_EQ(s.values[9], RadianToDmsStr(M_PI / 3));
    // The tangent agrees with the closed form (R + p)·tan(α/2) + q of the routines' own keys.
    const double T = (400 + GetLineValue(symmetric[1], "P1=")) * std::tan(M_PI / 6) + GetLineValue(symmetric[1], "Q1=");
    EXPECT_NEAR(s.values[5].toDouble(), T, 1e-4);

    const Cells u = Read(CreateCurveElementsTableOlines(canvas, {0, 0}, Curve(100, 60, 400)));
    ASSERT_EQ(u.names.size(), 14);
    EXPECT_EQ(u.names[1], QStringLiteral("后缓和曲线长LS2"));
    EXPECT_EQ(u.values[1], QStringLiteral("60"));

    const TOLines plain = Curve(0, 0, 400);
    const TOLines table = CreateCurveElementsTableOlines(canvas, {0, 0}, plain);
    const Cells p = Read(table);
    EXPECT_EQ(p.names, (QStringList{"半径R", "外距E", "切距T", "转向角alfa", "长度L"}));
    EXPECT_EQ(p.values[2], FloatToStr(RoundToDigits(400 * std::tan(M_PI / 6), 4)));
    // Five equal columns as wide as "外距E:" and the external distance, rows 1.6·h.
    const double width = (QStringLiteral("外距E:") + p.values[1]).size() * h;
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (qsizetype i = 1; i < table.size(); ++i)
        if (table[i].LineGroupUseType != kTextKind)
            for (const TUserDefPoint& q : {GetLineStartPoint(table[i]), GetLineEndPoint(table[i])}) {
                minX = std::min(minX, q.X), maxX = std::max(maxX, q.X);
                minY = std::min(minY, q.Y), maxY = std::max(maxY, q.Y);
            }
    EXPECT_NEAR(maxX - minX, 5 * width, 1e-9);
    EXPECT_NEAR(maxY - minY, 3.2 * h, 1e-9);
    EXPECT_NEAR(maxY, 0, 1e-9); // the values row lies below the names row
}

TEST(CurveElementTables, MainPoints)
{
    TCanvas canvas;
    const TOLines curve = Curve(80, 80, 400);
    const Cells c = Read(CreateCurveMainPointsTableOlines(canvas, {0, 0}, curve));
    ASSERT_EQ(c.names.size(), 10);
    EXPECT_EQ(c.names[2], QStringLiteral("缓圆点X"));
    // ZH lies T before the intersection point on the first leg (x = 0, y = −T).
    const double T = GetLineValue(curve[1], "T1=");
    EXPECT_EQ(c.values[0], QStringLiteral("0"));
    EXPECT_NEAR(c.values[1].toDouble(), -T, 5e-4);
    // HZ lies T along the second leg.
    EXPECT_NEAR(c.values[8].toDouble(), -T * std::sin(M_PI / 3), 5e-4);
    EXPECT_NEAR(c.values[9].toDouble(), T * std::cos(M_PI / 3), 5e-4);
    for (const QString& v : c.values) {
        const int dot = v.indexOf(QLatin1Char('.'));
        EXPECT_TRUE(dot < 0 || v.size() - dot - 1 <= 3) << v.toStdString();
    }

    const Cells p = Read(CreateCurveMainPointsTableOlines(canvas, {0, 0}, Curve(0, 0, 400)));
    EXPECT_EQ(p.names, (QStringList{"直圆点X", "直圆点Y", "曲中点X", "曲中点Y", "曲直点X", "曲直点Y"}));
    // The middle of the plain curve lies E from the intersection point on the bisector.
    const double E = 400 / std::cos(M_PI / 6) - 400;
    EXPECT_NEAR(std::hypot(p.values[2].toDouble(), p.values[3].toDouble()), E, 2e-3);
}
