// The wind load: basic pressure from the speed with ties to even, the
// standard load from the four factors, the wind table object and back, and
// the report with its equations as a real word processor reads it.
#include "falsework/wind/FengHeZaiCalculate.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TFengHeZaiCalculateClass Initial()
{
    TFengHeZaiCalculateClass c;
    c.SetK1(0.7);
    c.SetK2(0.8);
    c.SetK3(1.28);
    c.SetK4(1);
    c.SetW0(0.5);
    return c;
}

class WindReport : public ::testing::Test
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
    QStringList Lines() const { return app.Selection().PlainText().split(QLatin1Char('\n')); }
    QString Body() const { return QString::fromUtf8(ReadZipPart(app.Selection().ToDocx(), "word/document.xml")); }
    QTemporaryDir m_dir;
    QStringList m_opened;
    TWordApp app;
};

} // namespace

TEST(WindLoad, BasicPressureAndStandardLoad)
{
    // w₀ = v²/1600 stored unrounded, returned to three decimals with halves to even.
    const struct
    {
        double v, stored, shown;
    } speeds[] = {{30, 0.5625, 0.562}, {0, 0, 0},           {40, 1, 1},
                  {10, 0.0625, 0.062}, {26, 0.4225, 0.422}, {28.2842712474619, 0.5, 0.5}};
    for (const auto& s : speeds) {
        TFengHeZaiCalculateClass c;
        EXPECT_DOUBLE_EQ(c.CalculateW0(s.v), s.shown) << s.v;
        EXPECT_NEAR(c.W0(), s.stored, 1e-12) << s.v;
        EXPECT_EQ(c.Vw(), s.v);
    }
    // 0.7 × 0.8 × 1.28 × 1 × 0.5 = 0.3584.
    EXPECT_DOUBLE_EQ(Initial().CalculateWk(), 0.358);
    // From the stored w₀ 0.5625, not from 0.562: 0.7 × 0.8 × 1.28 × 0.5625 = 0.4032 (0.4029 from 0.562).
    TFengHeZaiCalculateClass c = Initial();
    c.CalculateW0(30);
    EXPECT_DOUBLE_EQ(c.CalculateWk(), 0.403);
}

TEST(WindLoad, TableObjectRoundTrip)
{
    TFengHeZaiCalculateClass c = Initial();
    c.CalculateW0(30);
    const TOLines o = c.GetData();
    ASSERT_GT(o.size(), 12);
    for (qsizetype k = 1; k < o.size(); ++k) {
        if (o[k].LineGroupUseType != kTextKind) {
            EXPECT_EQ(o[k].LineGroupUseType, kFengHeZaiKind) << k;
        }
    }
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("Vw=")), QStringLiteral("30.000000000000000"));

    TFengHeZaiCalculateClass r;
    r.SetData(o);
    EXPECT_EQ(r.ShowGrid().GetRowCount(), 6);
    EXPECT_EQ(r.ShowGrid().GetCells(1, 1), QStringLiteral("基本风压值(kN/㎡)"));
    EXPECT_EQ(r.ShowGrid().GetCells(1, 2), QStringLiteral("0.5625"));
    EXPECT_EQ(r.ShowGrid().GetCells(6, 1), QStringLiteral("风荷载标准值(kN/㎡)"));
    EXPECT_EQ(r.ShowGrid().GetCells(6, 2), QStringLiteral("0.403"));
    EXPECT_EQ(r.ShowGrid().GetCellTextColor(6, 2), 255);
    EXPECT_EQ(r.ShowGrid().GetCentreTitLe().Title, QStringLiteral("风荷载标准值计算"));
    EXPECT_DOUBLE_EQ(r.ShowGrid().GetCentreTitLe().TextH, 0.72);
    EXPECT_DOUBLE_EQ(r.W0(), 0.5625);
    EXPECT_DOUBLE_EQ(r.K3(), 1.28);
    EXPECT_DOUBLE_EQ(r.Vw(), 30);

    // No "Vw=" or one that is not a number: speed 0.
    for (const QString& vw : {QString(), QStringLiteral("abc")}) {
        TOLines bare = o;
        DeleteKey(bare[1].lineStr, QStringLiteral("Vw="));
        if (!vw.isEmpty())
            Parse(bare[1].lineStr, QStringLiteral("Vw="), vw);
        TFengHeZaiCalculateClass b;
        b.SetVw(12);
        b.SetData(bare);
        EXPECT_EQ(b.Vw(), 0) << vw.toStdString();
        EXPECT_DOUBLE_EQ(b.W0(), 0.5625);
    }

    // A cell that is not a number raises the conversion error.
    TFengHeZaiCalculateClass bad;
    bad.ShowGrid().SetGridOlines(o);
    bad.ShowGrid().SetCells(3, 2, QStringLiteral("x"));
    const TOLines badTable = bad.ShowGrid().GetGridOlines();
    TFengHeZaiCalculateClass t;
    EXPECT_THROW(t.SetData(badTable), EConvertError);
}

