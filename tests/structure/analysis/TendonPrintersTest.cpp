// Prestressing-steel classes and the tendon printers: properties, the
// elongations against the closed form of a straight tendon, and the curve
// element table.
#include "FrameFixture.h"
#include "ProjectFixture.h"
#include "edit/OlinesEdit.h"
#include "pagestore/PageLineStore.h"

#include "prestress/PrestressTendon.h"
#include "prestress/PsbDesignData.h"
#include "analysis/ResultPrinters.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace frametest;

namespace {

TOLines Tendon(QList<TLine> lines, int type)
{
    TOLines o{TLine()};
    o.append(lines);
    TLine& l = o[1];
    for (const auto& [k, v] :
         {std::pair{"psbClass=", 4.0}, std::pair{"gN=", 2.0}, std::pair{"kDia=", 80.0},
          std::pair{"kzhiYingLi=", 1350.0}, std::pair{"mozu=", 0.235}, std::pair{"pianCha=", 0.0015},
          std::pair{"zlStage=", 1.0}, std::pair{"zlType=", double(type)}, std::pair{"beginElement=", 1.0}})
        SetLineValue(l, QString::fromLatin1(k), v);
    l.lineStr += QStringLiteral("<N1>");
    return o;
}

QString Item(const QStringList& out, const QString& head)
{
    for (const QString& s : out)
        if (s.startsWith(head))
            return s.mid(head.size());
    return QStringLiteral("<missing>");
}

// σcon·(1 − e^(−k·x))/(k·Ep): the elongation (cm) of a straight tendon over x
// from the tensioned end, friction only.
QString Closed(double x)
{
    const double v = 1350.0 / 195000 * (1 - std::exp(-0.0015 * x)) / 0.0015 * 100;
    return QString::number(std::round(v * 10) / 10);
}

} // namespace

TEST(PsbDesignData, ClassesFromTheirTexts)
{
    const TPsbDesignData c4 = GetPsbDesignData(4);
    EXPECT_EQ(c4.psbStr, QStringLiteral("JTG D62-2004 钢绞线 七股 d=15.2 fpk=1860"));
    EXPECT_EQ(std::vector<double>({c4.Fpk, c4.Fpd, c4.Fpdp, c4.Ep, c4.pD, c4.pA, c4.pg}),
              std::vector<double>({1860, 1260, 390, 195000, 15.2, 139.0, 1.101}));
    const TPsbDesignData c3 = GetPsbDesignData(3);
    EXPECT_EQ(std::vector<double>({c3.Fpk, c3.Fpd, c3.pA}), std::vector<double>({1720, 1170, 139.0}));
    const TPsbDesignData c47 = GetPsbDesignData(47);
    EXPECT_EQ(std::vector<double>({c47.Fpk, c47.Fpd, c47.Fpdp, c47.Ep, c47.pA, c47.pg}),
              std::vector<double>({540, 450, 400, 200000, 1256.6, 10.3}));
    // Screw-thread bar areas are π/4·d²; Ep 2.0×10⁵ MPa for the family.
    for (const auto& [cls, dia] :
         {std::pair{47, 40.0}, std::pair{48, 18.0}, std::pair{51, 25.0}, std::pair{54, 32.0}}) {
        EXPECT_NEAR(GetPsbDesignData(cls).pA, std::numbers::pi / 4 * dia * dia, 0.05) << cls;
        EXPECT_EQ(GetPsbDesignData(cls).Ep, 200000) << cls;
    }
    const TPsbDesignData wire = GetPsbDesignData(30); // 消除应力钢丝 光面 d=4 fpk=1770
    EXPECT_EQ(std::vector<double>({wire.Fpd, wire.Fpdp, wire.Ep, wire.pA}),
              std::vector<double>({1200, 410, 205000, 12.57}));
    // Every class has its area and mass row.
    for (int i = 0; i < kPsbClassCount; ++i)
        EXPECT_GT(GetPsbDesignData(i).pA, 0) << i;
    for (int bad : {-1, 57}) {
        const TPsbDesignData d = GetPsbDesignData(bad);
        EXPECT_TRUE(d.psbStr.isEmpty());
        EXPECT_EQ(std::vector<double>({d.Fpk, d.Fpd, d.Fpdp, d.Ep, d.pD}),
                  std::vector<double>({1470, 1000, 390, 195000, 0}));
    }
    EXPECT_EQ(GetStrandSpecText(9), QStringLiteral("15.2mm(1X7)"));
    EXPECT_TRUE(GetStrandSpecText(15).isEmpty());
    // The tendon record takes the class values.
    const TPsbData t = GetPsbDataOfOlines(Tendon({Line({0, 0}, {20, 0}, 1901)}, 1));
    EXPECT_EQ(t.pArea, 139.0);
    EXPECT_EQ(t.ep, 195000);
}

