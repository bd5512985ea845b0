#include "StakeLineCommands.h"
#include "RouteRibbon.h"

#include "stakes/StakeLine.h"

#include "commands/RibbonRegisterCommand.h"
#include "edit/OlinesEdit.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kNoStakeLines = QStringLiteral("没有选中桩线对象，操作失败！");

bool IsOneLineStake(const TOLines& o) { return o.size() == 2 && o[1].LineGroupUseType == kStakeLineKind; }

TOLines FlippedStake(const TOLines& o)
{
    TLine flipped;
    FlipLineToOtherSide(o[1], flipped);
    return {TLine{}, flipped};
}
} // namespace

void FlipSelectedStakeLines()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    bool found = false;
    for (qsizetype i = 1; i < selected.size(); ++i) {
        if (!IsOneLineStake(selected[i]))
            continue;
        found = true;
        DeleteMylinesOlinesOfLine(selected[i][1]);
        AppendOlinesToMylines(FlippedStake(selected[i]));
    }
    if (!found) {
        ShowMessageBox(kNoStakeLines);
        return;
    }
    RedrawMainWindow();
}

void MirrorSelectedStakeLines()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    for (qsizetype i = 1; i < selected.size(); ++i)
        if (IsOneLineStake(selected[i]))
            AppendOlinesToMylines(FlippedStake(selected[i]));
    const TOLinesSet stakes = GetMylinesOlinesSetOfUseType(kStakeLineKind);
    const TOLines joined = MergeOlinesSetToOlines(stakes);
    if (joined.size() < 2) {
        ShowMessageBox(kNoStakeLines);
        return;
    }
    // One stake per chainage and side.
    TOLines kept{TLine{}};
    for (qsizetype i = 1; i < joined.size(); ++i) {
        const TLine& l = joined[i];
        const double dis = RoundToDigits(GetLineValue(l, QStringLiteral("lenDis=")), 3);
        const double left = GetLineValue(l, QStringLiteral("Left="));
        const bool repeated = std::any_of(kept.begin() + 1, kept.end(), [&](const TLine& k) {
            return std::fabs(RoundToDigits(GetLineValue(k, QStringLiteral("lenDis=")), 3) - dis) < 0.001 &&
                   GetLineValue(k, QStringLiteral("Left=")) == left;
        });
        if (!repeated)
            kept.append(l);
    }
    DeleteOlinesSetFromMylines(stakes);
    AppendOlinesLinesAsOlinesToMylines(kept);
    RedrawMainWindow();
}

QList<TUICommandDescriptor> StakeLineRibbonCommands()
{
    namespace G = RouteGroups;
    return {
        UIRibbonCommand(89, QStringLiteral("桩线反向"), QStringLiteral("stake-reverse"), G::Plane, 6,
                        TUICommandPlace::Small, false, [](quint32) { FlipSelectedStakeLines(); }),
        UIRibbonCommand(90, QStringLiteral("桩线对称"), QStringLiteral("stake-mirror"), G::Plane, 7,
                        TUICommandPlace::Small, false, [](quint32) { MirrorSelectedStakeLines(); }),
    };
}

void RegisterStakeLineCommands()
{
    for (const TUICommandDescriptor& command : StakeLineRibbonCommands())
        RegisterTableCommand(command.Id, command.OnExecute);
}
