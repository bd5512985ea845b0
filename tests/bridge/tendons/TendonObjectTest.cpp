// The tendon object as its form edits it: the web-tendon family found from
// the shape, the duct coefficients, the strand grades of a steel class, the
// record written over the tendon's own and tendons ordered by length.
#include "tendons/LeadLineTendon.h"
#include "tendons/TendonObject.h"

#include "kernel/LineConstruct.h"
#include "prestress/PsbDesignData.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjData.h"

#include <gtest/gtest.h>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// Rising `rise` over 3 to the right, a fillet, then horizontal.
TOLines WebShape(double rise)
{
    return CreatePrestresedSteelBundleOlinesI({{0, 0, 0, 0, 0}, {3, rise, 0, 0.5, 0}, {10, rise, 0, 0, 0}});
}

} // namespace

TEST(TendonObject, WebFamilyFromTheShape)
{
    TOLines rising = WebShape(0.31);
    EXPECT_EQ(GetTendonFamily(rising), 1);
    EXPECT_EQ(Key(rising[1], "TYP="), 1);

    TOLines low = WebShape(0.3);
    const QString before = low[1].lineStr;
    EXPECT_EQ(GetTendonFamily(low), 0);
    EXPECT_EQ(low[1].lineStr, before);

    TOLines two{TLine(), GetLineFromTwoPoint({0, 0}, {3, 1}), GetLineFromTwoPoint({3, 1}, {9, 1})};
    EXPECT_EQ(GetPsbOlinesType(two), 0);
    // A stored family wins over the shape.
    SetLineValue(rising[1], QStringLiteral("TYP="), 4);
    EXPECT_EQ(GetTendonFamily(rising), 4);
}

TEST(TendonObject, DuctCoefficients)
{
    const struct
    {
        int tube;
        bool threaded;
        double k, mu;
    } cases[] = {{0, false, 0.0015, 0.225}, {0, true, 0.0015, 0.5}, {1, false, 0.0015, 0.155}, {1, true, 0.0015, 0},
                 {2, false, 0.003, 0.35},   {2, true, 0.003, 0.4},  {3, false, 0.001, 0.25},   {3, true, 0.001, 0},
                 {4, false, 0.0015, 0.55},  {4, true, 0.0015, 0.6}};
    for (const auto& c : cases) {
        const TDuctCoefficients d = GetDuctCoefficients(c.tube, c.threaded);
        EXPECT_EQ(d.pianCha, c.k) << c.tube;
        EXPECT_EQ(d.mozu, c.mu) << c.tube << c.threaded;
    }
}

// "psbClass=" stays the steel class; the list shows its grade and a new
// grade picks the class of the same steel and diameter.
TEST(TendonObject, StrandGradesOfSteelClasses)
{
    EXPECT_EQ(StrandGradeItemOfClass(3), 2); // 七股 d=15.2 fpk=1720
    EXPECT_EQ(StrandGradeItemOfClass(4), 3); // 七股 d=15.2 fpk=1860
    EXPECT_EQ(PsbClassOfStrandGradeItem(2, 3), 3);
    EXPECT_EQ(PsbClassOfStrandGradeItem(3, 3), 4);
    EXPECT_EQ(PsbClassOfStrandGradeItem(2, 4), 3);
    EXPECT_EQ(GetPsbDesignData(PsbClassOfStrandGradeItem(0, 4)).Fpk, 1470);
    int bar = -1;
    for (int c = 0; c < kPsbClassCount && bar < 0; ++c)
        if (GetPsbDesignData(c).psbStr.contains(QStringLiteral("螺纹")))
            bar = c;
    ASSERT_GE(bar, 0);
    EXPECT_EQ(StrandGradeItemOfClass(bar), -1);
    EXPECT_EQ(PsbClassOfStrandGradeItem(-1, bar), bar);
    EXPECT_EQ(StrandGradeItemOfClass(99), -1);
}

TEST(TendonObject, RecordKeepsTheFieldsThePageDoesNotShow)
{
    TOLines t = WebShape(1);
    TPsbData own;
    own.kDia = 60;
    own.isOutBeam = 1;
    own.delStage = 7;
    own.fullStage = 3;
    own.beginElement = 12;
    own.secYs = 0.4;
    own.psbItemIndex = 2;
    SetPsbDataOfOlines(t, own);
    TPsbData page;
    page.kDia = 48;
    page.kzhiYingLi = 1358;
    page.psbName = QStringLiteral("N3");
    SetTendonRecord(t, page);
    const TPsbData d = GetPsbDataOfOlines(t);
    EXPECT_EQ(d.kDia, 48);
    EXPECT_EQ(d.kzhiYingLi, 1358);
    EXPECT_EQ(d.psbName, QStringLiteral("N3"));
    EXPECT_EQ(d.isOutBeam, 1);
    EXPECT_EQ(d.delStage, 7);
    EXPECT_EQ(d.fullStage, 3);
    EXPECT_EQ(d.beginElement, 12);
    EXPECT_EQ(d.secYs, 0.4);
    EXPECT_EQ(d.psbItemIndex, 2);
}

TEST(TendonObject, OrderedByLength)
{
    auto bar = [](double L, int id) {
        TOLines o{TLine(), GetLineFromTwoPoint({0, 0}, {L, 0})};
        o[1].tag1 = id;
        return o;
    };
    const TOLinesSet s{TOLines(), bar(5, 1), bar(3.0005, 2), bar(3, 3), bar(1, 4)};
    const TOLinesSet sorted = GetArrangedPsbOlinesSetFromShortToLong(s);
    ASSERT_EQ(sorted.size(), 5);
    QList<int> ids;
    QStringList names;
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        ids << sorted[i][1].tag1;
        names << GetPsbDataOfOlines(sorted[i]).psbName;
    }
    // 3.0005 and 3 differ by less than 0.001 and keep their order.
    EXPECT_EQ(ids, (QList<int>{4, 2, 3, 1}));
    EXPECT_EQ(names, (QStringList{"B1", "B2", "B3", "B4"}));
}

// Rows whose ends lie beyond the largest number leave points that are no
// numbers: no bar is built from them.
TEST(TendonObject, RebarRowsBeyondTheLargestNumberAreRefused)
{
    TGjData d;
    InitGjData(d);
    d.gjD = 0.02;
    EXPECT_THROW(BuildRebarOfRows({0, 0}, {{1e308, 0, 0, 0}, {1e308, 0, 0, 0}}, d, 0, 0), TarvolaError);
    EXPECT_THROW(BuildRebarOfRows({0, 0}, {{5, 0, 0.05, 0}, {0, 2, 0, 0}}, d, 1e308, 0), TarvolaError);
    EXPECT_EQ(BuildRebarOfRows({0, 0}, {{5, 0, 0.05, 0}, {0, 2, 0, 0}}, d, 0, 0).size(), 4);
}
