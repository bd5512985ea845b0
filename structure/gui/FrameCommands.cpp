#include "FrameCommands.h"

#include "builders/EleNumbering.h"
#include "drawings/FrameDisplayState.h"
#include "loads/LoadCalculation.h"
#include "loads/LoadObjects.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

void RunStaticLoadCalculation()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2) {
        ShowMessageBox(QStringLiteral("没有选择对象，操作失败!"));
        ResetDrawingModesAndSelection();
        return;
    }
    if (MergeOlinesSetToOlines(selected).size() < 2)
        return;
    TLoadCalculation calc(selected);
    // The calculation's warnings and its refusal are shown first, then the
    // command says that it did not succeed.
    bool solved = false;
    RunShowingMessages([&] { solved = calc.StaticLoadCalculate(); });
    if (solved) {
        // The solved unknowns take the place of the objects they came from
        // (both lists are in the order of the selection).
        const TOLinesSet forces = calc.GetUnKnownConcentratedLoadOlinesSet();
        const TOLinesSet moments = calc.GetUnKnownLoadMomentOlinesSet();
        for (const auto& [before, after] : {std::pair{&forces, &calc.UnKnownConcentratedLoadOlinesSet},
                                            std::pair{&moments, &calc.UnKnownLoadMomentOlinesSet}})
            for (qsizetype i = 1; i < before->size() && i < after->size(); ++i)
                if (GetLineValue(after->at(i)[1], QStringLiteral("isUnknownP=")) == 0)
                    ReplaceMylinesOlinesOfLine(before->at(i)[1], after->at(i));
        const double size = ViewerLengthToUser(5);
        SetActiveArrowSize(size);
        for (qsizetype i = 1; i < calc.EquivalentLoadOlines.size(); ++i) {
            TLine l = calc.EquivalentLoadOlines[i];
            SetLineValue(l, QStringLiteral("arrowSize="), size);
            AppendOlinesToMylines(CreateOlinesFromLine(l));
        }
    } else {
        ShowMessageBox(QStringLiteral("计算没有成功，所选择对象必须是独立的荷载对象，操作无效!"));
    }
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
}

void RunElementNumbering()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() != 2 || selected[1].size() < 2) {
        ShowMessageBox(QStringLiteral("请选择一个对象进行单元、节点自动编号!"));
        return;
    }
    DeleteSelectedOlinesFromMylines();
    // Each drawn line once, broken where the lines cross.
    TOLines lines{TLine()};
    for (qsizetype i = 1; i < selected[1].size(); ++i) {
        const TLine& l = selected[1][i];
        bool seen = false;
        for (qsizetype k = 1; k < lines.size() && !seen; ++k)
            seen = IsGeometricSameLine(lines[k], l);
        if (!seen)
            lines.append(l);
    }
    TOLines split;
    SplitOlinesAtIntersections(lines, split);
    TOLines numbered = SortAndNumberEleOlines(split.size() > 1 ? split : lines, true);
    SetOlinesLineColor(kNumberedEleColor, numbered);
    // The numbers are the visible result: the model shows its element labels.
    if (numbered.size() > 1)
        SetLineValue(numbered[1], QStringLiteral("elementMark="), 1);
    FrameDisplayState().ElementMark = 1;
    AppendOlinesToMylines(numbered);
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
}
