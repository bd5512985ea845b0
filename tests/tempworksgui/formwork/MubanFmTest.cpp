// The formwork load form opened by a double click on a formwork load
// diagram: the diagram rebuilt in place, the documents in the result
// window, the unit-length load kept for the element selector, and the
// loads on the frame's element object.
#include "DispatchedFormFixture.h"
#include "SidePressureFace.h"
#include "formwork/MubanFm.h"

#include "bars/PropertySelFm.h"
#include "formhost/TextReport.h"
#include "kernel/LineConstruct.h"
#include "loads/ConcreteSidePressure.h"
#include "model/FrameModel.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

class FormworkForm : public DispatchedFormTest<TMubanFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest<TMubanFm>::SetUp();
        m_report = SetReportHandler([this](const QStringList& lines) { report = lines; });
    }
    void TearDown() override
    {
        SetReportHandler(m_report);
        DispatchedFormTest<TMubanFm>::TearDown();
    }
    // A frame holding the diagram of a formwork line `height` high (the
    // diagram on its right or left) and, when given, the element object of
    // lines along it from y to y'.
    void Draw(bool withElement, double height = 5, bool right = true,
              std::initializer_list<std::pair<double, double>> spans = {{0.5, 2.5}, {2.5, 4.5}})
    {
        TOLines frame{TLine()};
        const TUserDefPoint p[] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
        for (int i = 0; i < 4; ++i) {
            TLine l = GetLineFromTwoPoint(p[i], p[(i + 1) % 4]);
            l.LineGroupUseType = kRectangleKind;
            frame.append(l);
        }
        AppendOlinesToMylines(frame);
        TLine face = WorkedSidePressureFace(height, right, 1.0);
        TOLines diagram;
        CreateConcreteSidePressureOlines(face, diagram);
        for (qsizetype i = 1; i < diagram.size(); ++i)
            diagram[i].LineGroupUseType = kFormworkLoadKind;
        AppendOlinesToMylines(diagram);
        if (withElement) {
            TOLines ele{TLine()};
            for (const auto& [y0, y1] : spans) {
                TLine l = GetLineFromTwoPoint({0, y0}, {0, y1});
                l.LineGroupUseType = kEleObjectKind;
                ele.append(l);
            }
            AppendOlinesToMylines(ele);
        }
    }
    QStringList report;

private:
    TReportHandler m_report;
};

} // namespace

TEST_F(FormworkForm, DiagramOfThisFormShowsOnlyTheLateralPageAndIsRebuiltInPlace)
{
    Draw(false);
    OpenKind(kFormworkLoadKind, [](TMubanFm& fm) {
        EXPECT_FALSE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet1)));
        EXPECT_TRUE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet2)));
        EXPECT_EQ(fm.EditRC->text(), QStringLiteral("25"));
        EXPECT_TRUE(fm.RadioRight->isChecked());
        fm.EditV->setText(QStringLiteral("1.5"));
        fm.ButtonDiagram->click();
    });
    EXPECT_EQ(CountOfKind(kFormworkLoadKind), 1);
    const TOLines d = PageObjectOfKind(kFormworkLoadKind);
    EXPECT_EQ(GetLineValue(d[1], QStringLiteral("V=")), 1.5);
    EXPECT_EQ(GetLineValue(d[1], QStringLiteral("t0=")), 5.714); // 200/35 by temperature
    EXPECT_EQ(d[1].LineColor, 255);
    // A typed setting time goes into the diagram as typed.
    OpenKind(kFormworkLoadKind, [](TMubanFm& fm) {
        fm.RadioByT0->click();
        fm.Editt0->clear();
        QTest::keyClicks(fm.Editt0, QStringLiteral("6.12345"));
        QTest::mouseClick(fm.ButtonDiagram, Qt::LeftButton);
    });
    EXPECT_EQ(GetLineValue(PageObjectOfKind(kFormworkLoadKind)[1], QStringLiteral("t0=")), 6.12345);
}

