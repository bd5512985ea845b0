#pragma once
// The commands that do not draw: the function tables (77), the example-project galleries (79 safety
// calculations, 122 survey calculations), the help pages (81, 124) and the
// tutorial videos (80, 123), and the commands that show a form a plug-in
// offers as a service (76 calculation report, 120 field-data processing,
// 130 project information query).
#include "EditingSession.h"

#include <QString>

class TProjectCommands;

class TGalleryCommands
{
public:
    TGalleryCommands(TEditingSession& session, TProjectCommands& project) : S(session), Project(project) {}

    // The help page of the name below the program's folder ("无帮助文件!" when missing).
    void OpenHelpFile(const QString& name);
    void OpenVideoPage();
    // Asks the save question, then opens the example project below the program's folder.
    void OpenExampleProject(const QString& file);
    void ShowReportForm();       // 76
    void ShowOutsideProcForm();  // 120
    void ShowProjectQueryForm(); // 130
    void Register();

private:
    void RegisterExamples(quint32 gallery, bool measuring);

    TEditingSession& S;
    TProjectCommands& Project;
};

// The help pages of the commands, below the program's folder (the forms'
// page is FormHelpPage()).
inline const QString kSystemHelpFile = QStringLiteral("使用说明/Tarvola.html");
// The page the video commands open unless the system configuration names
// another ("WebPage" node, attribute "Video").
inline const QString kVideoHelpFile = QStringLiteral("使用说明/教学视频.html");
