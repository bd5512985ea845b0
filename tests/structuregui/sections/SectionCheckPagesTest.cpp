#include "sections/SectionCheckPages.h"

#include "../../structure/sections/SectionCheckFixtures.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "formhost/TextReport.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SectionCheckPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        m_report = SetReportHandler([this](const QStringList& lines) { reports.append(lines); });
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened.append(f);
            return true;
        });
    }
    void TearDown() override
    {
        SetReportHandler(m_report);
        SetDefaultProgramOpener(m_opener);
    }
    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void Type(QLineEdit* e, const QString& text)
    {
        e->clear();
        QTest::keyClicks(e, text);
    }
    QList<QStringList> reports;
    QStringList opened;

private:
    TReportHandler m_report;
    TDefaultProgramOpener m_opener;
};

TSectionData Bars(const TOLines& s)
{
    TSectionData d = GetSectionDataOfSecOlines(s);
    d.crClass = 2;
    d.gjClass = 1;
    d.cd = 1;
    d.layerCount = 2;
    d.layerD[0] = 25;
    d.layerN[0] = 3;
    d.layerH[0] = 0.05;
    d.layerD[1] = 12;
    d.layerN[1] = 2;
    d.layerH[1] = 0.04;
    d.layerT[1] = 1;
    return d;
}

} // namespace

TEST_F(SectionCheckPages, BendingButtonsReportAndWriteWord)
{
    TFlexureCheckPage page;
    const TOLines s = RectSection(0.3, 0.6);
    page.SetSection(s, Bars(s));
    EXPECT_EQ(page.ComboBox1->currentText(), QStringLiteral("C30"));
    EXPECT_FALSE(page.ButtonWord->isEnabled());
    Click(page.Button7);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][3], QStringLiteral("计算类型：双筋截面"));
    EXPECT_EQ(reports[0][12], QStringLiteral("截面钢筋：HRB335"));
    Click(page.Button11);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(page.LastReport(), reports[1]);

    Click(page.ButtonWord);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));
    EXPECT_GT(QFileInfo(opened[0]).size(), 0);
    QFile::remove(opened[0]);
    // No program for the document: it is told as every written file is, by
    // its full path (the program offers its folder as well).
    SetDefaultProgramOpener([this](const QString& f) {
        opened.append(f);
        return false;
    });
    Click(page.ButtonWord);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(MessageRecorder::current()->lastText(), ExportNotOpenedText(opened[1]));
    QFile::remove(opened[1]);
    MessageRecorder::current()->clear();

    // The design group: defaults refuse 4000 kN·m on this section with an
    // empty caption; 200 kN·m gives its bars.
    Click(page.Button8);
    EXPECT_EQ(reports.size(), 2);
    ASSERT_FALSE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("超出混凝土受压区，请重新拟订截面尺寸!"));
    EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QString());
    Type(page.Edit11, QStringLiteral("200"));
    Click(page.Button8);
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[2][1], QStringLiteral(" 截面钢筋计算结果：下缘受拉"));
    EXPECT_EQ(reports[2][4], QStringLiteral("截面弯矩设计值(kN.m)：200"));
    // A text that is no number stops with its message.
    Type(page.Edit19, QStringLiteral("a"));
    Click(page.Button8);
    EXPECT_EQ(reports.size(), 3);
}

