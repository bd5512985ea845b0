#pragma once
// The member table of the steel-pipe Bailey support fixtures: pole tube,
// timbers, plywood, the cross beams and the steel pipe, with their unit
// weights, moduli and strengths (shared by the tests and the benchmark).
#include "bars/GouJianGridP.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

namespace baileyfixture {

inline TLine MemberLine(const QString& name, double rou, double e, const QString& arg)
{
    TLine l = CreateDefaultLine();
    Parse(l.lineStr, QStringLiteral("GouJianName="), name);
    ParseFloat(l.lineStr, QStringLiteral("MaterialR="), kPropSeparator, rou, kPropTerminator, 15);
    ParseFloat(l.lineStr, QStringLiteral("MaterialE="), kPropSeparator, e, kPropTerminator, 15);
    Parse(l.lineStr, QStringLiteral("MaterialArg="), arg);
    return l;
}

inline TOLines MemberSection(int lx, double a1, double a2)
{
    TLine arg = CreateDefaultLine();
    Parse(arg.lineStr, QStringLiteral("Arg1="), FloatToStr(a1));
    Parse(arg.lineStr, QStringLiteral("Arg2="), FloatToStr(a2));
    return TGouJianGrid::GetTypeSection(lx, arg);
}

// A member as the member-table form keeps it: its material and section
// keys beside the section outline (kind 4 a tube, 5 a rectangle).
inline void AddMember(TGouJianGrid& g, const QString& name, const QString& material, double rou, double e,
                      const QString& arg, int lx, double a1, double a2)
{
    TLine l = MemberLine(name, rou, e, arg);
    Parse(l.lineStr, QStringLiteral("MaterialLX="), material);
    Parse(l.lineStr, QStringLiteral("SecLX="), lx == 4 ? QStringLiteral("圆环截面") : QStringLiteral("矩形截面"));
    Parse(l.lineStr, QStringLiteral("SecArg="), FloatToStr(a1) + QLatin1Char(',') + FloatToStr(a2));
    g.AddGouJian(l, MemberSection(lx, a1, a2));
}

inline TOLines Members()
{
    TGouJianGrid g;
    const QString steel = QStringLiteral("钢材"), timber = QStringLiteral("木材");
    AddMember(g, QStringLiteral("Φ48×3.5"), steel, 78.5, 2.06e8, QStringLiteral("205,125,400"), 4, 48, 3.5);
    AddMember(g, QStringLiteral("10×10方木"), timber, 6, 1e7, QStringLiteral("12,1.3,400"), 5, 100, 100);
    AddMember(g, QStringLiteral("15×15方木"), timber, 6, 1e7, QStringLiteral("12,1.3,400"), 5, 150, 150);
    AddMember(g, QStringLiteral("竹胶板"), QStringLiteral("竹胶板"), 9, 1e7, QStringLiteral("50,1.5,400"), 5, 1000, 15);
    AddMember(g, QStringLiteral("小横梁"), steel, 78.5, 2.06e8, QStringLiteral("145,85,400"), 5, 200, 300);
    AddMember(g, QStringLiteral("大横梁"), steel, 78.5, 2.06e8, QStringLiteral("145,85,400"), 5, 400, 600);
    AddMember(g, QStringLiteral("钢管"), steel, 78.5, 2.06e8, QStringLiteral("215,125,400"), 4, 630, 10);
    return g.GetOlines();
}

} // namespace baileyfixture
