#include "CappingFixture.h"
#include "DesignTableFixture.h"
#include "SectionImage.h"
#include "sections/ArgumentCrossSectionP.h"
#include "sections/DiMianDataP.h"

#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

double Val(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), -999); }

// A survey of the given rows in a format, placed on the route of the pages.
TDiMianData Survey(int format, const QStringList& rows)
{
    TDiMianData d;
    d.SetDataFormat(format);
    d.SetDiMianXianName(QStringLiteral("复测"));
    d.SetDate(43525);
    d.SetDMXData(rows);
    return d;
}

} // namespace

TEST(DiMianData, ThreeFormatsPlaceReadAndWrite)
{
    // Route north from (0, 0), grade 100 + 0.01 × position.
    SectionPages pages(200, 200);
    QStringList log;

    // Format 3 (chainage, offset, height difference): elevations follow the grade.
    TDiMianData d3 = Survey(3, {QStringLiteral("20,-5,0.5"), QStringLiteral("10,5")});
    ASSERT_EQ(d3.PtCount(), 2);
    const TLine& p = d3.DataOlines()[2]; // sorted by position: 10 then 20
    EXPECT_NEAR(Val(p, "LenDis="), 20, 1e-9);
    EXPECT_NEAR(Val(p, "X="), 20, 1e-6);
    EXPECT_NEAR(Val(p, "Y="), -5, 1e-6);
    EXPECT_NEAR(Val(p, "H="), 100.7, 1e-9);
    EXPECT_EQ(GetString(d3.DataOlines()[1].lineStr, QStringLiteral("DH=")), QStringLiteral("0"));
    QStringList rows;
    d3.GetFormatData(2, rows);
    EXPECT_EQ(rows, QStringList({QStringLiteral("10,5.0000,100.1000"), QStringLiteral("20,-5.0000,100.7000")}));
    EXPECT_EQ(d3.DataFormat(), 2);

    // Format 1 (northing, easting, elevation): a point off the route is
    // dropped and the log says so; offsets are signed to the right.
    TDiMianData d1;
    d1.SetLog(&log);
    d1.SetDMXData({QStringLiteral("20,5,101"), QStringLiteral("500,0,100"), QStringLiteral("30,-2")});
    ASSERT_EQ(d1.PtCount(), 2);
    EXPECT_NEAR(Val(d1.DataOlines()[1], "L="), 5, 1e-6);
    EXPECT_NEAR(Val(d1.DataOlines()[1], "DH="), 0.8, 1e-9);
    EXPECT_NEAR(Val(d1.DataOlines()[2], "L="), -2, 1e-6);
    EXPECT_EQ(GetString(d1.DataOlines()[2].lineStr, QStringLiteral("H=")), QStringLiteral("0"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().contains(QStringLiteral("已舍弃")));

    // Stored and loaded again: the same object; the first and last chainage
    // come back.
    const TOLines stored = d3.GetData();
    EXPECT_EQ(stored[1].LineGroupUseType, kDiMianDataKind);
    TDiMianData again;
    again.SetData(stored);
    EXPECT_EQ(again.DiMianXianName(), QStringLiteral("复测"));
    EXPECT_EQ(again.Date(), 43525);
    EXPECT_EQ(again.DataFormat(), 2);
    EXPECT_EQ(again.StartK(), QStringLiteral("10"));
    EXPECT_EQ(again.EndK(), QStringLiteral("20"));
    EXPECT_EQ(again.GetData().size(), stored.size());

    // Drawn as its table only: the blue grid with the title above it; the
    // data lines stay hidden.
    const SectionImage img(stored, TDiMianData::Show7682Olines, QStringLiteral("survey7682"));
    EXPECT_GT(img.Count(qRgb(0, 0, 255)), 300);
    EXPECT_GT(img.Inked(), img.Count(qRgb(0, 0, 255)));
}

TEST(DiMianData, RowsThatDoNotReadAreRefusedByRowAndFieldStoringNothing)
{
    SectionPages pages(200, 200);
    const struct
    {
        int format;
        QStringList rows;
        const char* message;
    } cases[] = {
        {1, {"20,5,101", "30,-2,1O1.5"}, "地面线数据第2行高程“1O1.5”不是有效数值"},
        {1, {"", "2O,5,101"}, "地面线数据第2行X坐标“2O”不是有效数值"},
        {1, {"20,5e,101"}, "地面线数据第1行Y坐标“5e”不是有效数值"},
        {2, {"20,O.5,101"}, "地面线数据第1行平距“O.5”不是有效数值"},
        {2, {"20,5,101", "10,5,101", "K1O,5,101"}, "地面线数据第3行桩号“K1O”不是可用桩号"},
        {3, {"20,5,0.5", "3O,5,0.5"}, "地面线数据第2行桩号“3O”不是可用桩号"},
        {3, {"20,5,0.5", "30,5,nan"}, "地面线数据第2行高差“nan”不是有效数值"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TDiMianData d = Survey(2, {QStringLiteral("40,1,100"), QStringLiteral("60,1,100")});
        ASSERT_EQ(d.PtCount(), 2);
        const TOLines before = d.DataOlines();
        d.SetDataFormat(c.format);
        try {
            d.SetDMXData(c.rows);
            ADD_FAILURE() << "no error";
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.what();
        }
        // Nothing of the refused rows is stored.
        EXPECT_EQ(d.PtCount(), 2);
        ASSERT_EQ(d.DataOlines().size(), before.size());
        for (qsizetype i = 1; i < before.size(); ++i)
            EXPECT_EQ(d.DataOlines()[i].lineStr, before[i].lineStr);
    }
    // A long-chain marker and blank fields still read.
    EXPECT_EQ(Survey(2, {QStringLiteral("#20,5,101"), QStringLiteral("30, ,")}).PtCount(), 2);
}

TEST(DiMianData, EveryFormatWrittenAndReadBackRegroupsTheSameSections)
{
    SectionPages pages(200, 200);
    // Three measured sections of three points each, in chainage and offset.
    QStringList rows;
    for (double k : {40.0, 80.5, 120.0})
        for (double l : {-12.5, 0.0, 7.25})
            rows << QStringLiteral("%1,%2,%3").arg(k).arg(l).arg(99 + 0.01 * k + 0.1 * l);
    const TDiMianData source = Survey(2, rows);
    ASSERT_EQ(source.PtCount(), 9);
    for (int format : {1, 2, 3}) {
        SCOPED_TRACE(format);
        TDiMianData copy = source;
        QStringList written;
        copy.GetFormatData(format, written);
        ASSERT_EQ(written.size(), 9);
        const TDiMianData back = Survey(format, written);
        ASSERT_EQ(back.PtCount(), 9);
        for (qsizetype i = 1; i <= 9; ++i) {
            const TLine& a = source.DataOlines()[i];
            const TLine& b = back.DataOlines()[i];
            for (const char* key : {"LenDis=", "L=", "H=", "DH=", "X=", "Y="})
                EXPECT_NEAR(Val(b, key), Val(a, key), 1e-4) << key << " point " << i;
        }
        const TOLinesSet groups = back.GetOlinesSetFormDataByLenDis(1, false, 0);
        ASSERT_EQ(groups.size() - 1, 3);
        for (qsizetype g = 1; g <= 3; ++g)
            EXPECT_EQ(groups[g].size() - 1, 3);
        EXPECT_NEAR(Val(groups[2][1], "AvgLenDis="), 80.5, 1e-4);
    }
}

TEST(DiMianData, GroupingAndChainageRounding)
{
    SectionPages pages(200, 200);
    TDiMianData d =
        Survey(2, {QStringLiteral("10,0,100"), QStringLiteral("10.04,1,100"), QStringLiteral("10.09,2,100")});
    const TOLinesSet g = d.GetOlinesSetFormDataByLenDis(0.05, false, 0);
    ASSERT_EQ(g.size() - 1, 2);
    EXPECT_EQ(g[1].size() - 1, 2);
    EXPECT_NEAR(Val(g[1][1], "AvgLenDis0="), 10.02, 1e-9);
    EXPECT_EQ(g[2].size() - 1, 1);

    TDiMianData r = Survey(2, {QStringLiteral("129.99,0,100"), QStringLiteral("130,0,100")});
    const TOLinesSet rounded = r.GetOlinesSetFormDataByLenDis(0.001, true, 20);
    ASSERT_EQ(rounded.size() - 1, 2);
    EXPECT_NEAR(Val(rounded[1][1], "AvgLenDis="), 120, 1e-9);
    EXPECT_NEAR(Val(rounded[2][1], "AvgLenDis="), 140, 1e-9);
}

TEST(DiMianData, MeasuredSectionsCappedOntoAContinuousSection)
{
    SectionPages pages(300, 300);
    QStringList rows;
    for (double k : {90.0, 150.0, 200.0})
        for (double l : {-20.0, 0.0, 20.0})
            rows << QStringLiteral("%1,%2,-4").arg(k).arg(l);
    TDiMianData d = Survey(3, rows);
    QStringList log;
    d.SetLog(&log);
    auto range = Section(kFill, {{"K=", "150"}, {"StartK=", "100"}, {"EndK=", "200"}, {"IsMode=", "-1"}});
    int notified = 0;
    const TOLinesSet out =
        d.DaiMao({TOLines{}, range->GetDataOlines()}, 0.5, 1, false, 0, [&](TCrossSection&) { ++notified; });
    ASSERT_EQ(out.size() - 1, 2);
    EXPECT_EQ(notified, 2);
    auto first = TCrossSection::CreateFromOLines(out[1]);
    EXPECT_EQ(first->GetK(), QStringLiteral("150"));
    EXPECT_FALSE(first->GetIsMode());
    EXPECT_NEAR(first->GetDesignH(), SectionPages::Grade(150), 1e-9);
    ASSERT_EQ(first->DiMianOLinesSet().size(), 2);
    const TOLines& g = first->DiMianOLinesSet()[1];
    EXPECT_EQ(GetString(g[1].lineStr, QStringLiteral("Name=")), QStringLiteral("复测"));
    // 4 below the road: fill 64 as by hand.
    EXPECT_NEAR(GetDouble(g[1].pageName, QStringLiteral("At="), 0), 64, 1e-6);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().contains(QStringLiteral("剩余采集的断面")));
    EXPECT_TRUE(log[log.size() - 2].contains(QStringLiteral("共1个")));

    // Rounded to a chainage step of 10, a measured section averaging 123
    // gives a section at 120.
    TDiMianData r = Survey(3, {QStringLiteral("122.9,-20,-4"), QStringLiteral("123.1,20,-4")});
    const TOLinesSet rounded = r.DaiMao({TOLines{}, range->GetDataOlines()}, 0.5, 1, true, 10);
    ASSERT_EQ(rounded.size() - 1, 1);
    EXPECT_EQ(TCrossSection::CreateFromOLines(rounded[1])->GetK(), QStringLiteral("120"));
}

TEST(DiMianData, MeasuredSectionsCappedOntoASingleSectionAndADesignTable)
{
    SectionPages pages(300, 300);
    // Measured sections 2 below the grade at 50, 119.7, 120.4, 150 and 250.
    QStringList rows;
    for (double k : {50.0, 119.7, 120.4, 150.0, 250.0})
        for (double l : {-20.0, 0.0, 20.0})
            rows << QStringLiteral("%1,%2,-2").arg(k).arg(l);
    TDiMianData d = Survey(3, rows);
    QStringList log;
    d.SetLog(&log);
    // A single section at 120 first, then a design table from 0 to 200: a
    // road 10 wide with 1:1.5 slopes 6 wide on either side.
    auto single = Section(kFill, {{"K=", "120"}, {"LenDis=", "120"}});
    TArgumentCrossSections def;
    def.SetLeftCount(2);
    def.SetRightCount(2);
    def.SetIsPoDu(true);
    def.SetStartK(QStringLiteral("0"));
    def.SetEndK(QStringLiteral("200"));
    for (TMyDrawGrid* g : {&def.FLeftGrid, &def.FRightGrid})
        FillTable(*g, 2, {{QStringLiteral("0"), {"5", "0", "6", "-1.5"}}}, true);
    int notified = 0;
    const TOLinesSet out = d.DaiMao({TOLines{}, single->GetDataOlines(), def.GetDataOlines()}, 0.5, 0.2, false, 0,
                                    [&](TCrossSection&) { ++notified; });
    // One result per measured section taken; the single section's second
    // result carries both of its measured ground lines.
    ASSERT_EQ(out.size() - 1, 4);
    auto s1 = TCrossSection::CreateFromOLines(out[1]);
    auto s2 = TCrossSection::CreateFromOLines(out[2]);
    EXPECT_EQ(s1->GetK(), QStringLiteral("120"));
    EXPECT_EQ(s1->DiMianOLinesSet().size() - 1, 1);
    ASSERT_EQ(s2->DiMianOLinesSet().size() - 1, 2);
    EXPECT_NEAR(s2->GetDesignH(), SectionPages::Grade(120), 1e-9);
    // The ground of 119.7 lies 2.003 below the section at 120.
    const double d1 = 2 + 0.01 * 0.3;
    EXPECT_NEAR(GetDouble(s2->DiMianOLinesSet()[1][1].pageName, QStringLiteral("At="), 0), d1 * (20 + 3 * d1) / 2,
                1e-6);
    // The design table makes sections at 50 and 150, each capped: fill 26.
    // The notification is called for these only.
    EXPECT_EQ(notified, 2);
    for (int i : {3, 4}) {
        auto t = TCrossSection::CreateFromOLines(out[i]);
        EXPECT_EQ(t->GetK(), i == 3 ? QStringLiteral("50") : QStringLiteral("150"));
        ASSERT_EQ(t->DiMianOLinesSet().size() - 1, 1);
        EXPECT_NEAR(GetDouble(t->DiMianOLinesSet()[1][1].pageName, QStringLiteral("At="), 0), 26, 1e-6);
    }
    // The one at 250 is left over and reported.
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("单断面戴帽 断面里程 120")));
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("路基设计表戴帽 起始里程 0 终止里程 200")));
    EXPECT_TRUE(log[log.size() - 2].contains(QStringLiteral("共1个")));
    EXPECT_TRUE(log.last().endsWith(QStringLiteral("平均里程250 ")));
}

TEST(DiMianData, PointsBeyondTheVerticalSectionGetNoMadeUpHeights)
{
    // The route reaches 300, the vertical section only 100.
    SectionPages pages(300, 100);
    QStringList log;
    TDiMianData d;
    d.SetLog(&log);
    d.SetDataFormat(2);
    d.SetDMXData({QStringLiteral("50,0,98"), QStringLiteral("150,0,98")});
    ASSERT_EQ(d.PtCount(), 2);
    EXPECT_NEAR(Val(d.DataOlines()[1], "DH="), -2.5, 1e-9);
    EXPECT_EQ(Val(d.DataOlines()[2], "DH="), -999);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().endsWith(QStringLiteral("1个采集点超出纵断面范围，未计算高差")));
    // Capping there stops with the vertical section's message instead of
    // storing a section at a made-up elevation.
    auto range = Section(kFill, {{"K=", "100"}, {"StartK=", "0"}, {"EndK=", "200"}, {"IsMode=", "-1"}});
    EXPECT_EQ(ErrorOf([&] {
                  d.DaiMao({TOLines{}, range->GetDataOlines()}, 0.5, 1, false, 0);
              }),
              QStringLiteral("桩号超出范围，纵断面高程计算失败"));
}
