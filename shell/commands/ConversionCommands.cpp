#include "ConversionCommands.h"

#include "RibbonRegisterCommand.h"
#include "edit/OlinesEdit.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/HostPaths.h"
#include "session/Session.h"
#include "streams/LineStreams.h"
#include "sections/ClosedOutlines.h"
#include "tables/OlinesTables.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
struct TExplorerDrawingKinds
{
    QSet<int> Kinds;
};

QSet<int>& ExplorerDrawingKinds() { return SessionSlot<TExplorerDrawingKinds>().Kinds; }

const QString kOneObjectOnly = QStringLiteral("只能针对一个对象!选择了多个对象，操作失败!");

bool IsTextOrArrow(const TLine& l) { return l.LineGroupUseType == kTextKind || l.LineGroupUseType == kArrowKind; }

// Every property cleared and the kind set, texts and arrows left as they are
// (their texts and settings are what they are made of).
void ClearToKind(TOLines& o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (IsTextOrArrow(o[i]))
            continue;
        ResetLineProperty(o[i]);
        o[i].LineGroupUseType = kind;
    }
}

// The highest n of the section names "<secn>" on the page, 0 without one.
int HighestSectionNumber()
{
    static const QRegularExpression secNumber(QStringLiteral("^sec(\\d+)"));
    int n = 0;
    const TOLinesSet sections = GetMylinesOlinesSetOfUseType(kSectionKind);
    for (qsizetype i = 1; i < sections.size(); ++i) {
        if (sections[i].size() < 2)
            continue;
        const auto m = secNumber.match(GetLineAngleBracketText(sections[i][1]));
        if (m.hasMatch())
            n = std::max(n, m.captured(1).toInt());
    }
    return n;
}
} // namespace

// ---- calculations -------------------------------------------------------------------------

TOLines BreakOlinesSetAtCrossings(const TOLinesSet& s)
{
    const TOLines joined = MergeOlinesSetNoSameLines(s);
    TOLines split;
    SplitOlinesAtIntersections(joined, split);
    TOLines o = RemoveRepeatedLinesOfOlines(split);
    ClearToKind(o, kPolyLineKind);
    if (o.size() > 1)
        SetLineValue(o[1], QStringLiteral("isRoad="), 1);
    return o;
}

TOLines CombineOlinesSet(const TOLinesSet& s)
{
    TOLinesSet parts{TOLines{}};
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (s[i].size() < 2)
            continue;
        if (GetLineValue(s[i].last(), QStringLiteral("GP=")) > 0) {
            const TOLinesSet members = SplitCompoundOlines(s[i]);
            for (qsizetype k = 1; k < members.size(); ++k)
                parts.append(members[k]);
        } else {
            parts.append(s[i]);
        }
    }
    TOLines joined = MergeOlinesSetToOlines(parts);
    TOLines uncovered = DeleteOlinesCoveredLines(joined);
    TOLines chain;
    GetArrangedConnectedOlines(uncovered, chain);
    const bool isChain = chain.size() > 1 && chain.size() == uncovered.size();
    TOLines result;
    if (!isChain) {
        // Text objects stay in their pairs because the objects are joined in order.
        result = MergeOlinesSetToOlines(parts);
    } else {
        result = RemoveRepeatedLinesOfOlines(chain);
        ClearToKind(result, kPolyLineKind);
        const bool hasArc = std::any_of(result.begin() + 1, result.end(), [](const TLine& l) { return l.IsArc(); });
        if (hasArc)
            ClearToKind(result, 0);
        SetLineValue(result[1], QStringLiteral("isRoad="), hasArc ? 0 : 1);
    }
    if (result.size() > 1)
        SetLineValue(result[1], QStringLiteral("STRUCTURE="), 0);
    return result;
}

// ---- commands -------------------------------------------------------------------------------

void TConversionCommands::BreakSelectedOlines()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2) {
        ShowMessageBox(kOneObjectOnly);
        return;
    }
    for (qsizetype i = 1; i < selected.size(); ++i)
        if (selected[i].size() > 1 && selected[i][1].LineGroupUseType >= 1603 &&
            selected[i][1].LineGroupUseType <= 1619) {
            ShowMessageBox(QStringLiteral("选择了不能打断的功能图形对象，操作失败!"));
            return;
        }
    // Built before anything leaves the page, so a failure changes nothing.
    const TOLines pieces = BreakOlinesSetAtCrossings(selected);
    DeleteSelectedOlinesFromMylines();
    AppendOlinesLinesAsOlinesToMylines(pieces);
    S.Window.Redraw();
}

void TConversionCommands::CombineSelectedOlines()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 3)
        return;
    const TOLines combined = CombineOlinesSet(selected);
    if (combined.size() < 2)
        return;
    DeleteSelectedOlinesFromMylines();
    AppendOlinesToMylines(combined);
    S.Modes.ResetDrawingModes();
}

