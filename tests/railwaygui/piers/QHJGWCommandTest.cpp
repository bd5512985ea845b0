// Command 91 "桥涵结构物" run through the command table: the selected drawn
// object becomes a structure in place, with the point-annotation object
// inside it taken as its base point; without a selection the creation
// dialog opens and, closed, leaves the page as it was.
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "piers/CreateQiaoHanJieGouWuFrm.h"
#include "piers/QHJGWClass.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class QHJGWCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        // As the geometry library's install wires it: the shown page's objects by kind.
        SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
    }
    void TearDown() override
    {
        SetShownPageObjectsSource({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    void Run91()
    {
        auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
        ASSERT_NE(m, nullptr);
        m->OnCommandExecute(91);
    }
    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
};

} // namespace

TEST_F(QHJGWCommand, SelectedObjectsBecomeStructuresInPlace)
{
    EXPECT_EQ(UICommandCaption(91), QStringLiteral("桥涵结构物"));
    TOLines rect = CreateRectOlines({0, 0}, 6, 4);
    AppendOlinesToMylines(rect);
    // A point annotation whose leader crosses the outline belongs to it.
    TLine point = GetLineFromTwoPoint({1, 1}, {7, 1});
    point.LineGroupUseType = kPointAnnotationKind;
    AppendOlinesToMylines({TLine(), point});
    AppendOlinesToMylines(CreateRectOlines({20, 0}, 2, 2));

    // Nothing selected: the dialog, closed, changes nothing.
    int opened = 0;
    const TFormRunner old = SetFormRunner([&](QDialog& d) {
        ++opened;
        if (auto* fm = dynamic_cast<TCreateQiaoHanJieGouWuFrm*>(&d))
            fm->Button1Click();
        return int(QDialog::Rejected);
    });
    Run91();
    SetFormRunner(old);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kBridgeCulvertStructureKind).size(), 0);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 4);

    for (int i = 1; i <= 4; ++i)
        Mylines().Lines[i].lsSelected = true;
    Run91();
    const TOLinesSet page = GetMylinesOlinesSet();
    // The point object went into the structure, the other rectangle stayed.
    ASSERT_EQ(page.size(), 3);
    const TOLinesSet structures = GetMylinesOlinesSetOfUseType(kBridgeCulvertStructureKind);
    ASSERT_EQ(structures.size(), 2);
    const TUserDefPoint base = TQHJGWClass::GetBasePtOfQHJGWOLines(structures[1]);
    EXPECT_NEAR(base.X, 1, 1e-9);
    EXPECT_NEAR(base.Y, 1, 1e-9);
    EXPECT_EQ(GetString(structures[1][1].lineStr, QStringLiteral("Force=")), QStringLiteral("1"));
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

// Commands 91 and 105 to 107 on a selection convert each selected object in
// place. Two drawn pile caps and the point annotation crossing the first,
// all selected (as a window selection takes them): the point goes into the
// first cap's conversion and is not brought back as an object of its own.
TEST_F(QHJGWCommand, SelectionConversionsTakeTheirPointObjectsOnce)
{
    const auto cap = [](double x0) {
        TOLines o = CreateRectOlines({x0 - 5, -3}, 10, 6);
        for (double x : {-3.0, 0.0, 3.0})
            for (double y : {-1.5, 1.5})
                o.append(CreateCircleLine({x0 + x, y}, 0.5));
        return o;
    };
    for (const auto& [command, kind] :
         {std::pair{105, kRailwayFoundationTemplateKind}, std::pair{91, kBridgeCulvertStructureKind}}) {
        ClearMylinesStore();
        AppendOlinesToMylines(cap(0));
        TLine point = GetLineFromTwoPoint({0, 0}, {6, 0});
        point.LineGroupUseType = kPointAnnotationKind;
        AppendOlinesToMylines({TLine(), point});
        AppendOlinesToMylines(cap(30));
        for (int i = 1; i <= Mylines().LineNumber; ++i)
            Mylines().Lines[i].lsSelected = true;
        auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
        ASSERT_NE(m, nullptr);
        m->OnCommandExecute(quint32(command));

        const TOLinesSet made = GetMylinesOlinesSetOfUseType(kind);
        ASSERT_EQ(made.size(), 3) << command;
        EXPECT_EQ(GetMylinesOlinesSet().size(), 3) << command;
        EXPECT_LT(GetMylinesOlinesSetOfUseType(kPointAnnotationKind).size(), 2) << command; // none left
        if (command == 105) {
            QStringList names;
            for (qsizetype k = 1; k < made.size(); ++k)
                names << GetString(made[k][1].lineStr, QStringLiteral("MBName="));
            names.sort();
            EXPECT_EQ(names, (QStringList{QStringLiteral("基础模板1"), QStringLiteral("基础模板2")}));
        }
    }
}
