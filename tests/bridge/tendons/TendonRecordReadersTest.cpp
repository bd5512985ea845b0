// One tendon's property text, as a page holds it on line 1, read by the
// record and by every routine that reads or writes the record's keys: the
// tendon labels, the stress line of the stage model, the MCT stream's tendon
// property and prestress rows, and the batch parameter edits.
#include "MctStreamChecks.h"
#include "PrintQString.h"
#include "prestress/PrestressTendon.h"
#include "sections/PsbOlinesDraw.h"
#include "segments/SegmentExtraction.h"
#include "segments/SegmentMidasStream.h"
#include "segments/SegmentRecords.h"
#include "tendons/TendonBatchEdits.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stage 5 of the record, stressed at the left end, 3 ducts of 12 strands of
// 15.2 mm (strand type 9, 140 mm²) in 90 mm ducts; "SGB=" is the actual step.
const QString kPropertyText =
    QStringLiteral("<N7>mozu=0.25pianCha=0.0015sChi=0.3psbClass=4tubeClass=0gN=3kDia=90kzhiYingLi=1395"
                   "HuiSuo=0.006sgb=5zlType=1gshD=9gshuN=12SGB=2");

TOLines Tendon()
{
    TOLines t{TLine()};
    TLine l;
    l.SetPoint(0, {0, 0});
    l.SetPoint(1, {10, -1});
    l.lineStr = kPropertyText;
    t.append(l);
    TLine m;
    m.SetPoint(0, {10, -1});
    m.SetPoint(1, {20, 0});
    t.append(m);
    return t;
}

QString G15(double v) { return QString::number(v, 'g', 15); }

} // namespace

TEST(TendonRecordReaders, AgreeWithTheRecordOnOnePropertyText)
{
    const TOLines tendon = Tendon();
    const TPsbData d = GetPsbDataOfOlines(tendon);
    EXPECT_EQ(d.psbName, QStringLiteral("N7"));
    EXPECT_EQ(d.mozu, 0.25);
    EXPECT_EQ(d.pianCha, 0.0015);
    EXPECT_EQ(d.sChi, 0.3);
    EXPECT_EQ(d.psbClass, 4);
    EXPECT_EQ(d.gN, 3);
    EXPECT_EQ(d.kDia, 90);
    EXPECT_EQ(d.kzhiYingLi, 1395);
    EXPECT_EQ(d.HuiSuo, 0.006);
    EXPECT_EQ(d.zlStage, 5);
    EXPECT_EQ(d.zlType, 1);
    EXPECT_EQ(d.gshD, 9);
    EXPECT_EQ(d.gshuN, 12);

    // The labels of the drawing show the record's values.
    const QStringList labels = {QStringLiteral("T=5"),          QStringLiteral("3N7"),
                                QStringLiteral("束数=3"),       QStringLiteral("根数=12"),
                                QStringLiteral("σ控制=1395"),   QStringLiteral("张拉类型=1"),
                                QStringLiteral("松弛系数=0.3"), QStringLiteral("摩阻系数=0.25"),
                                QStringLiteral("孔道直径=90"),  QStringLiteral("回缩=0.006")};
    for (int choice = 1; choice <= 10; ++choice)
        EXPECT_EQ(GetPsbLabelText(tendon[1], choice), labels[choice - 1]) << choice;
    EXPECT_EQ(GetPsbLabelText(tendon[1], 14), QStringLiteral("15.2mm(1X7)"));

    // The stress line written from the record reads back as the same record.
    const QString stress = FormatTendonStressLine(tendon, d.psbName, 1, false);
    ASSERT_TRUE(stress.startsWith(kTendonStressTag));
    TLine back;
    back.lineStr = stress.mid(kTendonStressTag.size());
    const TPsbData r = GetPsbDataOfLine(back);
    EXPECT_EQ(r.psbName, d.psbName);
    for (auto f : {&TPsbData::mozu, &TPsbData::pianCha, &TPsbData::sChi, &TPsbData::gN, &TPsbData::kDia,
                   &TPsbData::kzhiYingLi, &TPsbData::HuiSuo, &TPsbData::zlType, &TPsbData::gshD, &TPsbData::gshuN})
        EXPECT_EQ(r.*f, d.*f);
    EXPECT_EQ(r.psbClass, d.psbClass);

    // The MCT stream from the page's record line and the stress line:
    // 3 · 12 · 140 mm² of steel, a duct of √3 · 90 mm, the left end stressed
    // to the control stress (kPa) in the prestress group of the actual step.
    const TSegmentMidasStream s = CreateSegmentMidasStream({FormatTendonStageRecord(tendon[1]), stress}, {}, 5, false);
    ASSERT_TRUE(s.failure.isEmpty()) << s.failure.toStdString();
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*TDN-PROPERTY    ; Tendon Property ")),
              QStringList{QStringLiteral("  3×12, INTERNAL,4,") + G15(3 * 12 * 140 / 1e6) + u',' +
                          G15(std::sqrt(3.0) * 0.09) +
                          QStringLiteral(",2, 0,0.25,0.0015,  1.86326e+006, 160000, POST,0.006,0.006, YES, 0, NO,0.3, "
                                         "187000 ")});
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*TDN-PRESTRESS    ; Tendon Prestress Loads")),
              QStringList{QStringLiteral("    N7, STRESS, BEGIN,1395000,0 , 1,  预应力钢束2")});

    // Each batch item that names a record key changes that field of the record.
    const struct
    {
        int item;
        double TPsbData::*field;
        double value;
    } edits[] = {{0, &TPsbData::kzhiYingLi, 1200},
                 {1, &TPsbData::sChi, 0.035},
                 {2, &TPsbData::pianCha, 0.002},
                 {3, &TPsbData::mozu, 0.17},
                 {4, &TPsbData::HuiSuo, 0.004},
                 {5, &TPsbData::gshuN, 15},
                 {6, &TPsbData::gN, 2},
                 {9, &TPsbData::kDia, 100},
                 {11, &TPsbData::zlStage, 7},
                 {12, &TPsbData::gshD, 10}};
    for (const auto& e : edits) {
        TOLines t = tendon;
        SetTendonParameter(t, e.item, e.value);
        TPsbData expected = d;
        expected.*e.field = e.value;
        const TPsbData got = GetPsbDataOfOlines(t);
        for (auto f : {&TPsbData::mozu, &TPsbData::pianCha, &TPsbData::sChi, &TPsbData::gN, &TPsbData::kDia,
                       &TPsbData::kzhiYingLi, &TPsbData::HuiSuo, &TPsbData::zlStage, &TPsbData::zlType, &TPsbData::gshD,
                       &TPsbData::gshuN})
            EXPECT_EQ(got.*f, expected.*f) << "item " << e.item;
    }
}