TEST_F(SectionCheckPages, EccentricAndCircularButtons)
{
    TEccentricCheckPage ecc;
    const TOLines r = RectSection(0.4, 0.6);
    TSectionData d = GetSectionDataOfSecOlines(r);
    d.crClass = 2;
    ecc.SetSection(r, d);
    EXPECT_EQ(ecc.ComboBox19->currentText(), QStringLiteral("JTG D62-2004:HRB335"));
    Type(ecc.Edit15, QStringLiteral("500"));
    Type(ecc.Edit18, QStringLiteral("250"));
    Type(ecc.Edit16, QStringLiteral("4"));
    ecc.ComboBox17->setCurrentIndex(2);
    ecc.ComboBox18->setCurrentText(QStringLiteral("22"));
    ecc.ComboBox21->setCurrentText(QStringLiteral("22"));
    ecc.SpinEdit3->setValue(4);
    ecc.SpinEdit4->setValue(4);
    Type(ecc.Edit20, QStringLiteral("0.04"));
    Type(ecc.Edit22, QStringLiteral("0.04"));
    Click(ecc.ButtonCalc);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].size(), 47); // no line for ρ above 3 %
    EXPECT_EQ(reports[0][9], QStringLiteral("6、计算跨径(m)：4"));
    EXPECT_EQ(reports[0][39], QStringLiteral(" 13、偏心受压构件计算类型：大偏心受压构件"));
    Type(ecc.Edit18, QStringLiteral("0"));
    Click(ecc.ButtonCalc);
    EXPECT_EQ(reports.size(), 1);
    EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());

    TCircularCheckPage circ;
    const TOLines c = CircleSection(1);
    circ.SetSection(c, GetSectionDataOfSecOlines(c));
    Type(circ.Edit24, QStringLiteral("2000"));
    Type(circ.Edit27, QStringLiteral("600"));
    Type(circ.Edit28, QStringLiteral("0.06"));
    circ.SpinEdit5->setValue(5);
    Click(circ.Button15);
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("纵向受力钢筋的根数<6,不符合规范要求!"));
    circ.SpinEdit5->setValue(12);
    Click(circ.Button15);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1].size(), 19);
    EXPECT_EQ(reports[1][3], QStringLiteral(" 1 杆件长度：1.0"));
}

#include "DispatchedFormFixture.h"
#include "records/ObjectKinds.h"
#include "sections/BoxSecFm.h"

namespace {

class SectionFormChecks : public DispatchedFormTest<TBoxSecFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest<TBoxSecFm>::SetUp();
        m_report = SetReportHandler([this](const QStringList& lines) { reports.append(lines); });
    }
    void TearDown() override
    {
        SetReportHandler(m_report);
        DispatchedFormTest<TBoxSecFm>::TearDown();
    }
    template <class W>
    static W* Field(TBoxSecFm& fm, const char* name)
    {
        W* w = fm.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Set(TBoxSecFm& fm, const char* name, const QString& text)
    {
        if (QLineEdit* e = Field<QLineEdit>(fm, name))
            e->setText(text);
    }
    QList<QStringList> reports;

private:
    TReportHandler m_report;
};

} // namespace

TEST_F(SectionFormChecks, TheSectionFormsCheckButtonsRunTheChecks)
{
    AppendOlinesToMylines(RectSection(0.3, 0.6));
    OpenKind(kSectionKind, [this](TBoxSecFm& fm) {
        // Bending: layer 1 of the grid, 3 bars of 25 mm at 0.05 from the bottom.
        QTest::mouseClick(fm.Button14, Qt::LeftButton);
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet4);
        fm.SetCell(1, 1, QStringLiteral("HRB335"));
        fm.SetCell(2, 1, QStringLiteral("25"));
        fm.SetCell(3, 1, QStringLiteral("3"));
        fm.SetCell(4, 1, QStringLiteral("0.05"));
        fm.ComboBox1->setCurrentIndex(2);
        EXPECT_EQ(fm.Button7->text(), QStringLiteral("单筋截面承载能力计算(&J)"));
        QTest::mouseClick(fm.Button7, Qt::LeftButton);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0][3], QStringLiteral("计算类型：下缘受拉的单筋截面"));
        EXPECT_EQ(reports[0][12], QStringLiteral("截面钢筋：HRB335"));
        EXPECT_EQ(reports[0][13], QStringLiteral("混凝土标号：C30"));
        Set(fm, "Edit11", QStringLiteral("200"));
        QTest::mouseClick(Field<QPushButton>(fm, "Button8"), Qt::LeftButton);
        ASSERT_EQ(reports.size(), 2);
        EXPECT_EQ(reports[1][1], QStringLiteral(" 截面钢筋计算结果：下缘受拉"));

        // Eccentric compression through the page's entry button.
        QTest::mouseClick(fm.Button18, Qt::LeftButton);
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet5);
        Set(fm, "Edit15", QStringLiteral("500"));
        Set(fm, "Edit18", QStringLiteral("250"));
        fm.SpinEdit3->setValue(4);
        fm.SpinEdit4->setValue(4);
        fm.Edit20->setText(QStringLiteral("0.04"));
        fm.Edit22->setText(QStringLiteral("0.04"));
        fm.Button10->click();
        ASSERT_EQ(reports.size(), 3);
        EXPECT_EQ(reports[2][1], QStringLiteral("              钢筋混凝土偏心受压构件承载能力计算结果"));
        EXPECT_EQ(reports[2][27], QStringLiteral(" 5.2、受压较大边钢筋根数：4"));
    });
    ASSERT_EQ(reports.size(), 3);
}

