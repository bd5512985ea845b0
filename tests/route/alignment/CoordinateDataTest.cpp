// The coordinate table object: forward (chainage and offset) and inverse
// (coordinates) points along a centre line, the format change through the
// object, the summary table, skipped and unplaced points, and the renderer.
#include "alignment/CoordinateData.h"

#include "RouteFixture.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

TEST(CoordinateData, ForwardThenInverseGivesTheChainageAndOffsetBack)
{
    const TOLines route = NorthStraight(200);
    TCoordinateData forward;
    forward.SetDataFormat(2);
    forward.SetDate(QDate(2026, 12, 19));
    forward.SetMark(QStringLiteral("复测"));
    forward.SetDMXData({QStringLiteral("P1,120,5"), QStringLiteral("P2,30,-2.5"), QStringLiteral("P3,150")}, route);
    QStringList coords;
    forward.GetFormatData(1, coords);
    // X is the northing (drawing y), Y the easting (drawing x); the offset is positive right.
    EXPECT_EQ(coords, (QStringList{QStringLiteral("P1,120.0000,5.0000"), QStringLiteral("P2,30.0000,-2.5000"),
                                   QStringLiteral("P3,150.0000,0.0000")}));
    EXPECT_EQ(forward.PtCount(), 3);
    EXPECT_EQ(forward.StartK(), QStringLiteral("30"));
    EXPECT_EQ(forward.EndK(), QStringLiteral("150"));

    // Through the stored object (writing the lines switched the format to 1),
    // converted to format 1 and back.
    forward.SetDataFormat(2);
    const TOLines object = forward.GetData();
    for (qsizetype i = 1; i < object.size(); ++i)
        EXPECT_EQ(object[i].LineGroupUseType == 7683, object[i].LineGroupUseType != 110) << i;
    TCoordinateData back;
    back.SetData(object);
    EXPECT_EQ(back.DataFormat(), 2);
    EXPECT_EQ(back.Date(), QDate(2026, 12, 19));
    EXPECT_EQ(back.Mark(), QStringLiteral("复测"));
    EXPECT_EQ(back.PtCount(), 3);
    QStringList lines;
    back.GetFormatData(1, lines);
    back.SetDMXData(lines, route);
    back.GetFormatData(2, lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("P1,120,5.0000"), QStringLiteral("P2,30,-2.5000"),
                                  QStringLiteral("P3,150,0.0000")}));
    back.GetFormatData(3, lines);
    EXPECT_EQ(lines[0], QStringLiteral("P1,120,5.0000,90:0:0"));
}

TEST(CoordinateData, SkippedUnplacedAndEmptyInput)
{
    const TOLines route = NorthStraight(200);
    TCoordinateData d;
    d.SetDataFormat(3);
    d.SetDMXData({QStringLiteral("P1,100,5"), QStringLiteral("P2,100,5,90:0:0")}, route);
    EXPECT_EQ(d.PtCount(), 1); // three fields are too few in format 3
    QStringList lines;
    d.GetFormatData(1, lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("P2,100.0000,5.0000")});

    // A point beyond the route keeps its given values and is left out of the range.
    d.SetDataFormat(2);
    d.SetDMXData({QStringLiteral("far,900,1"), QStringLiteral("near,40,1")}, route);
    EXPECT_EQ(d.PtCount(), 2);
    EXPECT_EQ(d.StartK(), QStringLiteral("40"));
    EXPECT_EQ(d.EndK(), QStringLiteral("40"));

    d.SetDMXData({}, TOLines());
    EXPECT_EQ(d.PtCount(), 0);
    EXPECT_EQ(d.StartK(), QStringLiteral("0"));
    const TOLines table = d.GetData();
    for (qsizetype i = 1; i < table.size(); ++i)
        EXPECT_EQ(GetString(table[i].lineStr, QStringLiteral("LineType=")), QStringLiteral("1"));

    d.SetDataFormat(1);
    EXPECT_EQ(ErrorOf([&] { d.SetDMXData({QStringLiteral("A,1,1")}, TOLines()); }),
              QStringLiteral("当前工程没有路线中线对象,或有多个路线中线对象但没有框选择，请创建后再操作"));
}

// Cells that are no numbers were placed at 0 and written back as 0.0000.
TEST(CoordinateData, CellsThatAreNoNumbersAreRefusedWithTheirRowAndColumn)
{
    const TOLines route = NorthStraight(200);
    const struct
    {
        int format;
        const char* row;
        const char* message;
    } cases[] = {
        {1, "P2,1O0,5", "坐标数据第2行第2列“1O0”不是有效的数值"},
        {1, "P2,100,nan", "坐标数据第2行第3列“nan”不是有效的数值"},
        {2, "P2,100,5O", "坐标数据第2行第3列“5O”不是有效的数值"},
        {2, "P2,K1+200,5", "坐标数据第2行第2列“K1+200”不是有效的桩号"},
        {3, "P2,100,5,9O:0:0", "坐标数据第2行第4列“9O:0:0”不是有效的角度"},
        // A field past the format's is not dropped unread.
        {1, "5,10300,1,5", "坐标数据第2行“5,10300,1,5”的数据多于数据格式“序号,X,Y”的3项，无法读入"},
        {2, "P2,100,5,1", "坐标数据第2行“P2,100,5,1”的数据多于数据格式“序号,桩号,平距”的3项，无法读入"},
        {3, "P2,100,5,90:0:0,, 7",
         "坐标数据第2行“P2,100,5,90:0:0,, 7”的数据多于数据格式“序号,桩号,平距,偏角”的4项，无法读入"},
    };
    for (const auto& c : cases) {
        TCoordinateData d;
        d.SetDataFormat(c.format);
        const QString angle = c.format == 3 ? QStringLiteral(",90:0:0") : QString();
        d.SetDMXData({QStringLiteral("P0,10,1") + angle}, route);
        const QStringList rows{QStringLiteral("P1,20,1") + angle, QString::fromUtf8(c.row)};
        EXPECT_EQ(ErrorOf([&] { d.SetDMXData(rows, route); }), QString::fromUtf8(c.message));
        EXPECT_EQ(d.PtCount(), 1) << c.row; // the points read before stay
    }
    // Empty cells still read as 0, and a marked chainage reads.
    TCoordinateData d;
    d.SetDataFormat(2);
    d.SetDMXData({QStringLiteral("P1,#100,"), QStringLiteral("P2,, "), QStringLiteral("P3,50,2,")}, route);
    QStringList lines;
    d.GetFormatData(2, lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("P1,#100,0.0000"), QStringLiteral("P2,0,0.0000"),
                                  QStringLiteral("P3,50,2.0000")}));
}
