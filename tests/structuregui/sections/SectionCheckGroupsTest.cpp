// The section form's groups for the beam-column report and the property
// table, clicked as a user does: the report is written and the object takes
// the entered values at the end of the page; the table of the current
// section has its header and one row; bad input changes nothing.
#include "PageKindCount.h"
#include "mainwindow/MainUnit.h"
#include "sections/SectionCheckGroups.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "formhost/SurveyReport.h"
#include "kernel/LineBasics.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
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

class SectionGroups : public ::testing::Test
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
        m_oldReport = SetReportHandler([this](const QStringList& lines) { m_report = lines; });
        // A 200 × 400 mm box of 12 mm plates as a section object.
        TOLines outline{TLine()};
        outline.append(Loop(0, 0, 0.2, 0.4));
        outline.append(Loop(0.012, 0.012, 0.188, 0.388));
        section = CreateSectionOlinesFromOutline(outline, true);
        ASSERT_GT(section.size(), 2);
        AppendOlinesToMylines(section);
        TOLines other{TLine()};
        other.append(Loop(1, 1, 2, 2));
        AppendOlinesToMylines(other);
    }
    void TearDown() override
    {
        SetReportHandler(m_oldReport);
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
        ClearMylinesStore();
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TOLines section;
    QTemporaryDir m_dir;
    QStringList m_opened;
    QStringList m_report;
    TReportHandler m_oldReport;
};

} // namespace

TEST_F(SectionGroups, BeamColumnReportStoresTheValuesOnTheObject)
{
    TBeamColumnGroup group;
    group.Olines = section;
    int closed = 0;
    group.CloseForm = [&] { ++closed; };
    group.Edit8->setText(QStringLiteral("-30"));
    group.Edit9->setText(QStringLiteral("20"));
    group.Edit31->setText(QStringLiteral("4"));
    group.Button22->click();
    ASSERT_EQ(m_opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(closed, 1);
    // The object is the page's last, with the six values on line 2.
    const TOLinesSet page = GetMylinesOlinesSet();
    const TOLines last = page.last();
    ASSERT_EQ(last[1].LineGroupUseType, kSectionKind);
    EXPECT_EQ(CountOfKind(kSectionKind), 1);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V1=")), -30);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V2=")), 20);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V4=")), 4);
    EXPECT_EQ(GetLineValue(last[2], QStringLiteral("V7=")), 1.05);

    // A group showing the stored values; a moment that is not a number stops before the report.
    TBeamColumnGroup again;
    again.Olines = last;
    again.ShowStoredValues();
    EXPECT_EQ(again.Edit8->text(), QStringLiteral("-30"));
    again.Edit9->setText(QStringLiteral("2o"));
    EXPECT_FALSE(again.Button22Click());
    EXPECT_EQ(m_opened.size(), 1);
    EXPECT_EQ(GetMylinesOlinesSet().size(), page.size());
}

TEST_F(SectionGroups, PropertyTableOfTheCurrentSectionHasTwoRows)
{
    TSecPropertyGroup group;
    group.Olines = section;
    int closed = 0;
    group.CloseForm = [&] { ++closed; };
    EXPECT_TRUE(group.RadioButton1->isChecked());
    group.Button13->click();
    ASSERT_EQ(m_report.size(), 6);
    EXPECT_TRUE(m_report[0].endsWith(QStringLiteral("截面特性")));
    EXPECT_EQ(m_report[5], QStringLiteral("截面高H=40cm"));
    EXPECT_EQ(closed, 0);

    group.Button5->click();
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(CountOfKind(111), 1);
    const TOLines table = PageObjectOfKind(111);
    // Rows of the cell texts (tag1 on each text's second line): the header and the section.
    int rows = 0;
    bool title = false;
    for (qsizetype k = 1; k < table.size(); ++k) {
        if (table[k].LineGroupUseType == kTextKind && table[k].tag1 > 0)
            rows = std::max(rows, int(table[k].tag1));
        title |= table[k].pageName == QStringLiteral("截面特性表");
    }
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(title);

    // All sections of the page: the one section object again.
    group.RadioButton2->setChecked(true);
    group.Button13->click();
    EXPECT_EQ(m_report.size(), 6);
}
