#pragma once
// Generator of project files of older versions for the upgrade tests: the
// objects are saved on one page and the file's version row is set after.
#include "project/LineDataBase.h"
#include "project/ProjectManagerEx.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A project file of that version holding the objects on its one page.
inline QString ProjectFile(const QTemporaryDir& dir, const QString& name, int version, const TOLinesSet& objects)
{
    const QString file = dir.filePath(name);
    TProjectManager pm;
    pm.Hooks().AskSaveFileName = [&](const QString&) { return file; };
    pm.Hooks().DrawingAreaSize = [] { return QSize(200, 100); };
    pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    for (qsizetype i = 1; i < objects.size(); ++i)
        pm.AppendOlinesToActivePage(objects[i]);
    EXPECT_TRUE(pm.SaveProject());
    TLineFDBase(file).SaveFileVer(version);
    return file;
}

inline TOLinesSet Opened(const QString& file)
{
    TProjectManager pm;
    pm.Hooks().DrawingAreaSize = [] { return QSize(200, 100); };
    pm.OpenProject(file);
    return pm.GetPageData(1);
}
