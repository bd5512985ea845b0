// The compound-load report of section blocks: its lines, the two places the
// load values come from, the refusals before anything is typed, and the file
// as LibreOffice reads it.
#include "tempsupport/BoxSectionLoad.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "docx/WordOMaths.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

void Set(TLine& l, const QList<QPair<QString, double>>& keys)
{
    for (const auto& k : keys)
        SetLineValue(l, k.first, k.second);
}

// ρ 26, q1 3, q2 2.5, q3 2, U1 1.2, U2 1.4.
const QList<QPair<QString, double>> kLoads{{"RenQun=", 2.5}, {"MuBan=", 3}, {"RongZhong=", 26},
                                           {"ZhengDao=", 2}, {"U1=", 1.2},  {"U2=", 1.4}};

TLine Block(double area, double width, double outCal, double length)
{
    TLine l;
    Set(l, kLoads);
    Set(l, {{"OutCal=", outCal}, {"ZongXiangL=", length}, {"Area=", area}, {"Width=", width}});
    return l;
}

class CompoundLoadReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        // Reports continued from here on are this test's.
        TWordApp fresh;
        StartWordDocument(fresh, true);
    }
    void TearDown() override
    {
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    static QStringList Lines(const TWordApp& app) { return app.Selection().PlainText().split(QLatin1Char('\n')); }
    QTemporaryDir m_dir;
    QStringList m_opened;
};

} // namespace

TEST_F(CompoundLoadReport, BlocksWithTheirOwnValuesEndInTheirLoads)
{
    TBoxSectionLoad calc;
    TWordApp app;
    StartWordDocument(app, true);
    // (26·3·1 + 3·2·1)·1.2 + (2.5 + 2)·2·1·1.4 = 113.4; Area and Width to 3 decimals.
    calc.WriteCompoundLoadReport(app, {TLine(), Block(3, 2, 1, 1), Block(0.12345, 0.5, 1, 1)});
    const QStringList t = Lines(app);
    const QStringList head{QStringLiteral(" 截面组合荷载计算时，取梁体纵向长度L=1m."),
                           QStringLiteral(" 混凝土容重:ρ=26kN/m3."),
                           QStringLiteral(" 模板荷载:q1=3kN/m2."),
                           QStringLiteral(" 人群荷载:q2=2.5kN/m2."),
                           QStringLiteral(" 混凝土振捣冲击荷载:q3=2kN/m2."),
                           QStringLiteral(" 恒载组合系数:U1=1.2."),
                           QStringLiteral(" 活载组合系数:U2=1.4."),
                           QStringLiteral("第（1）块截面组合荷载计算结果："),
                           QStringLiteral(" 截面面积:A=3m2；截面宽度:W=2m."),
                           QStringLiteral(" 截面组合荷载:P=(混凝土自重+模板)×U1+(人群+振捣)×U2"),
                           QStringLiteral("     =(ρ×A×L+q1×W×L)×U1+(q2+q3)×W×L×U2"),
                           QStringLiteral("    =(26×3×1+3×2×1)×1.2+(2.5+2)×2×1×1.4"),
                           QStringLiteral("    =113.4kN;"),
                           QStringLiteral("   "),
                           QStringLiteral("第（2）块截面组合荷载计算结果："),
                           QStringLiteral(" 截面面积:A=0.123m2；截面宽度:W=0.5m.")};
    ASSERT_GE(t.size(), head.size());
    EXPECT_EQ(t.mid(0, head.size()), head);
    // (26·0.123 + 3·0.5)·1.2 + 4.5·0.5·1.4 = 8.7876 → 8.8.
    EXPECT_TRUE(t.contains(QStringLiteral("    =8.8kN;")));
    EXPECT_EQ(app.Selection().Font.Name, QStringLiteral("宋体"));
    EXPECT_EQ(app.Selection().Font.Size, 12);
}

TEST_F(CompoundLoadReport, WithoutOutCalTheLoadLineGivesTheValues)
{
    TBoxSectionLoad calc;
    Set(calc.orgDataLoadLine, kLoads);
    SetLineValue(calc.orgDataLoadLine, QStringLiteral("ZongXiangL="), 1);
    TWordApp app;
    StartWordDocument(app, true);
    TLine block;
    Set(block, {{"Area=", 3}, {"Width=", 2}});
    calc.WriteCompoundLoadReport(app, {TLine(), block});
    const QStringList t = Lines(app);
    EXPECT_TRUE(t.contains(QStringLiteral("1、截面组合荷载计算结果："))) << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("    =113.4kN;")));
}

TEST_F(CompoundLoadReport, NoBlocksOrNoLengthRefusedBeforeTyping)
{
    TLine noLength;
    Set(noLength, {{"Area=", 3}, {"Width=", 2}}); // the load line carries no length either
    const struct
    {
        TOLines blocks;
        const char16_t* message;
    } cases[] = {{{TLine()}, u"没有截面区域荷载计算数据，无法输出计算文档"},
                 {{TLine(), Block(3, 2, 1, 0)}, u"梁体纵向长度L为0，无法计算截面组合荷载，操作失败！"},
                 {{TLine(), noLength}, u"梁体纵向长度L为0，无法计算截面组合荷载，操作失败！"}};
    for (const auto& c : cases) {
        TBoxSectionLoad calc;
        Set(calc.orgDataLoadLine, kLoads);
        try {
            calc.CompoundLoadLineExportToWord(c.blocks);
            ADD_FAILURE() << "no refusal";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(c.message));
        }
    }
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(CompoundLoadReport, TheReportFileReadsBackInLibreOffice)
{
    TBoxSectionLoad calc;
    calc.CompoundLoadLineExportToWord({TLine(), Block(3, 2, 1, 1)});
    ASSERT_EQ(m_opened.size(), 1);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString txt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("txt:Text (encoded):UTF8"), m_dir.path());
    ASSERT_FALSE(txt.isEmpty());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last().remove(QChar(0xFEFF)), QStringLiteral("    =113.4kN;"));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("截面组合荷载计算时，取梁体纵向长度L=1m.")));
}
