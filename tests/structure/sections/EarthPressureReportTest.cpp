// The soil reports: Rankine coefficients, layer pressures with the passive
// enlargement lines, the sheet-pile pressures with the zero-pressure depth,
// the embedment depth and the basal-heave verdict at the rounded ratio,
// against hand calculations; the stops on numbers that would be undefined;
// and the .docx opened by LibreOffice.
#include "sections/report/EarthPressureReport.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

class EarthPressureReport : public ::testing::Test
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
    QString Text() const { return app.Document->PlainText(); }
    QStringList Paragraphs() const { return Text().split(QLatin1Char('\n')); }
    // The paragraph right after the first one that is `heading`.
    QString After(const QString& heading) const
    {
        const QStringList p = Paragraphs();
        const qsizetype i = p.indexOf(heading);
        return i >= 0 && i + 1 < p.size() ? p[i + 1] : QString();
    }
    TSession m_session;
    QTemporaryDir m_dir;
    QStringList m_opened;
    TWordApp app;
};

} // namespace

TEST_F(EarthPressureReport, RankineCoefficients)
{
    // tan²(30°) = 1/3 → 0.333; tan²(60°) = 3.0000000000000004 → 3; φ = 0 gives 1 and 1.
    const struct
    {
        double phi;
        const char *active, *passive;
    } cases[] = {{30, "=0.333", "=3"}, {0, "=1", "=1"}, {20, "=0.49", "=2.04"}};
    for (const auto& c : cases) {
        TWordApp a;
        StartWordDocument(a, true);
        WordWriteActiveCoefficient(a, c.phi);
        WordWritePassiveCoefficient(a, c.phi);
        const QStringList p = a.Document->PlainText().split(QLatin1Char('\n'));
        const qsizetype ia = p.indexOf(QStringLiteral("主动土压力系数:"));
        const qsizetype ip = p.indexOf(QStringLiteral("被动土压力系数:"));
        ASSERT_GE(ia, 0);
        ASSERT_GT(ip, ia);
        EXPECT_TRUE(p[ia + 1].startsWith(QStringLiteral("K_a=tg^2(45°-φ/2)"))) << p[ia + 1].toStdString();
        EXPECT_TRUE(p[ia + 1].contains(QStringLiteral("(45°-%1°/2)").arg(c.phi)));
        EXPECT_TRUE(p[ia + 1].endsWith(QString::fromUtf8(c.active))) << p[ia + 1].toStdString();
        EXPECT_TRUE(p[ip + 1].startsWith(QStringLiteral("K_p=tg^2(45°+φ/2)")));
        EXPECT_TRUE(p[ip + 1].endsWith(QString::fromUtf8(c.passive))) << p[ip + 1].toStdString();
    }
}

TEST_F(EarthPressureReport, LayerPressuresAsPassed)
{
    WordWriteRankineActivePressure(app, 3, QStringLiteral("粉质黏土"), 10, 2.5, 30, 5, 18, 0.333, -2.4567, 17.7771);
    const QStringList p = Paragraphs();
    // The layer number before "、" and after "第"; the separator of a unit weight above 12.
    EXPECT_EQ(p[0], QStringLiteral("3、第3土层郎肯主动土层土压力计算:"));
    EXPECT_EQ(p[1], QStringLiteral("土层名称：粉质黏土;浮容重γ=18kN/m³；摩擦角φ=30°；黏聚力C=5kPa"));
    EXPECT_EQ(After(QStringLiteral("土层顶面主动土压力：")), QStringLiteral("Pa1=qKa-2C√(Ka)"));
    // Substituted numbers, then the pressure as passed (rounded to 3 places, sign kept).
    EXPECT_TRUE(Text().contains(QStringLiteral("      =10×0.333-2×5×√(0.333)      =-2.457kN/m^2")))
        << Text().toStdString();
    EXPECT_TRUE(Text().contains(QStringLiteral("      =(10+18×2.5)×0.333-2×5×√(0.333)      =17.777kN/m^2")));

    // Enlargement factor lines: none at K 1 or 1.0004 (1.000 at 3 places), both at 1.2.
    const struct
    {
        double K, Kp, gamma;
        bool lines;
        const char* separator;
    } cases[] = {{1, 3, 12, false, "； 浮容重γ=12"},
                 {1.0004, 3, 9.5, false, "； 浮容重γ=9.5"},
                 {1.2, 3.6, 18, true, ";浮容重γ=18"}};
    for (const auto& c : cases) {
        TWordApp a;
        StartWordDocument(a, true);
        WordWriteRankinePassivePressure(a, 1, QStringLiteral("砂土"), 0, 3, 30, 0, c.gamma, c.Kp, 0, 194.4, c.K);
        const QString t = a.Document->PlainText();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.separator))) << c.K;
        EXPECT_TRUE(t.startsWith(QStringLiteral("1、第1土层朗肯被动土层土压力计算:")));
        EXPECT_EQ(t.contains(QStringLiteral("被动土压力扩大系数K=1.2\n")), c.lines) << c.K;
        EXPECT_EQ(t.contains(QStringLiteral("\nKp=K×Kp=1.2×3=3.6\n")), c.lines) << c.K;
        EXPECT_FALSE(t.contains(QStringLiteral("Kp=K×Kp=1×")));
    }
}