TEST_F(SectionFormChecks, OverReinforcedBendingIsCreditedAtTheLimitDepthAndSaysSo)
{
    // 0.3 x 0.6, C30, HRB335: 7 bars of 32 mm at 0.05 from the bottom, 2 of
    // 16 mm at 0.04 from the top (centre distances). Both balancing zones lie
    // below ξb·h0 = 0.308, so the report gives the moments at 0.308 by hand:
    // fcd·b·xb·(h0 − xb/2), plus f'sd·A's·(h0 − a's) for the doubly reinforced check.
    AppendOlinesToMylines(RectSection(0.3, 0.6));
    OpenKind(kSectionKind, [this](TBoxSecFm& fm) {
        QTest::mouseClick(fm.Button14, Qt::LeftButton);
        fm.SpinEdit1->setValue(2);
        fm.RadioGroup2->button(1)->click();
        const QStringList rows[] = {{QStringLiteral("HRB335"), QStringLiteral("32"), QStringLiteral("7"),
                                     QStringLiteral("0.05"), QStringLiteral("下缘")},
                                    {QStringLiteral("HRB335"), QStringLiteral("16"), QStringLiteral("2"),
                                     QStringLiteral("0.04"), QStringLiteral("上缘")}};
        for (int k = 1; k <= 2; ++k)
            for (int c = 1; c <= 5; ++c)
                fm.SetCell(c, k, rows[k - 1][c - 1]);
        fm.ComboBox1->setCurrentIndex(2);
        QTest::mouseClick(fm.Button7, Qt::LeftButton);
        QTest::mouseClick(fm.Button11, Qt::LeftButton);
    });
    ASSERT_EQ(reports.size(), 2);
    const double xb = 0.56 * 0.55, concrete = 13.8 * 0.3 * xb * (0.55 - xb / 2) * 1000;
    const double compression = 280 * 2 * std::acos(-1.0) * 16 * 16 / 4 / 1e6 * (0.55 - 0.04) * 1000;
    const double expected[] = {concrete, concrete + compression};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(reports[k][4], QStringLiteral("截面抗弯力矩(kN.m)：") + FloatToStr(RoundByFormat(expected[k], 1)))
            << k;
        EXPECT_TRUE(reports[k][12].contains(QStringLiteral("超筋"))) << reports[k][12].toStdString();
    }
}

