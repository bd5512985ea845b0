#pragma once
// The fixture of the object editor tests: the main window on a new project,
// the editor forms run through `drive` instead of a modal loop (with their
// caption checked), and a double click on the first page object of a kind.
#include "PageKindCount.h"
#include "mainwindow/MainUnit.h"

#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <functional>

inline TLine EditorTestSeg(TUserDefPoint a, TUserDefPoint b, int kind = 0)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    l.LineGroupUseType = kind;
    return l;
}

template <class Form>
class ObjectEditorTest : public ::testing::Test
{
protected:
    explicit ObjectEditorTest(QString caption) : m_caption(std::move(caption)) {}

    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<Form*>(&d);
            if (!fm)
                return other ? other(d) : int(QDialog::Rejected);
            EXPECT_EQ(fm->windowTitle(), m_caption);
            drive(*fm);
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        ClearMylinesStore();
    }
    // Double click on the first object of the kind on the page.
    void OpenFirstOfKind(int kind)
    {
        TOLines o = PageObjectOfKind(kind);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(Form&)> drive;
    // Other forms run on the way to the one tested.
    std::function<int(QDialog&)> other;

private:
    QString m_caption;
    TEditorFormRunner m_oldRunner;
};
