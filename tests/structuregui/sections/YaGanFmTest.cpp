// The compression-member dialog opened by a double click on a compression
// member: its report button checks the member, writes the Word report and
// stores the settings on the object, which reopens with them; a coefficient
// of 0 warns and writes no report.
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "sections/YaGanFm.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "kernel/LineBasics.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class YaGanEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TYaGanFm*>(&d);
            EXPECT_NE(fm, nullptr);
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // A compression member: a 200 × 200 mm box tube of 12 mm plates with
        // area 0.01 m², "Iyc=" 1e-4 and "Ixc=" 4e-6 m⁴ (stored × 1000).
        TOLines o{TLine()};
        const TUserDefPoint c[4] = {{0, 0}, {0.2, 0}, {0.2, 0.2}, {0, 0.2}};
        const TUserDefPoint h[4] = {{0.012, 0.012}, {0.188, 0.012}, {0.188, 0.188}, {0.012, 0.188}};
        for (const TUserDefPoint* p : {c, h})
            for (int i = 0; i < 4; ++i) {
                TLine l = LineDataToLine({p[i], p[(i + 1) % 4]});
                l.LineGroupUseType = kAxialMemberKind;
                o.append(l);
            }
        SetLineValue(o[1], QStringLiteral("area="), 0.01);
        SetLineValue(o[1], QStringLiteral("Iyc="), 0.1);
        SetLineValue(o[1], QStringLiteral("Ixc="), 0.004);
        SetLineValue(o[1], QStringLiteral("U="), 1000);
        SetLineValue(o[1], QStringLiteral("Lx="), 3);
        AppendOlinesToMylines(o);
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
        ClearMylinesStore();
    }
    void Open()
    {
        TOLines o = PageObjectOfKind(kAxialMemberKind);
        ActiveOlinesForm(o);
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TYaGanFm&)> drive;
    QTemporaryDir m_dir;
    QStringList m_opened;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(YaGanEditor, ReportButtonChecksReportsAndStoresTheSettings)
{
    drive = [](TYaGanFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("压杆计算"));
        // Defaults; the Y-Y end condition from "Lx=".
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("6"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("2000"));
        EXPECT_EQ(fm.ComboBox6->currentIndex(), 3);
        EXPECT_EQ(fm.ComboBox2->currentText(), QStringLiteral("b类截面"));
        EXPECT_TRUE(fm.Edit4->isEnabled());
        fm.ComboBox4->setCurrentIndex(1);
        EXPECT_TRUE(fm.Edit4->isEnabled());
        fm.ComboBox4->setCurrentIndex(0);
        EXPECT_FALSE(fm.Edit4->isEnabled());
        // L 2 m, hinged: λ 20 and 100, σ = 1000/(0.555 × 100) × 10 = 180.2 MPa < 215.
        fm.Edit1->setText(QStringLiteral("2"));
        fm.Edit2->setText(QStringLiteral("1000"));
        fm.ComboBox6->setCurrentIndex(0);
        fm.Button4->click();
        EXPECT_TRUE(fm.LastResult.Passed);
        EXPECT_EQ(fm.LastResult.Lines.value(15), QStringLiteral("计算应力 N/(fi*A)=180.2MPa"));
    };
    Open();
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(m_opened[0].endsWith(QStringLiteral(".docx")));
    // The report as LibreOffice reads it: i = √(Iy/A) = √(1e-4/0.01) = 0.1 m
    // and √(4e-6/0.01) = 0.02 m, so λ = 2/0.1 = 20 and 2/0.02 = 100; the
    // stress 1000 kN/(0.555 × 0.01 m²) = 180.2 MPa.
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString txt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("txt:Text (encoded):UTF8"), m_dir.path());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("=20"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("=100")));
    EXPECT_TRUE(text.contains(QStringLiteral("0.555")));
    EXPECT_TRUE(text.contains(QStringLiteral("180.2")));
    ASSERT_EQ(CountOfKind(kAxialMemberKind), 1);
    const TOLines stored = PageObjectOfKind(kAxialMemberKind);
    EXPECT_EQ(GetLineValue(stored[2], QStringLiteral("BJ=")), 100);
    EXPECT_EQ(GetLineValue(stored[2], QStringLiteral("d7=")), 2);
    EXPECT_EQ(GetLineValue(stored[2], QStringLiteral("d8=")), 1000);
    EXPECT_EQ(GetLineValue(stored[2], QStringLiteral("d11=")), 1);

    // Reopened with the stored settings; battens chosen, then closed: nothing stored.
    drive = [](TYaGanFm& fm) {
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("2"));
        EXPECT_EQ(fm.ComboBox6->currentIndex(), 0);
        EXPECT_TRUE(fm.RadioButton1->isChecked());
        fm.RadioButton2->setChecked(true);
        fm.Button1->click();
    };
    Open();
    EXPECT_EQ(GetLineValue(PageObjectOfKind(kAxialMemberKind)[2], QStringLiteral("d11=")), 1);
}

