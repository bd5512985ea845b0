// The construction-stage plan dialog opened by a double click on its
// object: extraction of a fresh plan from the framed girder model, storing
// and reopening, and the renamed tendons and restraints.
#include "DispatchedFormFixture.h"
#include "segments/BridgeGhFm.h"
#include "mainwindow/MainUnit.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "services/HostPaths.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TOLines Rectangle(double x1, double y1, double x2, double y2, int kind)
{
    const TUserDefPoint c[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    TOLines o{TLine()};
    for (int i = 0; i < 4; ++i) {
        TLine l = GetLineFromTwoPoint(c[i], c[(i + 1) % 4]);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

// A girder segment 2 long at x with its stage, element number and type.
TOLines Segment(double x, double stage, int element, int type)
{
    const QList<double> sec(16, 1.0);
    TOLines s = CreateEleSegOlines({x, 0}, sec, sec, 1, 2, 2);
    SetLineValue(s[1], QStringLiteral("sgb="), stage);
    SetLineValue(s[1], QStringLiteral("dyh="), element);
    SetLineValue(s[1], QStringLiteral("HLD="), type);
    return s;
}

// A 3D node restraint whose seventh line ends on the girder top at x.
TOLines Restraint(double x, int typ)
{
    TOLines r{TLine()};
    for (int i = 1; i <= 7; ++i) {
        TLine l = GetLineFromTwoPoint({x - 0.5, 3.0 - i * 0.4}, {x, i == 7 ? 0.0 : 2.6 - i * 0.4});
        l.LineGroupUseType = 97;
        r.append(l);
    }
    SetLineValue(r[1], QStringLiteral("TYP="), typ);
    SetLineValue(r[1], QStringLiteral("d1="), 1);
    SetLineValue(r[1], QStringLiteral("d3="), 1);
    return r;
}

TOLines Tendon(double y, const QString& name, int stage)
{
    TLine l = GetLineFromTwoPoint({0, y}, {8, y});
    l.LineGroupUseType = 1901;
    SetLineAngleBracketText(l, name);
    SetLineValue(l, QStringLiteral("sgb="), stage);
    return {TLine(), l};
}

QStringList TendonNames()
{
    QStringList n;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 1901)
            n << GetLineAngleBracketText(o[1]);
    return n;
}

class BridgeStagePlanForm : public DispatchedFormTest<TBridgeGhFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        AppendOlinesToMylines(Rectangle(-5, -10, 30, 10, 3));
        TOLines plan = Rectangle(20, 5, 21, 6, 98);
        plan[1].tag1 = 1000;
        AppendOlinesToMylines(plan);
        AppendOlinesToMylines(Segment(0, 0, 1, 1)); // pier-top block
        AppendOlinesToMylines(Segment(2, 0, 2, 1));
        AppendOlinesToMylines(Segment(4, 1, 3, 0));   // cantilever-cast
        AppendOlinesToMylines(Segment(6, 1.5, 6, 0)); // stage not whole
        AppendOlinesToMylines(Segment(8, 2, 4, 0));
        AppendOlinesToMylines(Segment(10, 2, 5, 2));                 // closure
        AppendOlinesToMylines(Restraint(9, 0));                      // reached in stage 2
        AppendOlinesToMylines(Restraint(1, 0));                      // reached in stage 0
        AppendOlinesToMylines(Restraint(5, 1));                      // a load: never planned
        AppendOlinesToMylines(Tendon(-20, QStringLiteral("N1"), 1)); // outside the frame
        AppendOlinesToMylines(Tendon(-1, QStringLiteral("N1"), 2));
    }
    void Open(std::function<void(TBridgeGhFm&)> d) { OpenKind(98, std::move(d)); }
    // Cell of table row and column counted from 1, as the grid numbers them.
    static QString Cell(QTableWidget* g, int row, int col) { return ItemText(g, row - 1, col - 1); }
    static QStringList Row(QTableWidget* g, int row)
    {
        QStringList r;
        for (int c = 1; c <= g->columnCount(); ++c)
            r << Cell(g, row, c);
        return r;
    }
};

} // namespace

