#include "GirderSegmentFixtures.h"
#include "segments/SegmentEndSections.h"

#include "objects/GeoObjects.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

TEST(SegmentEndSections, OutlinesArePlacedThreeBelowTheSegment)
{
    TEndSectionTextService service;
    const TOLines s = SegmentAt(10, 4, 2.5, 2, 1, RectOutline(-3, 7, 6, 2.5), RectOutline(-3, 7, 6, 2));
    for (const TOLines& o : {ExtractLeftSecOlines(s), ExtractRightSecOlines(s)}) {
        ASSERT_EQ(o.size(), 5);
        const TOlinesLimit b = GetOlinesLimit(o);
        EXPECT_NEAR(b.MinX, 10, 1e-12); // the segment's left edge
        EXPECT_NEAR(b.MaxY, -2.5 - 3, 1e-12);
        EXPECT_NEAR(b.MaxX - b.MinX, 6, 1e-12);
    }
    EXPECT_NEAR(GetOlinesLimit(ExtractRightSecOlines(s)).MinY, -5.5 - 2, 1e-12);
}

TEST(SegmentEndSections, TextWithoutOutlinesGivesNothing)
{
    TEndSectionTextService service;
    TOLines s = SegmentAt(0, 4, 2, 2, 1);
    for (const QString& text : {QString(), QStringLiteral("not json"), QStringLiteral("[]")}) {
        s[3].lineStr = text;
        EXPECT_TRUE(ExtractLeftSecOlines(s).isEmpty()) << text.toStdString();
        TOLines l = RectOutline(0, 0, 1, 1), r = l;
        EXPECT_FALSE(ReadSegmentEndSections(s, l, r));
        EXPECT_EQ(l.size(), 5); // left as passed
    }
}

TEST(SegmentEndSections, MissingServiceStopsWithAMessage)
{
    const TOLines s = SegmentAt(0, 4, 2, 2, 1);
    try {
        ExtractLeftSecOlines(s);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), LineFormatServiceMissingMessage());
        EXPECT_TRUE(e.message().contains(QStringLiteral("/Services/Tools/LineFormat/LineFormatJson")));
    }
}

TEST(SegmentEndSections, DimensionListsAndLength)
{
    TOLines s = SegmentAt(0, 3, 2, 1.5, 1);
    const QList<double> d = ExtractDDArrayFromElementSegOlines(s), r = ExtractRRArrayFromElementSegOlines(s);
    ASSERT_EQ(d.size(), 16);
    ASSERT_EQ(r.size(), 16);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[14], 2);
    EXPECT_EQ(r[14], 1.5);
    EXPECT_EQ(r[1], 0.3);
    EXPECT_EQ(GetEleSegLength(s), 3);
    SetLineValue(s[1], QStringLiteral("t3="), 0); // the bounding box's width instead
    s[1].SetPoint(1, {3.5, 0});
    EXPECT_DOUBLE_EQ(GetEleSegLength(s), 3.5);
}
