// The column pages of the section form and its "布置(&D)" button, each
// started from the form opened by a double click on the section object.
// Capacities are checked against hand calculations with the JTG D62-2004
// design values (C30 fcd 13.8 MPa, HRB335 f'sd 280 MPa, R235 fsd 195 MPa).
#include "../../structure/sections/SectionCheckFixtures.h"

#include "DispatchedFormFixture.h"
#include "formhost/TextReport.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/BoxSecFm.h"
#include "sections/GjDots.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr double kColumnTestPi = std::numbers::pi;

class ColumnPages : public DispatchedFormTest<TBoxSecFm>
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
    static void Type(TBoxSecFm& fm, const char* name, const QString& text)
    {
        QLineEdit* e = Field<QLineEdit>(fm, name);
        e->clear();
        QTest::keyClicks(e, text);
    }
    static void Pick(TBoxSecFm& fm, const char* name, const QString& text)
    {
        QComboBox* c = Field<QComboBox>(fm, name);
        c->setCurrentIndex(c->findText(text));
        EXPECT_EQ(c->currentText(), text) << name;
    }
    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    QList<QStringList> reports;

private:
    TReportHandler m_report;
};

// The line of the report starting with `label` and the number after it.
QString LineOf(const QStringList& report, const QString& label)
{
    for (const QString& l : report)
        if (l.startsWith(label))
            return l;
    return {};
}
double NumberOf(const QStringList& report, const QString& label)
{
    const QString l = LineOf(report, label);
    EXPECT_FALSE(l.isEmpty()) << label.toStdString();
    return l.mid(label.size()).toDouble();
}

void AppendDot(const TUserDefPoint& p, double d, int gjClass)
{
    TLine dot = CreateGjDotLine(p, d);
    SetLineValue(dot, QStringLiteral("gjClass="), gjClass);
    AppendOlinesToMylines({TLine{}, dot});
}

QList<TOLines> ObjectsOfKind(int kind)
{
    QList<TOLines> out;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            out.append(o);
    return out;
}

// A round section of diameter d about the origin, of two half circles.
TOLines RoundSection(double d)
{
    TOLines o{TLine{}};
    for (int k = 0; k < 2; ++k) {
        TLine l = CreateCircleLine({0, 0}, d / 2);
        l.SetPoint(0, {k == 0 ? d / 2 : -d / 2, 0});
        l.SetPoint(1, {k == 0 ? -d / 2 : d / 2, 0});
        o.append(l);
    }
    return CreateSectionOlinesFromOutline(o, true);
}

} // namespace

TEST_F(ColumnPages, PagesCarryTheirFieldsAndDefaults)
{
    AppendOlinesToMylines(RectSection(0.4, 0.4));
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        for (const auto& [name, text] : {std::pair{"Edit10", "1.0"},
                                         {"Edit12", "1.0"},
                                         {"Edit17", "1.0"},
                                         {"Edit13", "0.045"},
                                         {"Edit5", "0.025"}})
            EXPECT_EQ(Field<QLineEdit>(fm, name)->text(), QString::fromLatin1(text)) << name;
        for (const auto& [name, text] : {std::pair{"ComboBox13", "12"},
                                         {"ComboBox14", "R235"},
                                         {"ComboBox11", "25"},
                                         {"ComboBox12", "HRB335"},
                                         {"ComboBox16", "两端固定"}})
            EXPECT_EQ(Field<QComboBox>(fm, name)->currentText(), QString::fromUtf8(text)) << name;
        EXPECT_EQ(Field<QComboBox>(fm, "ComboBox16")->count(), 4);
        EXPECT_EQ(Field<QComboBox>(fm, "ComboBox15")->count(), 13);
        EXPECT_EQ(Field<QComboBox>(fm, "ComboBox13")->itemText(9), QStringLiteral("28"));
        EXPECT_EQ(Field<QSpinBox>(fm, "SpinEdit2")->value(), 4);
        EXPECT_EQ(Field<QSpinBox>(fm, "SpinEdit2")->maximum(), 1000);
        EXPECT_TRUE(fm.TabSheet3->isAncestorOf(Field<QLineEdit>(fm, "Edit10")));
        EXPECT_TRUE(fm.TabSheet6->isAncestorOf(Field<QSpinBox>(fm, "SpinEdit2")));
        EXPECT_EQ(fm.Button9->text(), QStringLiteral("计算(&J)"));
        EXPECT_EQ(fm.Button12->text(), QStringLiteral("创建(&G)"));
        EXPECT_EQ(fm.ButtonDj->text(), QStringLiteral("布置(&D)"));
        // The spiral pitch is entered only for a spiral column.
        Click(fm.Button17);
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet3);
        EXPECT_TRUE(fm.CheckBox6->isChecked());
        EXPECT_TRUE(fm.Edit13->isEnabled());
    });
}

