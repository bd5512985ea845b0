#include "ClipboardCommands.h"
#include "records/ObjectKinds.h"

#include "PageHistory.h"
#include "RibbonRegisterCommand.h"
#include "UIRibbonCommandManger.h"
#include "mainwindow/MainFormInit.h"
#include "objects/GeoEquality.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "persist/BinaryStream.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "kernel/LineTests.h"
#include "records/GEOUnit.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMimeData>

#include <cmath>

namespace {
const QString kMime = QString::fromLatin1(kTarvolaClipboardMime);

TOLinesSet& copied()
{
    static TOLinesSet s;
    return s;
}

QByteArray setToBytes(const TOLinesSet& set)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    SaveOlinesSetToStream(set, &buffer);
    return buffer.data();
}

// Objects of the page whose first line is selected and of the kind.
TOLinesSet selectedOfKind(int kind)
{
    return GetMylinesOlinesSetWhere([kind](const TLine& l) { return l.lsSelected && l.LineGroupUseType == kind; });
}

void makeUnique(const TOLinesSet& existing, int kind, TLine& first, const QString& key, bool emptyToo)
{
    QString name = GetString(first.lineStr, key);
    if (name.isEmpty() && !emptyToo)
        return;
    const auto used = [&](const QString& n) {
        for (qsizetype i = 1; i < existing.size(); ++i)
            if (existing[i].size() > 1 && existing[i][1].LineGroupUseType == kind &&
                GetString(existing[i][1].lineStr, key) == n)
                return true;
        return false;
    };
    if (name.isEmpty())
        name = QStringLiteral("-副本");
    while (used(name))
        name += QStringLiteral("-副本");
    Parse(first.lineStr, key, name);
}
} // namespace

TOLinesSet& CopiedOlinesSet() { return copied(); }

void ClearUndoRedoStacks() { PageHistory().Reset(); }

void PutOlinesStreamOnClipboard(const QByteArray& bytes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData;
    data->setData(kMime, bytes);
    clipboard->setMimeData(data);
}

bool GetOlinesStreamFromClipboard(QByteArray& bytes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(kMime))
        return false;
    bytes = data->data(kMime);
    return true;
}

void MakePastedNamesUnique(TProjectManager& manager, TOLinesSet& set)
{
    // Each pasted object is made unique against the project and against the
    // objects pasted before it, which join the objects of their kind.
    QHash<int, TOLinesSet> existing;
    const auto objectsOf = [&](int kind) -> TOLinesSet& {
        auto it = existing.find(kind);
        if (it == existing.end())
            it = existing.insert(kind, ProjectObjectsOfKind(manager, kind));
        return *it;
    };
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i].size() < 2)
            continue;
        TLine& first = set[i][1];
        const int kind = first.LineGroupUseType;
        if (kind >= 7653 && kind <= 7656) {
            TOLinesSet& known = objectsOf(kind);
            makeUnique(known, kind, first, QStringLiteral("MBName="), false);
            known.append(set[i]);
        } else if (kind == kChainBreakKind) {
            TOLinesSet& known = objectsOf(kind);
            makeUnique(known, kind, first, QStringLiteral("Name="), true);
            int id = 1;
            for (bool used = true; used;) {
                used = false;
                for (qsizetype k = 1; k < known.size() && !used; ++k)
                    if (known[k].size() > 1 && GetString(known[k][1].lineStr, QStringLiteral("ID=")).toInt() == id)
                        used = true;
                if (used)
                    ++id;
            }
            Parse(first.lineStr, QStringLiteral("ID="), QString::number(id));
            known.append(set[i]);
        }
    }
}

void AppendOlinesSetToMylinesNoSame(const TOLinesSet& set)
{
    for (qsizetype i = 1; i < set.size(); ++i) {
        const TOLines& o = set[i];
        if (o.size() < 2)
            continue;
        const TUserDefPoint start = o[1].ExtractPoint(0);
        const TOLinesSet page = GetMylinesOlinesSet();
        bool same = false;
        for (qsizetype k = 1; k < page.size() && !same; ++k) {
            bool through = false;
            for (qsizetype j = 1; j < page[k].size() && !through; ++j)
                through = IsPointOnLineOrArc(start, page[k][j]);
            same = through && IsSameOlinesWithProperty(page[k], o);
        }
        if (!same)
            AppendOlinesToMylines(o);
    }
}

// ---- commands ------------------------------------------------------------------------

TOLinesSet TClipboardCommands::CopySelection(bool toClipboard)
{
    copied() = ExtractSelectedOlinesSetFromMylines();
    if (toClipboard) {
        const TLineStreamStoreScope store(S.Manager);
        PutOlinesStreamOnClipboard(setToBytes(copied()));
    }
    return copied();
}

void TClipboardCommands::RemoveSelection()
{
    PageHistory().Commit();
    DeleteSelectedOlinesFromMylines();
    S.Modes.ResetDrawingModesAndSelection();
    PageHistory().Commit();
}

void TClipboardCommands::CopyCommand()
{
    CopySelection(true);
    S.Modes.ResetDrawingModesAndSelection();
}

void TClipboardCommands::CutCommand()
{
    CopySelection(true);
    RemoveSelection();
}

