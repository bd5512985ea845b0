#include "GirderSegmentFixtures.h"
#include "segments/SegmentTypes.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

struct Seg
{
    double len, height;
};

// Segments side by side from x = 0, handed over in reverse order so that the
// classification has to order them first.
TOLinesSet Row(const QList<Seg>& segs)
{
    TOLinesSet s{TOLines()};
    double x = 0;
    int n = 0;
    for (const Seg& g : segs) {
        s.insert(1, SegmentAt(x, g.len, g.height, g.height, ++n));
        x += g.len;
    }
    return s;
}

QList<int> Types(const TOLinesSet& s)
{
    QList<int> t;
    for (qsizetype i = 1; i < s.size(); ++i)
        t << int(GetLineValue(s[i][1], QStringLiteral("HLD=")));
    return t;
}

} // namespace

TEST(SegmentTypes, ClassificationTable)
{
    const struct
    {
        const char* name;
        QList<Seg> row;
        QList<int> types;
    } cases[] = {
        {"an 8 m zero-block run stays as it is",
         {{3, 2}, {2, 2}, {3, 3}, {4, 5}, {4, 5}, {3, 3}, {2, 2}, {3, 2}},
         {3, 2, 0, 1, 1, 0, 2, 3}},
        {"a 6 m run takes one segment on either side",
         {{3, 2}, {2, 2}, {3, 3}, {3, 5}, {3, 5}, {3, 3}, {2, 2}, {3, 2}},
         {3, 2, 1, 1, 1, 1, 2, 3}},
        {"without a closure no side straight segments", {{3, 2}, {4, 3}, {3, 5}, {4, 3}}, {0, 1, 1, 1}},
        {"a run at the start widens to the right only", {{3, 5}, {3, 3}, {3, 3}}, {1, 1, 0}},
        {"a tallest segment 2 long is a zero block",
         {{3, 2}, {2, 2}, {3, 3}, {2, 5}, {3, 3}, {2, 2}, {3, 2}},
         {3, 2, 1, 1, 1, 2, 3}},
        {"the place after a widened run is not a run start", {{3, 5}, {3, 3}, {3, 5}, {3, 3}, {3, 3}}, {1, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        const TOLinesSet out = ClassifyGirderSegmentTypes(Row(c.row));
        EXPECT_EQ(Types(out), c.types) << c.name;
        ASSERT_EQ(out.size(), c.row.size() + 1) << c.name;
        for (qsizetype i = 1; i < out.size(); ++i) // left to right
            EXPECT_EQ(GetLineValue(out[i][1], QStringLiteral("dyh=")), i) << c.name;
    }
    EXPECT_EQ(ClassifyGirderSegmentTypes({TOLines()}).size(), 1);
}

// Two segments whose top-left corners coincide would leave only one of them
// in the ordered set: the classification names them and refuses.
TEST(SegmentTypes, CoincidingCornersAreReported)
{
    TOLinesSet s = Row({{3, 2}, {2, 2}, {3, 5}});
    s.append(SegmentAt(0, 4, 2, 2, 9)); // on top of element 1
    EXPECT_EQ(FindCoincidingSegmentCorners(s), (QList<std::pair<int, int>>{{3, 4}}));
    try {
        ClassifyGirderSegmentTypes(s);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("单元号1与单元号9"))) << e.message().toStdString();
    }
}