TEST_F(SectionFormChecks, EccentricForceBetweenTheBarsFailsOnTheFarSide)
{
    // 0.4 x 0.6, C30, HRB335, 8 x 25 at the top and 2 x 16 at the bottom,
    // both 0.04 from their edges, e0 = 0.02: with the whole section at fcd
    // and the bottom bars at f'sd, moments about the top bars allow
    // (fcd·b·h·(h'0 − h/2) + f'sd·As·(h'0 − as)) / (h/2 − e0 − a's). A design
    // force 10 kN above that fails, though the force balance at x = h passes.
    const double As = 2 * std::acos(-1.0) * 16 * 16 / 4 / 1e6;
    const double farSide = (13.8 * 0.4 * 0.6 * (0.56 - 0.3) + 280 * As * (0.56 - 0.04)) * 1000 / (0.3 - 0.02 - 0.04);
    const double design = RoundByFormat(farSide + 10, 0);
    AppendOlinesToMylines(RectSection(0.4, 0.6));
    OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
        fm.ComboBox1->setCurrentIndex(2);
        QTest::mouseClick(fm.Button18, Qt::LeftButton);
        Set(fm, "Edit15", FloatToStr(design));
        Set(fm, "Edit18", FloatToStr(design * 0.02));
        Set(fm, "Edit16", QStringLiteral("1"));
        Field<QComboBox>(fm, "ComboBox17")->setCurrentIndex(2);
        fm.ComboBox18->setCurrentText(QStringLiteral("25"));
        fm.SpinEdit3->setValue(8);
        fm.Edit20->setText(QStringLiteral("0.04"));
        fm.ComboBox21->setCurrentText(QStringLiteral("16"));
        fm.SpinEdit4->setValue(2);
        fm.Edit22->setText(QStringLiteral("0.04"));
        fm.Button10->click();
    });
    ASSERT_EQ(reports.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    const QStringList& r = reports[0];
    EXPECT_TRUE(r.contains(QStringLiteral(" 13、偏心受压构件计算类型：小偏心受压构件")));
    EXPECT_TRUE(r.contains(QStringLiteral(" 14、受压区高度：0.6")));
    EXPECT_TRUE(r.contains(
        QStringLiteral(" 18.1、轴向力作用于两侧钢筋合力点之间，远离轴向力一侧混凝土压碎时截面轴向承载力(kN)：") +
        FloatToStr(RoundByFormat(farSide, 2))));
    EXPECT_EQ(r.last(),
              QStringLiteral(" 20、xxxxxxxxx最后结果xxxxxxxx：截面轴向承载力<轴向压力组合设计值,不满足设计要求"));
}

TEST_F(SectionFormChecks, CircularPageOfTheSectionForm)
{
    AppendOlinesToMylines(CircleSection(1));
    OpenKind(kSectionKind, [this](TBoxSecFm& fm) {
        QTest::mouseClick(fm.Button19, Qt::LeftButton);
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet7);
        EXPECT_EQ(fm.ComboBox22->currentText(), QStringLiteral("25"));
        EXPECT_EQ(fm.SpinEdit5->value(), 8);
        Set(fm, "Edit24", QStringLiteral("2000"));
        Set(fm, "Edit27", QStringLiteral("600"));
        fm.SpinEdit5->setValue(12);
        fm.Edit28->setText(QStringLiteral("0.06"));
        fm.Button15->click();
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0].size(), 19);
        EXPECT_EQ(reports[0][5], QStringLiteral(" 3 杆件直径：1"));
        EXPECT_EQ(reports[0][8], QStringLiteral(" 7、点筋直径(mm)：25"));
    });
}

