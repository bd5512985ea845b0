// Compression-member stability and its equation-field reports: coefficients
// and stresses against the column-curve values of GB 50017-2003 Table C-2
// and hand calculations, the design strength by plate thickness, the lattice
// member's own "U=", the stops on a coefficient of 0, and the field codes and
// verdicts of the Word reports.
#include "sections/YaGanCheck.h"
#include "sections/SteelStability.h"
#include "sections/report/YaGanEWordFm.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "kernel/LineBasics.h"
#include "records/CalcWarnings.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "session/Session.h"
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TOLines Outline(std::initializer_list<TUserDefPoint> pts)
{
    TOLines o{TLine{}};
    const QList<TUserDefPoint> p(pts);
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(LineDataToLine({p[i], p[(i + 1) % p.size()]}));
    return o;
}

// A box tube 200 × 200 mm of 12 mm plates carrying the properties the check
// reads: area 0.01 m², "Iyc=" 1e-4 m⁴ and "Ixc=" 4e-6 m⁴, stored × U, so
// ix = 0.1 m and iy = 0.02 m.
TOLines Member(double U = 1000)
{
    TOLines o = Outline({{0, 0}, {0.2, 0}, {0.2, 0.2}, {0, 0.2}});
    const TOLines inner = Outline({{0.012, 0.012}, {0.188, 0.012}, {0.188, 0.188}, {0.012, 0.188}});
    o.append(inner.mid(1));
    SetLineValue(o[1], QStringLiteral("area="), 0.01);
    SetLineValue(o[1], QStringLiteral("Iyc="), 1e-4 * U);
    SetLineValue(o[1], QStringLiteral("Ixc="), 4e-6 * U);
    SetLineValue(o[1], QStringLiteral("U="), U);
    return o;
}

class YaGanReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    QStringList Paragraphs(const TYaGanEWordFm& fm) const
    {
        return fm.WordApplication1.Document->PlainText().split(QLatin1Char('\n'));
    }
    TSession m_session;
    QTemporaryDir m_dir;
    QStringList m_opened;
};

} // namespace

TEST(YaGanCheck, SolidMemberStressAgainstTheThicknessStrength)
{
    // L 2 m hinged: λx = 2/0.1 = 20, λy = 2/0.02 = 100; class b: φ 0.970 and
    // 0.555 (Table C-2). σ = 2000/(0.555 × 100 cm²) × 10 = 360.36 → 360.4 MPa
    // against f = 215 (Q235, 12 mm plates).
    TYaGanSettings s;
    s.L = 2;
    const TYaGanResult r = ShiFuYaGanWenDingJsuan(Member(), s);
    ASSERT_TRUE(r.Completed);
    ASSERT_EQ(r.Lines.size(), 18);
    const QStringList expected{
        "轴压力N:2000 kN",
        "杆件截面面积A:100 cm2",
        "杆件惯性矩Ix:10000 cm4",
        "杆件惯性矩Iy:400 cm4",
        "压杆长度系数ux:1",
        "压杆长度系数uy:1",
        "绕X-X轴弯曲失稳的截面类型为b类截面",
        "绕Y-Y轴弯曲失稳的截面类型为b类截面",
        "杆件回转半径rx:10 cm",
        "杆件回转半径ry:2 cm",
        "柔度系数RmtaX:20",
        "柔度系数RmtaY:100",
        "绕X轴失稳系数fx:0.97",
        "绕Y轴失稳系数fy:0.555",
        "最弱边稳定系数fi:0.555",
        "计算应力 N/(fi*A)=360.4MPa",
        "抗压强度设计值:215MPa",
        "结论：计算压应力N/(fi*A)大于抗压强度设计值，不满足压杆的稳定性要求360.4",
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r.Lines[i], expected[i]) << i;
    EXPECT_FALSE(r.Passed);

    // Q345: f 310 for 12 mm plates, λ × sqrt(345/235); x-x fixed-fixed (μ 0.5), class a.
    s.Material = 1;
    s.EndX = 2;
    s.ClassX = 0;
    const TYaGanResult q = ShiFuYaGanWenDingJsuan(Member(), s);
    EXPECT_DOUBLE_EQ(q.f, 310);
    EXPECT_DOUBLE_EQ(q.phiX, GetWendingXishu(0, 10 * std::sqrt(345.0 / 235)));
    EXPECT_EQ(q.Lines[4], QStringLiteral("压杆长度系数ux:0.5"));
    // A class index outside 0..3 leaves φ at 1.
    s = TYaGanSettings();
    s.L = 2;
    s.ClassY = 7;
    EXPECT_DOUBLE_EQ(ShiFuYaGanWenDingJsuan(Member(), s).phiY, 1);
}

