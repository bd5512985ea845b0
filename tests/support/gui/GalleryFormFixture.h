#pragma once
// A new project with the ribbon's commands whose calculation forms of type
// Form are counted and driven by the test (`drive`; any other dialog by
// `other` when set), and whose placement of a new object on the page is
// caught in `placed`. BeforeProject runs after the messages are cleared and
// before the project is made.
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "services/JwExportFuncP.h"

#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <functional>

template <class Form>
class GalleryFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        BeforeProject();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<Form*>(&d);
            if (!fm && other) {
                other(d);
                return d.result();
            }
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        m_placement = SetPagePlacementHandler([this](const TOLines& o, const TUserDefPoint&) { placed = o; });
    }
    void TearDown() override
    {
        SetPagePlacementHandler(m_placement);
        SetFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    virtual void BeforeProject() {}

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(Form&)> drive;
    std::function<void(QDialog&)> other;
    int opened = 0;
    TOLines placed;

private:
    TFormRunner m_old;
    TPagePlacementHandler m_placement;
};
