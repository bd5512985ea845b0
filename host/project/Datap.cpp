#include "Datap.h"

#include "ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "services/HostPaths.h"

TCharateristicPointsSet& CharateristicPointsSet()
{
    static TCharateristicPointsSet set;
    return set;
}

bool& IsCompletionNotice()
{
    static bool notice = false;
    return notice;
}

void GetCurFileName(QString& result) { result = ProjectManager().CurFileName(); }

QString FormHelpPage() { return QStringLiteral("使用说明/平面杆件结构计算.html"); }

void GetHelpFileName(QString& result)
{
    // The help of the calculation forms ships as a page beside the program.
    result = FindFileNoCase(HostAppPath(), FormHelpPage());
}