void TConversionCommands::ConvertOutlineToSection()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() != 2) {
        ShowMessageBox(QStringLiteral("只能选择一个对象，操作失败!"));
        return;
    }
    int n = HighestSectionNumber();
    const TOLines& object = selected[1];
    if (GetLineValue(object[1], QStringLiteral("isCombinedSection=")) == 1 ||
        GetLineValue(object[1], QStringLiteral("isSymbol=")) == 1)
        return;
    TOLines circles, others;
    for (qsizetype i = 1; i < object.size(); ++i)
        AppendLineToOlinesKeepZero(object[i].IsCircle() ? circles : others, object[i]);
    TOLines outline;
    if (High(others) > 0)
        outline = RemoveOlinesDanglingLines(others);
    for (qsizetype i = 1; i < circles.size(); ++i)
        AppendLineToOlinesKeepZero(outline, circles[i]);
    if (outline.size() < 2) {
        ShowMessageBox(QStringLiteral("不符合截面条件，操作失败!"));
        return;
    }
    RemoveOlinesHiddenLines(outline);
    TOLines section = CreateSectionOlinesFromOutline(outline, false);
    if (section.size() < 2)
        return;
    const double area = GetLineValue(section[1], QStringLiteral("area="));
    SetLineValue(section[1], QStringLiteral("xgLx="),
                 area + std::fabs(GetLineStartPoint(GetOlinesTopLine(section)).X) + 600);
    ++n;
    SetLineValue(section[1], QStringLiteral("shName="), 1);
    SetLineAngleBracketText(section[1], QStringLiteral("sec") + QString::number(n));
    ReplaceMylinesOlinesOfLine(object[1], section);
    S.Modes.ResetDrawingModes();
    S.Modes.Modes.isSelectObjectMode = true;
    S.Window.Redraw();
}

TOLines ConvertToExplorerObject(const TOLines& object, const QString& typeName)
{
    TOLines o{TLine()};
    const int kind = object.size() > 1 ? object[1].LineGroupUseType : 0;
    if (kind == kLineTypeObjectKind || ExplorerDrawingKinds().contains(kind)) {
        for (qsizetype i = 1; i < object.size(); ++i)
            if (int(GetDouble(object[i].lineStr, QStringLiteral("LineType="))) == 1)
                o.append(object[i]);
        if (o.size() < 2)
            o = object;
    } else {
        o = object;
        for (qsizetype i = 1; i < o.size(); ++i) {
            if (o[i].LineGroupUseType == kControlStakeKind)
                continue;
            ResetLineProperty(o[i]);
            o[i].LineGroupUseType = 0;
        }
    }
    if (o.size() < 2)
        return o;
    Parse(o[1].lineStr, QStringLiteral("ObjectTypeName="), typeName);
    Parse(o[1].lineStr, QStringLiteral("IsShowPic="), QStringLiteral("0"));
    o[1].LineGroupUseType = kLineTypeObjectKind;
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    return o;
}

void AddExplorerDrawingKind(int kind) { ExplorerDrawingKinds().insert(kind); }

void RemoveExplorerDrawingKind(int kind) { ExplorerDrawingKinds().remove(kind); }

void TConversionCommands::ConvertToInformationObjects(const QString& typeName)
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2) {
        if (typeName == QStringLiteral("工程信息")) {
            ShowMessageBox(QStringLiteral("强制转化为“%1”失败，没有选中的对象！").arg(typeName));
            return;
        }
        PlaceResourcePicture();
        return;
    }
    int done = 0;
    for (qsizetype i = 1; i < selected.size(); ++i) {
        const TOLines converted = ConvertToExplorerObject(selected[i], typeName);
        if (converted.size() > 1) {
            ReplaceMylinesOlinesOfLine(selected[i][1], converted);
            ++done;
        }
    }
    S.Window.Redraw();
    // The object looks as before: the user is told what it has become.
    if (done > 0)
        ShowMessageBox(QStringLiteral("已把%1个对象转化为“%2”对象；双击对象可查看和编辑其%2。").arg(done).arg(typeName),
                       MB_OK | MB_ICONINFORMATION);
    else
        ShowMessageBox(QStringLiteral("所选对象不能转化为“%1”对象。").arg(typeName), MB_OK | MB_ICONWARNING);
}

void TConversionCommands::PlaceResourcePicture()
{
    S.Modes.ResetDrawingModesAndSelection();
    const QImage picture(FindFileNoCase(HostAppPath(), QStringLiteral("Bmp/FuJian.Png")));
    if (picture.isNull()) {
        ShowMessageBox(QStringLiteral("没有找到图片文件Bmp\\FuJian.Png"));
        return;
    }
    QImage bitmap(picture.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter p(&bitmap);
        p.drawImage(0, 0, picture);
    }
    TUserDefPoint origin;
    if (const TWindowData* w = S.Manager.GetActiveWindowData())
        origin = {w->Line24.Points[0].X, w->Line24.Points[0].Y};
    TLine line = GetLineFromTwoPoint(origin, {origin.X + bitmap.width(), origin.Y - bitmap.height()});
    line.LineGroupUseType = kLineTypeObjectKind;
    SaveBitmapToLine(line, bitmap);
    Parse(line.lineStr, QStringLiteral("IsShowPic="), QStringLiteral("-1"));
    Parse(line.lineStr, QStringLiteral("ObjectTypeName="), QStringLiteral("资源信息"));
    Parse(line.lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    S.Modes.PlaceObject({TLine(), line}, origin);
}

void TConversionCommands::Register()
{
    RegisterTableCommand(56, [this](quint32) { BreakSelectedOlines(); });
    RegisterTableCommand(58, [this](quint32) { CombineSelectedOlines(); });
    RegisterTableCommand(68, [this](quint32) { ConvertOutlineToSection(); });
    RegisterTableCommand(109, [this](quint32) { ConvertOutlineToSection(); });
    RegisterTableCommand(127, [this](quint32) { ConvertToInformationObjects(QStringLiteral("资源信息")); });
    RegisterTableCommand(128, [this](quint32) { ConvertToInformationObjects(QStringLiteral("工程信息")); });
}
