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
