// The two reports of the tendon dialog as a user gets them: a tendon on the
// page and the element model of its tensioning stage on a page of its own;
// the tendon double-clicked, "钢束属性" and "曲线要素" pressed; each report is
// shown in the result window and saved from there as a text file, whose
// figures are checked against the tendon's geometry worked by hand.
#include "DispatchedFormFixture.h"
#include "ResultWindowFile.h"
#include "StructureInstall.h"
#include "tendons/LeaderLineYylFm.h"

#include "kernel/LineConstruct.h"
#include "prestress/PsbDesignData.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/PsbOlinesDraw.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

class TendonReports : public DispatchedFormTest<TLeaderLineYylFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest<TLeaderLineYylFm>::SetUp();
        // As the program starts: the geometry library finds the elements
        // under a tendon through the structure library.
        InstallStructure();
    }
    QString Report(QPushButton* button)
    {
        const QString file = m_dir.filePath(QStringLiteral("钢束%1.txt").arg(++m_reports));
        SaveResultWindowWhenShown(file);
        QTest::mouseClick(button, Qt::LeftButton);
        return SavedReportText(file);
    }
    QTemporaryDir m_dir;

private:
    int m_reports = 0;
};

// The line of the text holding `what`, empty when none does.
QString LineWith(const QString& text, const QString& what)
{
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (l.contains(what))
            return l;
    return QString();
}

// The number after `label` on its line, NaN when there is none.
double NumberAfter(const QString& text, const QString& label)
{
    const QString line = LineWith(text, label);
    bool ok = false;
    const double v = line.mid(line.indexOf(label) + label.size()).trimmed().toDouble(&ok);
    return ok ? v : std::nan("");
}

// The elongation (m) of the tendon below tensioned at its left end, from
// the loss laws themselves: σ(x) = σcon·e^−(μθ(x) + kx) at the horizontal
// distance x, θ(x) the angle turned on the arc (centre (10, 2 − R·√1.04),
// from x = 10 − 60/√104 to 10 + 60/√104) up to x; the draw-in ΔL reaches
// lf where 2∫₀^lf (σ − σ(lf)) dx = ΔL·Ep (bisection), and within lf the
// stress is lowered by 2(σ(x) − σ(lf)); the elongation is ∫₀^L σ_eff/Ep dx.
double LeftEndElongation(double sigmaCon, double mu, double k, double dL, double ep)
{
    const double R = 30, L = 20, half = std::atan(0.2), a = 10 - 60 / std::sqrt(104.0);
    const auto theta = [&](double x) {
        if (x <= a)
            return 0.0;
        if (x >= 20 - a)
            return 2 * half;
        return std::asin((x - 10) / R) + half;
    };
    const auto sigma = [&](double x) { return sigmaCon * std::exp(-(mu * theta(x) + k * x)); };
    const auto integral = [&](const std::function<double(double)>& f, double b) {
        const int n = 20000;
        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += (f(b * i / n) + f(b * (i + 1) / n)) / 2 * (b / n);
        return sum;
    };
    double lo = 0, hi = L;
    for (int i = 0; i < 50; ++i) {
        const double l = (lo + hi) / 2;
        (2 * (integral(sigma, l) - l * sigma(l)) < dL * ep ? lo : hi) = l;
    }
    const double lf = (lo + hi) / 2;
    return integral([&](double x) { return x < lf ? 2 * sigma(lf) - sigma(x) : sigma(x); }, L) / ep;
}

} // namespace

namespace {

// Lead line (0, 0) – (10, 2) – (20, 0) with R 30 m at the corner; three
// bundles of 15.2 mm strand (139 mm², 1.101 kg/m), 60 mm ducts, tensioned at
// the left end in stage 4; put on the page.
void PutTendonOnPage()
{
    TOLines t = CreatePrestresedSteelBundleOlinesI({{0, 0, 0, 0, 0}, {10, 2, 0, 30, 0}, {20, 0, 0, 0, 0}});
    TPsbData d;
    d.kDia = 60;
    d.kzhiYingLi = 1395;
    d.mozu = 0.25;
    d.pianCha = 0.0015;
    d.sChi = 0.3;
    d.gN = 3;
    d.gshuN = 12;
    d.gshD = 9;
    d.HuiSuo = 0.006;
    d.zlStage = 4;
    d.zlType = 1;
    d.psbClass = 4;
    d.beginElement = 1;
    d.secYs = 0.25;
    d.psbName = QStringLiteral("N3");
    SetPsbDataOfOlines(t, d);
    AppendOlinesToMylines(t);
}

} // namespace

