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

inline TOLines Members()
{
    TGouJianGrid g;
    g.AddGouJian(MemberLine(QStringLiteral("Φ48×3.5"), 78.5, 2.06e8, QStringLiteral("205,125,400")),
                 MemberSection(4, 48, 3.5));
    g.AddGouJian(MemberLine(QStringLiteral("10×10方木"), 6, 1e7, QStringLiteral("12,1.3,400")),
                 MemberSection(5, 100, 100));
    g.AddGouJian(MemberLine(QStringLiteral("15×15方木"), 6, 1e7, QStringLiteral("12,1.3,400")),
                 MemberSection(5, 150, 150));
    g.AddGouJian(MemberLine(QStringLiteral("竹胶板"), 9, 1e7, QStringLiteral("50,1.5,400")),
                 MemberSection(5, 1000, 15));
    g.AddGouJian(MemberLine(QStringLiteral("小横梁"), 78.5, 2.06e8, QStringLiteral("145,85,400")),
                 MemberSection(5, 200, 300));
    g.AddGouJian(MemberLine(QStringLiteral("大横梁"), 78.5, 2.06e8, QStringLiteral("145,85,400")),
                 MemberSection(5, 400, 600));
    g.AddGouJian(MemberLine(QStringLiteral("钢管"), 78.5, 2.06e8, QStringLiteral("215,125,400")),
                 MemberSection(4, 630, 10));
    return g.GetOlines();
}

} // namespace baileyfixture
