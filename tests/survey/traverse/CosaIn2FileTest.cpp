#include "traverse/CosaIn2File.h"
#include "PrintQString.h"

#include "persist/AnsiTextFile.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = std::acos(-1.0);

double Dms(double d, double m, double s) { return d + m / 60 + s / 3600; }

TRigorousTraverseInput AsRightAngles(TRigorousTraverseInput in)
{
    in.rightAngles = true;
    for (QString& a : in.angles)
        a = GetDuFenMiaoOfAngleEx(360 - GetRealAngleOfDuFenMiao(a));
    return in;
}

// A file of the given station blocks after the precision line and A, B, C, D.
QStringList FileWith(const QStringList& blocks)
{
    QStringList lines{QStringLiteral("3.5,0,0.5"), QStringLiteral("A,0,0"), QStringLiteral("P1,100,0"),
                      QStringLiteral("P3,100,200"), QStringLiteral("D,0,200")};
    return lines + blocks;
}

QString ErrorOf(const QStringList& lines)
{
    try {
        In2FileInput(lines);
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST(CosaIn2File, PackedAngleTexts)
{
    const char* const toPacked[][2] = {{"185,33,58", "185.3358"},
                                       {"180,00,42", "180.0042"},
                                       {"226:44:59.00", "226.4459"},
                                       {"5,0,5.5", "5.00055"},
                                       {"12,,30", "12.003"},
                                       {"-1,30,0", "-1.3"},
                                       {"12", ""},
                                       {"0:00:00.00", "0"}};
    for (const auto& c : toPacked)
        EXPECT_EQ(DmsTextToPackedText(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
    EXPECT_THROW(DmsTextToPackedText(QStringLiteral("12,30")), TarvolaError);
    EXPECT_THROW(DmsTextToPackedText(QStringLiteral("12,x,30")), TarvolaError);

    const char* const toDms[][2] = {{"185.3358", "185,33,58"},       {"180.0042", "180,0,42"}, {"185.3", "185,30,0"},
                                    {"185.33585", "185,33,58.5"},    {"0", "0,0,0"},           {"-0.3", "-0,30,0"},
                                    {"359.5959999", "359,59,59.999"}};
    for (const auto& c : toDms)
        EXPECT_EQ(PackedTextToDmsText(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
    EXPECT_THROW(PackedTextToDmsText(QStringLiteral("1.2.3")), TarvolaError);
}

TEST(CosaIn2File, ExampleThreeInAzimuthModeAndItsRightAngles)
{
    const TRigorousTraverseInput in = RigorousTraverseExample(2);
    const QStringList lines = In2FileLines(in);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], FloatToStr(5 / std::sqrt(2.0)) + QStringLiteral(",0,0.5"));
    // A and D lie 1000 m from B and C along the known azimuths.
    const auto point = [&](int i) {
        const QStringList f = lines[i].split(QLatin1Char(','));
        return std::pair<double, double>(f[1].toDouble(), f[2].toDouble());
    };
    const auto [ax, ay] = point(1);
    const auto [dx, dy] = point(4);
    const double bx = 203020.348, by = -59049.801, cx = 203071.802, cy = -59451.609;
    EXPECT_NEAR(std::hypot(bx - ax, by - ay), 1000, 1e-6);
    EXPECT_NEAR(std::atan2(by - ay, bx - ax) * 180 / kPi + 360, Dms(226, 44, 59), 1e-9);
    EXPECT_NEAR(std::hypot(dx - cx, dy - cy), 1000, 1e-6);
    EXPECT_NEAR(std::atan2(dy - cy, dx - cx) * 180 / kPi + 360, Dms(267, 57, 29), 1e-9);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("A,")));
    EXPECT_EQ(lines[2], QStringLiteral("B(1),203020.348,-59049.801"));
    EXPECT_EQ(lines[3], QStringLiteral("C(3),203071.802,-59451.609"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("D,")));
    const QStringList blocks{"B(1)", "A,L,0",    "2,L,230.3237",    "2,S,204.952",
                             "2",    "B(1),L,0", "C(3),L,180.0042", "C(3),S,200.130",
                             "C(3)", "2,L,0",    "D,L,170.3922"};
    EXPECT_EQ(lines.mid(5), blocks);

    // Right angles 360° − β give the same file.
    EXPECT_EQ(In2FileLines(AsRightAngles(in)), lines);
}

TEST(CosaIn2File, WrittenFileReadsBackAndAdjustsAlike)
{
    QTemporaryDir dir;
    // Example one is by coordinates with the quadratic side form and left
    // angles, what a read file gives: the adjustment must be the same.
    TRigorousTraverseInput in = RigorousTraverseExample(0);
    in.names[3] = QStringLiteral("甲站");
    const QString file = dir.filePath(QStringLiteral("one.in2"));
    WriteIn2File(file, in);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains(ToAnsi(QStringLiteral("\r\n甲站\r\n"))));
    EXPECT_EQ(bytes.count("\r\n"), 1 + 4 + 19 * 4 - 1);

    const TRigorousTraverseInput back = ReadIn2File(file);
    EXPECT_TRUE(back.byCoordinates);
    EXPECT_FALSE(back.rightAngles);
    EXPECT_EQ(back.sideForm, spQuadratic);
    EXPECT_EQ(back.mBeta, QStringLiteral("5"));
    EXPECT_EQ(back.sideA, QStringLiteral("5"));
    EXPECT_EQ(back.sideB, QStringLiteral("5"));
    EXPECT_EQ(back.names, in.names);
    EXPECT_EQ(back.sides.mid(0, 18), in.sides.mid(0, 18));
    EXPECT_TRUE(back.sides[18].isEmpty());
    EXPECT_EQ(back.angles[0], QStringLiteral("185,33,58"));
    EXPECT_EQ(back.angles[1], QStringLiteral("183,35,8"));
    for (int i = 0; i < 19; ++i)
        EXPECT_NEAR(GetRealAngleOfDuFenMiao(back.angles[i]), GetRealAngleOfDuFenMiao(in.angles[i]), 1e-12) << i;
    EXPECT_EQ(QStringList({back.Edit1, back.Edit2, back.Edit3, back.Edit4, back.BX, back.BY, back.CX, back.CY}),
              QStringList({in.Edit1, in.Edit2, in.Edit3, in.Edit4, in.BX, in.BY, in.CX, in.CY}));
    const TRigorousTraverseResult a = AdjustRigorousTraverse(in), b = AdjustRigorousTraverse(back);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);

    // Example three: zero minutes come back without leading zeros.
    WriteIn2File(file, RigorousTraverseExample(2));
    const TRigorousTraverseInput three = ReadIn2File(file);
    EXPECT_EQ(three.angles, QStringList({"230,32,37", "180,0,42", "170,39,22"}));
    EXPECT_EQ(three.sides, QStringList({"204.952", "200.130", ""}));
    EXPECT_EQ(three.BX, QStringLiteral("203020.348"));
}