void TClipboardCommands::DeleteCommand()
{
    CopySelection(false);
    RemoveSelection();
}

void TClipboardCommands::ClearCommand()
{
    if (ShowMessageBox(QStringLiteral("是否要清除窗口显示所有对象?"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    PageHistory().Commit();
    copied() = GetMylinesOlinesSet();
    ClearMylinesStore();
    PageHistory().Commit();
    S.Window.Redraw();
}

void TClipboardCommands::PasteCommand()
{
    const bool pageWasEmpty = GetMylinesLineCount() == 0;
    QByteArray bytes;
    if (GetOlinesStreamFromClipboard(bytes)) {
        // Read completely before anything changes: damaged data leaves the
        // page, the attachments and the last copy as they were.
        TOLinesSet read;
        try {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            const TLineStreamStoreScope store(S.Manager);
            LoadOlinesSetFromStream(&buffer, read);
        } catch (const TarvolaError&) {
            ShowMessageBox(QStringLiteral("剪贴板中的数据不是有效的对象数据，粘贴失败！"), MB_OK | MB_ICONWARNING);
            return;
        }
        copied() = read;
    }
    TOLinesSet set = copied();

    TOLinesSet anchors = selectedOfKind(1919);
    if (anchors.size() < 2) {
        anchors = selectedOfKind(59);
        for (qsizetype i = 1; i < anchors.size(); ++i)
            if (anchors[i].size() > 1)
                TLineHelper::ExchangeTwoEndPoint(anchors[i][1]);
    }
    if (anchors.size() == 2 && anchors[1].size() > 1 &&
        ShowMessageBox(QStringLiteral("是否粘贴到指示线的基点处？"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        TOlinesLimit box;
        for (qsizetype i = 1; i < set.size(); ++i)
            box.Include(GetOlinesLimit(set[i]));
        if (!box.IsEmpty())
            MoveOlinesSet(set, {box.MinX, box.MaxY}, anchors[1][1].ExtractPoint(0));
    }
    MakePastedNamesUnique(S.Manager, set);
    PageHistory().Commit();
    AppendOlinesSetToMylinesNoSame(set);
    PageHistory().Commit();

    if (pageWasEmpty) {
        if (S.ZoomAll)
            S.ZoomAll();
        if (TWindowData* w = S.Manager.GetActiveWindowData()) {
            SetLineValue(w->measureLine, QStringLiteral("ShDir="), 0);
            SetLineValue(w->measureLine, QStringLiteral("ShLen="), 0);
            w->fontSize = S.Window.PixelsToUserLength(13);
            w->arrowSize = w->surpportSize = w->jrSize = S.Window.PixelsToUserLength(6);
        }
    }
    S.Window.Redraw();
}

void TClipboardCommands::UndoCommand()
{
    if (!PageHistory().Undo())
        return;
    S.Modes.ClearDrawingModes(false);
    S.Window.Redraw();
}

void TClipboardCommands::RedoCommand()
{
    if (!PageHistory().Redo())
        return;
    S.Modes.ClearDrawingModes(false);
    S.Window.Redraw();
}

void TClipboardCommands::CopyAsPictureCommand()
{
    if (S.Modes.Modes.isRectangleMode)
        return;
    if (GetSelectedLinesCount() == 0) {
        ShowMessageBox(QStringLiteral("只能拷贝被选择矩形框中的位图，拷贝失败！"), MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet frames = GetMylinesOlinesSetWhere([](const TLine& l) {
        return l.lsSelected && (l.LineGroupUseType == kRectangleKind || l.LineGroupUseType == kObjectSelectorKind);
    });
    if (frames.size() != 2 || frames[1].size() < 2) {
        ShowMessageBox(QStringLiteral("只能选择一个矩形框中的位图，拷贝失败！"), MB_OK | MB_ICONWARNING);
        return;
    }
    const TOlinesLimit box = GetOlinesLimit(frames[1]);
    const int w = int(
        std::lround(S.Window.PixelsToUserLength(1) > 0 ? (box.MaxX - box.MinX) / S.Window.PixelsToUserLength(1) : 0));
    const int h = int(
        std::lround(S.Window.PixelsToUserLength(1) > 0 ? (box.MaxY - box.MinY) / S.Window.PixelsToUserLength(1) : 0));
    if (w < 1 || h < 1)
        return;
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (PaintFramePicture)
        PaintFramePicture(picture, frames[1]);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture);
}

void TClipboardCommands::Register()
{
    // A program run starts with no last copy: paste takes only what this
    // run copied or what the clipboard holds.
    copied().clear();
    RegisterTableCommand(14, [this](quint32) { CutCommand(); });
    RegisterTableCommand(15, [this](quint32) { CopyCommand(); });
    RegisterTableCommand(16, [this](quint32) { PasteCommand(); });
    RegisterTableCommand(17, [this](quint32) { DeleteCommand(); });
    RegisterTableCommand(18, [this](quint32) { UndoCommand(); });
    RegisterTableCommand(19, [this](quint32) { RedoCommand(); });
    RegisterTableCommand(20, [this](quint32) { ClearCommand(); });
    RegisterTableCommand(22, [this](quint32) { CopyAsPictureCommand(); });
}
