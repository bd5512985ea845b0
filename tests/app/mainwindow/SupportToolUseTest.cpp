// Command 69: a two-point guide line drawn on the drawing surface opens the
// modelling tool window; its buttons act on the guide line.
#include "OrvixWindow.h"

#include "bars/BarToolCommands.h"
#include "bars/EleSelector.h"
#include "forms/EditorDialog.h"
#include "bars/SupportToolFm.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/Datap.h"
#include "records/MessageBox.h"

#include <QToolBar>
#include <QToolButton>
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "project/ProjectManagerEx.h"
#include "sections/SteelSections.h"
#include "space/SpaceLinks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

int ObjectsOfKind(int kind)
{
    int n = 0;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        n += page[i].size() > 1 && page[i][1].LineGroupUseType == kind;
    return n;
}

TOLines LastOfKind(int kind)
{
    TOLines r;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kind)
            r = page[i];
    return r;
}

class SupportToolUse : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_old = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TsupportFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            ++shown;
            guide = fm->Line;
            EXPECT_EQ(fm->windowTitle(), QStringLiteral("单指引线命令组"));
            EXPECT_EQ(fm->Buttons.size(), 17);
            // It opens wide enough for every button of its toolbar: none is
            // left to the toolbar's » menu.
            fm->show();
            QApplication::processEvents();
            for (const QToolButton* b : fm->Buttons)
                EXPECT_TRUE(b->isVisible() && b->geometry().right() < fm->ToolBar1->width())
                    << b->toolTip().toStdString();
            if (!hint.isEmpty())
                fm->ButtonOf(hint)->click();
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_old);
        OrvixWindowTest::TearDown();
    }
    void DrawGuideLine()
    {
        Exec(69);
        Click({200, 300});
        Click({400, 200});
    }

    int shown = 0;
    QString hint;
    TLine guide;

private:
    TEditorFormRunner m_old;
};

} // namespace

TEST_F(SupportToolUse, GuideLineOpensTheWindowAndItsCommandsAct)
{
    const qsizetype before = GetMylinesOlinesSet().size();
    DrawGuideLine(); // closed without a command: the page stays as it was
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(GetMylinesOlinesSet().size(), before);
    EXPECT_FALSE(Modes().Modes.isDirectionLineMode);

    hint = QStringLiteral("缆索吊装的扣索");
    DrawGuideLine();
    ASSERT_EQ(ObjectsOfKind(858), 1);
    const TLine cable = LastOfKind(858)[1];
    EXPECT_EQ(cable.LineGroupUseType, 858);
    EXPECT_EQ(cable.Points[0].X, guide.Points[0].X);
    EXPECT_EQ(cable.Points[1].Y, guide.Points[1].Y);
    EXPECT_EQ(GetLineValue(cable, QStringLiteral("NUM=")), 1);

    hint = QStringLiteral("节点荷载");
    DrawGuideLine();
    ASSERT_EQ(ObjectsOfKind(kJointLoadKind), 1);
    EXPECT_EQ(GetLineValue(LastOfKind(kJointLoadKind)[1], QStringLiteral("p=")), 30);

    // The standard-structure editor installed by the main window, given its
    // values from the guide line.
    hint = QStringLiteral("制式结构");
    ASSERT_TRUE(BarToolSeams().StandardTruss);
    int n = -1;
    const auto installed = BarToolSeams().StandardTruss;
    BarToolSeams().StandardTruss = [&](int count, const TUserDefPoint&, double) { n = count; };
    DrawGuideLine();
    BarToolSeams().StandardTruss = installed;
    const double L = std::hypot(guide.Points[1].X - guide.Points[0].X, guide.Points[1].Y - guide.Points[0].Y);
    EXPECT_EQ(n, int(std::nearbyint(L / 2)));
    EXPECT_EQ(shown, 4);
}

TEST_F(SupportToolUse, ElementSpaceLoadStandsAtTheMiddleOfTheNearestLine)
{
    DrawGuideLine(); // where the guide line lies
    const TUserDefPoint e = guide.ExtractPoint(1), s = guide.ExtractPoint(0);
    TLine ele;
    ele.SetPoint(0, {e.X - 2, e.Y - 1});
    ele.SetPoint(1, {e.X + 6, e.Y - 1});
    ele.LineGroupUseType = kEleObjectKind;
    AppendOlinesToMylines({TLine(), ele});
    ProjectManager().GetActiveWindowData()->arrowSize = 0.75;
    hint = QStringLiteral("单元荷载信息");
    DrawGuideLine();
    ASSERT_EQ(ObjectsOfKind(kEleSpaceLoadKind), 1);
    const TLine l = LastOfKind(kEleSpaceLoadKind)[1];
    EXPECT_NEAR(l.Points[1].X, e.X + 2, 1e-9);
    EXPECT_NEAR(l.Points[1].Y, e.Y - 1, 1e-9);
    EXPECT_NEAR(l.Points[0].X - l.Points[1].X, s.X - e.X, 1e-9);
    EXPECT_EQ(l.LineColor, 255u);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("p=")), 50);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("LeftDis=")), 4);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("arrowSize=")), 0.75);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("is3DLoad=")), 1);
}