TEST(CosaIn2File, AngleIsTheDifferenceOfTheReadingsAsAngles)
{
    struct Case
    {
        const char *back, *forward, *angle;
    };
    // A non-zero back reading: the angle is formed from the readings as
    // angles (the difference of the packed numbers, 185.3398, is no angle).
    for (const Case& c :
         {Case{"0", "185.3358", "185,33,58"}, Case{"10.152", "195.4918", "185,33,58"},
          Case{"350", "175.3358", "185,33,58"}, Case{"0.0000", "0", "0,0,0"}, Case{"359.5959", "0.0001", "0,0,2"}}) {
        QStringList blocks;
        for (const char* name : {"P1", "P2", "P3"})
            blocks << QString::fromUtf8(name) << QStringLiteral("X,L,") + QString::fromUtf8(c.back)
                   << QStringLiteral("Y,L,") + QString::fromUtf8(c.forward) << QStringLiteral("Y,S,100");
        const TRigorousTraverseInput in = In2FileInput(FileWith(blocks));
        EXPECT_EQ(in.angles, QStringList(3, QString::fromUtf8(c.angle))) << c.back << " " << c.forward;
    }

    // Readings pair within their station: a station with one reading is
    // refused by name, and no angle is formed across stations.
    const QStringList odd{"P1", "A,L,0", "P2,L,90", "P2,S,100", "P2", "P1,L,0", "P2,S,100", "P3", "P2,L,0", "D,L,90"};
    EXPECT_TRUE(ErrorOf(FileWith(odd)).contains(QStringLiteral("测站“P2”应有后视和前视两个方向观测")));
}

