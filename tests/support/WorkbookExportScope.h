#pragma once
// Output workbooks written into a folder of the test and recorded in place of
// being opened with the desktop's program; the folder and the previous opener
// are put back when the scope ends, also when an assertion leaves early.
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"

#include <QString>
#include <QStringList>

class TWorkbookExportScope
{
public:
    TWorkbookExportScope(const QString& folder, QStringList& opened)
    {
        SetOutputWorkbookFolder(folder);
        m_previous = SetDefaultProgramOpener([&opened](const QString& f) {
            opened << f;
            return true;
        });
    }
    ~TWorkbookExportScope()
    {
        SetDefaultProgramOpener(m_previous);
        SetOutputWorkbookFolder(QString());
    }
    TWorkbookExportScope(const TWorkbookExportScope&) = delete;
    TWorkbookExportScope& operator=(const TWorkbookExportScope&) = delete;

private:
    TDefaultProgramOpener m_previous;
};
