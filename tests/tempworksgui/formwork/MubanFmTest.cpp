// The formwork load form opened by a double click on a formwork load
// diagram: the diagram rebuilt in place, the documents in the result
// window, the unit-length load kept for the element selector, and the
// loads on the frame's element object.
#include "DispatchedFormFixture.h"
#include "formwork/MubanFm.h"

#include "bars/PropertySelFm.h"
#include "formhost/SurveyReport.h"
#include "kernel/LineConstruct.h"
#include "loads/ConcreteSidePressure.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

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
    // A frame holding the diagram of a formwork line and, when asked, the
    // element object of that formwork along it.
    void Draw(bool withElement)
    {
        TOLines frame{TLine()};
        const TUserDefPoint p[] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        for (int i = 0; i < 4; ++i) {
            TLine l = GetLineFromTwoPoint(p[i], p[(i + 1) % 4]);
            l.LineGroupUseType = kRectangleKind;
            frame.append(l);
        }
        AppendOlinesToMylines(frame);
        TLine face = GetLineFromTwoPoint({0, 5}, {0, 0});
        for (const auto& [k, v] : {std::pair{"showHeight=", 1.0},
                                   {"RC=", 25.0},
                                   {"t0=", 6.0},
                                   {"K1=", 1.2},
                                   {"K2=", 1.15},
                                   {"V=", 2.5},
                                   {"Left=", 1.0},
                                   {"TopH=", 1.0},
                                   {"T=", 20.0},
                                   {"Width=", 1.0},
                                   {"U1=", 1.2},
                                   {"U2=", 1.4},
                                   {"ceP=", 4.0}})
            SetLineValue(face, QString::fromLatin1(k), v);
        TOLines diagram;
        CreateConcreteSidePressureOlines(face, diagram);
        for (qsizetype i = 1; i < diagram.size(); ++i)
            diagram[i].LineGroupUseType = kFormworkLoadKind;
        AppendOlinesToMylines(diagram);
        if (withElement) {
            TOLines ele{TLine()};
            for (double y : {0.5, 2.5}) {
                TLine l = GetLineFromTwoPoint({0, y}, {0, y + 2});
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

TEST_F(FormworkForm, LoadsOnTheOneElementObjectOfTheFrame)
{
    Draw(true);
    OpenKind(kFormworkLoadKind, [](TMubanFm& fm) {
        fm.ButtonLoads->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(CountOfKind(kDistributedLoadKind), 2); // one per element line
    EXPECT_EQ(CountOfKind(kEleObjectKind), 1);
    EXPECT_EQ(CountOfKind(kFormworkLoadKind), 1);
    ClearMylinesStore();
    Draw(false);
    OpenKind(kFormworkLoadKind, [](TMubanFm& fm) {
        fm.ButtonLoads->click();
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("在矩形框中只能有一个杆件有限元对象，操作失败！"));
}
