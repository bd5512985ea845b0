// Sheet-pile stability: the kick-out factor and its text, the basal-heave
// factor with its limit at φ = 0, and the report a word processor reads.
#include "SheetPileFixture.h"
#include "ThrownMessage.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "objects/GeoObjects.h"
#include "records/TarvolaError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numbers>

using namespace sheetpiletest;

TEST(SheetPileStability, KickOutTextAndASideWithoutLoad)
{
    double K = 0;
    EXPECT_EQ(TGBZCalculation::KickOutText(3.2, 250, 4.0, 150, K),
              QStringLiteral("钢板桩踢脚稳定系数:K=3.2*250/4/150=1.333"));
    EXPECT_EQ(K, 1.333);
    EXPECT_EQ(ThrownMessage([&] { TGBZCalculation::KickOutText(3.2, 250, 0, 0, K); }),
              QStringLiteral("主动侧没有等效荷载，无法计算钢板桩踢脚稳定系数，操作失败"));
    EXPECT_EQ(ThrownMessage([&] { TGBZCalculation::KickOutText(0, 0, 4, 150, K); }),
              QStringLiteral("被动侧没有等效荷载，无法计算钢板桩踢脚稳定系数，操作失败"));
}

TEST(SheetPileStability, BasalHeaveFactorsAndTheirLimitAtZeroFriction)
{
    double Nq = 0, Nc = 0;
    const double Kw = TGBZCalculation::BasalHeave(20, 25, 5, 13, 10, 18.5, 18.5, Nq, Nc);
    EXPECT_NEAR(Nq, 6.399, 5e-4);
    EXPECT_NEAR(Nc, 14.835, 5e-4);
    EXPECT_NEAR(Kw, 2.807, 5e-4);
    // Clay: Nq = 1, Nc its limit π + 2, Kw = (γD + c(π + 2))/(γ(H + D) + q).
    const double clay = TGBZCalculation::BasalHeave(0, 25, 5, 13, 10, 18.5, 18.5, Nq, Nc);
    EXPECT_NEAR(Nq, 1, 1e-12);
    EXPECT_NEAR(Nc, std::numbers::pi + 2, 1e-12);
    EXPECT_NEAR(clay, (18.5 * 5 + 25 * (std::numbers::pi + 2)) / (18.5 * 18 + 10), 1e-12);
    // A tiny friction angle stays next to the limit.
    TGBZCalculation::BasalHeave(1e-6, 25, 5, 13, 10, 18.5, 18.5, Nq, Nc);
    EXPECT_NEAR(Nc, std::numbers::pi + 2, 1e-5);
}

TEST(SheetPileStability, KickOutCheckOfTheProfile)
{
    TGBZCalculation c = Calculated(Profile());
    const TOLinesSet set = c.TiJiaoWenDingXingJiSuan();
    ASSERT_GT(set.size(), 5);
    // The lowest waling at 6: passive resultant below it, active below it.
    EXPECT_GT(c.FEp, 0);
    EXPECT_GT(c.FEa, 0);
    EXPECT_GT(c.Fhp, 4); // the passive part lies from 10 to 18
    EXPECT_NEAR(c.FK, std::round(c.Fhp * c.FEp / (c.Fha * c.FEa) * 1000) / 1000, 2e-3);
    const TOLines& text = set.last();
    EXPECT_EQ(text[1].LineGroupUseType, kTextKind);
    EXPECT_TRUE(text[1].pageName.startsWith(QStringLiteral("钢板桩踢脚稳定系数:K=")));
    // Back in the drawing frame: the pile line upright from the top.
    EXPECT_EQ(set[1][1].LineGroupUseType, kPolyLineKind);
    EXPECT_NEAR(set[1][1].Points[0].X, 0, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(set[1]).MinY, -18, 1e-9);
    EXPECT_EQ(GetLineValue(set[1][1], QStringLiteral("ROT=")), 1);
    // The text lies below everything else.
    TOLines others{TLine()};
    for (qsizetype i = 1; i + 1 < set.size(); ++i)
        for (qsizetype j = 1; j < set[i].size(); ++j)
            others.append(set[i][j]);
    EXPECT_NEAR(GetOlinesLimit(text).MaxY, GetOlinesLimit(others).MinY - 2, 1e-6);
    // Basal heave of the profile: thickness-weighted φ, c and unit weights.
    double Nq = 0, Nc = 0;
    const double phi = (25 * 3 + 30 * 5) / 8.0, coh = 5 * 3 / 8.0;
    EXPECT_NEAR(c.FKw,
                TGBZCalculation::BasalHeave(phi, coh, 8, 10, 10, (9.5 * 3 + 10 * 5) / 8.0,
                                            (18 * 3 + 9 * 5 + 11.9 * 10) / 18.0, Nq, Nc),
                1e-12);
}

TEST(SheetPileStability, KickOutOfEverySandAgreesWithRankine)
{
    // About the lowest waling w = 6 of a pile 18 long in a pit 10 deep:
    // passive Ep = γKp·8²/2 at 10 + 2·8/3, active below the waling
    // Ea = γKa·(18² − 6²)/2 at 2/3·(18³ − 6³)/(18² − 6²).
    for (const Sand& sand : Sands()) {
        SCOPED_TRACE(QStringLiteral("φ %1 γ %2").arg(sand.fi).arg(sand.g).toStdString());
        TGBZCalculation c = Calculated(UniformSand(sand.fi, sand.g), -100);
        ASSERT_NO_THROW(c.TiJiaoWenDingXingJiSuan());
        const double Ep = sand.g * Kp(sand.fi) * 64 / 2, hp = 10 + 16.0 / 3 - 6;
        const double Ea = sand.g * Ka(sand.fi) * (324 - 36) / 2;
        const double ha = 2.0 / 3 * (5832 - 216) / (324 - 36) - 6;
        EXPECT_NEAR(c.FEp, Ep, 1e-3 * Ep);
        EXPECT_NEAR(c.Fhp, hp, 1e-3);
        EXPECT_NEAR(c.FEa, Ea, 1e-3 * Ea);
        EXPECT_NEAR(c.Fha, ha, 1e-3);
        EXPECT_NEAR(c.FK, hp * Ep / (ha * Ea), 2e-3);
    }
}

class SheetPileReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        TWordApp fresh;
        StartWordDocument(fresh, true);
    }
    void TearDown() override
    {
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    QTemporaryDir m_dir;
    QStringList m_opened;
};

TEST_F(SheetPileReport, LayersAndBasalHeaveReadBackByAWordProcessor)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    TGBZCalculation c;
    c.SetO159OlinesSet(Profile());
    c.SetModifiedKp(100);
    c.FIsNeedWriteToWord = true;
    c.CalculateAllPresuureOlines();
    c.TiJiaoWenDingXingJiSuan();
    c.FinishReport();
    ASSERT_EQ(m_opened.size(), 1);
    const QString txt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("txt:Text"), m_dir.path());
    ASSERT_FALSE(txt.isEmpty());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("粘土"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("粉砂")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kw"))) << text.right(600).toStdString();
}
