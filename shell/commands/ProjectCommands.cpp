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

QString TDialogFileChooser::ChooseOpenFile(const QString& folder)
{
    QFileDialog dialog(m_owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Tarvola 2015工程文件 (*.zeri)"), QStringLiteral("所有文件 (*)")});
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
    dialog.setNameFilter(QStringLiteral("Tarvola 2015 工程文件 (*.zeri)"));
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

bool TProjectCommands::AskSaveCurrentProject()
{
    if (!m_manager.IsNeedSaveProject())
        return true;
    switch (ShowMessageBox(QStringLiteral("是否保存当前工程？"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return m_manager.SaveProject();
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
        m_manager.OpenProject(file);
}

void TProjectCommands::SaveProjectCommand() { m_manager.SaveProject(); }

void TProjectCommands::SaveProjectAsCommand()
{
    if (m_manager.IsNewProject()) {
        m_manager.SaveProject();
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
    m_manager.SaveProject();
}

void TProjectCommands::OpenRecentProject(const QString& fileName)
{
    if (AskSaveCurrentProject())
        m_manager.OpenProject(fileName);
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
        w->OnOpenRecentProject = [this](const QString& f) {
            try {
                m_manager.OpenProject(f);
            } catch (const TarvolaError& e) {
                ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
            }
        };
    }
}