namespace {

QString RefusalOf(const TLine& l)
{
    try {
        GetPsbDataOfLine(l);
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

// A whole-number key beyond the int range is refused by name and value,
// never wrapped, by the record and so by each reader of it; at the bounds the
// value reads as written.
TEST(TendonRecordReaders, WholeNumbersBeyondTheIntRangeAreRefusedByName)
{
    const struct
    {
        const char* entry;
        const char* named;
    } refused[] = {
        {"psbClass=4294967299", "\"psbClass=\"4294967299"},
        {"psbClass=1E10", "\"psbClass=\"10000000000"},
        {"tubeClass=2147483648", "\"tubeClass=\"2147483648"},
        {"psbItemIndex=-2147483649", "\"psbItemIndex=\"-2147483649"},
        {"beginElement=1E10", "\"beginElement=\"10000000000"},
        {"gshD=1E19", "\"gshD=\"1E19"},
        {"gshuN=1E19", "\"gshuN=\"1E19"},
        {"gshuN=2147483647.5", "\"gshuN=\"2147483647.5"},
    };
    for (const auto& [entry, named] : refused) {
        // In front of the record's own keys: the first entry of a key is read.
        TOLines tendon = Tendon();
        tendon[1].lineStr.insert(4, QString::fromLatin1(entry));
        const QString why = RefusalOf(tendon[1]);
        EXPECT_TRUE(
            why.contains(QStringLiteral("钢束N7的") + QString::fromLatin1(named) + QStringLiteral("超出整数范围")))
            << entry << ": " << why.toStdString();
        // The stream stops at the tendon with the record's words.
        const TSegmentMidasStream s = CreateSegmentMidasStream({FormatTendonStageRecord(tendon[1])}, {}, 5, false);
        EXPECT_EQ(s.failure, why) << entry;
        // The labels of a record value pass the refusal on; the others show.
        EXPECT_THROW(GetPsbLabelText(tendon[1], 3), TarvolaError) << entry;
        EXPECT_EQ(GetPsbLabelText(tendon[1], 13), QStringLiteral("实际施工步:2")) << entry;
        EXPECT_EQ(GetPsbLabelText(tendon[1], 0), QString()) << entry;
    }
    TOLines edge = Tendon();
    edge[1].lineStr.replace(QStringLiteral("tubeClass=0"), QStringLiteral("tubeClass=-2147483648"));
    edge[1].lineStr += QStringLiteral("psbItemIndex=2147483647beginElement=2147483647.9");
    const TPsbData d = GetPsbDataOfOlines(edge);
    EXPECT_EQ(d.tubeClass, -2147483647 - 1);
    EXPECT_EQ(d.psbItemIndex, 2147483647);
    EXPECT_EQ(d.beginElement, 2147483647);
}

// The tendon property row holds numbers a tendon can have: bundles and
// strands counted from 1, a positive duct diameter; anything else is refused
// by name and value and no row is written.
TEST(TendonRecordReaders, StreamRefusesCountsAndDiametersNoTendonHas)
{
    const struct
    {
        const char* from;
        const char* to;
        const char* named;
    } cases[] = {
        {"gN=3", "gN=-1", "\"gN=\"-1不是1至100000的整数"},
        {"gN=3", "gN=0", "\"gN=\"0不是1至100000的整数"},
        {"gN=3", "gN=2.5", "\"gN=\"2.5不是1至100000的整数"},
        {"gN=3", "gN=1E300", "\"gN=\"1E300不是1至100000的整数"},
        {"gshuN=12", "gshuN=1000000000", "\"gshuN=\"1000000000不是1至100000的整数"},
        {"kDia=90", "kDia=1.797E308", "孔道直径\"kDia=\"1.797E308不是有效的正数"},
        {"kDia=90", "kDia=-90", "孔道直径\"kDia=\"-90不是有效的正数"},
    };
    for (const auto& c : cases) {
        TOLines tendon = Tendon();
        tendon[1].lineStr.replace(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        const TSegmentMidasStream s = CreateSegmentMidasStream({FormatTendonStageRecord(tendon[1])}, {}, 5, false);
        EXPECT_EQ(s.failure, QStringLiteral("钢束N7的") + QString::fromUtf8(c.named) + QStringLiteral("，操作失败!"))
            << c.to;
        EXPECT_TRUE(MctBlock(s.lines, QStringLiteral("*TDN-PROPERTY    ; Tendon Property ")).isEmpty()) << c.to;
    }
}

// The stressing stage is the record's "sgb=", the key the record is written
// with and the batch edits write; "zlStage=" (that key itself, not one ending
// in it) is read only from a text without "sgb=".
TEST(TendonRecordReaders, TheStageTheBatchEditsWriteIsTheStageTheRecordReads)
{
    const auto stageOf = [](const TOLines& t) { return GetPsbDataOfOlines(t).zlStage; };
    TOLines both = Tendon();
    both[1].lineStr += QStringLiteral("zlStage=9");
    EXPECT_EQ(stageOf(both), 5);
    TOLines edited = both;
    SetTendonParameter(edited, 11, 7);
    EXPECT_EQ(stageOf(edited), 7);
    EXPECT_EQ(GetPsbLabelText(edited[1], 1), QStringLiteral("T=7"));
    const TOLinesSet listed = ApplyTendonValueList({TOLines(), both}, {QStringLiteral("8")}, 2, nullptr);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(stageOf(listed[1]), 8);
    const TOLinesSet numbered = NumberTendonConstructionSteps({TOLines(), both}, 4, true);
    EXPECT_EQ(stageOf(numbered[1]), 4);

    TOLines legacy = Tendon();
    legacy[1].lineStr.replace(QStringLiteral("sgb=5"), QStringLiteral("zlStage=9"));
    EXPECT_EQ(stageOf(legacy), 9);
    SetTendonParameter(legacy, 11, 7);
    EXPECT_EQ(stageOf(legacy), 7);
    TOLines other = Tendon();
    other[1].lineStr.replace(QStringLiteral("sgb=5"), QStringLiteral("xzlStage=4"));
    EXPECT_EQ(stageOf(other), 0);
}
