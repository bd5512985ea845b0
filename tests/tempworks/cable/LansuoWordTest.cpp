// The cable-crane Word report: its values from the inputs the form hands
// over from its defaults, the tensions against a scan step by step, the
// equation fields as the .docx holds them, the temperature line, the impact
// factor and inclined cables, the refusals, and LibreOffice reading it.
#include "temporary/Unitlansuodiao.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class LansuoReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetExportFolder(dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    static QString Text(const TLansuoWordFm& fm) { return fm.WordApplication1.Document->PlainText(); }

    QTemporaryDir dir;
    QStringList opened;
};

// F(H) = H³ + B·H² − C scanned from 0 by 0.001 while negative.
double Scan(double B, double C)
{
    for (long i = 0;; ++i) {
        const double H = i * 0.001;
        if (H * H * H + B * H * H - C >= 0)
            return RoundToDigits(H, 3);
    }
}

} // namespace

TEST_F(LansuoReport, DefaultsGiveTheValuesAndFields)
{
    TLansuoWordFm fm; // the inputs the form hands over from its defaults
    fm.Button1Click();
    const TLansuoWordFm::TValues& v = fm.Values();
    EXPECT_DOUBLE_EQ(v.G, 115.483);
    EXPECT_DOUBLE_EQ(v.P, 272.592);
    EXPECT_DOUBLE_EQ(v.H, 1665.429);
    EXPECT_DOUBLE_EQ(v.f, 12.793);
    EXPECT_DOUBLE_EQ(v.C1, -94.6341);
    EXPECT_DOUBLE_EQ(v.H0, 879.344);
    EXPECT_DOUBLE_EQ(v.f0, 8.753);
    EXPECT_DOUBLE_EQ(v.Hx, 1024.488);
    EXPECT_DOUBLE_EQ(v.fx, 3.98);
    EXPECT_DOUBLE_EQ(v.tgGamma, 0.17031);
    EXPECT_DOUBLE_EQ(v.C1t, -37.7189);
    EXPECT_DOUBLE_EQ(v.Ht, 1645.938);
    EXPECT_DOUBLE_EQ(v.ft, 12.945);
    EXPECT_DOUBLE_EQ(v.C1d, 3.411);
    EXPECT_DOUBLE_EQ(v.Hd, 1632.131);
    EXPECT_DOUBLE_EQ(v.fd, 13.054);
    EXPECT_DOUBLE_EQ(v.H0, Scan(v.C1, v.C2 + v.C3));
    EXPECT_DOUBLE_EQ(v.Hd, Scan(v.C1d, v.C2t + v.C3));

    ASSERT_EQ(opened.size(), 1);
    const TWordDocument& d = *fm.WordApplication1.Document;
    EXPECT_EQ(d.HeaderText, QStringLiteral("计算书"));
    EXPECT_TRUE(d.FooterPageNumber);
    EXPECT_FALSE(d.CheckSpellingAsYouType);
    EXPECT_DOUBLE_EQ(d.MarginLeft, 71.428574);
    EXPECT_EQ(d.Blocks()[0].Paragraph.Text(), QStringLiteral("缆索吊装计算书"));
    const QString text = Text(fm);
    for (const char* s :
         {"均布荷载重力G=ql=0.44761×258=115.483KN", "总集中重力：P=P1+ P2+P3+P4=272.592KN", "解方程得到H0=879.344KN",
          "解方程得到HΔ=1632.131KN", "β=0°   ，", "主索架设和安装温度升高15℃"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;

    // The equation fields as the file holds them.
    QFile f(opened[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(ReadZipPart(f.readAll(), QStringLiteral("word/document.xml")));
    for (const char* code :
         {"EQ \\f(Tn,K)", "EQ \\f(5829,3.5)", "EQ \\s(3 ,0)", "EQ \\s( ,max)",
          "EQ \\f(E\\s( ,k)A\\s( ,n)cos\\s(2, )β,24H\\s(2, ))", "EQ \\f(1,20.17)", "EQ \\f(258,4×1665.429)"})
        EXPECT_TRUE(xml.contains(QStringLiteral("> ") + QString::fromUtf8(code) + QStringLiteral(" </w:instrText>")))
            << code;
}

// Every equation field's shown text as the written file holds it: the cached
// result a reader shows until it updates the field.
TEST_F(LansuoReport, EquationFieldsShowWellFormedText)
{
    TLansuoWordFm fm;
    fm.Button1Click();
    ASSERT_EQ(opened.size(), 1);
    QFile f(opened[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(ReadZipPart(f.readAll(), QStringLiteral("word/document.xml")));
    static const QRegularExpression field(QStringLiteral(
        "<w:instrText[^>]*>([^<]*)</w:instrText>.*?w:fldCharType=\"separate\".*?<w:t[^>]*>([^<]*)</w:t>"));
    QMap<QString, QString> shownOf;
    int eq = 0;
    for (auto it = field.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const QString code = m.captured(1).trimmed(), shown = m.captured(2);
        if (!code.startsWith(QStringLiteral("EQ")))
            continue;
        ++eq;
        shownOf[code] = shown;
        int depth = 0;
        bool balanced = true;
        for (QChar c : shown) {
            depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
            balanced &= depth >= 0;
        }
        EXPECT_TRUE(balanced && depth == 0) << code.toStdString() << " shows " << shown.toStdString();
        EXPECT_FALSE(shown.contains(QLatin1Char('\\')) || shown.contains(QLatin1Char(',')) ||
                     shown.contains(QStringLiteral("()")) || shown.trimmed().isEmpty())
            << code.toStdString() << " shows " << shown.toStdString();
    }
    EXPECT_GT(eq, 100);
    EXPECT_EQ(shownOf.value(QStringLiteral("EQ \\f(x(L-x),2L\\s(2, ))")), QStringLiteral("(x(L-x))/(2L2)"));
    EXPECT_EQ(shownOf.value(QStringLiteral("EQ \\f(x(L-x),H\\s( ,x)L)")), QStringLiteral("(x(L-x))/(HxL)"));
}

TEST_F(LansuoReport, TemperatureImpactAndInclination)
{
    TLansuoWordFm fm;
    fm.EditT2 = QStringLiteral("0"); // Δt = 0 is written as a fall of 0
    fm.EditChongJi = QStringLiteral("1.2");
    fm.Editbeida = QStringLiteral("5");
    fm.Button1Click();
    const TLansuoWordFm::TValues& v = fm.Values();
    const QString text = Text(fm);
    EXPECT_TRUE(text.contains(QStringLiteral("主索架设和安装温度降低0℃")));
    EXPECT_DOUBLE_EQ(v.P, RoundToDigits(272.592 * 1.2, 3));
    EXPECT_TRUE(text.contains(QStringLiteral("总集中重力：P=μ(P1+ P2+P3+P4)=1.2×(30+30+1.592+211)=")));
    EXPECT_TRUE(text.contains(QStringLiteral("β=5°   ，")));
    // Δt = 0: the temperature state is the loaded state at mid-span.
    EXPECT_DOUBLE_EQ(v.C1t, v.C1);
    const double c = std::cos(5 * M_PI / 180);
    const double base = c * c * 75.6 * 4182.48 / (24 * v.H * v.H) * (3 * v.P * (v.P + v.G) + v.G * v.G) - v.H;
    EXPECT_DOUBLE_EQ(v.C1, RoundToDigits(base, 4));
    EXPECT_DOUBLE_EQ(v.C1d, RoundToDigits(base + c * c * 4182.48 * 75.6 * 0.08 / 258, 4));

    // A rise of 20 °C on the inclined cable: the strain term carries cos β.
    TLansuoWordFm warm;
    warm.Editbeida = QStringLiteral("5");
    warm.EditT2 = QStringLiteral("20");
    warm.Button1Click();
    const TLansuoWordFm::TValues& w = warm.Values();
    const double b2 = c * c * 75.6 * 4182.48 / (24 * w.H * w.H) * (3 * w.P * (w.P + w.G) + w.G * w.G) - w.H;
    EXPECT_DOUBLE_EQ(w.C1t, RoundToDigits(b2 + c * 1.2e-5 * 20 * 75.6 * 4182.48, 4));
    EXPECT_DOUBLE_EQ(w.Ht, Scan(w.C1t, w.C2t + w.C3));
}

TEST_F(LansuoReport, RefusedInputsStartNoDocument)
{
    for (auto set : {+[](TLansuoWordFm& f) { f.EditZhuSuoChang = QStringLiteral("0"); },
                     +[](TLansuoWordFm& f) { f.EditSafeFactor = QStringLiteral("0"); },
                     +[](TLansuoWordFm& f) { f.EditTanMo = QStringLiteral("0"); },
                     +[](TLansuoWordFm& f) { f.EditJiZhongp1 = QStringLiteral("a"); }}) {
        TLansuoWordFm fm;
        set(fm);
        EXPECT_ANY_THROW(fm.Button1Click());
        EXPECT_FALSE(fm.WordApplication1.Document);
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(LansuoReport, LibreOfficeReadsTheReport)
{
    TLansuoWordFm fm;
    fm.Button1Click();
    ASSERT_EQ(opened.size(), 1);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(opened[0], QStringLiteral("fodt"), dir.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("缆索吊装计算书")));
    EXPECT_TRUE(xml.contains(QStringLiteral("解方程得到H0=879.344KN")));
    // An equation field with plain parentheses in an argument, as shown.
    EXPECT_TRUE(xml.contains(QStringLiteral("(x(L-x))/(2L2)")));
}
