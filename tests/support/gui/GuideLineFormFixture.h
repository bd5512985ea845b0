#pragma once
// A drawing window over a new project with the ribbon commands and drawing
// modes registered, whose modal forms of type Form are counted and driven
// by `drive`: the fixture of the forms opened on guide lines drawn with the
// common-tools gallery.
#include "EditingFixture.h"

#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/DrawingModeCommands.h"
#include "project/ProjectManagerEx.h"

#include <functional>

template <class Form>
class GuideLineFormFixture : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        // The forms read the program's project.
        project.CreateNewProject(Path("guide.zeri"));
        ClearMylinesStore();
        RegisterUIRibbonCommandManger();
        RegisterDrawingModeCommands(modes);
        cmds.Register();
        old = SetFormRunner([this](QDialog& d) {
            auto& fm = dynamic_cast<Form&>(d);
            ++opened;
            if (drive)
                drive(fm);
            return fm.result();
        });
    }
    void TearDown() override
    {
        SetFormRunner(old);
        UnregisterUIRibbonCommandManger();
        project.Clear();
        EditingFixture::TearDown();
    }
    void Clicks(std::initializer_list<TUserDefPoint> points)
    {
        for (const TUserDefPoint& p : points)
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    }

    TProjectManager& project = ProjectManager();
    TFormRunner old;
    std::function<void(Form&)> drive;
    int opened = 0;
};
