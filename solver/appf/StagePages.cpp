#include "appf/StagePages.h"

#include "project/ProjectManagerEx.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"

#include <cmath>

int GetConstructionStageNumberOfText(const QString& text)
{
    TLine work;
    work.lineStr = text;
    for (const QString& key : {QStringLiteral("施工阶段："), QStringLiteral("施工阶段:"), QStringLiteral("施工阶段="),
                               QStringLiteral("施工阶段")})
        if (const int n = TruncToInt(GetLineValue(work, key)); n != 0)
            return n;
    return 0;
}

int GetConstructionStageNumberOfPage(int pageIndex)
{
    // Counting stages is a query: renaming the page here would drop the
    // rest of its name ("施工阶段：3 浇筑") and change the project.
    return GetConstructionStageNumberOfText(ProjectManager().GetPageName(pageIndex));
}
