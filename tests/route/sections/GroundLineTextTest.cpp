// Ground lines of a section as text rows in the three formats, and back.
#include "CappingFixture.h"
#include "sections/DiMianDataP.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

double V(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), -999); }

} // namespace

TEST(GroundLineText, WrittenRowsPerVertexAndReadBackInOffsetFormats)
{
    auto s = Section(kFill);
    const TOLines g = Polyline({{-10, -3}, {-2, -2.5}, {4, -2}, {12, -4}});
    EXPECT_EQ(FormatDiMianXianData(*s, g, 1),
              (QStringList{"-10.0000,97.0000", "-2.0000,97.5000", "4.0000,98.0000", "12.0000,96.0000"}));
    EXPECT_EQ(FormatDiMianXianData(*s, g, 2).at(1), QStringLiteral("-2.0000,-2.5000"));
    EXPECT_TRUE(FormatDiMianXianData(*s, g, 5).isEmpty());

    // Offset and height difference: "DesignH=" 100, 5 and -1.5 give H 98.5.
    const TOLines d =
        GetDiMianXianDataFromStrings(*s, {QStringLiteral("5,-1.5"), QString(), QStringLiteral("7")}, 2, 1, false);
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(V(d[1], "L="), 5);
    EXPECT_NEAR(V(d[1], "H="), 98.5, 1e-12);
    // Rows in any order are drawn from left to right.
    const TOLines line = GetDiMianXianFromData(
        *s, {QStringLiteral("6,98"), QStringLiteral("-4,97"), QStringLiteral("1,99")}, 1, 1, false);
    ASSERT_EQ(line.size(), 3);
    EXPECT_EQ(GetLineStartPoint(line[1]).X, -4);
    EXPECT_EQ(GetLineStartPoint(line[1]).Y, -3);
    EXPECT_EQ(GetLineEndPoint(line[2]).X, 6);
    // One readable row makes no ground line; a field that is no number is refused.
    EXPECT_TRUE(GetDiMianXianFromData(*s, {QStringLiteral("6,98")}, 1, 1, false).isEmpty());
    EXPECT_EQ(ErrorOf([&] { GetDiMianXianDataFromStrings(*s, {QStringLiteral("6,9x8")}, 1, 1, false); }),
              QStringLiteral("地面线数据第1行“6,9x8”不是有效数值，请修改"));
}

TEST(GroundLineText, SurveyCoordinatesOnTheRoute)
{
    SectionPages pages(300, 300);
    auto s = Section(kFill);
    // The section stands at K0+100 on the route running north from (0, 0).
    const TOLines g = Polyline({{-6, -1}, {6, -1}});
    const QStringList rows = FormatDiMianXianData(*s, g, 0, QStringLiteral("%.4f %.4f %.4f"));
    ASSERT_EQ(rows.size(), 2);
    const QStringList f = rows[1].split(QLatin1Char(' '));
    ASSERT_EQ(f.size(), 3);
    EXPECT_NEAR(StrToFloat(f[0]), 100, 1e-6); // northing first
    EXPECT_NEAR(std::fabs(StrToFloat(f[1])), 6, 1e-6);

    // Read back: the points near the section's chainage.
    const QStringList survey{QStringLiteral("100,5,99"), QStringLiteral("100.5,-5,98"), QStringLiteral("130,0,97")};
    TOLines d = GetDiMianXianDataFromStrings(*s, survey, 0, 1, false);
    ASSERT_EQ(d.size(), 3);
    // Several measured sections: refused when the user says no, else the nearest.
    EXPECT_EQ(
        ErrorOf([&] { GetDiMianXianDataFromStrings(*s, survey, 0, 1, true, [](const QString&) { return false; }); }),
        QStringLiteral("地面线数据含有多桩号"));
    d = GetDiMianXianDataFromStrings(*s, survey, 0, 1, true,
                                     [](const QString& q) { return q == kMsgGroundManyStations; });
    ASSERT_EQ(d.size(), 3);
    EXPECT_FALSE(GetString(d[1].lineStr, QStringLiteral("AvgK="), QString()).isEmpty());
    EXPECT_EQ(ErrorOf([&] { GetDiMianXianDataFromStrings(*s, {QStringLiteral("500,0,1")}, 0, 1, false); }),
              QStringLiteral("地面线数据有误，反算为空！"));
}