// A layer value typed into the reinforcement grid that is no bar (letters,
// NaN, a negative or zero count or diameter, a negative distance) is refused
// naming the cell, and no check is reported.
TEST_F(SectionFormChecks, BadLayerValuesInTheGridAreRefusedByCell)
{
    AppendOlinesToMylines(RectSection(0.3, 0.6));
    QStringList said;
    OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
        QTest::mouseClick(fm.Button14, Qt::LeftButton);
        const QString good[] = {QString(), QStringLiteral("HRB335"), QStringLiteral("25"), QStringLiteral("3"),
                                QStringLiteral("0.05")};
        for (int c = 1; c <= 4; ++c)
            fm.SetCell(c, 1, good[c]);
        fm.ComboBox1->setCurrentIndex(2);
        const struct
        {
            int col;
            const char* typed;
        } cases[] = {{2, "abc"}, {2, "nan"}, {2, "-25"}, {2, "0"}, {3, "-3"}, {3, "0"}, {3, "1e308"}, {4, "-0.05"}};
        for (const auto& c : cases) {
            fm.SetCell(c.col, 1, QString::fromLatin1(c.typed));
            MessageRecorder::current()->clear();
            QTest::mouseClick(fm.Button7, Qt::LeftButton);
            said << MessageRecorder::current()->lastText();
            fm.SetCell(c.col, 1, good[c.col]);
        }
        QTest::mouseClick(fm.Button7, Qt::LeftButton);
    });
    EXPECT_EQ(said, (QStringList{QStringLiteral("第1行“直径(mm)”列的值“abc”不是有效数值，请重新输入！"),
                                 QStringLiteral("第1行“直径(mm)”列的值“nan”不是有效数值，请重新输入！"),
                                 QStringLiteral("第1行“直径(mm)”列的值“-25”必须大于0，请重新输入！"),
                                 QStringLiteral("第1行“直径(mm)”列的值“0”必须大于0，请重新输入！"),
                                 QStringLiteral("第1行“根 数”列的值“-3”超出范围（0至1E15），请重新输入！"),
                                 QStringLiteral(""),
                                 QStringLiteral("第1行“根 数”列的值“1e308”超出范围（0至1E15），请重新输入！"),
                                 QStringLiteral("第1行“间 距(m)”列的值“-0.05”超出范围（0至1E15），请重新输入！")}));
    // Only the last press, with the good values back, is a check; a layer of
    // no bars is one and says so itself.
    ASSERT_EQ(reports.size(), 2);
}

// A factor, a member length or a bar distance typed at or below 0 on a check
// page is refused naming its field, before anything is computed or placed.
TEST_F(SectionFormChecks, FactorsLengthsAndBarDistancesMustBePositive)
{
    const struct
    {
        const char *edit, *button, *caption;
    } cases[] = {{"Edit19", "Button8", "受拉钢筋重心(m)"},
                 {"Edit25", "Button8", "结构重要系数"},
                 {"Edit14", "Button10", "结构重要系数"},
                 {"Edit16", "Button10", "构件支点间长度"},
                 {"Edit20", "Button10", "受压较大边点筋到上缘的中心距离"},
                 {"Edit22", "Button10", "受拉区或受压较小边点筋到下缘的中心距离"},
                 {"Edit26", "Button15", "构件支点间长度"},
                 {"Edit28", "Button15", "点筋到边缘的中心距离"},
                 {"Edit23", "Button15", "结构重要系数"},
                 {"Edit10", "Button9", "结构重要系数"},
                 {"Edit17", "Button9", "柱长(m)"},
                 {"Edit5", "Button12", "纵向钢筋到边缘距离(m)"}};
    for (const auto& c : cases)
        for (const char* typed : {"-1", "0"}) {
            // The circular check needs a round section to reach its fields.
            ClearMylinesStore();
            AppendOlinesToMylines(QByteArray(c.button) == "Button15" ? CircleSection(1) : RectSection(0.3, 0.6));
            OpenKind(kSectionKind, [&](TBoxSecFm& fm) {
                const QByteArray name(c.edit);
                QLineEdit* e = name == "Edit20"   ? fm.Edit20
                               : name == "Edit22" ? fm.Edit22
                                                  : Field<QLineEdit>(fm, c.edit);
                QPushButton* b = Field<QPushButton>(fm, c.button);
                ASSERT_TRUE(e && b);
                e->setText(QString::fromLatin1(typed));
                MessageRecorder::current()->clear();
                b->click();
                EXPECT_EQ(MessageRecorder::current()->lastText(),
                          QStringLiteral("“%1”的值“%2”必须大于0，请重新输入！")
                              .arg(QString::fromUtf8(c.caption), QString::fromLatin1(typed)))
                    << c.edit;
            });
            EXPECT_TRUE(reports.isEmpty()) << c.edit;
            EXPECT_EQ(CountOfKind(kGjDotKind), 0) << c.edit;
            reports.clear();
        }
}