TEST(YaGanCheck, StressEqualToTheStrengthFails)
{
    // N = 215 × 0.555 × 100 / 10 = 1193.25 kN gives σ = 215.0 = f.
    TYaGanSettings s;
    s.L = 2;
    s.N = 1193.25;
    const TYaGanResult r = ShiFuYaGanWenDingJsuan(Member(), s);
    EXPECT_DOUBLE_EQ(r.sigma, 215);
    EXPECT_FALSE(r.Passed);
    EXPECT_TRUE(r.Lines.last().startsWith(QStringLiteral("结论：计算压应力N/(fi*A)大于")));
    s.N = 1190;
    EXPECT_TRUE(ShiFuYaGanWenDingJsuan(Member(), s).Passed);
}

TEST(YaGanCheck, CoefficientOfZeroStopsBothMemberTypes)
{
    // L 6 m: λy = 300, beyond the class-b table.
    TCalcWarnings rec;
    const TYaGanResult solid = ShiFuYaGanWenDingJsuan(Member(), TYaGanSettings());
    EXPECT_FALSE(solid.Completed);
    EXPECT_EQ(solid.Lines.size(), 14);
    ASSERT_EQ(rec.Entries().size(), 1);
    EXPECT_EQ(rec.Entries()[0].text, QStringLiteral("稳定系数为0！"));

    TOLines lacing = Outline({{0, 0}, {0.05, 0}, {0.05, 0.05}, {0, 0.05}});
    SetLineValue(lacing[1], QStringLiteral("area="), 0.001);
    TYaGanSettings s;
    s.MemberType = 1;
    const TYaGanResult lattice = GeGouShiYaGanWenDingJsuan(Member(), lacing, s);
    EXPECT_FALSE(lattice.Completed);
    EXPECT_EQ(rec.Entries().size(), 2);

    // Without a lacing section nothing is computed.
    EXPECT_TRUE(GeGouShiYaGanWenDingJsuan(Member(), TOLines{}, s).Lines.isEmpty());
    EXPECT_EQ(rec.Entries().last().text, QStringLiteral("格构压杆计算时,需要布置缀件的截面！"));
    // A section without area stops with a message.
    TOLines bare = Member();
    SetLineValue(bare[1], QStringLiteral("area="), 0);
    EXPECT_THROW(ShiFuYaGanWenDingJsuan(bare, s), TarvolaError);
}

TEST(YaGanCheck, LatticeMemberUsesItsOwnUnit)
{
    // Lacing bars of 10 cm² each: λ0y = sqrt(100² + 27 × 100 / (2 × 10)) = sqrt(10135) = 100.673.
    TOLines lacing = Outline({{0, 0}, {0.05, 0}, {0.05, 0.05}, {0, 0.05}});
    SetLineValue(lacing[1], QStringLiteral("area="), 0.001);
    SetLineValue(lacing[1], QStringLiteral("Ixc="), 2e-7 * 1000);
    SetLineValue(lacing[1], QStringLiteral("U="), 1000);
    TYaGanSettings s;
    s.MemberType = 1;
    s.L = 2;
    for (double U : {1000.0, 1e8}) {
        const TYaGanResult r = GeGouShiYaGanWenDingJsuan(Member(U), lacing, s);
        ASSERT_TRUE(r.Completed) << U;
        EXPECT_EQ(r.Lines[8], QStringLiteral("杆件回转半径rx:10 cm"));
        EXPECT_EQ(r.Lines[12], QStringLiteral("绕虚轴的柔度系数rmtoy:100.673"));
        // Between 0.555 (100) and 0.549 (101) of class b.
        EXPECT_NEAR(r.phiY, 0.555 - 0.673 * 0.006, 0.0006);
        EXPECT_DOUBLE_EQ(r.sideIy, 2e-7);
    }
}

