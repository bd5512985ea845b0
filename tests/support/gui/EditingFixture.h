#pragma once
// A drawing window of 1000 x 1000 pixels at one drawing unit per pixel over
// the page store, a project manager on that store, and the editing commands.
#include "commands/EditingCommands.h"
#include "commands/UIRibbonCommandManger.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

class FakeWindow : public IDrawingWindow
{
public:
    TUserDefPoint ScreenToUser(const QPointF& p) override { return {p.x(), 1000 - p.y()}; }
    QPointF UserToScreen(const TUserDefPoint& p) override { return {p.X, 1000 - p.Y}; }
    int MouseOnLineEx(const QPointF& p) override { return Hit(p, 10); }
    int MouseOnLine(const QPointF& p) override { return Hit(p, 3); }
    double PixelsToUserLength(double pixels) override { return pixels; }
    void Redraw() override { ++redraws; }
    void SetStatusText(const QString& text) override { status = text; }
    int redraws = 0;
    QString status;

private:
    int Hit(const QPointF& screen, double tolerance)
    {
        const TUserDefPoint u = ScreenToUser(screen);
        const TLines& s = Mylines();
        for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
            const TLine& l = s.Lines[i];
            double d;
            if (std::abs(l.r) > 1e-6) {
                d = std::abs(GetDistanceOfTwoPoint(u, l.po) - std::abs(l.r));
            } else {
                const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
                const double len2 = (b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y);
                const double t = std::clamp(((u.X - a.X) * (b.X - a.X) + (u.Y - a.Y) * (b.Y - a.Y)) / len2, 0.0, 1.0);
                d = std::hypot(u.X - a.X - t * (b.X - a.X), u.Y - a.Y - t * (b.Y - a.Y));
            }
            if (d <= tolerance)
                return i;
        }
        return 0;
    }
};

// File dialogs answering from queued names ("" = cancelled), recording the
// folders they were opened in.
class RecordingChooser : public IProjectFileChooser
{
public:
    QString ChooseOpenFile(const QString& folder) override
    {
        folders.append(folder);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString ChooseSaveFile(const QString& title, const QString& folder, const QString&) override
    {
        titles.append(title);
        folders.append(folder);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList answers, folders, titles;
};

class EditingFixture : public ::testing::Test
{
protected:
    EditingFixture()
        : chooser(std::make_shared<RecordingChooser>()),
          cmds(TEditingSession{modes, window, pm, [this] { ++zoomAlls; }}, chooser)
    {
        pm.Hooks().FillPageStore = [](const TOLinesSet& s) { SetMylinesOlinesSet(s); };
        pm.Hooks().GetPageStoreSet = [] { return GetMylinesOlinesSet(); };
    }
    void SetUp() override
    {
        ClearMylinesStore();
        ClearUndoRedoStacks();
        CopiedOlinesSet().clear();
        MessageRecorder::current()->clear();
        pm.CreateNewProject(Path("a.zeri"));
        if (TWindowData* w = pm.GetActiveWindowData()) {
            w->Line24.Points[0].X = 0;
            w->Line24.Points[0].Y = 0;
            w->Line24.Points[0].Z = 1;
            w->Line24.tag1 = w->Line24.tag2 = 1000;
        }
    }
    void TearDown() override
    {
        ClearMylinesStore();
        // Commands and gallery items registered in a case are bound to its
        // drawing modes, which end with it: the next case registers its own.
        UnregisterUIRibbonCommandManger();
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    static void AddLine(double x1, double y1, double x2, double y2, int kind = 0)
    {
        TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
        l.LineGroupUseType = kind;
        AppendOlinesToMylines({TLine{}, l});
    }
    static void SelectGroup(int group) { SelectMylinesGroup(group); }
    static void SelectAllLines()
    {
        for (int i = 1; i <= GetMylinesLineCount(); ++i)
            Mylines().Lines[i].lsSelected = true;
    }
    void Click(double x, double y, TMouseButton b = TMouseButton::mbLeft)
    {
        cmds.Edit.MouseDown(b, b == TMouseButton::mbLeft ? ssLeft : ssRight, window.UserToScreen({x, y}));
    }
    static TUserDefPoint P(int index, int end) { return GetMylinesLine(index).ExtractPoint(end); }

    QTemporaryDir dir;
    TProjectManager pm;
    FakeWindow window;
    TDrawingModes modes{window};
    std::shared_ptr<RecordingChooser> chooser;
    int zoomAlls = 0;
    TEditingCommands cmds;
};

inline void ExpectPoint(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}
