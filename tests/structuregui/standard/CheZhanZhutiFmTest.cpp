// The metro station editor opened by a double click on the station: a new
// rectangle becomes the frame with its diagram, a reopened station shows its
// tables, and a bad cell leaves the page as it was.
#include "HelpOffer.h"
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "standard/CheZhanZhutiFm.h"
#include "mainwindow/MainUnit.h"

#include "standard/CheZhanZhuti.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class StationEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TCheZhanZhutiFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // A new station as the conversion makes it: a small rectangle with "CHU=" 100.
        TOLines o{TLine()};
        const TUserDefPoint c[4] = {{5, 2}, {8, 2}, {8, 0}, {5, 0}};
        for (int i = 0; i < 4; ++i) {
            TLine l = GetLineFromTwoPoint(c[i], c[(i + 1) % 4]);
            l.LineGroupUseType = kStationKind;
            o.append(l);
        }
        SetLineValue(o[1], QStringLiteral("CHU="), 100);
        AppendOlinesToMylines(o);
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        ClearMylinesStore();
    }
    void Open()
    {
        TOLines o = PageObjectOfKind(kStationKind);
        ActiveOlinesForm(o);
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TCheZhanZhutiFm&)> drive;
    int opened = 0;

private:
    TFormRunner m_old;
};

int VisibleLines(const TOLines& o)
{
    int n = 0;
    for (qsizetype k = 1; k < o.size(); ++k)
        n += !o[k].lsDeleted;
    return n;
}

} // namespace

TEST_F(StationEditor, NewStationBecomesFrameWithDiagramAndReopensWithItsTables)
{
    drive = [](TCheZhanZhutiFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("车站主体结构计算对象"));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.SizePage);
        EXPECT_EQ(fm.SpinEdit2->value(), 2);
        EXPECT_EQ(fm.StringGrid4->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid2->item(9, 1)->text(), QStringLiteral("80"));
        fm.Button5->click();
    };
    Open();
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(CountOfKind(kStationKind), 1);
    TOLines st = PageObjectOfKind(kStationKind);
    EXPECT_EQ(VisibleLines(st), 17);
    EXPECT_EQ(GetLineStartPoint(st[1]).X, 5);
    EXPECT_EQ(GetLineStartPoint(st[1]).Y, 2);
    EXPECT_EQ(GetLineValue(st[1], QStringLiteral("ObjFlag=")), 5);
    const int objects = int(GetMylinesOlinesSet().size());
    EXPECT_EQ(objects - 1, 36); // the station and its 35 diagram objects

    // Reopened: the stored tables; a cell that is not a number changes nothing.
    drive = [](TCheZhanZhutiFm& fm) {
        EXPECT_EQ(fm.SpinEdit3->value(), 3);
        EXPECT_EQ(fm.StringGrid4->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid4->item(1, 0)->text(), QStringLiteral("6.3"));
        EXPECT_EQ(fm.StringGrid1->item(1, 2)->text(), QStringLiteral("70"));
        fm.StringGrid3->item(0, 0)->setText(QStringLiteral("6,5x"));
        EXPECT_FALSE(fm.Button5Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("“6,5x”不是一个有效的数值."));
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
        fm.Button1->click();
    };
    Open();
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), objects);
    EXPECT_EQ(CountOfKind(kStationKind), 1);

    // Two bays now: the station and its whole diagram replaced, once.
    drive = [](TCheZhanZhutiFm& fm) {
        fm.SpinEdit3->setValue(2);
        fm.StringGrid4->setItem(0, 0, new QTableWidgetItem(QStringLiteral("8")));
        fm.StringGrid4->setItem(1, 0, new QTableWidgetItem(QStringLiteral("8")));
        fm.Button4->click();
    };
    Open();
    EXPECT_EQ(CountOfKind(kStationKind), 1);
    st = PageObjectOfKind(kStationKind);
    EXPECT_EQ(VisibleLines(st), 3 * 2 + 3 * 2);
    EXPECT_EQ(GetLineValue(st[1], QStringLiteral("D3=")), 2);
    // 16 springs + 1 at the end replace 21.
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), objects - 4);
}

TEST_F(StationEditor, AStoryOrBayOfNoSizeIsRefusedAndNothingChanges)
{
    // A story of height 0 would lay two slabs on one another, a bay of -7
    // fold the frame back over itself.
    struct Case
    {
        bool story;
        const char* text;
    };
    for (const Case c : {Case{true, "0"}, Case{true, "-6.5"}, Case{false, "0"}, Case{false, "-7"}}) {
        SCOPED_TRACE(c.text);
        MessageRecorder::current()->clear();
        drive = [c](TCheZhanZhutiFm& fm) {
            (c.story ? fm.StringGrid3 : fm.StringGrid4)->item(1, 0)->setText(QString::fromLatin1(c.text));
            EXPECT_FALSE(fm.Button5Click());
            EXPECT_FALSE(fm.Button3Click());
            EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
            fm.Button1->click();
        };
        Open();
        EXPECT_EQ(CountOfKind(kStationKind), 1);
        EXPECT_EQ(CountOfKind(20), 0);
        EXPECT_EQ(GetMylinesOlinesSet().size() - 1, 1);
    }
}

TEST_F(StationEditor, HelpOffersThePageNoProgramOpens)
{
    drive = [](TCheZhanZhutiFm& fm) {
        fm.Button2->click();
        fm.Button1->click();
    };
    Open();
    // The shipped help page, which no program opens here: its path and folder offered.
    EXPECT_TRUE(OffersHelpFolder(*MessageRecorder::current())) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(CountOfKind(kStationKind), 1);
    EXPECT_EQ(PageObjectOfKind(kStationKind).size() - 1, 4);
}

TEST_F(StationEditor, ModelBelowTheFrameLinkedToTheStationAndClearedByTheNextDiagram)
{
    drive = [](TCheZhanZhutiFm& fm) { fm.Button5->click(); };
    Open();
    const int withDiagram = int(GetMylinesOlinesSet().size());
    const TOLines station = PageObjectOfKind(kStationKind);

    // A length that is no number appends nothing.
    drive = [](TCheZhanZhutiFm& fm) {
        fm.Edit1->setText(QStringLiteral("二"));
        EXPECT_FALSE(fm.Button3Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("“二”不是一个有效的数值."));
        fm.Button1->click();
    };
    Open();
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), withDiagram);

    drive = [](TCheZhanZhutiFm& fm) {
        fm.ComboBox1->setCurrentIndex(1);
        fm.Button3->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
        EXPECT_NEAR(fm.CopyBasePt.X, 5, 1e-12);
        EXPECT_NEAR(GetLineLength(fm.CopyLeftLine), 14, 1e-12);
    };
    Open();
    ASSERT_EQ(CountOfKind(20), 1);
    const TOLines ele = PageObjectOfKind(20);
    EXPECT_EQ(ele.size() - 1, 86);
    for (qsizetype k = 1; k < ele.size(); ++k)
        EXPECT_EQ(GetLineValue(ele[k], QStringLiteral("ObjFlag=")), 5);
    EXPECT_NEAR(GetOlinesLimit(ele).MaxY, 2 - 14 - 16, 1e-9);
    // Element object, 58 loads and 22 supports; the station as it was.
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), withDiagram + 1 + 58 + 22);
    EXPECT_EQ(PageObjectOfKind(kStationKind).size(), station.size());

    // The next diagram clears the model with the old diagram.
    drive = [](TCheZhanZhutiFm& fm) { fm.Button5->click(); };
    Open();
    EXPECT_EQ(CountOfKind(20), 0);
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), withDiagram);
}
