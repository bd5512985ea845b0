#include "Datap.h"

#include "ProjectManagerEx.h"
#include "records/MessageBox.h"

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

void GetHelpFileName(QString& result)
{
    result = CombinePath(GetExePath(), QStringLiteral("使用说明/平面杆件结构计算.chm"));
}