TEST_F(YaGanReport, WritingStepsAndMyround)
{
    EXPECT_DOUBLE_EQ(TYaGanEWordFm::myround(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(TYaGanEWordFm::myround(3.5, 0), 4);
    EXPECT_DOUBLE_EQ(TYaGanEWordFm::myround(0.125, 2), 0.12);

    TYaGanEWordFm fm;
    fm.IintialWord(QStringLiteral("螺栓群计算书"));
    TWordApp& w = fm.WordApplication1;
    fm.writetext(w, QStringLiteral("i="));
    fm.addgenhao(w, QString(), QStringLiteral("\\f(I,A)"));
    fm.addshangxiabiao(w, QStringLiteral("2"), QStringLiteral(" "));
    fm.addshangxiabiao(w, QStringLiteral(" "), QStringLiteral("a"));
    fm.setduanluogeshi(w, 4, 2);
    const TWordDocument& d = *w.Document;
    EXPECT_EQ(d.HeaderText, QStringLiteral("计算书"));
    EXPECT_TRUE(d.FooterPageNumber);
    // Title: centred, 16 pt; body: left, 12 pt; alignment 4 keeps it, the rest is set.
    EXPECT_EQ(d.Blocks()[0].Paragraph.Text(), QStringLiteral("螺栓群计算书"));
    EXPECT_EQ(d.Blocks()[0].Paragraph.Format.Alignment, 1);
    EXPECT_EQ(d.Blocks()[0].Paragraph.Runs[0].Font.Size, 16);
    EXPECT_EQ(d.ParagraphFormat.Alignment, 0);
    EXPECT_EQ(d.ParagraphFormat.FirstLineIndent, 2);
    EXPECT_EQ(d.ParagraphFormat.LinesBefore, 2);
    const TWordParagraph& body = d.Blocks()[1].Paragraph;
    ASSERT_EQ(body.Runs.size(), 4);
    EXPECT_EQ(body.Runs[0].Font.Size, 12);
    EXPECT_EQ(body.Runs[1].FieldCode, QStringLiteral("EQ \\r(,\\f(I,A))"));
    EXPECT_EQ(body.Runs[2].FieldCode, QStringLiteral("EQ \\s(2 , )"));
    EXPECT_EQ(body.Runs[3].FieldCode, QStringLiteral("EQ \\s(  ,a)"));

    // The square root's code as the .docx holds it: nothing between "(" and ",".
    const QString xml = QString::fromUtf8(ReadZipPart(d.ToDocx(), QStringLiteral("word/document.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("> EQ \\r(,\\f(I,A)) </w:instrText>"))) << xml.toStdString();
}

TEST_F(YaGanReport, SolidReportVerdictsMatchTheirSigns)
{
    // ix = sqrt(10000 cm⁴ / 100 cm²) = 10 cm; Lx 15 m: λx = 150 = [λ] passes.
    // iy = sqrt(400/100) = 2 cm; Ly 3 m: λy = 150 passes too.
    // σ = 2000 × 1000 / (1 × 100 × 100) = 200 = f: fails.
    TYaGanEWordFm fm;
    fm.EditLx = QStringLiteral("15");
    fm.Editly = QStringLiteral("3");
    fm.EditIx = QStringLiteral("1e-4");
    fm.EditIy = QStringLiteral("4e-6");
    fm.EditA = QStringLiteral("0.01");
    fm.EditF = QStringLiteral("2000");
    fm.Editfaix = QStringLiteral("1");
    fm.EditFaiy = QStringLiteral("0.8");
    fm.Button1Click();
    ASSERT_EQ(m_opened.size(), 1);
    const QStringList p = Paragraphs(fm);
    const QStringList expected{
        "压杆稳定计算书",
        "轴心压力设计值=2000kN",
        "截面面积A=100cm2",
        "绕X轴弯曲的计算长度Lx=1500cm",
        "绕Y轴方向计算长度Ly=300cm",
        "绕X轴方向上截面惯性矩Ix=10000cm4",
        "绕Y轴方向上截面惯性矩Iy=400cm4",
        "材料抗压强度设计值f=200MPa",
        "容许长细比【λ】=150",
        "绕X轴的回转半径ix=√((Ix)/(A))=√((10000)/(100))=10cm",
        "绕Y轴的回转半径iy=√((Iy)/(A))=√((400)/(100))=2cm",
        "绕X轴的长细比λx=(Lx)/(ix)=(1500)/(10)=150  = 【λ】=150, 刚度条件满足要求！",
        "绕Y轴的长细比λy=(Ly)/(iy)=(300)/(2)=150  = 【λ】=150    刚度条件满足要求！",
        "根据λx查表得稳定系数φx=1",
        "根据λy查表得稳定系数φy=0.8",
        "绕X轴的稳定性检算：σ=(F)/(φxA)=(2000×1000)/(1×100×100)=200MPa  =f=200MPa,",
        "结论:不满足压杆稳定性要求！",
        "绕Y轴的稳定性检算：σ=(F)/(φyA)=(2000×1000)/(0.8×100×100)=250MPa  >f=200MPa,",
        "结论:不满足压杆稳定性要求！",
        "【总体结论】:不满足压杆稳定性要求！",
    };
    ASSERT_GE(p.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(p[i], expected[i]) << i;

    // The report opens in a word processor with its header and page number.
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("fodt"), m_dir.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("压杆稳定计算书")));
    EXPECT_TRUE(text.contains(QStringLiteral("【总体结论】:不满足压杆稳定性要求！")));
    EXPECT_TRUE(text.contains(QStringLiteral("<text:page-number")));

    // A coefficient of 0 stops before any document is started.
    fm.Editfaix = QStringLiteral("0");
    EXPECT_THROW(fm.Button1Click(), TarvolaError);
    fm.Editfaix = QStringLiteral("x");
    EXPECT_THROW(fm.Button1Click(), TarvolaError);
    EXPECT_EQ(m_opened.size(), 1);
}

TEST_F(YaGanReport, LatticeReportFromTheCheck)
{
    // The lacing-bar member of the check above, carried into the report.
    TOLines lacing = Outline({{0, 0}, {0.05, 0}, {0.05, 0.05}, {0, 0.05}});
    SetLineValue(lacing[1], QStringLiteral("area="), 0.001);
    SetLineValue(lacing[1], QStringLiteral("Ixc="), 2e-7 * 1000);
    SetLineValue(lacing[1], QStringLiteral("U="), 1000);
    TYaGanSettings s;
    s.MemberType = 1;
    s.L = 2;
    s.N = 500;
    const TYaGanResult r = GeGouShiYaGanWenDingJsuan(Member(), lacing, s);
    ASSERT_TRUE(r.Completed);
    TYaGanEWordFm fm;
    FillYaGanReportInputs(fm, r);
    fm.Button3Click();
    const QStringList p = Paragraphs(fm);
    // Iy1 of the lacing bar in cm⁴: 2e-7 m⁴ = 20 cm⁴ (its own "U=" taken off).
    EXPECT_TRUE(p.contains(QStringLiteral("缀件对平行虚轴的惯性矩Iy=20cm4")));
    EXPECT_TRUE(p.contains(QStringLiteral("一缀条垂直于实轴的毛截面A1=10cm2")));
    // λ0y = sqrt(100 × 100 + 27 × 100/20) = 100.67 → 100.7.
    EXPECT_TRUE(p.contains(QStringLiteral(" λ0y=√(λy×λy+27(A )/(A1))=√(100×100+27×(100)/(20))=100.7")))
        << p.join('\n').toStdString();
    // σy = 500 × 1000 / (φy × 100 × 100), below 215.
    const double sy = std::nearbyint(500000 / (r.phiY * 10000) * 10) / 10;
    EXPECT_TRUE(p.join('\n').contains(QStringLiteral("=%1MPa  <f=215MPa,").arg(sy)));
    EXPECT_TRUE(p.contains(QStringLiteral("结论:满足构件对虚轴轴稳定性条件要求！")));

    ASSERT_EQ(m_opened.size(), 1);
    const QString txt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("txt:Text (encoded):UTF8"), m_dir.path());
    ASSERT_FALSE(txt.isEmpty());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("===对虚轴的稳定性计算===")));
}

// A battened member of two limbs 100 × 200 mm, 300 mm apart at their
// centres, battens 0.5 m apart. By hand: a limb has A1 = 200 cm² and about
// its own axis parallel to the virtual one I1 = 20 × 10³ / 12 = 1666.67 cm⁴,
// i1 = √(1666.67 / 200) = 2.887 → 2.89 cm, λ1 = 50 / 2.88675 = 17.32. The
// member's Iy about the virtual axis = 2 (1666.67 + 200 × 15²) = 93333.33 cm⁴
// over 400 cm²: iy = 15.275 → 15.28, λy = 600 / 15.28 = 39.3, and
// λ0y = √(39.3² + 17.32²) = 42.9.
TEST_F(YaGanReport, BattenedLatticeReportWritesTheSingleLimb)
{
    TOLines member = Outline({{0, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}});
    member.append(Outline({{0.3, 0}, {0.4, 0}, {0.4, 0.2}, {0.3, 0.2}}).mid(1));
    SetLineValue(member[1], QStringLiteral("area="), 0.04);
    SetLineValue(member[1], QStringLiteral("Iyc="), 2 * 0.1 * 0.008 / 12 * 1000);
    SetLineValue(member[1], QStringLiteral("Ixc="), 2 * (0.2 * 0.001 / 12 + 0.02 * 0.0225) * 1000);
    SetLineValue(member[1], QStringLiteral("U="), 1000);
    TYaGanSettings s;
    s.MemberType = 1;
    s.Lacing = false;
    s.L = 6;
    s.L01 = 0.5;
    s.N = 500;
    const TYaGanResult r = GeGouShiYaGanWenDingJsuan(member, member, s);
    ASSERT_TRUE(r.Completed);
    TYaGanEWordFm fm;
    FillYaGanReportInputs(fm, r);
    fm.Button3Click();
    const QStringList p = Paragraphs(fm);
    EXPECT_TRUE(p.contains(QStringLiteral("构件单肢截面面积A1=200cm2"))) << p.join('\n').toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("构件单肢对Y轴(虚轴)的计算长度lo=50cm")));
    EXPECT_TRUE(p.join('\n').contains(QStringLiteral("=2.89cm")));
    EXPECT_TRUE(p.join('\n').contains(QStringLiteral("=17.32")));
    EXPECT_TRUE(p.join('\n').contains(QStringLiteral("=42.9;")));
    EXPECT_FALSE(p.join('\n').contains(QStringLiteral("一缀条垂直于实轴的毛截面A1=")));
}
