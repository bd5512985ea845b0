// The formwork load documents as a user gets them: a formwork face and the
// top of the pour drawn, turned into the lateral-pressure diagram by the
// forced conversion dialog (ribbon), the diagram double-clicked, the
// document buttons pressed; each document is shown in the result window and
// saved from there as a text file, whose figures are checked by hand.
#include "ResultWindowFile.h"
#include "StructureGuiInstall.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "convert/ForceTransformFm.h"
#include "formhost/FormRunner.h"
#include "formwork/MubanFm.h"
#include "mainwindow/MainUnit.h"

#include "PageKindCount.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class FormworkReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        // The forced conversion dialog is a command of the structure area.
        InstallStructureGui();
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_scale = DrawContext().Scale;
        DrawContext().Scale = 0.5;
        m_runner = SetFormRunner([this](QDialog& d) {
            if (auto* c = dynamic_cast<TForceTransformFm*>(&d); c && convert)
                convert(*c);
            if (auto* fm = dynamic_cast<TMubanFm*>(&d); fm && drive)
                drive(*fm);
            return d.result();
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
        DrawContext().Scale = m_scale;
        UnregisterUIRibbonCommandManger();
        UninstallStructureGui();
        ClearMylinesStore();
    }
    static void Draw(TUserDefPoint a, TUserDefPoint b)
    {
        AppendOlinesToMylines({TLine(), GetLineFromTwoPoint(a, b)});
        SelectMylinesGroup(GetLastOlinesOfMylines()[1].LineGroupXh);
    }
    static void Type(QLineEdit* e, const QString& text)
    {
        e->clear();
        QTest::keyClicks(e, text);
    }
    // Presses the button; the result window it shows is saved as a file,
    // whose text is returned.
    QString Document(QPushButton* button)
    {
        const QString file = m_dir.filePath(QStringLiteral("计算文档%1.txt").arg(++m_documents));
        SaveResultWindowWhenShown(file);
        QTest::mouseClick(button, Qt::LeftButton);
        return SavedReportText(file);
    }
    void Open()
    {
        TOLines o = PageObjectOfKind(kFormworkLoadKind);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TForceTransformFm&)> convert;
    std::function<void(TMubanFm&)> drive;
    QTemporaryDir m_dir;

private:
    TFormRunner m_runner;
    double m_scale = 1;
    int m_documents = 0;
};

} // namespace

