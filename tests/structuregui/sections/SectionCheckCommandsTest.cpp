// The member-check buttons of the section object form, opened by a double
// click on a section object: the beam-column report stores the entered
// values on the object at the end of the page, the property table of the
// current section has its header and one row, and the compression-member
// dialog opens on the object with its member type.
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "sections/BoxSecFm.h"
#include "sections/YaGanFm.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "docx/WordOMaths.h"
#include "formhost/TextReport.h"
#include "frames/BoundFrames.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TOLines Loop(double x0, double y0, double x1, double y1)
{
    TOLines o;
    const TUserDefPoint p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i)
        o.append(LineDataToLine({p[i], p[(i + 1) % 4]}));
    return o;
}

class SectionChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        SetExportFolder(m_dir.path());
        // The report continues the one opened last: a new one in this folder.
        TWordApp fresh;
        StartWordDocument(fresh, true);
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        m_oldReport = SetReportHandler([this](const QStringList& lines) { m_report = lines; });
        m_oldRunner = SetFormRunner([this](QDialog& d) {
            if (auto* fm = dynamic_cast<TBoxSecFm*>(&d); fm && driveSection)
                driveSection(*fm);
            if (auto* fm = dynamic_cast<TYaGanFm*>(&d); fm && driveMember)
                driveMember(*fm);
            return d.result();
        });
        // A 200 × 400 mm box of 12 mm plates as a section object, and another object.
        TOLines outline{TLine()};
        outline.append(Loop(0, 0, 0.2, 0.4));
        outline.append(Loop(0.012, 0.012, 0.188, 0.388));
        const TOLines section = CreateSectionOlinesFromOutline(outline, true);
        ASSERT_GT(section.size(), 2);
        AppendOlinesToMylines(section);
        TOLines other{TLine()};
        other.append(Loop(1, 1, 2, 2));
        AppendOlinesToMylines(other);
    }
    void TearDown() override
    {
        SetFormRunner(m_oldRunner);
        SetReportHandler(m_oldReport);
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
        ClearMylinesStore();
    }
    void Open()
    {
        TOLines o = PageObjectOfKind(kSectionKind);
        ActiveOlinesForm(o);
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TBoxSecFm&)> driveSection;
    std::function<void(TYaGanFm&)> driveMember;
    QTemporaryDir m_dir;
    QStringList m_opened;
    QStringList m_report;
    TReportHandler m_oldReport;
    TFormRunner m_oldRunner;
};

} // namespace

TEST_F(SectionChecks, BeamColumnReportStoresTheValuesOnTheObject)
{
    const int objects = int(GetMylinesOlinesSet().size());
    // A moment that is not a number stops before the report; the page stays.
    driveSection = [](TBoxSecFm& fm) {
        fm.Edit8->setText(QStringLiteral("2o"));
        fm.Button22->click();
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
        fm.reject();
    };
    Open();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(PageObjectOfKind(kSectionKind)[1].LineGroupUseType, kSectionKind);

    driveSection = [](TBoxSecFm& fm) {
        EXPECT_EQ(fm.ComboBox26->itemText(3), QStringLiteral("d类截面"));
        EXPECT_EQ(fm.Button22->text(), QStringLiteral("计算文档(&J)"));
        fm.Edit8->setText(QStringLiteral("-30"));
        fm.Edit9->setText(QStringLiteral("20"));
        fm.Edit30->setText(QStringLiteral("100"));
        fm.Edit31->setText(QStringLiteral("4"));
        fm.Edit32->setText(QStringLiteral("1.05"));
        fm.Button22->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    };
    Open();
    ASSERT_EQ(m_opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet page = GetMylinesOlinesSet();
    EXPECT_EQ(int(page.size()), objects);
    const TOLines last = page.last();
    ASSERT_EQ(last[1].LineGroupUseType, kSectionKind);
    EXPECT_EQ(CountOfKind(kSectionKind), 1);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V1=")), -30);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V2=")), 20);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V3=")), 100);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V4=")), 4);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V7=")), 1.05);

    // The report as LibreOffice reads it, against the drawn box by hand:
    // A = 0.2 × 0.4 − 0.176 × 0.376 = 138.24 cm², I = (0.2 × 0.4³ −
    // 0.176 × 0.376³)/12 = 28702.5 cm⁴ about the axis of bending and
    // (0.4 × 0.2³ − 0.376 × 0.176³)/12 = 9584.4 cm⁴ across it; strength
    // N/A + M/(γx W) = (100/0.013824 + 30/1.05/0.00143513)/1000 = 27.1 MPa.
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    // Its text with the formulas' own, blanks left out.
    const QString fodt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("fodt"), m_dir.path());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll())
                             .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                             .remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("●截面面积A=138.2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("=28702.5")));
    EXPECT_TRUE(text.contains(QStringLiteral("=9584.4")));
    EXPECT_TRUE(text.contains(QStringLiteral("27.1MPa")));
}

