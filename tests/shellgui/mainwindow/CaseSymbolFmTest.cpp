// The boundary-line dialog, opened as the user opens it: by the dispatcher
// on a boundary line (a double click) and by Enter at the end of a guide
// line drawn in the boundary-line mode.
#include "../commands/EditingFixture.h"

#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/CaseSymbolFm.h"
#include "mainwindow/DrawingModeCommands.h"
#include "mainwindow/MainUnit.h"

#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "frames/BoundFrames.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "pick/PickOlines.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/ObjectKinds.h"
#include "sections/SectionData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

TOLines Boundary(double x, double y0, double y1, double jx = 0)
{
    TLine l = GetLineFromTwoPoint({x, y0}, {x, y1});
    l.LineGroupUseType = kBoundaryLineKind;
    l.LineColor = kBoundaryLineColor;
    if (jx != 0)
        SetLineValue(l, QStringLiteral("JX="), jx);
    return {TLine(), l};
}

TOLines Rect(double x0, double y0, double x1, double y1, int kind)
{
    TOLines o = CreateRectOlines({x0, y0}, x1 - x0, y1 - y0);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

QList<double> StartXs(const TOLinesSet& s)
{
    QList<double> x;
    for (const TOLines& o : GetArrangedOlinesSetFromLeft(s))
        if (o.size() > 1)
            x.append(GetLineStartPoint(o[1]).X);
    return x;
}

class CaseSymbolFmTest : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        RegisterDrawingModeCommands(modes);
        cmds.InstallDialogs(nullptr);
        cmds.Register();
        m_old = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TCaseSymbolFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    static void Exec(quint32 id) { GetUIRibbonCommandManger()->OnCommandExecute(id); }
    // A double click on the object that holds the line at the point.
    void DoubleClickObjectAt(const TUserDefPoint& p)
    {
        TOLines o = GetMylinesNearestOlines(p);
        ActiveOlinesForm(o);
    }

    TMainForm form{pm};
    std::function<void(TCaseSymbolFm&)> drive;
    int opened = 0;

private:
    TEditorFormRunner m_old;
};

} // namespace

TEST_F(CaseSymbolFmTest, DispatcherOpensTheInitialisedDialogOnItsPages)
{
    AppendOlinesToMylines(Rect(-5, -5, 30, 20, kRectangleKind));
    AppendOlinesToMylines(Boundary(0, 0, 10, 1));
    AppendOlinesToMylines(Boundary(12.5, 0, 10, 1));
    AppendOlinesToMylines(Boundary(20, 0, 10, 3));
    drive = [](TCaseSymbolFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("分界线对象"));
        QStringList tabs;
        for (int i = 0; i < fm.PageControl1->count(); ++i)
            if (fm.PageControl1->isTabVisible(i))
                tabs << fm.PageControl1->tabText(i);
        EXPECT_EQ(tabs, (QStringList{QStringLiteral("功能1 "), QStringLiteral("截面区域荷载组合计算")}));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet1);
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->indexOf(fm.TabSheet2)), QStringLiteral("功能2 "));
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->indexOf(fm.TabSheet3)), QStringLiteral("功能3 "));
        // State handed to the commands of every page.
        ASSERT_EQ(fm.DirectionOlines.size(), 2);
        ASSERT_EQ(fm.Olines.size(), 2);
        ExpectPoint(GetLineStartPoint(fm.Olines[1]), 12.5, 0);
        EXPECT_EQ(StartXs(fm.BoundaryOlinesSet), (QList<double>{0, 12.5, 20}));
        EXPECT_EQ(fm.FrameOrPageObjectsOfKind(kBoundaryLineKind).size(), 4);
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("0.2")); // nothing stored: the defaults
        EXPECT_EQ(fm.Edit10->text(), QStringLiteral("26"));
        EXPECT_EQ(fm.Edit13->text(), QStringLiteral("10"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        ASSERT_EQ(fm.StringGrid1->rowCount(), 2);
        EXPECT_EQ(fm.StringGrid1->item(0, 0)->text(), QStringLiteral("12.5"));
        EXPECT_EQ(fm.StringGrid1->item(1, 0)->text(), QStringLiteral("7.5"));
        EXPECT_EQ(fm.Button20->text(), QStringLiteral("截面等荷载分割计算(E)"));
        EXPECT_TRUE(fm.CheckBox3->isChecked());
        EXPECT_EQ(fm.SpinEdit2->value(), 12);
    };
    DoubleClickObjectAt({12.5, 5});
    EXPECT_EQ(opened, 1);
}

TEST_F(CaseSymbolFmTest, EnterAtTheEndOfAGuideLineOpensTheDialogOnTheGuideLine)
{
    TOLines seen;
    drive = [&](TCaseSymbolFm& fm) {
        seen = fm.DirectionOlines;
        EXPECT_TRUE(fm.Olines.isEmpty()); // not initialised
        EXPECT_TRUE(fm.BoundaryOlinesSet.isEmpty());
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("0.4"));
        EXPECT_EQ(fm.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(fm.ComboBox1->placeholderText(), QStringLiteral("支座边界线"));
    };
    Exec(73);
    ASSERT_TRUE(modes.Modes.isBoundaryLineMode);
    for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, TUserDefPoint{10, 0}, TUserDefPoint{10, 10}})
        modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    Exec(23);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(seen.size(), 3);
    ExpectPoint(GetLineStartPoint(seen[1]), 0, 0);
    ExpectPoint(GetLineEndPoint(seen[2]), 10, 10);
    EXPECT_EQ(GetMylinesLineCount(), 0); // the guide line is not left on the page
    EXPECT_FALSE(modes.Modes.isBoundaryLineMode);
}
