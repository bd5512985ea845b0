#include "SectionData.h"

#include "kernel/LineBasics.h"
#include "objects/GeoPrimitives.h"
#include "project/ProjectManagerEx.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"

#include <cmath>

void InitSectionData(TSectionData& data)
{
    const double secYx = data.secYx, secYs = data.secYs, xc = data.xc;
    data = TSectionData{};
    data.secYx = secYx;
    data.secYs = secYs;
    data.xc = xc;
    if (TWindowData* w = ProjectManager().GetActiveWindowData()) {
        data.crClass = TruncToInt(GetLineValue(w->BrigeDesignLine1, QStringLiteral("crClass=")));
        if (data.crClass == 0) {
            data.crClass = 6;
            SetLineValue(w->BrigeDesignLine1, QStringLiteral("crClass="), 6);
        }
    } else {
        data.crClass = 6;
    }
}

TSectionData GetSectionDataOfSecOlines(const TOLines& o)
{
    TSectionData d;
    if (o.size() < 2)
        return d;
    const TLine& l = o[1];
    double u = GetLineValue(l, QStringLiteral("U="));
    if (u == 0)
        u = 1;
    d.Area = GetLineValue(l, QStringLiteral("area="));
    d.Ixc = GetLineValue(l, QStringLiteral("Ixc=")) / u;
    d.Iyc = GetLineValue(l, QStringLiteral("Iyc=")) / u;
    d.secYx = GetLineValue(l, QStringLiteral("secYx="));
    d.secYs = GetLineValue(l, QStringLiteral("secYs="));
    d.xc = GetLineValue(l, QStringLiteral("x0="));
    d.TopWidth = GetLineValue(l, QStringLiteral("TopWidth="));
    d.BtmWith = GetLineValue(l, QStringLiteral("BtmWith="));
    d.layerCount = TruncToInt(GetLineValue(l, QStringLiteral("layerCount=")));
    d.shName = GetLineValue(l, QStringLiteral("shName="));
    d.secName = GetLineAngleBracketText(l);
    return d;
}

void SetSectionDataOfSecOlines(TOLines& o, const TSectionData& data)
{
    if (o.size() < 2)
        return;
    if (o.size() == 2) {
        // A lone circle is stored as two half circles, top to bottom and back.
        const TLine c = o[1];
        const double r = std::fabs(c.r);
        const TUserDefPoint top{c.po.X, c.po.Y + r}, bottom{c.po.X, c.po.Y - r};
        TLine a = c, b = c;
        a.SetPoint(0, top);
        a.SetPoint(1, bottom);
        a.r = r;
        b.SetPoint(0, bottom);
        b.SetPoint(1, top);
        b.r = r;
        o = TOLines{o[0], a, b};
    }
    TLine& l = o[1];
    SetLineValue(l, QStringLiteral("area="), data.Area);
    SetLineValue(l, QStringLiteral("Ixc="), data.Ixc * kSectionMomentScale);
    SetLineValue(l, QStringLiteral("Iyc="), data.Iyc * kSectionMomentScale);
    SetLineValue(l, QStringLiteral("secYx="), data.secYx);
    SetLineValue(l, QStringLiteral("secYs="), data.secYs);
    SetLineValue(l, QStringLiteral("x0="), data.xc);
    SetLineValue(l, QStringLiteral("U="), kSectionMomentScale);
    SetLineValue(l, QStringLiteral("qm="), data.qm);
    SetLineValue(l, QStringLiteral("cd="), data.cd);
    SetLineValue(l, QStringLiteral("memberClass="), data.memberClass);
    SetLineValue(l, QStringLiteral("enClass="), data.enviromentClass);
    SetLineValue(l, QStringLiteral("fcClass="), data.forceClass);
    SetLineValue(l, QStringLiteral("shName="), data.shName);
    SetLineAngleBracketText(l, data.secName);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kSectionKind;
        o[i].LineColor = kSectionColor;
    }
}
