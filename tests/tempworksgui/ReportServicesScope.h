#pragma once
// The report services as the program registers them at start-up: the host's
// common and graphics services, the element service and the two Word reports
// of the report plug-in. Reports are written into a folder of the test and
// not opened; everything is put back when the scope ends.
#include "LibreOfficeSupport.h"
#include "ManTang1.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "services/ElementServiceP.h"
#include "services/JwExportFuncP.h"

#include <QFile>
#include <QTemporaryDir>

class TReportServicesScope
{
public:
    TReportServicesScope()
    {
        RegisterHostExportServices();
        InitializeElementService();
        RegisterSondrelServices();
        SetExportFolder(Folder.path());
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            Opened.append(f);
            return true;
        });
    }
    ~TReportServicesScope()
    {
        SetDefaultProgramOpener(m_opener);
        SetExportFolder(QString());
        UnregisterSondrelServices();
        FinalizeElementService();
        UnregisterHostExportServices();
    }
    TReportServicesScope(const TReportServicesScope&) = delete;
    TReportServicesScope& operator=(const TReportServicesScope&) = delete;

    // The text LibreOffice reads from a written document, empty when it
    // cannot convert it.
    QString OfficeText(const QString& document) const
    {
        const QString txt = ConvertWithLibreOffice(document, QStringLiteral("txt:Text (encoded):UTF8"), Folder.path());
        QFile f(txt);
        return !txt.isEmpty() && f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir Folder;
    QStringList Opened;

private:
    TDefaultProgramOpener m_opener;
};
