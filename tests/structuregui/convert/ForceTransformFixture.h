#pragma once
// The main window on a new project with the ribbon commands registered and
// the drawing scale fixed (half a drawing unit a pixel), for the forced
// conversion dialog. `drive` runs the modal dialog; messages are recorded.
#include "PageKindCount.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "convert/ForceTransformFm.h"
#include "mainwindow/MainUnit.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <functional>

class ForceTransformFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_scale = DrawContext().Scale;
        DrawContext().Scale = 0.5;
        m_runner = SetFormRunner([this](QDialog& d) {
            ++shown;
            return drive ? drive(dynamic_cast<TForceTransformFm&>(d)) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
        DrawContext().Scale = m_scale;
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }

public:
    // Appends an object of the given lines; returns its group number.
    static int AddObject(const QList<TLine>& lines, bool selected = true)
    {
        TOLines o{TLine{}};
        o.append(lines);
        AppendOlinesToMylines(o);
        const int group = GetLastOlinesOfMylines()[1].LineGroupXh;
        if (selected)
            SelectMylinesGroup(group);
        return group;
    }
    static TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }
    // The objects of the shown page of the given kind, in page order.
    static QList<TOLines> ObjectsOfKind(int kind)
    {
        QList<TOLines> out;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kind)
                out.append(o);
        return out;
    }
    static double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

protected:
    // Opens the dialog the user's way (ribbon command 74) and runs `work`
    // on it.
    void OpenFromRibbon(std::function<void(TForceTransformFm&)> work)
    {
        drive = [work](TForceTransformFm& fm) {
            work(fm);
            return int(QDialog::Rejected);
        };
        ExecuteRibbonCommand(74);
    }
    static QStringList Messages()
    {
        QStringList l;
        for (const auto& e : MessageRecorder::current()->entries())
            l << e.text;
        return l;
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(TForceTransformFm&)> drive;
    int shown = 0;

private:
    TFormRunner m_runner;
    double m_scale = 1;
};