TEST_F(EarthPressureReport, SheetPileActivePressure)
{
    // Pa0 = 3.33 − 20·√0.333 = −8.211 < 0: the zero-pressure depth
    // Z0 = 20/18/√0.333 − 10/18 = 1.370; the toe 0.333·(10 + 18·11) − 20·√0.333 = 57.723.
    WordWriteSheetPileActivePressure(app, true, 18, 5, 6, 10, 0.333, 10);
    QStringList p = Paragraphs();
    EXPECT_EQ(p[0], QStringLiteral("由土体容重γ=18kN/m³,基坑开挖深度H=5m,钢板桩入土深度6m,主动土压力系数K_a=0.333,"
                                   "土体粘聚力c=10kPa,可计算桩顶主动土压力Pa0和桩底主动土压力kPa："));
    const qsizetype z = p.indexOf(QStringLiteral("因为Pa0<0，需要计算主动土压力0点位置Z0"));
    ASSERT_GT(z, 0) << Text().toStdString();
    EXPECT_EQ(p[z + 1], QStringLiteral("Z0=2C/γ√(Ka)-q/γ"));
    EXPECT_EQ(p[z + 2], QStringLiteral("      =2×10/18√(0.333)-10/18"));
    EXPECT_EQ(p[z + 3], QStringLiteral("      =1.37m"));
    EXPECT_FALSE(Text().contains(QStringLiteral("Pa0=qKa")));
    EXPECT_EQ(p[z + 4], QStringLiteral("Pa=(r×(H+t)+q)Ka-2×C√(Ka)"));
    EXPECT_EQ(p[z + 5], QStringLiteral("      =(18×(5+6)+10)×0.333-2×10×√(0.333)"));
    EXPECT_EQ(p[z + 6], QStringLiteral("      =57.72kN/m^2"));
    // The radical of the zero point stands in the first fraction's denominator.
    const TWordRun& z0 = app.Document->Blocks()[z + 1].Paragraph.Runs.last();
    ASSERT_TRUE(z0.IsMath);
    ASSERT_EQ(z0.Math[3].Function, TWordMathFunction::Fraction);
    ASSERT_EQ(z0.Math[3].Slots[1].size(), 2u);
    EXPECT_EQ(z0.Math[3].Slots[1][1].Function, TWordMathFunction::Radical);

    // Without cohesion: the bottom-pressure sentence, no Pa0 or Z0 block, no cohesion term.
    TWordApp a;
    StartWordDocument(a, true);
    WordWriteSheetPileActivePressure(a, true, 18, 5, 6, 10, 0.333, 0);
    const QString t = a.Document->PlainText();
    EXPECT_TRUE(t.contains(QStringLiteral("土体粘聚力c=0kPa,可计算桩底主动土压力kPa：\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("Pa0=")));
    EXPECT_FALSE(t.contains(QStringLiteral("Z0")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nPa=(r×(H+t)+q)Ka\n      =(18×(5+6)+10)×0.333\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("=69.26kN/m^2")));

    // A positive head pressure with cohesion: Pa0 = 100·0.333 − 2·2·√0.333 = 30.9918 → 30.99.
    TWordApp b;
    StartWordDocument(b, true);
    WordWriteSheetPileActivePressure(b, false, 18, 5, 6, 100, 0.333, 2);
    const QString u = b.Document->PlainText();
    EXPECT_TRUE(u.startsWith(QStringLiteral("Pa0=qKa-2×C√(Ka)\n      =100×0.333-2×2×√(0.333)\n      =30.99kN/m^2")))
        << u.toStdString();
    EXPECT_FALSE(u.contains(QStringLiteral("Z0")));
}

TEST_F(EarthPressureReport, PassivePressureAndEmbedment)
{
    // Pp0 = 2·10·√3 = 34.641; Pp = 34.641 + 3·18·4 = 250.641.
    WordWritePassiveCoefficient(app, 30);
    WordWriteSheetPilePassivePressure(app, true, 18, 4, 3, 10);
    QString t = Text();
    EXPECT_TRUE(t.contains(QStringLiteral("由土体容重γ=18KN/m³,钢板桩入土深度4m,被动土压力系数K_p=3,土体粘聚力c=10KPa,"
                                          "可计算基顶和基底被动土压力Pp0,Pp：\nPp0=2C√(Kp)\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("=34.641kN/m^2")));
    EXPECT_TRUE(t.contains(QStringLiteral("Pp=γtKp+2C√(Kp)\n      =18×4×3+2×10×√(3)\n      =250.641kN/m^2")));

    TWordApp a;
    StartWordDocument(a, true);
    WordWriteSheetPilePassivePressure(a, false, 18, 4, 3, 0);
    EXPECT_EQ(a.Document->PlainText().section(QLatin1Char('\n'), 0, 2),
              QStringLiteral("Pp=γtKp\n      =18×4×3\n      =216kN/m^2"));

    // x = √(600/(18·(1.2·3 − 0.333))) = 3.1942 → 3.19 m.
    TWordApp e;
    StartWordDocument(e, true);
    WordWriteSheetPileEmbedment(e, true, 100, 18, 1.2, 3, 0.333);
    const QStringList p = e.Document->PlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(p[0],
              QStringLiteral("由P_0=100kN,土体容重γ=18KN/m³,主动土压力系数K_a=0.333,被动土压力系数K_p=3,可计算x："));
    EXPECT_EQ(p[1], QStringLiteral("x=√(6P_0/γ(K·K_p-K_a))"));
    EXPECT_EQ(p[2], QStringLiteral("    =√(6×100/18×(1.2×3-0.333))"));
    EXPECT_EQ(p[3], QStringLiteral("    =3.19m"));
}

TEST_F(EarthPressureReport, BasalHeaveVerdictAtTheRoundedRatio)
{
    // D2 = 1·(9 + 1) + 0 = 10; D1 = 1·1·Nq: 11.996 gives 1.1996, written 1.2 and passing; 11.99 gives 1.199.
    const struct
    {
        double nq;
        const char* line;
    } cases[] = {{11.996, "Kw=D1/D2=11.996/10=1.2>=1.2,满足抗隆起稳定性要求！"},
                 {11.99, "Kw=D1/D2=11.99/10=1.199<1.2,不满足抗隆起稳定性要求！"},
                 {12, "Kw=D1/D2=12/10=1.2>=1.2,满足抗隆起稳定性要求！"}};
    for (const auto& c : cases) {
        TWordApp a;
        StartWordDocument(a, true);
        WordWriteBasalHeaveCheck(a, 9, 1, 1, 1, 20, 0, 0, c.nq, 4);
        const QStringList p = a.Document->PlainText().split(QLatin1Char('\n'));
        EXPECT_TRUE(p.contains(QString::fromUtf8(c.line))) << a.Document->PlainText().toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("D2=γ1×(H+D)+q0=1×(9+1)+0=10")));
    }
    // φ = 0: the caller's Nc = (1 − 1)/tan 0 is 0/0; the report takes the limit π + 2.
    WordWriteBasalHeaveCheck(app, 5, 3, 18, 18, 0, 20, 10, 1, std::nan(""));
    const double nc = std::numbers::pi + 2;
    const double d1 = std::round((18 * 3 * 1 + 20 * nc) * 1000) / 1000; // 156.832
    EXPECT_TRUE(Text().contains(QStringLiteral("=(1-1)/tan(0)  =5.14159265358979"))) << Text().toStdString();
    EXPECT_TRUE(Text().contains(QStringLiteral("D1=γ2×D×Nq+C×Nc=18×3×1+20×5.14159265358979=%1").arg(d1)));
    EXPECT_TRUE(Text().contains(QStringLiteral("D2=γ1×(H+D)+q0=18×(5+3)+10=154")));
    EXPECT_FALSE(Text().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    EXPECT_FALSE(Text().contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}

TEST_F(EarthPressureReport, UndefinedNumbersStopBeforeWriting)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* what;
        std::function<void(TWordApp&)> write;
        const char* message;
    } cases[] = {
        {"K·Kp below Ka", [](TWordApp& a) { WordWriteSheetPileEmbedment(a, true, 100, 18, 1, 0.3, 0.333); },
         "不大于Ka"},
        {"K·Kp equal to Ka", [](TWordApp& a) { WordWriteSheetPileEmbedment(a, true, 100, 18, 1, 0.333, 0.333); },
         "不大于Ka"},
        {"no unit weight, embedment", [](TWordApp& a) { WordWriteSheetPileEmbedment(a, true, 100, 0, 1.2, 3, 0.333); },
         "土体容重γ"},
        {"no unit weight, zero point",
         [](TWordApp& a) { WordWriteSheetPileActivePressure(a, true, 0, 5, 6, 10, 0.333, 10); }, "土体容重γ"},
        {"negative Ka", [](TWordApp& a) { WordWriteSheetPileActivePressure(a, true, 18, 5, 6, 10, -0.3, 10); }, "Ka"},
        {"negative Kp", [](TWordApp& a) { WordWriteSheetPilePassivePressure(a, true, 18, 4, -3, 10); }, "Kp"},
        {"no outer load", [](TWordApp& a) { WordWriteBasalHeaveCheck(a, 0, 0, 18, 18, 20, 10, 0, 6.4, 14.8); },
         "D2为0"},
        {"Nc not a number at φ 20",
         [nan](TWordApp& a) { WordWriteBasalHeaveCheck(a, 5, 3, 18, 18, 20, 10, 0, 6.4, nan); }, "有限数值"},
        {"φ 90", [](TWordApp& a) { WordWritePassiveCoefficient(a, 90); }, "0°到90°"},
        {"φ negative", [](TWordApp& a) { WordWriteActiveCoefficient(a, -5); }, "0°到90°"},
        {"pressure not a number",
         [nan](TWordApp& a) {
             WordWriteRankineActivePressure(a, 1, QStringLiteral("砂"), 0, 1, 30, 0, 18, 0.333, 0, nan);
         },
         "有限数值"},
    };
    for (const auto& c : cases) {
        TWordApp a;
        StartWordDocument(a, true);
        const QString before = a.Document->PlainText();
        try {
            c.write(a);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message)))
                << c.what << ": " << e.message().toStdString();
        }
        EXPECT_EQ(a.Document->PlainText(), before) << c.what;
    }
}

TEST_F(EarthPressureReport, ReportOpensInLibreOffice)
{
    // The sheet-pile pressure report as the form writes it, then the embedment and the basal heave.
    WordWriteActiveCoefficient(app, 30);
    WordWritePassiveCoefficient(app, 30);
    WordWriteSheetPileActivePressure(app, true, 18, 5, 6, 10, 0.333, 10);
    WordWriteSheetPilePassivePressure(app, true, 18, 6, 3, 10);
    WordWriteRankinePassivePressure(app, 2, QStringLiteral("砂土"), 0, 3, 30, 0, 18, 3.6, 0, 194.4, 1.2);
    WordWriteSheetPileEmbedment(app, true, 100, 18, 1.2, 3, 0.333);
    WordWriteBasalHeaveCheck(app, 5, 3, 18, 18, 0, 20, 10, 1, std::nan(""));
    ShowWordDocument(app);
    ASSERT_EQ(m_opened.size(), 1);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("fodt"), m_dir.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("因为Pa0&lt;0，需要计算主动土压力0点位置Z0")) ||
                xml.contains(QStringLiteral("因为Pa0<0，需要计算主动土压力0点位置Z0")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Kp=K×Kp=1.2×3=3.6")));
    EXPECT_TRUE(xml.contains(QStringLiteral("满足抗隆起稳定性要求！")));
    EXPECT_GT(xml.count(QStringLiteral("<draw:object")), 20);
}