TEST_F(FormworkForm, DocumentsAndRefusedTemperatures)
{
    Draw(false);
    OpenKind(kFormworkLoadKind, [this](TMubanFm& fm) {
        fm.ButtonDocL->click();
        EXPECT_TRUE(report.contains(QStringLiteral("新浇混凝土的初凝时间T0=5.71  (h)")));
        EXPECT_EQ(fm.Editt0->text(), QStringLiteral("5.71"));
        report.clear();
        fm.EditT->setText(QStringLiteral("-15"));
        fm.ButtonDocL->click();
        EXPECT_TRUE(report.isEmpty());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("混凝土入模温度应大于0℃，数据有误，操作失败"));
        fm.ButtonDiagram->click();
        EXPECT_EQ(fm.result(), 0); // still open
        // A width that leaves every real load behind is refused by name.
        fm.EditT->setText(QStringLiteral("20"));
        fm.EditWidth->clear();
        QTest::keyClicks(fm.EditWidth, QStringLiteral("1e308"));
        QTest::mouseClick(fm.ButtonDocL, Qt::LeftButton);
        EXPECT_TRUE(report.isEmpty());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“计算区域宽度或高度(m):”的值“1e308”超出范围（-1E15至1E15），请重新输入！"));
    });
    EXPECT_EQ(CountOfKind(kFormworkLoadKind), 1);
}

TEST_F(FormworkForm, UnitLengthLoadStaysForTheElementSelector)
{
    Draw(false);
    TOLines d = PageObjectOfKind(kFormworkLoadKind);
    SetLineValue(d[1], QStringLiteral("FUN="), 0); // a diagram of another origin shows every page
    ClearMylinesStore();
    AppendOlinesToMylines(d);
    OpenKind(kFormworkLoadKind, [](TMubanFm& fm) {
        EXPECT_TRUE(fm.PageControl1->isTabVisible(fm.PageControl1->indexOf(fm.TabSheet1)));
        fm.ButtonQ->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    });
    TpropertySelFm selector;
    EXPECT_EQ(selector.Edit10->text(), QStringLiteral("26.34"));
}

namespace {

// The lateral pressure of the drawn diagram at height y above the bottom of
// a face H high, from the closed forms: F1 = 0.22·γ·t0·K1·K2·√V = 72.01,
// h = 1.53 + 3.8·V/T = 2.005, F2 = K1·γ·h = 60.15, Pmax = 1.2·F2 + 1.4·4 =
// 77.78, constant up to H − h and falling to 0 at the top.
double Pressure(double H, double y)
{
    const double f1 = std::round(0.22 * 25 * 6 * 1.2 * 1.15 * std::sqrt(2.5) * 100) / 100;
    const double h = 1.53 + 3.8 * 2.5 / 20, f2 = std::round(1.2 * 25 * h * 100) / 100;
    const double pmax = 1.2 * std::min(f1, f2) + 1.4 * 4;
    return y < 0 || y > H ? 0 : y <= H - h ? pmax : pmax * (H - y) / h;
}

// The loads of the page on each element of the page's element object as the
// frame solver reads them: the normal force and its moment about the
// element's start, by element number; an axial part is reported as NaN.
std::map<int, std::pair<double, double>> PageElementLoads(const TOLines& ele)
{
    TOLinesSet loads{TOLines()};
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kDistributedLoadKind)
            loads.append(o);
    const TEleLoadTable t = GetEleLoadCalculationData(ele, loads, {TLine()});
    std::map<int, std::pair<double, double>> r;
    for (qsizetype i = 1; i < t.Loadxx.size(); ++i) {
        const double q1 = t.dff[i][1], q2 = t.dff[i][2], a = t.dff[i][3], c = t.dff[i][4];
        auto& [F, M] = r[t.Loadxx[i][1]];
        if (t.Loadxx[i][2] != 2)
            F = std::nan("");
        F += (q1 + q2) / 2 * c;
        M += q1 * (c * c / 2 + a * c) + (q2 - q1) * (c * c / 3 + a * c / 2);
    }
    return r;
}

} // namespace

