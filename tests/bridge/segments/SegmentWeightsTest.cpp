#include "GirderSegmentFixtures.h"
#include "segments/SegmentAnsysStream.h"
#include "segments/SegmentWeights.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace {

const double kPiValue = std::numbers::pi;

QString Expected(const char* pattern, std::initializer_list<double> v)
{
    // Independent of the system's formatter: the C library's own.
    QString s;
    auto it = v.begin();
    for (const QString& part : QString::fromUtf8(pattern).split(QLatin1Char('|'))) {
        if (part.startsWith(QLatin1Char('%')))
            s += QString::asprintf(part.toUtf8().constData(), *it++);
        else
            s += part;
    }
    return s;
}

} // namespace

// Two segments (one without "t3=") and, with piers, the pier part: areas
// from the outlines, volumes and weights at 26 kN/m³ and the totals.
TEST(SegmentWeights, GirderAndPierTable)
{
    TEndSectionTextService service;
    TOLines b = SegmentAt(4, 3, 1.5, 1.5, 2, BoxOutline(6, 1.5, 0.25), RectOutline(0, 0, 6, 1.5));
    SetLineValue(b[1], QStringLiteral("t3="), 0);
    const TOLinesSet girder{TOLines(), SegmentAt(0, 4, 2, 1.5, 1, RectOutline(0, 0, 6, 2), RectOutline(0, 0, 6, 1.5)),
                            b};
    const QStringList only = GetSegmentWeightReportLines(girder, {});
    ASSERT_EQ(only.size(), 7);
    EXPECT_EQ(only[0], QStringLiteral("--------------主梁节段计算结果--------------"));
    EXPECT_EQ(only[1], QStringLiteral("容重r=26kN/m3   "));
    EXPECT_EQ(only[3], QStringLiteral("单元号---左面积(m2)---右面积(m2)---长度(m)----体积(m3)----重量(kN)"));
    EXPECT_EQ(only[4], Expected("%3.0f|      |%7.2f|%10.2f|      |%7.2f|%10.2f|  |%11.2f", {1, 12, 9, 4, 42, 1092}));
    const double box = 9 - 5.5 * 1.0; // 6 × 1.5 less the 5.5 × 1 cell
    const double v2 = (box + 9) / 2 * 3;
    EXPECT_EQ(only[5],
              Expected("%3.0f|      |%7.2f|%10.2f|      |%7.2f|%10.2f|  |%11.2f", {2, box, 9, 3, v2, 26 * v2}));
    EXPECT_EQ(only[6], Expected("合计             |%24.2f|%10.2f|%11.2f", {7, 42 + v2, 26 * (42 + v2)}));

    // Rectangular hollow (HX2 0 takes the wall) and round-ended piers.
    const TOLinesSet piers{
        TOLines(), PierSegment(7, QStringLiteral("TYP=1DW1=4DH1=6DT1=0.5HX1=0.4DW2=5DH2=6DT2=0.5HX2=0Height=10")),
        PierSegment(8, QStringLiteral("TYP=0DW1=2DH1=3DT1=0.3DW2=2DH2=3DT2=0Height=5"))};
    const double a1 = 24 - 3 * 5.2, a2 = 30 - 4 * 5.0;
    const double r1 = 6 + kPiValue - (1.4 * 3 + kPiValue * 0.49), r2 = 6 + kPiValue;
    EXPECT_NEAR(GetPierSegmentEndArea(piers[1], 1), a1, 1e-9);
    EXPECT_NEAR(GetPierSegmentEndArea(piers[1], 2), a2, 1e-9);
    EXPECT_NEAR(GetPierSegmentEndArea(piers[2], 1), r1, 1e-6);
    EXPECT_NEAR(GetPierSegmentEndArea(piers[2], 2), r2, 1e-6);
    const QStringList all = GetSegmentWeightReportLines(girder, piers);
    ASSERT_EQ(all.size(), 14);
    EXPECT_EQ(all.mid(0, 7), only);
    EXPECT_EQ(all.mid(7, 4), only.mid(0, 4));
    const double pv1 = (a1 + a2) / 2 * 10, pv2 = (r1 + r2) / 2 * 5;
    EXPECT_EQ(all[11], Expected("%3.0f|%7.2f|%10.2f|%7.2f|%10.2f|%11.2f", {7, a1, a2, 10, pv1, 26 * pv1}));
    EXPECT_EQ(all[12], Expected("%3.0f|%7.2f|%10.2f|%7.2f|%10.2f|%11.2f", {8, r1, r2, 5, pv2, 26 * pv2}));
    EXPECT_EQ(all[13], Expected("%24.2f|%10.2f|%11.2f", {15, pv1 + pv2, 26 * (pv1 + pv2)}));
}

TEST(SegmentWeights, UnreadableSectionStopsTheTable)
{
    TEndSectionTextService service;
    const TOLinesSet girder{TOLines(), SegmentAt(0, 4, 2, 2, 5)};
    try {
        GetSegmentWeightReportLines(girder, {});
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("单元号5"))) << e.message().toStdString();
    }
}

