#include "tempsupport/CompoundLoadReport.h"

#include "docx/WordDocument.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

TLine Region(double area, double width)
{
    TLine l;
    const QList<QPair<QString, double>> keys{{"OutCal=", 1},   {"RenQun=", 2.5}, {"MuBan=", 2}, {"RongZhong=", 26},
                                             {"ZhengDao=", 2}, {"U1=", 1.2},     {"U2=", 1.4},  {"ZongXiangL=", 3},
                                             {"Area=", area},  {"Width=", width}};
    for (const auto& k : keys)
        SetLineValue(l, k.first, k.second);
    return l;
}

} // namespace

TEST(CompoundLoadReport, OneTableRowPerRegionWithItsLoads)
{
    const TOLines report{TLine(), Region(2, 2), Region(0.5, 0.5)};
    const TCompoundRegionLoad r = GetCompoundRegionLoad(report[1]);
    EXPECT_NEAR(r.selfWeight, 156, 1e-9); // 26 x 3 x 2
    EXPECT_NEAR(r.formwork, 12, 1e-9);    // 2 x 3 x 2
    EXPECT_NEAR(r.live, 27, 1e-9);        // 4.5 x 3 x 2
    EXPECT_NEAR(r.design, 239.4, 1e-9);   // 168 x 1.2 + 27 x 1.4

    const TWordDocument doc = CreateCompoundLoadReport(report);
    ASSERT_EQ(doc.TableCount(), 1);
    EXPECT_EQ(doc.Table(0).RowCount(), 3);
    EXPECT_EQ(doc.CellText(0, 1, 6), QStringLiteral("239.4"));
    EXPECT_EQ(doc.CellText(0, 2, 1), QStringLiteral("0.5"));
    EXPECT_TRUE(doc.PlainText().contains(QStringLiteral("ΣP = 299.25 kN")));
    EXPECT_FALSE(doc.ToDocx().isEmpty());

    EXPECT_THROW(CreateCompoundLoadReport(TOLines{TLine()}), TarvolaError);
}