TEST_F(FormworkReports, DocumentsOfADrawnFormworkCarryTheFiguresWorkedByHand)
{
    // A face 3 m high and the top of the pour 0.5 m below its top.
    Draw({0, 0}, {0, 3});
    Draw({-1, 2.5}, {1, 2.5});
    int conversions = 0;
    convert = [&](TForceTransformFm& c) {
        ++conversions;
        c.Button38->click();
    };
    ExecuteRibbonCommand(74);
    ASSERT_EQ(conversions, 1);
    ASSERT_EQ(CountOfKind(kFormworkLoadKind), 1) << MessageRecorder::current()->lastText().toStdString();

    // Lateral pressure, t0 by the placing temperature: γ = 25, T = 20 ℃,
    // V = 2 m/h, K1 = 1.2, K2 = 1.15, F = 4, H = 1.5 m.
    //   t0 = 200/(20 + 15) = 5.714… → 5.71 h; V/T = 0.1 ≥ 0.035, so
    //   h = 1.53 + 3.8 × 0.1 = 1.91 m;
    //   Pmax1 = 0.22 × 25 × 5.71 × 1.2 × 1.15 × √2 = 61.290… → 61.29;
    //   Pmax2 = 1.2 × 25 × 1.91 = 57.3 (the smaller, Pm);
    //   q = (1.2 × 57.3 + 1.4 × 4) × 1.5 = 74.36 × 1.5 = 111.54 kN/m.
    const double t0 = std::round(200.0 / 35 * 100) / 100;
    ASSERT_DOUBLE_EQ(t0, 5.71);
    const double pmax1 = std::round(0.22 * 25 * t0 * 1.2 * 1.15 * std::sqrt(2.0) * 100) / 100;
    ASSERT_DOUBLE_EQ(pmax1, 61.29);
    QString lateral;
    drive = [&](TMubanFm& fm) {
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet2);
        Type(fm.EditV, QStringLiteral("2"));
        Type(fm.EditWidth, QStringLiteral("1.5"));
        lateral = Document(fm.ButtonDocL);
        fm.Button1->click();
    };
    Open();
    EXPECT_TRUE(lateral.contains(QStringLiteral("新浇混凝土的初凝时间T0=5.71  (h)"))) << lateral.toStdString();
    EXPECT_TRUE(lateral.contains(QStringLiteral("=1.53+3.8×2/20=1.91 （m）")));
    EXPECT_TRUE(lateral.contains(QStringLiteral("×Sqrt(2)=61.29  (kN/m2)")));
    EXPECT_TRUE(lateral.contains(QStringLiteral("Pmax2:=K1×r×h=57.3  (kN/m2)")));
    EXPECT_TRUE(lateral.contains(QStringLiteral("取最小水平压力Pm=57.3(kN/m2)")));
    EXPECT_TRUE(lateral.contains(QStringLiteral("=(1.2×57.3+1.4×4)×1.5=111.54  (kN/m)")));

    // A diagram stored without the mark of this form shows the other two
    // pages as well.
    TOLines d = PageObjectOfKind(kFormworkLoadKind);
    DeleteMylinesOlinesOfLine(d[1]);
    SetLineValue(d[1], QStringLiteral("FUN="), 0);
    AppendOlinesToMylines(d);

    // Vertical load per unit length, h = 0.8 m, w = 0.5 m, dumping from a
    // 0.2–0.8 m³ skip (4 kN/m²):
    //   P1 = 26 × 1.2 × 0.8 × 0.5 = 12.48, P2 = 3 × 1.2 × 0.5 = 1.8,
    //   P3 = 2.5 × 1.4 × 0.5 = 1.75, P4 = 4 × 1.4 × 0.5 = 2.8,
    //   P5 = 2 × 1.4 × 0.5 = 1.4, P6 = 0; P = 20.23 kN/m.
    // Large steel formwork, strength: (1.2 × 42.5 + 1.4 × 4) × 0.8 =
    //   56.6 × 0.8 = 45.28 kN/m.
    QString vertical, large;
    drive = [&](TMubanFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet1);
        Type(fm.EditHou, QStringLiteral("0.8"));
        Type(fm.EditW, QStringLiteral("0.5"));
        fm.ComboDumpV->setCurrentIndex(1);
        emit fm.ComboDumpV->activated(1);
        vertical = Document(fm.ButtonDocV);
        fm.PageControl1->setCurrentWidget(fm.TabSheet3);
        Type(fm.EditF1, QStringLiteral("42.5"));
        Type(fm.EditDL, QStringLiteral("0.8"));
        large = Document(fm.ButtonDocB);
        fm.Button1->click();
    };
    Open();
    EXPECT_TRUE(vertical.contains(QStringLiteral("   P1=26*1.2*0.8*0.5=12.48kN/m"))) << vertical.toStdString();
    EXPECT_TRUE(vertical.contains(QStringLiteral("4、倾倒混凝土时产生的冲击荷载(用0.2~0.8m3容器倾倒)")));
    EXPECT_TRUE(vertical.contains(QStringLiteral("   P4=4*1.4*0.5=2.8kN/m")));
    EXPECT_TRUE(vertical.contains(QStringLiteral("   P=12.48+1.8+1.75+2.8+1.4+0=20.23kN/m")));
    EXPECT_TRUE(large.contains(QStringLiteral("=====大钢模板强度检算时侧压力计算结果======"))) << large.toStdString();
    EXPECT_TRUE(large.contains(QStringLiteral("混凝土侧压力F1=42.5  (kN/m2)")));
    EXPECT_TRUE(large.contains(QStringLiteral("混凝土侧压力F=(u1*F1+u2*F2)*DL=45.28  (kN/m)")));
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
}
