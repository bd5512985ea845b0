// The coordinate-table pick of the drawing window (commands 115 to 117): a
// click places the stake table of the selected stake lines or the point
// table of the selected stake lines, point marks and control stakes.
#include "CoordinateTableMode.h"

#include "commands/RibbonRegisterCommand.h"

#include "setout/SettingOutTables.h"
#include "setout/StakeObjectRender.h"

#include "objects/GeoEquality.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

namespace {

constexpr int kPileTableModeParameter = 30;

const QString kMsgNoPointObjects = QStringLiteral("没有选中点位标注对象、桩线对象或控制桩对象，操作失败!");
const QString kMsgNoStakeLines = QStringLiteral("没有选中桩线对象，操作失败！");
const QString kMsgNoCenterLineInWindow = QStringLiteral("窗口中没有路线中线！");
const QString kMsgStakeOffCenterLine = QStringLiteral("桩线没有在路线中线上,请重新创建路线中线！");

bool SameEnds(const TLine& a, const TLine& b)
{
    return IsSamePoint(a.ExtractPoint(0), b.ExtractPoint(0)) && IsSamePoint(a.ExtractPoint(1), b.ExtractPoint(1));
}

// The selected stake lines of the page in store order, each once; lines
// selected twice are first split into objects of their own.
TOLines SelectedStakeLines()
{
    const TPageStoreRollback keepPage;
    TOLines all{TLine()};
    for (int i = 1; i <= GetMylinesLineCount(); ++i) {
        const TLine& l = GetMylinesLine(i);
        if (l.lsSelected && l.LineGroupUseType == kStakeLineKind)
            all.append(l);
    }
    TOLines unique{TLine()};
    for (qsizetype i = 1; i < all.size(); ++i) {
        bool seen = false;
        for (qsizetype j = 1; j < unique.size() && !seen; ++j)
            seen = SameEnds(all[i], unique[j]);
        if (!seen)
            unique.append(all[i]);
    }
    if (unique.size() != all.size()) {
        for (qsizetype i = 1; i < all.size(); ++i)
            DeleteMylinesOlinesOfLine(all[i]);
        for (qsizetype i = 1; i < unique.size(); ++i)
            AppendOlinesToMylines({TLine(), unique[i]});
    }
    return unique;
}

} // namespace

void StartCoordinateTableMode(TDrawingModes& modes, int parameter)
{
    modes.ClearDrawingModes(true);
    modes.Modes.isCoordinateTableMode = true;
    modes.ModeParameter = parameter;
    // What the click needs selected first, and where the table goes.
    switch (parameter) {
    case 20:
        modes.SetPrompt(QStringLiteral("中桩坐标表：选中路线中线上的桩线，再点击放置坐标表的位置；Esc 取消"));
        break;
    case 21:
        modes.SetPrompt(QStringLiteral("中边桩坐标表：选中路线中线上的桩线，再点击放置坐标表的位置；Esc 取消"));
        break;
    case 22:
        modes.SetPrompt(QStringLiteral("点位坐标表：选中点位标注、桩线或控制桩，再点击放置坐标表的位置；Esc 取消"));
        break;
    default: break;
    }
}

void StartPileTableMode(TDrawingModes& modes, const TOLines& stakeObject)
{
    modes.ClearDrawingModes(true);
    modes.Modes.isCoordinateTableMode = true;
    modes.ModeParameter = kPileTableModeParameter;
    modes.TableObject = stakeObject;
}

void CoordinateTableMouseDown(TDrawingModes& modes, const TUserDefPoint& u)
{
    if (modes.ModeParameter == kPileTableModeParameter) {
        const TOLines stakeObject = modes.TableObject;
        modes.TableObject.clear();
        if (stakeObject.size() > 1)
            CreatePileCoordinateTableOlines(u, stakeObject);
        modes.ResetDrawingModes();
        return;
    }
    if (modes.ModeParameter == 22) {
        const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
        bool any = false;
        for (qsizetype i = 1; i < selected.size() && !any; ++i) {
            const int kind = selected[i].size() > 1 ? selected[i][1].LineGroupUseType : 0;
            any = kind == kStakeLineKind || kind == kPointAnnotationKind || kind == kControlStakeKind;
        }
        if (!any) {
            ShowMessageBox(kMsgNoPointObjects, MB_OK | MB_ICONWARNING);
            modes.ResetDrawingModes();
            return;
        }
        CreateSelectedPointTableOlines(u, selected);
        modes.ResetDrawingModesAndSelection();
        return;
    }
    const TOLines stakes = SelectedStakeLines();
    if (stakes.size() < 2) {
        ShowMessageBox(kMsgNoStakeLines, MB_OK | MB_ICONWARNING);
        modes.ResetDrawingModes();
        return;
    }
    const TOLinesSet routes = GetMylinesOlinesSetOfUseType(kRouteCentreLineKind);
    if (routes.size() < 2) {
        ShowMessageBox(kMsgNoCenterLineInWindow, MB_OK | MB_ICONWARNING);
        return;
    }
    TOLines joined{TLine()};
    for (qsizetype i = 1; i < routes.size(); ++i)
        joined.append(routes[i].mid(1));
    for (qsizetype i = 1; i < stakes.size(); ++i)
        if (!IsPointOnOlines(stakes[i].ExtractPoint(1), joined)) {
            ShowMessageBox(kMsgStakeOffCenterLine, MB_OK | MB_ICONWARNING);
            modes.ResetDrawingModes();
            return;
        }
    CreateNumberedStakeTableOlines(stakes, u, {kNoBackSight, kNoBackSight}, modes.ModeParameter == 20 ? 2 : 1);
    modes.ResetDrawingModesAndSelection();
}

void FillCoordinateTableForms(TDrawingModes& modes)
{
    TDrawingModes* m = &modes;
    modes.Forms.CoordinateTableClick = [m](const TUserDefPoint& u) { CoordinateTableMouseDown(*m, u); };
    modes.Forms.PileTablePlacement = [m](const TOLines& stakeObject) { StartPileTableMode(*m, stakeObject); };
}

void RegisterCoordinateTableCommands(TDrawingModes& modes)
{
    TDrawingModes* m = &modes;
    // Coordinate tables of the selected stakes (centre; centre and side) and points.
    for (const std::pair<int, int>& command : {std::pair{115, 20}, std::pair{116, 21}, std::pair{117, 22}}) {
        const int parameter = command.second;
        RegisterTableCommand(quint32(command.first),
                             [m, parameter](quint32) { StartCoordinateTableMode(*m, parameter); });
    }
}