TEST_F(TendonReports, PropertiesAndCurveElementsOfATendonWorkedByHand)
{
    PutTendonOnPage();
    // The model of stage 4: four elements of 5 m under the tendon.
    TOLines ele{TLine()};
    for (int k = 0; k < 4; ++k) {
        TLine l = GetLineFromTwoPoint({5.0 * k, -1}, {5.0 * (k + 1), -1});
        l.LineGroupUseType = kEleObjectKind;
        l.LineGroupTag = k + 1;
        SetLineValue(l, QStringLiteral("asmNum="), 1); // installed in the first stage
        ele.append(l);
    }
    pm.AppendOlinesSetToPageOlinesSet(TOLinesSet{TOLines(), ele}, QStringLiteral("施工阶段=4"), false);

    // The curve: each leg rises or falls 2 in 10, so the deflection is
    // θ = 2·atan(0.2) = 22.620°, the tangent T = R·tan(θ/2) = 30 × 0.2 = 6 m,
    // the external distance E = R·(1/cos(θ/2) − 1) = 30·(√1.04 − 1) = 0.594 m,
    // the length 2·√104 − 2T + Rθ = 20.240 m.
    const double theta = 2 * std::atan(0.2);
    const double length = 2 * std::sqrt(104.0) - 2 * 6 + 30 * theta;
    ASSERT_NEAR(length, 20.2398, 1e-4);
    QString properties, curve;
    drive = [&](QDialog& dlg) {
        auto& fm = dynamic_cast<TLeaderLineYylFm&>(dlg);
        properties = Report(fm.Button48);
        curve = Report(fm.Button5);
        return int(QDialog::Rejected);
    };
    TOLines o = PageObjectOfKind(kTendonKind);
    ActiveOlinesForm(o);

    EXPECT_TRUE(properties.contains(QStringLiteral("  1、钢束编号:N3"))) << properties.toStdString();
    // 3 × 139 = 417 mm²; one duct π × 3 × 60²/4 = 8482.3 mm² as the report counts it.
    EXPECT_TRUE(properties.contains(QStringLiteral("  5、钢束总面积(mm2)：417\n")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  7、单孔道面积(mm2)：8482.3\n")));
    // 2023.98 cm a bundle, 6071.9 cm in all; 20.240 m × 1.101 kg/m = 22.3 kg, 66.9 kg in all.
    EXPECT_TRUE(properties.contains(QStringLiteral("  8、单根钢束总长(cm)：2024\n")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  9、钢束总长(cm)：6071.9\n")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  10、单根钢束重量(kg)：22.3\n")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  11、钢束总重量(kg)：66.9\n")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  16、张拉类型：左端张拉")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  20、弹性模量(MPa)：195000")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  24、通过单元总数：4"))) << properties.toStdString();
    // 12.83 cm: the draw-in of 6 mm reaches 10.13 m into the tendon.
    EXPECT_NEAR(NumberAfter(properties, QStringLiteral("  27、钢束左端伸长(cm)：")),
                LeftEndElongation(1395, 0.25, 0.0015, 0.006, 195000) * 100, 0.051);
    EXPECT_TRUE(properties.contains(QStringLiteral("  28、钢束右端伸长(cm)：0\n")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  29、钢束总长(cm)：2024")));

    // The row of the corner: at (10, 2) from the tendon's lower left corner.
    const QString corner = LineWith(curve, QString::asprintf("%8.3f", theta * 180 / std::numbers::pi));
    ASSERT_FALSE(corner.isEmpty()) << curve.toStdString();
    EXPECT_TRUE(corner.contains(QStringLiteral("  10.000   2.000  30.000   0.594   6.000  22.620")))
        << corner.toStdString();
    EXPECT_TRUE(curve.contains(QStringLiteral("  20.000   0.000   0.000   0.000   0.000   0.000")));
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
}

// Without the element model of its tensioning stage the report cannot list
// the tendon's data and crossed elements: it says which page it needs, and
// still gives the elongations.
TEST_F(TendonReports, PropertiesWithoutTheStagePageNameThePage)
{
    PutTendonOnPage();
    QString properties;
    drive = [&](QDialog& dlg) {
        properties = Report(dynamic_cast<TLeaderLineYylFm&>(dlg).Button48);
        return int(QDialog::Rejected);
    };
    TOLines o = PageObjectOfKind(kTendonKind);
    ActiveOlinesForm(o);
    EXPECT_TRUE(properties.contains(QStringLiteral("“施工阶段=4”"))) << properties.toStdString();
    EXPECT_TRUE(LineWith(properties, QStringLiteral("“施工阶段=4”")).contains(QStringLiteral("单元对象")));
    EXPECT_FALSE(properties.contains(QStringLiteral("1、钢束编号")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  27、钢束左端伸长(cm)：")));
    EXPECT_TRUE(properties.contains(QStringLiteral("  29、钢束总长(cm)：2024")));
}
