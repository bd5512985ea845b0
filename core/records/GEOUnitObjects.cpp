// Objects (element 0 a placeholder, lines 1..High) and pages of objects.
#include "GEOUnit.h"

#include "FastGEO.h"

namespace TOlinesHelper {

void AddLine(TOLines& o, const TLine& line)
{
    if (o.isEmpty())
        o.append(TLine());
    o.append(line);
}

void AddOlines(TOLines& o, const TOLines& other)
{
    for (qsizetype k = 1; k < other.size(); ++k)
        AddLine(o, other[k]);
}

void AppendLine(TOLines& o, const TLine& line)
{
    if (FastGEO::LessThanOrEqual(TLineHelper::GetLength(line), 1e-6))
        return;
    AddLine(o, line);
}

} // namespace TOlinesHelper
