#pragma once
// A project of three pages on the program's project manager, the page store
// wired to it as the drawing window wires it (filling a page fills the store,
// storing a page reads the store). Page 1 is shown.
#include "../GeoTestSupport.h"
#include "ProjectFixture.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <memory>

// A one-line object of the kind along y = k, told apart by its colour.
inline TOLines KindObj(int kind, double y, int colour = 0, double x0 = 0, double x1 = 1)
{
    TLine l = Seg(x0, y, x1, y);
    l.LineGroupUseType = kind;
    l.LineColor = colour;
    return Obj({l});
}

inline TOLines WithValue(TOLines o, const QString& key, double v)
{
    SetLineValue(o[1], key, v);
    return o;
}

inline TOLinesSet SetOf(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

inline QList<int> Colours(const TOLinesSet& s)
{
    QList<int> c;
    for (qsizetype i = 1; i < s.size(); ++i)
        c.append(s[i].size() > 1 ? s[i][1].LineColor : -1);
    return c;
}

inline QList<int> PageNumbers(const TOLinesSet& s)
{
    QList<int> c;
    for (qsizetype i = 1; i < s.size(); ++i)
        c.append(s[i][0].ControlValue);
    return c;
}

class ThreePageProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetPage();
        TProjectShellHooks& h = ProjectManager().Hooks();
        h.FillPageStore = [](const TOLinesSet& s) { SetMylinesOlinesSet(s); };
        h.GetPageStoreSet = [] { return GetMylinesOlinesSet(); };
        project = std::make_unique<ProgramProjectScope>();
        TProjectManager& pm = ProjectManager();
        pm.SetPageData(1, SetOf({KindObj(5, 1, 11), KindObj(6, 2, 12)}));
        pm.AppendOlinesSetToPageOlinesSet(SetOf({KindObj(5, 3, 21)}), QStringLiteral("二"), false);
        pm.AppendOlinesSetToPageOlinesSet(SetOf({KindObj(6, 4, 31), KindObj(5, 5, 32)}), QStringLiteral("三"), false);
    }
    void TearDown() override
    {
        project.reset();
        ProjectManager().Hooks() = TProjectShellHooks();
        ResetPage();
    }
    static TProjectManager& Pm() { return ProjectManager(); }

    std::unique_ptr<ProgramProjectScope> project;
};