TEST(CosaIn2File, ReaderRefusesWhatIsNoConnectingTraverse)
{
    const QStringList good{"P1",       "A,L,0",    "P2,L,90", "P2,S,100", "P2",    "P1,L,0",
                           "P3,L,270", "P3,S,100", "P3",      "P2,L,0",   "D,L,90"};
    const TRigorousTraverseInput ok = In2FileInput(FileWith(good) << QString() << QStringLiteral("  "));
    EXPECT_EQ(ok.names, QStringList({"P1", "P2", "P3"}));
    EXPECT_EQ(ok.angles, QStringList({"90,0,0", "270,0,0", "90,0,0"}));
    EXPECT_EQ(ok.Edit1 + ok.Edit2 + ok.Edit3 + ok.Edit4, QStringLiteral("000200"));

    struct Case
    {
        const char* what;
        QStringList lines;
        const char* message;
    };
    QStringList head = FileWith({});
    const Case cases[] = {
        {"empty", {}, "为空"},
        {"bad precision", QStringList{"x,0,0.5"} + head.mid(1) + good, "第1行"},
        {"two precision fields", QStringList{"3.5,0"} + head.mid(1) + good, "第1行"},
        {"three known points", head.mid(0, 4) + good, "4个已知点"},
        {"five known points", head + QStringList{"E,1,1"} + good, "第6行"},
        {"bad coordinate", QStringList(head.mid(0, 2)) + QStringList{"P1,1O0,0"} + head.mid(3) + good, "第3行"},
        {"reading before a station", FileWith(QStringList{"A,L,0"} + good), "没有测站名"},
        {"three readings", FileWith(QStringList(good.mid(0, 3)) + QStringList{"P2,L,5"} + good.mid(3)), "多于两个"},
        {"two distances", FileWith(QStringList(good.mid(0, 4)) + QStringList{"P2,S,50"} + good.mid(4)),
         "距离观测多于一个"},
        {"reading of 400°", FileWith(QStringList{"P1", "A,L,0", "P2,L,400"} + good.mid(3)), "0到360度"},
        {"75 minutes", FileWith(QStringList{"P1", "A,L,0", "P2,L,10.75"} + good.mid(3)), "0到360度"},
        {"zero distance", FileWith(QStringList(good.mid(0, 3)) + QStringList{"P2,S,0"} + good.mid(4)), "必须大于0"},
        {"unknown line", FileWith(QStringList{"P1", "A,L,0", "P2,L,90", "P2,X,100"} + good.mid(4)), "无法识别"},
        {"two stations", FileWith(good.mid(0, 8)), "少于3个"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(ErrorOf(c.lines).contains(QString::fromUtf8(c.message)))
            << c.what << ": " << ErrorOf(c.lines).toStdString();
    EXPECT_THROW(ReadIn2File(QDir::temp().filePath(QStringLiteral("tarvola-no-such-file.in2"))), TarvolaError);
}

TEST(CosaIn2File, FailedWriteLeavesNoHalfWrittenFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("old.in2"));
    WriteTextFileLines(file, {QStringLiteral("old")});
    const struct
    {
        const char* what;
        void (*change)(TRigorousTraverseInput&);
        const char* message;
    } cases[] = {
        {"one separator", [](TRigorousTraverseInput& in) { in.angles[2] = QStringLiteral("170,39"); }, "第3站"},
        {"no separator", [](TRigorousTraverseInput& in) { in.angles[1] = QStringLiteral("180"); }, "第2站"},
        {"side not a number", [](TRigorousTraverseInput& in) { in.sides[1] = QStringLiteral("2OO"); }, "第2条边"},
        {"comma in a name", [](TRigorousTraverseInput& in) { in.names[1] = QStringLiteral("2,L,"); }, "逗号"},
        {"empty precision", [](TRigorousTraverseInput& in) { in.mBeta.clear(); }, "测角精度"},
    };
    for (const auto& c : cases) {
        TRigorousTraverseInput in = RigorousTraverseExample(2);
        c.change(in);
        try {
            WriteIn2File(file, in);
            ADD_FAILURE() << c.what << ": written";
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.what();
        }
        EXPECT_EQ(ReadTextFileLines(file), QStringList{QStringLiteral("old")}) << c.what;
    }
    // A folder that does not exist: nothing is created.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/x.in2"));
    EXPECT_THROW(WriteIn2File(missing, RigorousTraverseExample(2)), TarvolaError);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.in2")});
}
