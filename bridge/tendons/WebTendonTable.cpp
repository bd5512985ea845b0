#include "tendons/WebTendonTable.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

double R3(double v) { return RoundToDigits(v, 3); }

bool IsArc(const TLine& l) { return l.r != 0; }

} // namespace

TWebTendonLeadParams MeasureWebTendonLeadParams(const TOLines& tendon, double topY)
{
    TWebTendonLeadParams p;
    if (tendon.size() < 2)
        return p;
    TOLines chain;
    GetArrangedConnectedOlines(tendon, chain);
    if (chain.size() < 2)
        chain = tendon;
    const TOlinesLimit b = GetOlinesLimit(chain);
    const TUserDefPoint top{(b.MinX + b.MaxX) / 2, b.MaxY};
    const TUserDefPoint s = GetLineStartPoint(chain[1]);
    const TLine level = GetLineFromTwoPoint({b.MinX - 1000, b.MaxY}, {b.MaxX + 1000, b.MaxY});
    const TUserDefPoint meet = GetExtendedLinesCrossPoint(ExtendLine(chain[1], 20, 0), level);
    p.Z1 = R3(topY - top.Y);
    p.X1 = R3(std::fabs(top.X - meet.X));
    p.X2 = R3(std::fabs(meet.X - s.X));
    p.Z2 = R3(top.Y - s.Y);
    p.R1 = chain.size() > 2 ? R3(std::fabs(chain[2].r)) : 0;
    return p;
}

TOLines GetNormalFormWebTendon(const TOLines& tendon, double topY)
{
    TOLines t = tendon;
    if (t.size() < 2)
        return t;
    const TWebTendonLeadParams p = MeasureWebTendonLeadParams(tendon, topY);
    TLine& l = t[1];
    SetLineValue(l, QStringLiteral("Z1="), p.Z1);
    SetLineValue(l, QStringLiteral("X1="), p.X1);
    SetLineValue(l, QStringLiteral("X2="), p.X2);
    SetLineValue(l, QStringLiteral("Z2="), p.Z2);
    SetLineValue(l, QStringLiteral("R1="), p.R1);
    SetLineValue(l, QStringLiteral("csCount="), double(t.size() - 1));
    SetLineValue(l, QStringLiteral("LineCount="), 0);
    SetLineValue(l, QStringLiteral("TYP="), 1);
    SetLineValue(l, QStringLiteral("DBPSB="), 0);
    for (qsizetype i = 1; i < t.size(); ++i)
        t[i].LineColor = 255;
    return t;
}

TWebTendonElementParams MeasureWebTendonElementParams(const TOLines& tendon)
{
    TWebTendonElementParams e;
    TOLines chain;
    GetArrangedConnectedOlines(tendon, chain);
    if (chain.size() < 4)
        return e;
    qsizetype first = 0, last = 0;
    for (qsizetype i = 1; i < chain.size(); ++i)
        if (IsArc(chain[i])) {
            if (first == 0)
                first = i;
            last = i;
        }
    if (first > 0) {
        const TOlinesLimit a = GetOlinesLimit(TOLines{TLine(), chain[first]});
        const TOlinesLimit z = GetOlinesLimit(TOLines{TLine(), chain[last]});
        e.X1 = R3(std::fabs(z.MinX - a.MaxX) / 2);
    }
    e.x2 = R3(GetLineEndPoint(chain[2]).X - GetLineStartPoint(chain[2]).X);
    e.X3 = R3(GetLineEndPoint(chain[1]).X - GetLineStartPoint(chain[1]).X);
    e.H1 = R3(std::fabs(GetLineEndPoint(chain[2]).Y - GetLineStartPoint(chain[2]).Y));
    e.H = R3(std::fabs(GetLineStartPoint(chain[3]).Y - GetLineStartPoint(chain[1]).Y));
    e.R = GetLineValue(tendon[1], QStringLiteral("R1="));
    e.H0 = GetLineValue(tendon[1], QStringLiteral("Z1="));
    return e;
}