// Element i runs between the end centroids with the left end's area and
// second moment under "a=", "iy=" and the right end's under "a1=", "iy1="
// (as the frame reader takes them); joints stay i, i + 1 when segments do
// not meet.
TEST(SegmentWeights, PlaneBarModelCarriesTheEndValues)
{
    TEndSectionTextService service;
    const TOLines box = BoxOutline(6, 2, 0.3);
    const TOLinesSet s{TOLines(), SegmentAt(0, 4, 2, 1.5, 1, box, RectOutline(0, 0, 6, 1.5)),
                       SegmentAt(5, 3, 1.5, 1.5, 2, RectOutline(0, 0, 6, 1.5), RectOutline(0, 0, 6, 1.5))};
    const TOLines m = CreateGirderPlaneBarModel(s);
    ASSERT_EQ(m.size(), 3);
    const double aBox = 12 - 5.4 * 1.4, iBox = (6 * 8 - 5.4 * std::pow(1.4, 3)) / 12;
    const double aRect = 9, iRect = 6 * std::pow(1.5, 3) / 12;
    struct
    {
        int element;
        double a, a1, iy, iy1, ys, ys1, x0, x1;
    } rows[] = {{1, aBox, aRect, iBox, iRect, 1, 0.75, 0, 4}, {2, aRect, aRect, iRect, iRect, 0.75, 0.75, 5, 8}};
    for (const auto& r : rows) {
        const TLine& e = m[r.element];
        SCOPED_TRACE(r.element);
        EXPECT_EQ(e.LineGroupUseType, kEleObjectKind);
        EXPECT_EQ(e.LineGroupTag, r.element);
        EXPECT_EQ(e.tag1, r.element);
        EXPECT_EQ(e.tag2, r.element + 1);
        EXPECT_NEAR(GetLineValue(e, QStringLiteral("a=")), r.a, 1e-7);
        EXPECT_NEAR(GetLineValue(e, QStringLiteral("a1=")), r.a1, 1e-7);
        EXPECT_NEAR(GetLineValue(e, QStringLiteral("iy=")), r.iy, 1e-7);
        EXPECT_NEAR(GetLineValue(e, QStringLiteral("iy1=")), r.iy1, 1e-7);
        EXPECT_NEAR(GetLineValue(e, QStringLiteral("ys=")), r.ys, 1e-7);
        EXPECT_NEAR(GetLineValue(e, QStringLiteral("yx1=")), 1.5 - r.ys1, 1e-7);
        EXPECT_NEAR(e.Points[0].X, r.x0, 1e-12);
        EXPECT_NEAR(e.Points[0].Y, -r.ys, 1e-7);
        EXPECT_NEAR(e.Points[1].X, r.x1, 1e-12);
        EXPECT_NEAR(e.Points[1].Y, -r.ys1, 1e-7);
        // Kept as the dialog writes them: one modulus, and the girder's unit
        // weight of its weight table.
        EXPECT_EQ(GetLineValue(e, QStringLiteral("em=")), 3.5e7);
        EXPECT_EQ(GetLineValue(e, QStringLiteral("r=")), 26);
        EXPECT_EQ(GetLineValue(e, QStringLiteral("asmNum=")), 1);
        EXPECT_EQ(GetLineValue(e, QStringLiteral("!=")), 2);
    }
    EXPECT_TRUE(CreateGirderPlaneBarModel({TOLines()}).isEmpty());
}

TEST(SegmentWeights, BarModelStopsOnAMissingSection)
{
    TEndSectionTextService service;
    const TOLinesSet s{TOLines(), SegmentAt(0, 4, 2, 2, 1, RectOutline(0, 0, 6, 2), RectOutline(0, 0, 6, 2)),
                       SegmentAt(4, 4, 2, 2, 2)};
    try {
        CreateGirderPlaneBarModel(s);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("计算有错误,"));
    }
}

// One girder's weight table, plane bar model and APDL stream give its
// concrete one weight density, the table's 26 kN/m³ (the stream's was 25);
// the stream's steel lines give one steel density, 78.5 as the other models'
// steel, each with a comment that names its own material and number.
TEST(SegmentWeights, EveryTableAndStreamOfAGirderHasItsDensities)
{
    TEndSectionTextService service;
    const TOLinesSet girder{TOLines(), SegmentAt(0, 4, 2, 1.5, 1, BoxOutline(6, 2, 0.3), RectOutline(0, 0, 6, 1.5))};
    const QStringList table = GetSegmentWeightReportLines(girder, {});
    ASSERT_EQ(table.size(), 6);
    EXPECT_EQ(table[1], QStringLiteral("容重r=26kN/m3   "));
    const QStringList row = table[4].split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(row.size(), 6);
    EXPECT_NEAR(row[5].toDouble() / row[4].toDouble(), 26, 0.01) << "weight over volume";
    const TOLines bars = CreateGirderPlaneBarModel(girder);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(GetLineValue(bars[1], QStringLiteral("r=")), 26);

    std::map<int, double> dens;
    for (const QString& l : CreateBridgeAnsysStream({}, 0)) {
        if (!l.startsWith(QStringLiteral("MP,DENS,")))
            continue;
        const QStringList f = l.section(u'!', 0, 0).trimmed().split(u',');
        ASSERT_EQ(f.size(), 4) << l.toStdString();
        const int material = f[2].toInt();
        dens[material] = f[3].toDouble();
        const QString comment = l.section(u'!', 1);
        EXPECT_TRUE(comment.contains(material == 1 ? QStringLiteral("混凝土") : QStringLiteral("钢")))
            << l.toStdString();
        EXPECT_TRUE(comment.contains(f[3] + QStringLiteral("kN/m3"))) << l.toStdString();
    }
    EXPECT_EQ(dens, (std::map<int, double>{{1, 26}, {2, 78.5}, {3, 78.5}}));
}
