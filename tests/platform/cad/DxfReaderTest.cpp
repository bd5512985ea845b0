#include "cad/DxfReader.h"
#include "records/TarvolaError.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
// A drawing as another CAD program writes it (R2000, UTF-8 texts with an
// escape, code lines padded, CR LF line ends): a closed rectangle and a closed
// rhombus as light polylines, a line, an arc drawn counter-clockwise and the
// same arc mirrored (extrusion 0,0,-1), a circle, a text, a multi-line text
// and a 3D face that the import leaves out.
QByteArray ForeignDxf()
{
    const char* text = R"(  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LWPOLYLINE
  5
2A
100
AcDbPolyline
 90
4
 70
1
 10
0.0
 20
0.0
 10
40.0
 20
0.0
 10
40.0
 20
20.0
 10
0.0
 20
20.0
  0
LWPOLYLINE
 90
        4
 70
     1
 10
0
 20
-10
 10
10
 20
0
 10
0
 20
10
 10
-10
 20
0
  0
LINE
  8
0
 10
1.5
 20
2.5
 30
0.0
 11
11.5
 21
2.5
 31
0.0
  0
ARC
 10
0.0
 20
0.0
 40
5.0
 50
0.0
 51
90.0
  0
ARC
 10
0.0
 20
0.0
 40
5.0
 50
0.0
 51
90.0
210
0.0
220
0.0
230
-1.0
  0
CIRCLE
 10
3.0
 20
4.0
 40
2.0
  0
TEXT
 10
5.0
 20
6.0
 40
2.5
 50
90.0
  1
桥梁%%d \U+4E2D
  0
MTEXT
 10
7.0
 20
8.0
 40
3.0
  3
{\fSimSun|b0;第一行\P
  1
第二行}
  0
3DFACE
 10
0
 20
0
  0
ENDSEC
  0
EOF
)";
    QByteArray bytes(text);
    bytes.replace("\n", "\r\n");
    return bytes;
}

const TCadEntity& Nth(const QList<TCadEntity>& all, qsizetype i)
{
    static const TCadEntity none;
    return i < all.size() ? all[i] : none;
}
} // namespace

TEST(DxfReader, ReadsTheEntitiesOfAnotherProgramsDrawing)
{
    const QList<TCadEntity> e = ReadDxfEntities(ForeignDxf());
    ASSERT_EQ(e.size(), 8);
    EXPECT_EQ(e[0].EntityName, QStringLiteral("AcDbPolyline"));
    EXPECT_TRUE(e[0].Closed);
    EXPECT_EQ(e[0].Coordinates, (QList<double>{0, 0, 40, 0, 40, 20, 0, 20}));
    EXPECT_EQ(e[1].Coordinates, (QList<double>{0, -10, 10, 0, 0, 10, -10, 0}));
    EXPECT_EQ(e[2].EntityName, QStringLiteral("AcDbLine"));
    EXPECT_DOUBLE_EQ(e[2].StartPoint.X, 1.5);
    EXPECT_DOUBLE_EQ(e[2].EndPoint.X, 11.5);

    // Counter-clockwise from (5,0) to (0,5); mirrored it runs clockwise from
    // (-5,0) to (0,5) in world coordinates.
    const TCadEntity& ccw = Nth(e, 3);
    EXPECT_EQ(ccw.EntityName, QStringLiteral("AcDbArc"));
    EXPECT_FALSE(ccw.Clockwise);
    EXPECT_NEAR(ccw.StartPoint.X, 5, 1e-12);
    EXPECT_NEAR(ccw.EndPoint.Y, 5, 1e-12);
    EXPECT_NEAR(ccw.ArcLength, 5 * std::numbers::pi / 2, 1e-12);
    const TCadEntity& cw = Nth(e, 4);
    EXPECT_TRUE(cw.Clockwise);
    EXPECT_NEAR(cw.StartPoint.X, -5, 1e-12);
    EXPECT_NEAR(cw.EndPoint.X, 0, 1e-12);
    EXPECT_NEAR(cw.EndPoint.Y, 5, 1e-12);

    EXPECT_EQ(Nth(e, 5).EntityName, QStringLiteral("AcDbCircle"));
    EXPECT_DOUBLE_EQ(Nth(e, 5).Radius, 2);
    const TCadEntity& text = Nth(e, 6);
    EXPECT_EQ(text.EntityName, QStringLiteral("AcDbText"));
    EXPECT_EQ(text.TextString, QStringLiteral("桥梁° 中"));
    EXPECT_NEAR(text.Rotation, std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(text.Height, 2.5);
    const TCadEntity& mtext = Nth(e, 7);
    EXPECT_EQ(mtext.EntityName, QStringLiteral("AcDbMText"));
    EXPECT_EQ(mtext.TextString, QStringLiteral("第一行\n第二行"));
    EXPECT_DOUBLE_EQ(mtext.InsertionPoint.Y, 8);
}

TEST(DxfReader, ReadsTextsInTheChineseCodePage)
{
    const QString dxf =
        QStringLiteral("0\nSECTION\n2\nENTITIES\n0\nTEXT\n10\n1\n20\n2\n40\n3\n1\n桩号K1+200\n0\nENDSEC\n0\nEOF\n");
    auto gb = QStringEncoder("GB18030");
    const QList<TCadEntity> e = ReadDxfEntities(gb.encode(dxf));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].TextString, QStringLiteral("桩号K1+200"));
}

// Damaged or hostile files end in a message, never in a crash or a partial import.
TEST(DxfReader, RefusesDamagedFilesWithAMessage)
{
    const QByteArray good = ForeignDxf();
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"group code not a number", QByteArray("0\nSECTION\n2\nENTITIES\nxyz\nLINE\n0\nENDSEC\n0\nEOF\n"), "组码"},
        {"group code out of range", QByteArray("0\nSECTION\n2\nENTITIES\n99999\nLINE\n0\nENDSEC\n0\nEOF\n"), "组码"},
        {"coordinate not a number", QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n0\nENDSEC\n0\nEOF\n"),
         "数值"},
        {"coordinate not finite", QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnan\n0\nENDSEC\n0\nEOF\n"), "数值"},
        {"coordinate out of range", QByteArray("0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n1e300\n0\nENDSEC\n0\nEOF\n"),
         "数值"},
        {"flag word beyond an integer",
         QByteArray("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2\n70\n1e10\n10\n0\n20\n0\n10\n1\n20\n0\n0\n"
                    "ENDSEC\n0\nEOF\n"),
         "第10行的数值"},
        {"cut inside the entities", good.left(good.indexOf("ARC")), "不完整"},
        {"cut after a group code", QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10"), "不完整"},
        {"cut before the entities", good.left(40), "不完整"},
        {"binary drawing", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22), "二进制"},
    };
    for (const auto& c : cases) {
        try {
            ReadDxfEntities(c.bytes);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.name << ": " << e.what();
        }
    }
}

TEST(DxfReader, RefusesMoreVerticesThanItTakes)
{
    QByteArray dxf("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2147483647\n");
    for (qsizetype i = 0; i <= kDxfMaxVertices; ++i)
        dxf += "10\n1\n";
    dxf += "0\nENDSEC\n0\nEOF\n";
    EXPECT_THROW(ReadDxfEntities(dxf), TarvolaError);
}
