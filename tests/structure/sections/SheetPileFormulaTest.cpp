// The sheet-pile formula blocks of the equation-field report: coefficients
// in both presentations, the cantilever span in cm with W in mm³ per metre
// against a calculation in SI units, the values the blocks compute, the
// heading-only presentation, the stops on undefined numbers, and the report
// opened by LibreOffice.
#include "sections/report/YaGanEWordFm.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

class SheetPileFormula : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        fm.connectword(fm.WordApplication1);
    }
    void TearDown() override
    {
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    QString Text() const { return fm.WordApplication1.Document->PlainText(); }
    TSession m_session;
    QTemporaryDir m_dir;
    QStringList m_opened;
    TYaGanEWordFm fm;
};

} // namespace

TEST_F(SheetPileFormula, CoefficientsInBothPresentations)
{
    // Full presentation, φ 30°: Ka = 1/3 → 0.33, Kp = 3.
    double Ka = -1, phi = 30;
    fm.WordWriteKa(Ka, phi, 2);
    fm.WordWriteKp(0, phi, 2);
    EXPECT_NEAR(Ka, 1.0 / 3, 1e-12);
    EXPECT_TRUE(Text().contains(
        QStringLiteral("主动土压力系数计算：\nKa = tg2(45°- (φ)/(2))\n   = tg2(45°- (30°)/(2))\n   = 0.33\n"
                       "其中：\nKa----主动土压力系数\nφ=30°----土内摩擦角\n")))
        << Text().toStdString();
    EXPECT_TRUE(Text().contains(
        QStringLiteral("被动土压力系数计算：\nKp = tg2(45°+ (φ)/(2))\n   = tg2(45°+ (30°)/(2))\n   = 3\n")));
    const TWordDocument& d = *fm.WordApplication1.Document;
    bool fieldSeen = false;
    for (const TWordBlock& b : d.Blocks())
        for (const TWordRun& r : b.Paragraph.Runs)
            fieldSeen |= r.FieldCode == QStringLiteral("EQ \\f(30°,2)");
    EXPECT_TRUE(fieldSeen);

    // Short presentation: φ in radians, no legend. 0.5236 rad ≈ 30° gives 0.33.
    TYaGanEWordFm s;
    s.connectword(s.WordApplication1);
    double Ks = 0, r = 0.5236;
    s.WordWriteKa(Ks, r, 0);
    const double t = std::tan(std::numbers::pi / 4 - 0.5236 / 2);
    EXPECT_DOUBLE_EQ(Ks, t * t);
    const QString st = s.WordApplication1.Document->PlainText();
    EXPECT_TRUE(st.contains(QStringLiteral("   = tg2(45°- (0.5236)/(2))\n   = 0.33"))) << st.toStdString();
    EXPECT_FALSE(st.contains(QStringLiteral("其中：")));

    // Any other presentation: the heading only, the result untouched.
    TYaGanEWordFm h;
    h.connectword(h.WordApplication1);
    double Kh = 7, ph = 30;
    h.WordWriteKa(Kh, ph, 1);
    EXPECT_EQ(Kh, 7);
    EXPECT_EQ(h.WordApplication1.Document->PlainText().trimmed(), QStringLiteral("主动土压力系数计算："));
}

TEST_F(SheetPileFormula, CantileverSpanInCentimetres)
{
    // [f] 200 MPa, W 1600 cm³/m = 1.6e6 mm³/m, γ 18.5 kN/m³, Ka 0.49. In SI:
    // h³ = 6·200e3 kN/m² · 1.6e-3 m³/m / (18.5 kN/m³ · 0.49) = 211.80 m³ → h = 5.96 m.
    const double hSi = std::cbrt(6 * 200e3 * 1.6e-3 / (18.5 * 0.49));
    double h = 0;
    fm.WordWriteH(h, 200, 1.6e6, 18.5, 0.49, 2);
    EXPECT_NEAR(h / 100, hSi, 1e-9);
    EXPECT_NEAR(h / 100, 5.96, 0.005);
    EXPECT_TRUE(Text().contains(QStringLiteral("   = %1cm\n").arg(FloatToStr(std::round(h * 100) / 100))))
        << Text().toStdString();
    EXPECT_TRUE(Text().contains(QStringLiteral(
        "[f]=200MPa----板桩的抗弯强度设计值\nγ=18.5kN/m3----板桩墙后的土的容度\nKa=0.49----主动土压力系数")));
    const TWordDocument& d = *fm.WordApplication1.Document;
    QStringList codes;
    for (const TWordBlock& b : d.Blocks())
        for (const TWordRun& r : b.Paragraph.Runs)
            if (r.IsField())
                codes << r.FieldCode;
    EXPECT_TRUE(codes.contains(QStringLiteral("EQ \\r(3,\\f(6[f] W,γ·K\\s( ,a)))")));
    EXPECT_TRUE(codes.contains(QStringLiteral("EQ \\r(3,\\f(6×200×1600000,18.5×0.49))")));
}