TEST_F(SupportToolUse, RollerOnA45DegreeGuideLineIsTheVerticalBearing)
{
    // A guide line at 45° gives no direction of its own: the roller takes the
    // usual vertical bearing instead of silently creating nothing.
    hint = QStringLiteral("活动铰支座");
    Exec(69);
    Click({200, 300});
    Click({300, 200});
    ASSERT_EQ(shown, 1);
    ASSERT_NEAR(std::abs(guide.Points[1].X - guide.Points[0].X), std::abs(guide.Points[1].Y - guide.Points[0].Y), 1e-9);
    ASSERT_EQ(ObjectsOfKind(kSupportKind), 1);
    const TLine s = LastOfKind(kSupportKind)[1];
    EXPECT_EQ(GetLineValue(s, QStringLiteral("supportType=")), 1);
    EXPECT_EQ(GetLineValue(s, QStringLiteral("r2=")), 1);
    EXPECT_EQ(GetLineValue(s, QStringLiteral("r1=")), 0);
    EXPECT_NEAR(s.Points[0].X, s.Points[1].X, 1e-9);
}

TEST_F(SupportToolUse, SectionPropertiesGoToTheElementsOfTheSelector)
{
    DrawGuideLine(); // learns where the guide line lies
    const TUserDefPoint S = guide.ExtractPoint(0), E = guide.ExtractPoint(1);
    hint = QStringLiteral("将截面对象的属性拷贝到对象选择器所选择的单元，或拷贝到单元上");
    DrawGuideLine();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("指引线起点没有指向截面对象，操作失败!"));

    AppendOlinesToMylines(MoveOlines(CreateRectangleSecOlines(0.12, 0.1), {0, 0}, S));
    // A selector over nothing: its warning, and no word of success.
    auto selector = [](TUserDefPoint c, double d) {
        TOLines o{TLine()};
        const TUserDefPoint p[4] = {{c.X - d, c.Y - d}, {c.X + d, c.Y - d}, {c.X + d, c.Y + d}, {c.X - d, c.Y + d}};
        for (int i = 0; i < 4; ++i) {
            TLine l;
            l.SetPoint(0, p[i]);
            l.SetPoint(1, p[(i + 1) % 4]);
            l.LineGroupUseType = kObjectSelectorKind;
            o.append(l);
        }
        SetLineValue(o[1], QStringLiteral("selectObjectType="), 1);
        return o;
    };
    AppendOlinesToMylines(selector(E, 0.5));
    DrawGuideLine();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("警告：没有选择单元对象"));

    TLine e, truss;
    e.SetPoint(0, {E.X - 0.2, E.Y});
    e.SetPoint(1, {E.X + 0.2, E.Y});
    e.LineGroupUseType = kEleObjectKind;
    truss = e;
    truss.SetPoint(1, {E.X - 0.2, E.Y + 0.3});
    SetLineValue(truss, QStringLiteral("!="), 0);
    AppendOlinesToMylines({TLine(), e, truss});
    DrawGuideLine();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("截面对象的特性值已成功拷贝到目标单元中！"));
    const TOLines ele = LastOfKind(kEleObjectKind);
    ASSERT_EQ(ele.size(), 3);
    EXPECT_NEAR(GetLineValue(ele[1], QStringLiteral("a=")), 0.012, 1e-12);
    EXPECT_EQ(GetLineValue(ele[1], QStringLiteral("em=")), 2e8);
    EXPECT_EQ(GetLineValue(ele[2], QStringLiteral("iy=")), 0);
    EXPECT_GT(GetLineValue(ele[2], QStringLiteral("iy1=")), 0);

    // With the snap settings' completion-notice switch on, the confirmation follows.
    IsCompletionNotice() = true;
    MessageRecorder::current()->clear();
    DrawGuideLine();
    IsCompletionNotice() = false;
    QStringList said;
    for (const MessageRecorder::Entry& m : MessageRecorder::current()->entries())
        said << m.text;
    EXPECT_EQ(said, (QStringList{QStringLiteral("截面对象的特性值已成功拷贝到目标单元中！"),
                                 QStringLiteral("截面对象的特性值已拷贝到指定交选器单元中，操作成功！")}));
}

// The buttons that do not fit the window are listed by name behind the
// toolbar's » button, and picking one there runs its command.
TEST_F(SupportToolUse, TheOverflowButtonListsTheHiddenCommands)
{
    QStringList listed;
    bool extensionShown = false;
    const TEditorFormRunner outer = SetEditorFormRunner([&](QDialog& d) {
        auto* fm = dynamic_cast<TsupportFm*>(&d);
        if (!fm)
            return int(QDialog::Rejected);
        fm->show();
        // Narrowed by the user below the width of its buttons.
        fm->resize(375, fm->height());
        QApplication::processEvents();
        auto* ext = fm->ToolBar1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        extensionShown = ext && ext->isVisible();
        if (ext && ext->menu())
            for (QAction* a : ext->menu()->actions())
                if (!a->isSeparator())
                    listed << a->text();
        // A command picked in the menu: the cable line of the guide line.
        for (QAction* a : ext && ext->menu() ? ext->menu()->actions() : QList<QAction*>())
            if (a->text() == QStringLiteral("缆索吊装的扣索"))
                a->trigger();
        const int result = fm->result();
        fm->hide();
        return result;
    });
    DrawGuideLine();
    SetEditorFormRunner(outer);
    ASSERT_TRUE(extensionShown);
    ASSERT_FALSE(listed.isEmpty());
    for (const QString& text : listed)
        EXPECT_TRUE(TsupportFm::kHints.contains(text)) << text.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("缆索吊装的扣索")));
    EXPECT_EQ(ObjectsOfKind(858), 1);
}