TEST_F(ColumnPages, TiedColumnRefusals)
{
    AppendOlinesToMylines(RectSection(0.4, 0.4));
    OpenKind(kSectionKind, [this](TBoxSecFm& fm) {
        Click(fm.Button16);
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet3);
        fm.Button9->click();
        EXPECT_TRUE(reports.isEmpty());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("截面内没有点筋对象，操作失败！"));
        // Dots of two grades in the section.
        AppendDot({0.1, 0.1}, 0.025, 1);
        AppendDot({0.3, 0.1}, 0.025, 0);
        fm.Button9->click();
        EXPECT_TRUE(reports.isEmpty());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("点筋类型不一致，操作失败！"));
    });
}

TEST_F(ColumnPages, TiedColumnReport)
{
    // Four 25 mm HRB335 corner bars, one more outside the section.
    AppendOlinesToMylines(RectSection(0.4, 0.4));
    for (const TUserDefPoint& p : {TUserDefPoint{0.05, 0.05}, {0.35, 0.05}, {0.35, 0.35}, {0.05, 0.35}})
        AppendDot(p, 0.025, 1);
    AppendDot({0.6, 0.2}, 0.025, 1);
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        Click(fm.Button16);
        Type(fm, "Edit10", QStringLiteral("1.1"));
        Type(fm, "Edit12", QStringLiteral("2000"));
        Type(fm, "Edit17", QStringLiteral("2"));
        Pick(fm, "ComboBox16", QStringLiteral("两端固定铰"));
        Pick(fm, "ComboBox15", QStringLiteral("C30"));
        fm.Button9->click();
    });
    ASSERT_EQ(reports.size(), 1);
    const QStringList& r = reports[0];
    EXPECT_EQ(r[1], QStringLiteral(" 钢筋混凝土受压构件承载能力计算结果"));
    EXPECT_DOUBLE_EQ(NumberOf(r, QStringLiteral("计算跨径(m)：")), 2);
    EXPECT_EQ(LineOf(r, QStringLiteral("钢筋根数：")), QStringLiteral("钢筋根数：4"));
    EXPECT_EQ(LineOf(r, QStringLiteral("截面设计受力：")), QStringLiteral("截面设计受力：2200"));
    // L0/b = 5 is short: φ = 1; ρ = 1.2 % keeps the gross area.
    const double As = 4 * kColumnTestPi * 0.025 * 0.025 / 4;
    EXPECT_TRUE(LineOf(r, QStringLiteral("因配筋率大于3%")).isEmpty());
    EXPECT_NEAR(NumberOf(r, QStringLiteral("截面承载能力kN：")), 0.9 * (13.8e3 * 0.16 + 280e3 * As), 0.006);
}

TEST_F(ColumnPages, RoundColumnBarsThenItsSpiralCapacity)
{
    const double D = 0.5;
    const TOLines round = RoundSection(D);
    ASSERT_EQ(round.size(), 3);
    AppendOlinesToMylines(round);
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        Click(fm.Button20);
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet6);
        Pick(fm, "ComboBox13", QStringLiteral("10"));
        Pick(fm, "ComboBox11", QStringLiteral("20"));
        Field<QSpinBox>(fm, "SpinEdit2")->setValue(8);
        Click(fm.Button12);
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    const QList<TOLines> spirals = ObjectsOfKind(kTendonKind), dots = ObjectsOfKind(kGjDotKind);
    ASSERT_EQ(spirals.size(), 1);
    ASSERT_EQ(spirals[0].size(), 3);
    ASSERT_EQ(dots.size(), 8);
    EXPECT_DOUBLE_EQ(ProjectManager().GetActiveWindowData()->jrSize, 0.01);
    // Clear distance c: the spiral's ribs lie 0.025 inside the face, so the
    // core diameter is D − 2c whatever the spiral's outer diameter.
    const double Dcor = D - 2 * 0.025;
    EXPECT_NEAR(2 * (std::fabs(spirals[0][1].r) - GetGjOuterDiameter(0.01) / 2), Dcor, 1e-12);

    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        Click(fm.Button17);
        Type(fm, "Edit13", QStringLiteral("0.05"));
        Pick(fm, "ComboBox15", QStringLiteral("C30"));
        fm.Button9->click();
    });
    ASSERT_EQ(reports.size(), 1);
    const QStringList& r = reports[0];
    EXPECT_EQ(r[1], QStringLiteral(" 钢筋混凝土螺旋箍筋柱承载能力计算结果"));
    EXPECT_EQ(LineOf(r, QStringLiteral("点筋根数：")), QStringLiteral("点筋根数：8"));
    EXPECT_TRUE(LineOf(r, QStringLiteral("    不符合规范")).isEmpty());
    // Nu = 0.9·(fcd·Acor + K·fsd·As0 + f'sd·As), K = 2 (C30); the tied
    // capacity with φ = 1 (L0 = 0.5, i = D/4) bounds it between 1 and 1.5.
    const double As = 8 * kColumnTestPi * 0.02 * 0.02 / 4, Acor = kColumnTestPi * Dcor * Dcor / 4;
    const double As0 = kColumnTestPi * Dcor * (kColumnTestPi * 0.01 * 0.01 / 4) / 0.05;
    const double spiral = 0.9 * (13.8e3 * Acor + 2 * 195e3 * As0 + 280e3 * As);
    const double tied = 0.9 * (13.8e3 * kColumnTestPi * D * D / 4 + 280e3 * As);
    ASSERT_GT(spiral, tied);
    ASSERT_LT(spiral, 1.5 * tied);
    EXPECT_NEAR(NumberOf(r, QStringLiteral("截面承载能力kN：")), spiral, 0.006);
}

