#pragma once
// A new project with a support frame (a kind-3 rectangle holding the load
// table and the support control table), whose modal forms are driven by the
// test; the fixture of the column and section-steel forms.
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"

#include "frames/BoundFrames.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "tables/TableProcess.h"

#include <gtest/gtest.h>

#include <functional>

template <class Form>
class SupportFormTest : public ::testing::Test
{
protected:
    // The objects the test puts into the frame.
    virtual void Populate() = 0;
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        ClearMylinesStore();
        TOLines frame = CreateRectOlines({-50, -60}, 300, 200);
        for (qsizetype i = 1; i < frame.size(); ++i)
            frame[i].LineGroupUseType = 3;
        AppendOlinesToMylines(frame);
        AppendOlinesToMylines(TTableProcess::CreateLoadBasicParameterTableOlines({100, 120}, TLine()));
        AppendOlinesToMylines(TTableProcess::CreateGgblControlTableOlines({150, 120}, TLine())); // dhlL 12
        Populate();
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<Form*>(&d);
            EXPECT_NE(fm, nullptr);
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        ClearMylinesStore();
    }
    // The double click on the object, which opens its form.
    void Open(const TOLines& object)
    {
        TOLines o = object;
        ActiveOlinesForm(o);
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(Form&)> drive;

private:
    TFormRunner m_old;
};
