#include "commands/RibbonRegisterCommand.h"
#include "commands/SurveyCommands.h"
#include "mainwindow/MainUnit.h"

#include "traverse/PinChaFm.h"
#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

const QString kClearQuestion = QStringLiteral("建议：在操作此命令前，先删除当前页面中所有图形对象，是否刪除所有对象？");

// What a shown traverse form held: the connecting tab's rows and known points.
struct Shown
{
    int MyTag = -1;
    QList<QStringList> rows;
    QStringList known;
};

Shown Capture(TPinChaFm& fm)
{
    Shown s;
    s.MyTag = fm.MyTag;
    for (int r = 1; r < fm.StringGrid5->rowCount(); ++r)
        s.rows.append({GridCell(fm.StringGrid5, r, 1), GridCell(fm.StringGrid5, r, 2), GridCell(fm.StringGrid5, r, 3)});
    for (QLineEdit* e : {fm.Edit4, fm.Edit3, fm.Edit1, fm.Edit2, fm.Edit5, fm.Edit7, fm.Edit18, fm.Edit16})
        s.known << e->text();
    return s;
}

// The main window on a new project with the ribbon commands registered; the
// forms are driven by `drive` instead of a modal loop.
class SurveyCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_oldRunner = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TPinChaFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shownForms;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetSurveyFormRunner(m_oldRunner);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    // Runs the gallery item "导线近似平差" as the ribbon does.
    void PickTraverseTool()
    {
        auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
        ASSERT_NE(m, nullptr);
        const TUIRibbonCommandCollectionItems items = m->CollectionItems(118);
        for (int i = 0; i < items.size(); ++i)
            if (items[i].Description.trimmed() == QStringLiteral("导线近似平差") && items[i].Tag == 2) {
                m->OnCommandCollectionSelect(118, i);
                return;
            }
        FAIL() << "no gallery item";
    }
    static TOLinesSet Traverses() { return GetMylinesOlinesSetOfUseType(kPinChaObjectKind); }

    TProjectManager pm;
    TMainForm form{pm};
    std::function<int(TPinChaFm&)> drive;
    int shownForms = 0;

private:
    TSurveyFormRunner m_oldRunner;
};

// Fills the form with the third connecting example and stores the adjusted traverse.
int StoreExample3(TPinChaFm& fm, Shown* typed)
{
    fm.ComboBox2->setCurrentIndex(2);
    fm.Button9Click();
    if (typed)
        *typed = Capture(fm);
    fm.Button19Click(fm.Button19);
    return fm.result();
}

} // namespace

TEST_F(SurveyCommands, GalleryToolStoresOneTraverseThatReopensWithTheSameValues)
{
    const TLine other = GetLineFromTwoPoint({0, 0}, {10, 0});
    AppendOlinesToMylines({TLine(), other});

    Shown typed;
    drive = [&](TPinChaFm& fm) {
        EXPECT_EQ(fm.MyTag, 100);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("导线近似平差"));
        return StoreExample3(fm, &typed);
    };
    MessageRecorder::current()->queueAnswer(IDNO);
    PickTraverseTool();
    ASSERT_EQ(shownForms, 1);
    ASSERT_FALSE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(MessageRecorder::current()->entries().first().text, kClearQuestion);
    EXPECT_EQ(GetMylinesGroupCount(), 2); // "No" keeps the other object
    TOLinesSet set = Traverses();
    ASSERT_EQ(set.size(), 2);
    EXPECT_EQ(GetLineValue(set[1][1], QStringLiteral("PinCha=")), 1);
    EXPECT_EQ(GetLineValue(set[1][1], QStringLiteral("MeasureAngN=")), 13);

    // A double click on the traverse opens the form on it through the dispatcher.
    EXPECT_EQ(EditorFormOfKindName(QStringLiteral("导线平差对象")), QStringLiteral("TPinChaFm"));
    Shown reopened;
    drive = [&](TPinChaFm& fm) {
        reopened = Capture(fm);
        fm.Button19Click(fm.Button19); // storing again replaces the object
        return fm.result();
    };
    TOLines object = set[1];
    ActiveOlinesForm(object);
    ASSERT_EQ(shownForms, 2);
    EXPECT_EQ(reopened.MyTag, 0);
    ASSERT_EQ(reopened.rows.size(), typed.rows.size());
    for (int i = 0; i < typed.rows.size(); ++i) {
        EXPECT_EQ(reopened.rows[i][0], typed.rows[i][0]) << i;
        EXPECT_NEAR(DmsStrToRadian(reopened.rows[i][1]), DmsStrToRadian(typed.rows[i][1]), 1e-9) << i;
        EXPECT_EQ(reopened.rows[i][2].toDouble(), typed.rows[i][2].toDouble()) << i;
    }
    for (int i = 0; i < typed.known.size(); ++i)
        EXPECT_NEAR(reopened.known[i].toDouble(), typed.known[i].toDouble(), 1e-6) << i;
    EXPECT_EQ(Traverses().size(), 2);
    EXPECT_EQ(GetMylinesGroupCount(), 2);
}

TEST_F(SurveyCommands, ClearQuestionLosesNothingWhenTheToolEndsWithoutATraverse)
{
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 0}, {10, 0})});
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 5}, {10, 5})});

    // Cancel: no form.
    MessageRecorder::current()->queueAnswer(IDCANCEL);
    PickTraverseTool();
    EXPECT_EQ(shownForms, 0);
    EXPECT_EQ(GetMylinesGroupCount(), 2);

    // Yes, then the form is closed: the page keeps its objects.
    drive = [](TPinChaFm& fm) {
        fm.Button1Click();
        return fm.result();
    };
    MessageRecorder::current()->queueAnswer(IDYES);
    PickTraverseTool();
    EXPECT_EQ(shownForms, 1);
    EXPECT_EQ(GetMylinesGroupCount(), 2);

    // Yes, then a traverse is stored: it is all the page holds.
    drive = [](TPinChaFm& fm) { return StoreExample3(fm, nullptr); };
    MessageRecorder::current()->queueAnswer(IDYES);
    PickTraverseTool();
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_EQ(Traverses().size(), 2);

    // On an empty page nothing is asked.
    ClearMylinesStore();
    MessageRecorder::current()->clear();
    PickTraverseTool();
    EXPECT_EQ(shownForms, 3);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty() ||
                MessageRecorder::current()->entries().first().text != kClearQuestion);
}