TEST_F(FormworkForm, ElementsAlongTheFaceCarryTheDiagramsPressure)
{
    struct Case
    {
        double height;
        bool right;
    } cases[] = {{5, true}, {5, false}, {10, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << (c.right ? " right" : " left"));
        ClearMylinesStore();
        // Elements within the constant part, across the shoulder, past the
        // top and above it.
        Draw(true, c.height, c.right, {{0.5, 2.5}, {2.5, 4.5}, {4.5, 6}, {10.5, 12}});
        OpenKind(kFormworkLoadKind, [](TMubanFm& fm) {
            QTest::mouseClick(fm.ButtonLoads, Qt::LeftButton);
            EXPECT_EQ(fm.result(), int(QDialog::Accepted));
        });
        EXPECT_EQ(CountOfKind(kEleObjectKind), 1);
        EXPECT_EQ(CountOfKind(kFormworkLoadKind), 1);
        const TOLines ele = PageObjectOfKind(kEleObjectKind);
        ASSERT_EQ(ele.size(), 5);
        const auto loads = PageElementLoads(ele);
        for (qsizetype k = 1; k < ele.size(); ++k) {
            const TLine& e = ele[k];
            const double y0 = GetLineStartPoint(e).Y, y1 = GetLineEndPoint(e).Y, L = std::abs(y1 - y0);
            SCOPED_TRACE(testing::Message() << "element " << y0 << "→" << y1);
            // Statics: the pressure integrated along the element.
            double force = 0, moment = 0;
            for (int j = 0; j < 20000; ++j) {
                const double x = (j + 0.5) / 20000 * L;
                const double dq = Pressure(c.height, y0 + (y1 > y0 ? x : -x)) * L / 20000;
                force += dq;
                moment += dq * x;
            }
            const auto it = loads.find(e.LineGroupTag);
            if (force < 1e-9) {
                EXPECT_TRUE(it == loads.end()); // beyond the diagram's height
                continue;
            }
            ASSERT_TRUE(it != loads.end());
            // From the right the load points to −X: positive for an element running up.
            const double sign = c.right == (y1 > y0) ? 1 : -1;
            EXPECT_NEAR(it->second.first, sign * force, 1e-4);
            EXPECT_NEAR(it->second.second, sign * moment, 1e-4);
        }
    }
    // On the 5 m face: 77.78 up to the shoulder at 2.995, falling to
    // 77.78 · 0.5 / 2.005 = 19.40 at the end of the element at 4.5.
    ClearMylinesStore();
    Draw(true);
    OpenKind(kFormworkLoadKind, [](TMubanFm& fm) { QTest::mouseClick(fm.ButtonLoads, Qt::LeftButton); });
    QList<std::pair<double, double>> values; // the smaller and the larger end value of each load
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kDistributedLoadKind) {
            const double q1 = GetLineValue(o[1], QStringLiteral("q1=")), q2 = GetLineValue(o[1], QStringLiteral("q2="));
            values.append({std::min(q1, q2), std::max(q1, q2)});
        }
    std::sort(values.begin(), values.end());
    ASSERT_EQ(values.size(), 3);
    EXPECT_NEAR(values[0].first, 19.40, 0.005);
    for (const auto& [lo, hi] : values)
        EXPECT_NEAR(hi, 77.78, 1e-9);
    EXPECT_NEAR(values[1].first, 77.78, 1e-9);
    EXPECT_NEAR(values[2].first, 77.78, 1e-9);
}

TEST_F(FormworkForm, LoadsNeedOneElementObjectAlongTheDiagram)
{
    Draw(false);
    OpenKind(kFormworkLoadKind, [](TMubanFm& fm) {
        QTest::mouseClick(fm.ButtonLoads, Qt::LeftButton);
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("在矩形框中只能有一个杆件有限元对象，操作失败！"));
    // Elements only above the diagram: nothing changes.
    ClearMylinesStore();
    Draw(true, 5, true, {{6, 7}, {7, 8}});
    const TOLines before = PageObjectOfKind(kEleObjectKind);
    OpenKind(kFormworkLoadKind, [](TMubanFm& fm) {
        QTest::mouseClick(fm.ButtonLoads, Qt::LeftButton);
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("杆件有限元对象没有沿模板水平荷载图布置的单元，操作失败！"));
    EXPECT_EQ(CountOfKind(kDistributedLoadKind), 0);
    EXPECT_EQ(PageObjectOfKind(kEleObjectKind).size(), before.size());
}
