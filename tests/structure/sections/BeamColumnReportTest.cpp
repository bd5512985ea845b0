// The beam-column report: equivalent-moment factors positive in single
// curvature (GB 50017-2003 5.2.2), φb of B.5.1 capped at 1.0, the Euler
// force with π², stresses against hand calculations, equality failing, and
// the stops on zero divisors before anything is written.
#include "sections/report/BeamColumnReport.h"

#include "sections/BeamColumnCommand.h"
#include "sections/ClosedOutlines.h"
#include "kernel/LineBasics.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class BeamColumnReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        StartWordDocument(app, true);
    }
    void TearDown() override
    {
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    // A = 0.01 m², Iy = 2e-4 m⁴ about the axis of bending, Ix = 4e-5 m⁴,
    // y1 = y2 = 0.2 m, so W1x = 1e-3 m³; L 6 m, λx = 6/sqrt(0.02) = 42.426.
    static TBeamColumnData Member()
    {
        TBeamColumnData d;
        d.M1 = 10;
        d.M2 = -100;
        d.E = 2.06e8;
        d.A = 0.01;
        d.LambdaX = 42.426;
        d.Mx = 100;
        d.PhiX = 0.89;
        d.PhiY = 0.6;
        d.W1x = 1e-3;
        d.N = 500;
        d.F = 215;
        d.GammaX = 1.05;
        d.ClassCode = 1;
        d.Eta = 1;
        d.Iy = 2e-4;
        d.Ix = 4e-5;
        d.Fy = 235;
        d.L = 6;
        d.Y1 = d.Y2 = 0.2;
        return d;
    }
    QString Text() const { return app.Document->PlainText(); }
    TSession m_session;
    QTemporaryDir m_dir;
    QStringList m_opened;
    TWordApp app;
};

} // namespace

TEST(BeamColumnFactors, MomentFactorAndFlexuralStability)
{
    // Anticlockwise-positive end moments of opposite sign bend in single curvature.
    const struct
    {
        double m1, m2, beta;
    } moments[] = {{-10, 10, 1.0},
                   {10, -10, 1.0},
                   {20, -30, 0.65 + 0.35 * 20 / 30},
                   {20, 30, 0.65 - 0.35 * 20 / 30},
                   {0, 50, 0.65}};
    for (const auto& m : moments)
        EXPECT_NEAR(BeamColumnMomentFactor(m.m1, m.m2), m.beta, 1e-12) << m.m1 << " " << m.m2;
    // 1.07 − 120²/44000 × 345/235 = 0.5895; 1.07 − 40²/44000 = 1.0336, capped.
    EXPECT_DOUBLE_EQ(FlexuralStabilityFactor(120, 345), 0.59);
    EXPECT_DOUBLE_EQ(FlexuralStabilityFactor(40, 235), 1.0);
    EXPECT_DOUBLE_EQ(FlexuralStabilityFactor(0, 235), 1.0);
}

TEST_F(BeamColumnReport, StressesOfTheThreeChecks)
{
    WordWriteBeamColumnCheck(app, Member());
    const QString t = Text();
    // Section modulus about the axis of bending: 20000 cm⁴ / 20 cm.
    EXPECT_TRUE(t.contains(QStringLiteral("●弯矩平面内抗弯截面模量Wx=1000"))) << t.toStdString();
    // Strength: (500/0.01 + 100/1.05/0.001)/1000 = 145.238 → 145.2 MPa.
    EXPECT_TRUE(t.contains(QStringLiteral("145.2MPa:")));
    EXPECT_TRUE(t.contains(QStringLiteral("<[f]=215MPa,  满足强度度要求。")));
    // βmx = 0.65 + 0.35 × (−10)/(−100) = 0.685 (single curvature), shown with M1 in the rule's sign.
    EXPECT_TRUE(t.contains(QStringLiteral("=0.685")));
    EXPECT_TRUE(t.contains(QStringLiteral("=-10kNm ,")));
    // In plane: N'Ex = π²EA/(1.1λx²), σ = N/(φxA) + βMx/(γxW1x(1 − 0.8N/N'Ex)).
    const double pi2 = std::numbers::pi * std::numbers::pi;
    const double nEx = std::round(pi2 * 2.06e8 * 0.01 / 1.1 / (42.426 * 42.426) * 10) / 10;
    EXPECT_TRUE(t.contains(QStringLiteral("=%1kN").arg(nEx))) << nEx;
    const double sIn = (500 / 0.89 / 0.01 + 0.685 * 100 / (1e-3 * (1 - 0.8 * 500 / nEx)) / 1.05) / 1000;
    EXPECT_TRUE(t.contains(QStringLiteral("=%1MPa<[f]=215MPa,满足压杆稳定性要求").arg(std::round(sIn * 10) / 10)));
    // Out of plane: iy = 0.06325, λy = 94.9, φb = r2(1.07 − 94.9²/44000) = 0.87,
    // σ = (500/0.6/0.01 + 0.685 × 100/0.87/0.001)/1000 = 162.07 → 162.1.
    EXPECT_TRUE(t.contains(QStringLiteral("=0.87")));
    EXPECT_TRUE(t.contains(QStringLiteral("=162.1MPa<[f]=215MPa,满足构件的整体稳定性要求")));

    ShowWordDocument(app);
    ASSERT_EQ(m_opened.size(), 1);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("fodt"), m_dir.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("实腹式压弯杆在弯矩作用平面外稳定计算结果如下:")));
    EXPECT_GT(xml.count(QStringLiteral("<draw:object")), 10);
}

TEST_F(BeamColumnReport, SwappedMomentsEqualityAndRange)
{
    // M1 −30, M2 20: exchanged, then M1 = 20 in the form's sign, shown −20 over −30.
    TBeamColumnData d = Member();
    d.M1 = -30;
    d.M2 = 20;
    d.F = 145.2; // the strength stress exactly
    d.L = 12;    // λy = r1(12/0.06325) = 189.7 > 120: outside the φb formula's range, still positive
    TCalcWarnings warnings;
    WordWriteBeamColumnCheck(app, d);
    const QString t = Text();
    EXPECT_TRUE(t.contains(QStringLiteral("=-20kNm ,"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("=-30kNm,  可计算等效弯矩系数")));
    EXPECT_TRUE(t.contains(QStringLiteral("=%1").arg(0.65 + 0.35 * 20.0 / 30)));
    EXPECT_TRUE(t.contains(QStringLiteral("=[f]=145.2MPa, 不满足强度度要求。")));
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts()[0].contains(QStringLiteral("λy=189.7")));
}

TEST_F(BeamColumnReport, ZeroDivisorsStopBeforeWriting)
{
    const QString before = Text();
    auto with = [](auto change) {
        TBeamColumnData d = BeamColumnReport::Member();
        change(d);
        return d;
    };
    const TBeamColumnData bad[] = {
        with([](TBeamColumnData& d) { d.Y1 = 0; }),
        with([](TBeamColumnData& d) { d.A = 0; }),
        with([](TBeamColumnData& d) { d.PhiY = 0; }),
        with([](TBeamColumnData& d) { d.GammaX = 0; }),
        with([](TBeamColumnData& d) { d.M1 = d.M2 = 0; }),
        // λy = 300: φb = 1.07 − 90000/44000 < 0.
        with([](TBeamColumnData& d) { d.L = 18.975; }),
    };
    for (const TBeamColumnData& d : bad)
        EXPECT_THROW(WordWriteBeamColumnCheck(app, d), TarvolaError);
    EXPECT_EQ(Text(), before);
}
