#pragma once
// A new project on the program's project manager (the one geometry, editor
// and kernel read), in a temporary folder; cleared when the scope ends.
// For test executables that link the host library.
#include "project/ProjectManagerEx.h"

#include <QString>
#include <QTemporaryDir>

class ProgramProjectScope
{
public:
    explicit ProgramProjectScope(const QString& fileName = QStringLiteral("工程1.zeri"))
    {
        ProjectManager().CreateNewProject(m_dir.filePath(fileName));
    }
    ~ProgramProjectScope() { ProjectManager().Clear(); }
    ProgramProjectScope(const ProgramProjectScope&) = delete;
    ProgramProjectScope& operator=(const ProgramProjectScope&) = delete;

    TProjectManager& Manager() { return ProjectManager(); }
    // The active page's window data.
    TWindowData& Page() { return *ProjectManager().GetActiveWindowData(); }
    QString Folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