TEST_F(SheetPileFormula, PressuresDepthsAndTheEquation)
{
    // Ea = 18/2·11²·0.333 − 2·10·11·√0.333 + 2·100/18 = 362.637 − 126.955 + 11.111 = 246.8.
    fm.WordWriteEa(0, 18, 5, 6, 0.333, 10, 2);
    const double ea = 9 * 121 * 0.333 - 220 * std::sqrt(0.333) + 200.0 / 18;
    EXPECT_TRUE(Text().contains(QStringLiteral("   = %1KN/m\n式中：").arg(FloatToStr(std::round(ea * 10) / 10))))
        << Text().toStdString();
    // Ep = 18/2·16·3 + 2·10·4·√3 = 432 + 138.56 = 570.6.
    fm.WordWriteEp(0, 18, 4, 3, 10, 0);
    EXPECT_TRUE(Text().contains(QStringLiteral("   = 570.6KN/m")));
    // y = 20/(18·(1.2·3 − 0.333)) = 0.34; x = √(600/58.806) = 3.19.
    fm.WordWriteY(0, 20, 18, 1.2, 3, 0.333, 2);
    EXPECT_TRUE(Text().contains(QStringLiteral("   = 0.34m\n式中：\nPb=20")));
    fm.WordWriteX(0, 100, 18, 1.2, 3, 0.333, 0);
    EXPECT_TRUE(Text().contains(QStringLiteral("   = 3.19m")));
    // The embedment equation solved in the short presentation: its root makes it 0.
    const double Kp = 3, Ka = 0.333, H = 5, L5 = 2;
    TYaGanEWordFm e;
    e.connectword(e.WordApplication1);
    e.WordWriteEquat(Kp, Ka, 0, H, L5, 0);
    const QString t = e.WordApplication1.Document->PlainText();
    const qsizetype at = t.indexOf(QStringLiteral("  x = "));
    ASSERT_GE(at, 0) << t.toStdString();
    const double x = t.mid(at + 6).section(QLatin1Char('\n'), 0, 0).toDouble();
    EXPECT_NEAR((Kp - Ka) * x * x - Ka * H * x - Ka * H * L5, 0, 0.05 * (Kp - Ka) * x);
    // Full presentation: the given x.
    e.WordWriteEquat(Kp, Ka, 4.256, H, L5, 2);
    EXPECT_TRUE(e.WordApplication1.Document->PlainText().contains(QStringLiteral("  x = 4.26\n式中：")));
}

TEST_F(SheetPileFormula, UndefinedNumbersStopBeforeWriting)
{
    const struct
    {
        const char* what;
        std::function<void(TYaGanEWordFm&)> write;
    } cases[] = {
        {"γ·Ka 0",
         [](TYaGanEWordFm& f) {
             double h = 0;
             f.WordWriteH(h, 200, 1.6e6, 18, 0, 2);
         }},
        {"φ 90", [](TYaGanEWordFm& f) { f.WordWriteKp(0, 90, 2); }},
        {"φ 2 rad", [](TYaGanEWordFm& f) { f.WordWriteKp(0, 2, 0); }},
        {"K·Kp below Ka", [](TYaGanEWordFm& f) { f.WordWriteX(0, 100, 18, 1, 0.3, 0.333, 2); }},
        {"zero point, no unit weight", [](TYaGanEWordFm& f) { f.WordWriteY(0, 20, 0, 1.2, 3, 0.333, 2); }},
        {"Ea, no unit weight", [](TYaGanEWordFm& f) { f.WordWriteEa(0, 0, 5, 6, 0.333, 10, 2); }},
        {"equation, Kp = Ka", [](TYaGanEWordFm& f) { f.WordWriteEquat(0.333, 0.333, 0, 5, 2, 0); }},
    };
    for (const auto& c : cases) {
        TYaGanEWordFm f;
        f.connectword(f.WordApplication1);
        const QString before = f.WordApplication1.Document->PlainText();
        EXPECT_THROW(c.write(f), TarvolaError) << c.what;
        EXPECT_EQ(f.WordApplication1.Document->PlainText(), before) << c.what;
    }
}

TEST_F(SheetPileFormula, ReportOpensInLibreOffice)
{
    double Ka = 0, phi = 30, h = 0;
    fm.WordWriteKa(Ka, phi, 2);
    fm.WordWriteKp(0, phi, 2);
    fm.WordWriteH(h, 200, 1.6e6, 18.5, Ka, 2);
    fm.WordWriteX(0, 100, 18, 1.2, 3, 0.333, 2);
    fm.moveend(fm.WordApplication1);
    ShowWordDocument(fm.WordApplication1);
    ASSERT_EQ(m_opened.size(), 1);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("fodt"), m_dir.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("计算桩顶部悬臂部分的最大允许跨度：")));
    EXPECT_TRUE(xml.contains(QStringLiteral("----压力零点处剪力")));
}