// The member is held out of the plane of bending at 5 m over a span of 25 m:
// each factor over its own length. By hand (GB 50017 Appendix C formula,
// E 206000, Q235): in the plane λ = 2500 / √(28702.5 / 138.24) = 173.5, class
// a, φx = 0.260; out of it λ = 500 / √(9584.4 / 138.24) = 60.05, class b,
// φy = 0.807 (over the 25 m span it would be 300, beyond the tables).
// Ly and the class are kept on the object and shown again.
TEST_F(SectionChecks, BeamColumnOutOfPlaneLengthIsItsOwnAndKept)
{
    driveSection = [](TBoxSecFm& fm) {
        fm.Edit8->setText(QStringLiteral("-30"));
        fm.Edit9->setText(QStringLiteral("20"));
        fm.Edit30->setText(QStringLiteral("100"));
        fm.Edit31->setText(QStringLiteral("25"));
        fm.Edit33->setText(QStringLiteral("5"));
        fm.ComboBox26->setCurrentIndex(1);
        fm.Button22->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted)) << MessageRecorder::current()->lastText().toStdString();
    };
    Open();
    ASSERT_EQ(m_opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    const TOLines last = GetMylinesOlinesSet().last();
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V4=")), 25);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V5=")), 5);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V8=")), 1);
    const QString fodt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("fodt"), m_dir.path());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll())
                             .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                             .remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("=0.26"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0.807")));

    driveSection = [](TBoxSecFm& fm) {
        EXPECT_EQ(fm.Edit31->text(), QStringLiteral("25"));
        EXPECT_EQ(fm.Edit33->text(), QStringLiteral("5"));
        EXPECT_EQ(fm.ComboBox26->currentIndex(), 1);
        fm.reject();
    };
    Open();
}

// Over 25 m the box has λ = 173.499 in the plane of bending and, by hand,
// N'Ex = π²·206e6·0.013824 / 1.1 / 173.499² = 848.8 kN: an axial force of
// 1100 kN is past 1.25 N'Ex = 1061.0 kN (and past φx·A·f = 773 kN), so the
// member fails in the plane whatever the moments. It is refused by name,
// not reported as meeting the stability checks.
TEST_F(SectionChecks, BeamColumnPastTheEulerForceIsRefused)
{
    driveSection = [](TBoxSecFm& fm) {
        fm.Edit8->setText(QStringLiteral("-30"));
        fm.Edit9->setText(QStringLiteral("20"));
        fm.Edit30->setText(QStringLiteral("1100"));
        fm.Edit31->setText(QStringLiteral("25"));
        fm.Edit33->setText(QStringLiteral("10"));
        fm.Button22->click();
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
        fm.reject();
    };
    Open();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("轴力N=1100kN不小于1.25N'Ex=1061kN，构件在弯矩作用平面内失稳，无法进行压弯杆件计算！"));
    EXPECT_FALSE(NumericText(PageObjectOfKind(kSectionKind)[2]).contains(QStringLiteral("V3=")));
}

TEST_F(SectionChecks, PropertyTableOfTheCurrentSectionHasTwoRows)
{
    driveSection = [](TBoxSecFm& fm) {
        EXPECT_TRUE(fm.RadioButton1->isChecked());
        fm.Button13->click();
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
        fm.Button5->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    };
    Open();
    ASSERT_EQ(m_report.size(), 6);
    EXPECT_TRUE(m_report[0].endsWith(QStringLiteral("截面特性")));
    EXPECT_EQ(m_report[5], QStringLiteral("截面高H=40cm"));
    ASSERT_EQ(CountOfKind(111), 1);
    const TOLines table = PageObjectOfKind(111);
    // The rows of the cell texts (tag1 on each text's second line): header and section.
    int rows = 0;
    bool title = false;
    for (qsizetype k = 1; k < table.size(); ++k) {
        if (table[k].LineGroupUseType == kTextKind)
            rows = std::max(rows, int(table[k].tag1));
        title |= table[k].pageName == QStringLiteral("截面特性表");
    }
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(title);
}