TEST_F(YaGanEditor, CoefficientOfZeroWarnsAndStillStores)
{
    drive = [](TYaGanFm& fm) {
        fm.Edit1->setText(QStringLiteral("6")); // λy = 6 / 0.02 × 0.7 = 210 under class d: beyond its table
        fm.ComboBox3->setCurrentIndex(3);
        fm.Button4->click();
        EXPECT_FALSE(fm.LastResult.Completed);
    };
    Open();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("稳定系数为0！"));
    EXPECT_EQ(GetLineValue(PageObjectOfKind(kAxialMemberKind)[2], QStringLiteral("d5=")), 3);

    // An edit that is not a number leaves the object as it was.
    drive = [](TYaGanFm& fm) {
        fm.Edit2->setText(QStringLiteral("x"));
        EXPECT_FALSE(fm.Button3Click());
        fm.reject();
    };
    Open();
    EXPECT_EQ(CountOfKind(kAxialMemberKind), 1);
    EXPECT_EQ(GetLineValue(PageObjectOfKind(kAxialMemberKind)[2], QStringLiteral("d8=")), 2000);
}

// A length, force or batten spacing at or below 0, or a weakened area below
// 0, is refused by name: nothing is reported and the object keeps its settings.
TEST_F(YaGanEditor, ValuesWithoutMeaningAreRefusedByName)
{
    const struct
    {
        QLineEdit* TYaGanFm::*edit;
        const char *typed, *said;
    } cases[] = {{&TYaGanFm::Edit1, "-6", "“杆件长度(m)”的值“-6”必须大于0，请重新输入！"},
                 {&TYaGanFm::Edit1, "0", "“杆件长度(m)”的值“0”必须大于0，请重新输入！"},
                 {&TYaGanFm::Edit2, "-2000", "“轴力(kN)”的值“-2000”必须大于0，请重新输入！"},
                 {&TYaGanFm::Edit3, "-0.01", "“削弱面积(m2)”的值“-0.01”超出范围（0至1E15），请重新输入！"},
                 {&TYaGanFm::Edit4, "0", "“相邻缀件中心距(m)”的值“0”必须大于0，请重新输入！"}};
    for (const auto& c : cases) {
        MessageRecorder::current()->clear();
        drive = [&](TYaGanFm& fm) {
            (fm.*c.edit)->setText(QString::fromLatin1(c.typed));
            fm.Button4->click();
            EXPECT_FALSE(fm.LastResult.Completed) << c.typed;
            fm.reject();
        };
        Open();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf8(c.said));
        EXPECT_TRUE(m_opened.isEmpty());
        const TOLines o = PageObjectOfKind(kAxialMemberKind);
        EXPECT_FALSE(o.size() > 2 && GetLineValue(o[2], QStringLiteral("BJ=")) == 100) << c.typed;
    }
}