TEST(WindLoad, TypedPressureKeepsOnlyASpeedThatGivesIt)
{
    const struct
    {
        double v, w0, keptV;
    } cases[] = {{30, 0.562, 30}, {30, 0.5625, 30}, {30, 0.5, 0}, {0, 0.5, 0}, {40, 1, 40}};
    for (const auto& c : cases) {
        TFengHeZaiCalculateClass w = Initial();
        w.SetVw(c.v);
        w.AcceptW0(c.w0);
        EXPECT_EQ(w.Vw(), c.keptV) << c.v << " " << c.w0;
        EXPECT_EQ(w.W0(), c.w0);
    }
}

TEST_F(WindReport, WithSpeedTheBasicPressureIsDerived)
{
    TFengHeZaiCalculateClass c = Initial();
    c.CalculateW0(30);
    c.AcceptW0(0.562); // as the dialog keeps it
    c.ExportToWord(app);
    const QStringList t = Lines();
    const QStringList expected{
        QStringLiteral("基本风压值计算："),
        QStringLiteral("w_0=v_w^2/1600"),
        QStringLiteral("式中："),
        QStringLiteral("w_0——基本风压值，kN/㎡；"),
        QStringLiteral("v_w——风速，系按平坦空旷地面，离地面 10m高，30年一遇10min平均最大风速，取30m/s；"),
        QStringLiteral("w_0=(30)^2/1600=0.562kN/㎡"),
        QStringLiteral("横桥方向风荷载假定水平地垂直作用于桥梁各部分迎风面积的形心上，其标准值可按下式计算："),
        QStringLiteral("w_k=k_1k_2k_3k_4w_0"),
        QStringLiteral("式中："),
        QStringLiteral("w_k——风荷载标准值，kN/㎡；"),
        QStringLiteral("w_0——基本风压值，取0.562kN/㎡；"),
        QStringLiteral("k_1——设计风速重现期换算系数，取0.7；"),
        QStringLiteral("k_2——风载阻力系数，取0.8；"),
        QStringLiteral("k_3——风压高度变化系数，取1.28；"),
        QStringLiteral("k_4——地形、地理条件系数，取1；"),
        QStringLiteral("w_k=0.7×0.8×1.28×1×0.562=0.403kN/㎡")};
    ASSERT_GE(t.size(), expected.size()) << t.join('|').toStdString();
    EXPECT_EQ(t.mid(0, expected.size()), expected) << t.join('|').toStdString();
    EXPECT_EQ(app.Selection().Font.Name, QStringLiteral("宋体"));
    EXPECT_EQ(app.Selection().Font.Size, 12);
    const QString body = Body();
    for (const char* node : {"<m:oMath>", "<m:f>", "<m:num>", "<m:den>", "<m:sSub>", "<m:sSubSup>", "<m:sSup>"})
        EXPECT_TRUE(body.contains(QString::fromLatin1(node))) << node;

    // LibreOffice reads the file with its equations.
    ShowWordDocument(app);
    ASSERT_EQ(m_opened.size(), 1);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("fodt"), m_dir.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("横桥方向风荷载假定水平地垂直作用于桥梁各部分迎风面积的形心上")));
    // Four equations of the basic pressure, two of the standard load, six symbols explained.
    EXPECT_EQ(xml.count(QStringLiteral("<draw:object")), 12);
}

TEST_F(WindReport, WithoutAMatchingSpeedNoBasicPressureFormula)
{
    // No speed, and a speed that does not give the typed w₀ (30 m/s gives 0.562, not 0.5).
    for (double v : {0.0, 30.0}) {
        StartWordDocument(app, true);
        TFengHeZaiCalculateClass c = Initial();
        c.SetVw(v);
        c.ExportToWord(app);
        const QStringList t = Lines();
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(t[0], QStringLiteral(
                            "横桥方向风荷载假定水平地垂直作用于桥梁各部分迎风面积的形心上，其标准值可按下式计算："));
        const QString all = t.join('|');
        EXPECT_FALSE(all.contains(QStringLiteral("1600"))) << v;
        EXPECT_FALSE(all.contains(QStringLiteral("m/s"))) << v;
        EXPECT_TRUE(all.contains(QStringLiteral("w_k=0.7×0.8×1.28×1×0.5=0.358kN/㎡"))) << all.toStdString();
        EXPECT_FALSE(Body().contains(QStringLiteral("<m:f>")));
    }
}