TEST_F(ColumnPages, HollowSectionIsRefusedByTheLayout)
{
    AppendOlinesToMylines(
        SectionOf({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0.3, 0.3}, {0.7, 0.3}, {0.7, 0.7}, {0.3, 0.7}}}));
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        Click(fm.Button20);
        Click(fm.Button12);
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("必须是实心截面，操作失败！"));
    EXPECT_TRUE(ObjectsOfKind(kTendonKind).isEmpty());
    EXPECT_TRUE(ObjectsOfKind(kGjDotKind).isEmpty());
}

TEST_F(ColumnPages, LayerDotsArePlacedOnTheirOwnSide)
{
    AppendOlinesToMylines(RectSection(0.4, 0.6));
    OpenKind(kSectionKind, [](TBoxSecFm& fm) {
        // No name: refused, nothing drawn, the form stays open.
        fm.Edit4->clear();
        Click(fm.ButtonDj);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有截面名，操作失败！"));
        EXPECT_NE(fm.result(), QDialog::Accepted);
        fm.Edit4->setText(QStringLiteral("C1"));

        // Centre distances: 3×25 at the bottom, 2×20 at the top, then a
        // bottom layer after the top one and a layer of no bars.
        fm.SpinEdit1->setValue(4);
        fm.RadioGroup2->button(1)->setChecked(true);
        struct Layer
        {
            const char *D, *N, *H, *side, *S;
        };
        const Layer layers[] = {{"25", "3", "0.05", "下缘", "0.1"},
                                {"20", "2", "0.04", "上缘", "0.2"},
                                {"25", "2", "0.06", "下缘", "0.3"},
                                {"25", "0", "0.05", "下缘", "0.1"}};
        for (int k = 1; k <= 4; ++k) {
            const Layer& l = layers[k - 1];
            fm.SetCell(1, k, QStringLiteral("HRB335"));
            for (const auto& [col, text] : {std::pair{2, l.D}, {3, l.N}, {4, l.H}, {5, l.side}, {6, l.S}})
                fm.SetCell(col, k, QString::fromUtf8(text));
        }
        Click(fm.ButtonDj);
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    const QList<TOLines> dots = ObjectsOfKind(kGjDotKind);
    ASSERT_EQ(dots.size(), 7);
    struct Want
    {
        double x, y, d;
    };
    const Want want[] = {{0.1, 0.05, 0.025}, {0.2, 0.05, 0.025},  {0.3, 0.05, 0.025}, {0.1, 0.56, 0.02},
                         {0.3, 0.56, 0.02},  {0.05, 0.11, 0.025}, {0.35, 0.11, 0.025}};
    for (const Want& w : want) {
        bool found = false;
        for (const TOLines& o : dots) {
            const TUserDefPoint c = GetGjDotCentre(o[1]);
            if (std::fabs(c.X - w.x) < 1e-9 && std::fabs(c.Y - w.y) < 1e-9) {
                found = true;
                EXPECT_NEAR(GetGjDotDiameter(o[1]), w.d, 1e-12);
                EXPECT_EQ(GetLineAngleBracketText(o[1]), QStringLiteral("N1"));
                EXPECT_EQ(GetLineValue(o[1], QStringLiteral("gjClass=")), 1);
            }
        }
        EXPECT_TRUE(found) << w.x << "," << w.y;
    }
    // The section was written back with its name and layers.
    const TSectionData d = GetSectionDataOfSecOlines(PageObjectOfKind(kSectionKind));
    EXPECT_EQ(d.secName, QStringLiteral("C1"));
    EXPECT_EQ(d.layerCount, 4);
    EXPECT_EQ(CountOfKind(kSectionKind), 1);
}