TEST(TendonPrinters, ElongationsOfAStraightTendon)
{
    struct Case
    {
        int type;
        double length;
        QString left, right;
    };
    const Case cases[] = {{1, 20, Closed(20), QStringLiteral("0")},
                          {2, 20, QStringLiteral("0"), Closed(20)},
                          {0, 20, Closed(10), Closed(10)},
                          {0, 0.8, QStringLiteral("0"), QStringLiteral("0")}}; // half length below one step
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QStringList out;
        PsbPropertyShow(out, Tendon({Line({0, 0}, {c.length, 0}, 1901)}, c.type), 0, 0);
        EXPECT_EQ(Item(out, QStringLiteral("  27、钢束左端伸长(cm)：")), c.left);
        EXPECT_EQ(Item(out, QStringLiteral("  28、钢束右端伸长(cm)：")), c.right);
        // Without a stage page the property items are left out.
        EXPECT_EQ(Item(out, QStringLiteral("  2、钢束根数：")), QStringLiteral("<missing>"));
    }
    // Drawn right to left: the same length and the data kept.
    QStringList out;
    PsbPropertyShow(out, Tendon({Line({20, 0}, {10, 0}, 1901), Line({10, 0}, {0, 0}, 1901)}, 1), 0, 0);
    EXPECT_EQ(Item(out, QStringLiteral("  27、钢束左端伸长(cm)：")), Closed(20));
    EXPECT_EQ(Item(out, QStringLiteral("  29、钢束总长(cm)：")), QStringLiteral("2000"));
}

TEST(TendonPrinters, PropertiesOnAStagePageAndNothingAdded)
{
    ProgramProjectScope project;
    const TOLines model = Obj({Ele(1, 1, {0, 0}, 2, {10, 0}), Ele(2, 2, {10, 0}, 3, {20, 0})});
    project.Manager().AppendOlinesSetToPageOlinesSet({TOLines(), model}, QStringLiteral("施工阶段=1"), false);
    const int before = GetMylinesGroupCount();
    // As the program installs it: a tendon names its first element.
    SetTendonFirstElementReader([](const TOLines& tendon) { return GetPsbDataOfOlines(tendon).beginElement; });
    QStringList out;
    PsbPropertyShow(out, Tendon({Line({0, -0.3}, {20, -0.3}, 1901)}, 0), 0.5, 0.5);
    SetTendonFirstElementReader({});
    EXPECT_EQ(Item(out, QStringLiteral("  1、钢束编号:")), QStringLiteral("N1"));
    EXPECT_EQ(Item(out, QStringLiteral("  3、钢束类型：")), QStringLiteral("JTG D62-2004 钢绞线 七股 d=15.2 fpk=1860"));
    EXPECT_EQ(Item(out, QStringLiteral("  5、钢束总面积(mm2)：")), QStringLiteral("278"));
    EXPECT_EQ(Item(out, QStringLiteral("  8、单根钢束总长(cm)：")), QStringLiteral("2100"));
    EXPECT_EQ(Item(out, QStringLiteral("  10、单根钢束重量(kg)：")), QStringLiteral("23.1")); // 21 m × 1.101 kg/m
    EXPECT_EQ(Item(out, QStringLiteral("  16、张拉类型：")), QStringLiteral("两端张拉"));
    EXPECT_EQ(Item(out, QStringLiteral("  23、钢束拆除阶段：")), QStringLiteral("不拆除"));
    EXPECT_EQ(Item(out, QStringLiteral("  11、钢束总重量(kg)：")), QStringLiteral("46.2"));
    EXPECT_EQ(Item(out, QStringLiteral("  24、通过单元总数：")), QStringLiteral("2"));
    EXPECT_EQ(out[out.indexOf(QStringLiteral("  26、通过单元：")) + 1], QStringLiteral("  1,   2"));
    EXPECT_EQ(GetMylinesGroupCount(), before);
}