TEST_F(BridgeStagePlanForm, FreshPlanIsExtractedStoredAndReopened)
{
    const QString a = QStringLiteral("约束=1Ux=1Uz=1XZ=1"), b = QStringLiteral("约束=3Ux=1Uz=1XZ=1");
    auto checkExtracted = [&](TBridgeGhFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("桥梁施工阶段规划"));
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(fm.StringGrid[1]->rowCount(), 3);
        EXPECT_EQ(Row(fm.StringGrid[1], 1), QStringList({"1", "2"}));
        EXPECT_EQ(Row(fm.StringGrid[1], 2), QStringList({"3", ""})); // 1.5 is in no row
        EXPECT_EQ(Row(fm.StringGrid[1], 3), QStringList({"4", "5"}));
        EXPECT_EQ(fm.StringGrid[1]->verticalHeaderItem(0)->text(), QStringLiteral("阶段1"));
        // Traveller: cantilever-cast segments from stage 1, 1.5 under stage 1.
        EXPECT_EQ(Row(fm.StringGrid[4], 1), QStringList({"", ""}));
        EXPECT_EQ(Row(fm.StringGrid[4], 2), QStringList({"3", "6"}));
        EXPECT_EQ(Row(fm.StringGrid[4], 3), QStringList({"4", ""}));
        // Restraints named from the left; the one on stage 2's segment from stage 2 on.
        EXPECT_EQ(Row(fm.StringGrid[3], 1), QStringList({a, ""}));
        EXPECT_EQ(Row(fm.StringGrid[3], 3), QStringList({a, b}));
        EXPECT_EQ(fm.StringGrid[3]->columnWidth(0), 240);
        // Tendons of the whole page, their names made unique.
        EXPECT_EQ(Row(fm.StringGrid[2], 2), QStringList({"N1"}));
        EXPECT_EQ(Row(fm.StringGrid[2], 3), QStringList({"N1-1"}));
    };
    // Closed without storing: the page keeps its names and the fresh plan.
    Open([&](TBridgeGhFm& fm) {
        checkExtracted(fm);
        fm.Button1->click();
    });
    EXPECT_EQ(TendonNames(), QStringList({"N1", "N1"}));
    EXPECT_EQ(PageObjectOfKind(98)[1].tag1, 1000);

    Open([&](TBridgeGhFm& fm) {
        checkExtracted(fm);
        fm.StringGrid[1]->item(1, 1)->setText(QStringLiteral("33"));
        fm.Button4->click();
    });
    EXPECT_EQ(TendonNames(), QStringList({"N1", "N1-1"}));
    EXPECT_EQ(CountOfKind(98), 1);
    const TOLines stored = PageObjectOfKind(98);
    EXPECT_EQ(stored[1].tag1, 0);
    EXPECT_EQ(GetLineValue(stored[1], QStringLiteral("d1=")), 3);
    EXPECT_EQ(GetLineValue(stored[1], QStringLiteral("d2=")), 3);
    int restraintsNamed = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        restraintsNamed += o.size() > 1 && o[1].LineGroupUseType == 97 &&
                           GetLineAngleBracketText(o[1]).startsWith(QStringLiteral("约束="));
    EXPECT_EQ(restraintsNamed, 3);

    // Reopened: the stored tables, no extraction until it is asked for.
    Open([&](TBridgeGhFm& fm) {
        EXPECT_EQ(Row(fm.StringGrid[1], 2), QStringList({"3", "33"}));
        EXPECT_EQ(Row(fm.StringGrid[4], 1), QStringList({"0", "0"})); // empty cells stored as 0
        fm.Button3->click();
        EXPECT_EQ(Row(fm.StringGrid[1], 2), QStringList({"3", ""}));
        fm.Button1->click();
    });
}

TEST_F(BridgeStagePlanForm, PastedTableSetsTheStageCount)
{
    Open([](TBridgeGhFm& fm) {
        fm.EXCELLIClick(1, QStringLiteral("1\t2\t3\n\n\n4\t\t6\n7\n"));
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        EXPECT_EQ(fm.StringGrid[1]->rowCount(), 3);
        EXPECT_EQ(Cell(fm.StringGrid[1], 2, 2), QStringLiteral("0"));
        EXPECT_EQ(Cell(fm.StringGrid[1], 2, 3), QStringLiteral("6"));
        EXPECT_EQ(fm.StringGrid[1]->columnCount(), 3);
        EXPECT_EQ(Cell(fm.StringGrid[1], 3, 1), QStringLiteral("7"));
        QTemporaryDir empty; // an installation without the help page
        SetHostAppPath(empty.path());
        fm.Button2->click();
        SetHostAppPath({});
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("无帮助文件!"));
        fm.Button1->click();
    });
}