// The section form steps aside while the dialog is up and is closed after it.
TEST_F(SectionChecks, CompressionMemberDialogOpensOnTheSection)
{
    TBoxSecFm* section = nullptr;
    bool sectionShownMeanwhile = true;
    driveMember = [&](TYaGanFm& fm) {
        EXPECT_EQ(fm.ComboBox4->currentIndex(), 0); // the member type chosen on the section form
        EXPECT_EQ(fm.sideSecOlines.size(), 0);
        sectionShownMeanwhile = section->isVisible();
        fm.Button3->click();
    };
    // Shown modally: the click ends the form's loop.
    bool loopRanOn = false;
    driveSection = [&](TBoxSecFm& fm) {
        section = &fm;
        QTimer::singleShot(0, &fm, [&] {
            fm.ComboBox8->setCurrentIndex(0);
            fm.Button1->click();
            QTimer::singleShot(0, &fm, [&] {
                loopRanOn = true;
                fm.show();
                fm.reject();
            });
        });
        fm.exec();
        EXPECT_FALSE(fm.isVisible());
        EXPECT_EQ(fm.result(), int(QDialog::Rejected));
        section = nullptr;
    };
    Open();
    EXPECT_FALSE(sectionShownMeanwhile);
    EXPECT_FALSE(loopRanOn);
    const TOLines stored = PageObjectOfKind(kSectionKind);
    EXPECT_EQ(GetLineValue(stored[1], QStringLiteral("YGTYP=")), 0);
    EXPECT_EQ(GetLineValue(stored[2], QStringLiteral("BJ=")), 100);
    EXPECT_EQ(CountOfKind(kSectionKind), 1);
}

// A lattice member: its main and its lacing section are drawn inside one
// rectangle; the wider one is the member, the other its lacing, whichever of
// the two the form was opened on.
TEST_F(SectionChecks, LatticeMemberTakesTheMainAndTheLacingSectionOfItsFrame)
{
    const TOLines main = PageObjectOfKind(kSectionKind);
    TOLines lacingOutline{TLine()};
    lacingOutline.append(Loop(0.05, -0.3, 0.1, -0.2));
    const TOLines lacing = CreateSectionOlinesFromOutline(lacingOutline, true);
    ASSERT_GT(lacing.size(), 2);
    // After a message the section form is back; once the dialog was shown it is closed.
    bool visibleAfter = false;
    const auto pick = [&](int memberType) {
        driveSection = [memberType, &visibleAfter](TBoxSecFm& fm) {
            fm.show();
            fm.ComboBox8->setCurrentIndex(memberType);
            fm.Button1->click();
            visibleAfter = fm.isVisible();
            fm.reject();
        };
    };
    int shown = 0;
    TOLines member, side;
    driveMember = [&](TYaGanFm& fm) {
        ++shown;
        member = fm.Olines;
        side = fm.sideSecOlines;
        fm.Button3->click();
    };

    // No rectangle around the section: said, and no dialog. The form, shown
    // modally, is back and still runs its own loop.
    bool checked = false;
    driveSection = [&](TBoxSecFm& fm) {
        QTimer::singleShot(0, &fm, [&] {
            fm.ComboBox8->setCurrentIndex(1);
            fm.Button1->click();
            QTimer::singleShot(0, &fm, [&] {
                checked = true;
                visibleAfter = fm.isVisible();
                fm.reject();
            });
        });
        fm.exec();
    };
    Open();
    EXPECT_TRUE(checked);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("没有绘制框选格构对象主、副截面对象的矩形包容对象，操作失败！"));
    EXPECT_TRUE(visibleAfter);

    // A rectangle around the section alone: one section is not two.
    pick(1);
    TOLines frame = CreateRectOlines({-0.5, -0.6}, 1.2, 1.5);
    for (qsizetype k = 1; k < frame.size(); ++k)
        frame[k].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);
    Open();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("框选格构对象主、副截面对象总数不是2，应该仅有一副对象（缀件截面对象），操作失败！"));

    // With the lacing section inside: opened on the lacing, the member is
    // still the main section.
    AppendOlinesToMylines(lacing);
    MessageRecorder::current()->clear();
    TOLines opened = lacing;
    ActiveOlinesForm(opened);
    ASSERT_EQ(shown, 1) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_FALSE(visibleAfter);
    ASSERT_GT(member.size(), 1);
    ASSERT_GT(side.size(), 1);
    EXPECT_TRUE(IsGeometricSameLine(member[1], main[1]));
    EXPECT_TRUE(IsGeometricSameLine(side[1], lacing[1]));
    EXPECT_EQ(GetLineValue(member[1], QStringLiteral("YGTYP=")), 1);
}
