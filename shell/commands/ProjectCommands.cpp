#include "ProjectCommands.h"

#include "RibbonDev.h"
#include "RibbonRegisterCommand.h"
#include "mainwindow/MainFormInit.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

const QString kProjectFileFilter = QStringLiteral("Tarvola 2017工程文件 (*.zeri)");

QString TDialogFileChooser::ChooseOpenFile(const QString& folder)
{
    QFileDialog dialog(m_owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({kProjectFileFilter, QStringLiteral("所有文件 (*)")});
    dialog.setDefaultSuffix(QStringLiteral("zeri"));
    dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString TDialogFileChooser::ChooseSaveFile(const QString& title, const QString& folder, const QString& fileName)
{
    QFileDialog dialog(m_owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(kProjectFileFilter);
    dialog.setDefaultSuffix(QStringLiteral("zeri"));
    dialog.setDirectory(folder);
    dialog.selectFile(fileName);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

TProjectCommands::TProjectCommands(TProjectManager& manager, std::shared_ptr<IProjectFileChooser> chooser)
    : m_manager(manager), m_chooser(std::move(chooser))
{
    if (!m_manager.Hooks().AskSaveFileName) {
        std::weak_ptr<IProjectFileChooser> weak = m_chooser;
        m_manager.Hooks().AskSaveFileName = [weak](const QString& proposed) {
            const std::shared_ptr<IProjectFileChooser> c = weak.lock();
            const QFileInfo info(proposed);
            return c ? c->ChooseSaveFile(QStringLiteral("保存"), info.absolutePath(), info.fileName()) : QString();
        };
    }
}

bool TProjectCommands::Save()
{
    bool saved = false;
    try {
        saved = m_manager.SaveProject();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, kAppCaption);
    }
    if (StatusText)
        StatusText(saved ? QStringLiteral("已保存 ") + QDir::toNativeSeparators(m_manager.CurFileName())
                         : QStringLiteral("工程未保存"));
    return saved;
}

bool TProjectCommands::AskSaveCurrentProject()
{
    if (!m_manager.IsNeedSaveProject())
        return true;
    switch (ShowMessageBox(QStringLiteral("是否保存当前工程？"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return Save();
    case IDNO: return true;
    default: return false;
    }
}

void TProjectCommands::NewProjectCommand()
{
    if (!AskSaveCurrentProject())
        return;
    if (NewProjectFile.isEmpty())
        NewProjectFile = NewProjectFileName();
    m_manager.CreateNewProject(NewProjectFile);
}

void TProjectCommands::OpenProjectCommand()
{
    if (!AskSaveCurrentProject())
        return;
    const QString file = m_chooser->ChooseOpenFile(QFileInfo(m_manager.CurFileName()).absolutePath());
    if (!file.isEmpty())
        Open(file);
}

void TProjectCommands::Open(const QString& file)
{
    // A file that cannot be opened or read is said in a box; the open
    // project stays as it was.
    try {
        m_manager.OpenProject(file);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
    if (StatusText && QFileInfo(m_manager.CurFileName()) == QFileInfo(file))
        StatusText(QStringLiteral("已打开 ") + QDir::toNativeSeparators(file));
}

void TProjectCommands::SaveProjectCommand() { Save(); }

void TProjectCommands::SaveProjectAsCommand()
{
    if (m_manager.IsNewProject()) {
        Save();
        return;
    }
    const QString current = m_manager.CurFileName();
    const QFileInfo info(current);
    const QString target = m_chooser->ChooseSaveFile(QStringLiteral("另存工程"), info.absolutePath(), info.fileName());
    if (target.isEmpty())
        return;
    if (QFileInfo(target).absoluteFilePath() != info.absoluteFilePath() && info.exists()) {
        // Attachments not yet read stay readable only from the copy: when it
        // cannot be made, the project stays under its old name.
        const QString temp = target + QStringLiteral(".tmp");
        QFile::remove(temp);
        if (!QFile::copy(current, temp) || (QFile::exists(target) && !QFile::remove(target)) ||
            !QFile::rename(temp, target)) {
            QFile::remove(temp);
            ShowMessageBox(QStringLiteral("工程文件复制失败，不能另存工程：") + QDir::toNativeSeparators(target),
                           MB_OK | MB_ICONWARNING);
            return;
        }
    }
    m_manager.SetCurFileName(target);
    Save();
}

void TProjectCommands::OpenRecentProject(const QString& fileName)
{
    if (AskSaveCurrentProject())
        Open(fileName);
}

void TProjectCommands::OpenExampleProject(const QString& fileName)
{
    if (!AskSaveCurrentProject())
        return;
    const QString folder =
        CopyFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : CopyFolder;
    const QString copy = QDir(folder).filePath(QFileInfo(fileName).fileName());
    try {
        m_manager.OpenProjectAsCopy(fileName, copy);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return;
    }
    if (StatusText)
        StatusText(QStringLiteral("已打开算例副本（未保存） ") + QDir::toNativeSeparators(fileName));
}

void TProjectCommands::Register()
{
    const auto guarded = [](auto f) {
        return [f](quint32) {
            try {
                f();
            } catch (const TarvolaError& e) {
                ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
            }
        };
    };
    RegisterTableCommand(3, guarded([this] { NewProjectCommand(); }));
    RegisterTableCommand(4, guarded([this] { OpenProjectCommand(); }));
    RegisterTableCommand(5, guarded([this] { SaveProjectCommand(); }));
    RegisterTableCommand(6, guarded([this] { SaveProjectAsCommand(); }));
    if (TfrmRibbonDev* w = RibbonWindow()) {
        w->OnCloseQuery = [this] { return AskSaveCurrentProject(); };
        // The window asks its close query (the save question) before this.
        w->OnOpenRecentProject = [this](const QString& f) { Open(f); };
    }
}