TEST(TendonPrinters, CurveElementTable)
{
    // Lead polyline of three lines: up 30° ... level ... down, radius 10 at both vertices.
    const double c = std::sqrt(3.0);
    TOLines t = Tendon({Line({0, 0}, {3 * c, 3}, 1901), Line({3 * c, 3}, {3 * c + 10, 3}, 1901),
                        Line({3 * c + 10, 3}, {6 * c + 10, 0}, 1901)},
                       0);
    SetLineValue(t[1], QStringLiteral("r2="), 10);
    SetLineValue(t[2], QStringLiteral("r2="), 10);
    SetLineValue(t[1], QStringLiteral("LineCount="), 3);
    const int before = GetMylinesGroupCount();
    QStringList out;
    psbQuxianYaosuShow(out, t);
    EXPECT_EQ(GetMylinesGroupCount(), before); // no reference system added to the page
    ASSERT_EQ(out.size(), 6 + 4);
    // Vertex 2: deflection 30°, T = 10·tan 15°, E = 10·(1/cos 15° − 1); the
    // origin is the bottom-left corner of the tendon.
    const QString row2 = out[7];
    EXPECT_EQ(row2, QStringLiteral("   2") + QString::asprintf("%8.3f%8.3f%8.3f%8.3f%8.3f%8.3f", 3 * c, 3.0, 10.0,
                                                               10 * (1 / std::cos(M_PI / 12) - 1),
                                                               10 * std::tan(M_PI / 12), 30.0));
    EXPECT_TRUE(out[6].startsWith(QStringLiteral("   1   0.000   0.000")));
    EXPECT_TRUE(out[9].startsWith(QStringLiteral("   4") + QString::asprintf("%8.3f", 6 * c + 10)));
}

TEST(TendonRecord, WrittenRecordReadsBackAndAnEmptyOneGivesTheDefaults)
{
    TOLines o{TLine(), Line({0, 0}, {10, 0}, 0), Line({10, 0}, {20, 1}, 0)};
    SetPsbDataOfOlines(o, TPsbData());
    EXPECT_EQ(o[1].LineGroupUseType, 1901);
    EXPECT_EQ(o[2].LineGroupUseType, 1901);
    TPsbData d = GetPsbDataOfOlines(o);
    EXPECT_EQ(d.psbName, QStringLiteral("N1"));
    EXPECT_EQ(d.psbClass, 3);
    EXPECT_EQ(d.kDia, 80);
    EXPECT_EQ(d.mozu, 0.235);
    EXPECT_EQ(d.gshuN, 19);
    EXPECT_EQ(d.beginElement, 1);
    // The stage is written under "sgb=".
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("sgb=")), 1);

    d.psbName = QStringLiteral("F3");
    d.kDia = 90;
    d.psbClass = 5;
    d.gN = 7;
    SetPsbDataOfOlines(o, d);
    const TPsbData back = GetPsbDataOfOlines(o);
    EXPECT_EQ(back.psbName, QStringLiteral("F3"));
    EXPECT_EQ(back.kDia, 90);
    EXPECT_EQ(back.psbClass, 5);
    EXPECT_EQ(back.gN, 7);
}
