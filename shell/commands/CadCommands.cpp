#include "CadCommands.h"

#include "RibbonRegisterCommand.h"
#include "forms/ShellDialogsForm.h"
#include "cad/ExportACAD3D.h"
#include "kernel/CadMirror.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/CadImport.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
struct TDxfFileChooserSlot
{
    TDxfFileChooser Value;
};

TDxfFileChooser& Chooser() { return SessionSlot<TDxfFileChooserSlot>().Value; }

QString& ExportFolderSetting()
{
    static QString folder;
    return folder;
}

QString ChooseDxfFile()
{
    if (Chooser())
        return Chooser()();
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("从CAD导入"), QString(),
                                        QStringLiteral("DXF文件 (*.dxf);;所有文件 (*)"));
}
} // namespace

TDxfFileChooser SetDxfFileChooser(TDxfFileChooser chooser)
{
    TDxfFileChooser previous = Chooser();
    Chooser() = std::move(chooser);
    return previous;
}

QString CadExportFolder()
{
    if (!ExportFolderSetting().isEmpty())
        return ExportFolderSetting();
    return TExportACAD3D::DefaultFolder();
}

void SetCadExportFolder(const QString& folder) { ExportFolderSetting() = folder; }

bool FinishCadExport(TDxfCadMirror& doc)
{
    try {
        doc.Finish();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return false;
    }
    ShowMessageBox(
        QStringLiteral("已导出%1个图元:\n%2\n设置与缩放命令:\n%3")
            .arg(doc.EntityCount())
            .arg(QDir::toNativeSeparators(doc.DxfFileName()), QDir::toNativeSeparators(doc.ScriptFileName())),
        MB_OK | MB_ICONINFORMATION);
    return true;
}

void TCadCommands::ImportFromCad()
{
    const QString file = ChooseDxfFile();
    if (file.isEmpty())
        return;
    TOLinesSet imported;
    try {
        imported = CadEntitiesToOlinesSet(ReadDxfFile(file));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    if (imported.size() < 2) {
        ShowMessageBox(QStringLiteral("文件中没有可导入的直线、圆弧、圆、文字或多段线"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    const TOLines target = selected.size() == 2 ? selected[1] : TOLines();
    bool replaced = false;
    TOLinesSet placed;
    try {
        placed = PlaceImportedOlinesSet(imported, target, replaced, [](const QString& question) {
            return ShowMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
        });
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    if (placed.size() < 2)
        return;
    const TPageStoreRollback keepPage;
    if (replaced)
        DeleteMylinesOlinesOfLine(target[1]);
    for (qsizetype i = 1; i < placed.size(); ++i)
        AppendOlinesToMylines(placed[i]);
    if (S.ZoomAll)
        S.ZoomAll();
    S.Window.Redraw();
}

void TCadCommands::ExportToCad()
{
    if (GetSelectedLinesCount() == 0) {
        ShowMessageBox(QStringLiteral("没有选择对象，操作失败！"));
        return;
    }
    const QString folder = ExportFolder.isEmpty() ? CadExportFolder() : ExportFolder;
    TDxfCadMirror doc(folder, QStringLiteral("导出到CAD_") +
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    {
        // Every renderer sends the selected lines it draws to the document.
        TCadMirrorPass pass(&doc);
        S.Window.Redraw();
    }
    S.Window.Redraw();
    FinishCadExport(doc);
}

void TCadCommands::Register()
{
    RegisterTableCommand(62, [this](quint32) { ImportFromCad(); });
    RegisterTableCommand(63, [this](quint32) { ExportToCad(); });
    SetCadImportChooser([](const QStringList& captions) {
        TCadImportFrm choice(QApplication::activeWindow(), captions);
        choice.exec();
        return choice.FResult;
    });
}
