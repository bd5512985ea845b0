#pragma once
// The project commands: new, open, save, save as, exit and the recent
// projects, with the one question that protects unsaved work. The project
// manager reads and writes; the commands choose file names through a file
// chooser that tests replace.
#include "project/ProjectManagerEx.h"

#include <functional>
#include <memory>

// The project files' filter of the file dialogs.
extern const QString kProjectFileFilter;

// The file dialogs of the project commands.
class IProjectFileChooser
{
public:
    virtual ~IProjectFileChooser() = default;
    // The file to open (filters kProjectFileFilter and all files); empty
    // when cancelled.
    virtual QString ChooseOpenFile(const QString& folder) = 0;
    // The file to save to (filter kProjectFileFilter, asks before
    // overwriting); empty when cancelled.
    virtual QString ChooseSaveFile(const QString& title, const QString& folder, const QString& fileName) = 0;
};

// The program's file dialogs.
class TDialogFileChooser : public IProjectFileChooser
{
public:
    explicit TDialogFileChooser(QWidget* owner = nullptr) : m_owner(owner) {}
    QString ChooseOpenFile(const QString& folder) override;
    QString ChooseSaveFile(const QString& title, const QString& folder, const QString& fileName) override;

private:
    QWidget* m_owner;
};

class TProjectCommands
{
public:
    TProjectCommands(TProjectManager& manager, std::shared_ptr<IProjectFileChooser> chooser);

    // True to go on. Asks "是否保存当前工程？" when the project holds objects.
    // Yes goes on only when the project was saved: a cancelled file dialog or
    // a failed write stops the command, so unsaved work is never dropped.
    bool AskSaveCurrentProject();

    void NewProjectCommand();    // 3
    void OpenProjectCommand();   // 4
    void SaveProjectCommand();   // 5
    void SaveProjectAsCommand(); // 6
    // A click on a recent project: the save question, then the open.
    void OpenRecentProject(const QString& fileName);
    // A shipped example: the save question, then the file opened as a new,
    // unsaved project named like it in the documents folder (CopyFolder when
    // set), so that saving asks for a name and never overwrites the example.
    void OpenExampleProject(const QString& fileName);
    QString CopyFolder;
    // The close query of the main window.
    bool FormCloseQuery() { return AskSaveCurrentProject(); }

    // The file name of a new project ("工程1.zeri" in the documents folder).
    QString NewProjectFile;
    // Shows the outcome of a save or open in the main window's status bar.
    std::function<void(const QString&)> StatusText;

    void Register();

private:
    bool Save();
    void Open(const QString& file);
    TProjectManager& m_manager;
    std::shared_ptr<IProjectFileChooser> m_chooser;
};
