#pragma once
// Builders of small drawn plane-frame models for the solver tests. For test
// executables that link the solver library.
#include "appf/Appf.h"
#include "model/FrameModel.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

namespace frametest {

using P = TUserDefPoint;

inline TLine Line(P a, P b, int kind)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    l.LineGroupUseType = kind;
    return l;
}

struct Section
{
    double E = 2.06e8;
    double A = 0.01;
    double I = 1e-4;
    double ys = 0.15;
    double yx = 0.15;
};

// Element line k from joint i at a to joint j at b, active in stage 1.
inline TLine Ele(int k, int i, P a, int j, P b, const Section& s = {}, int code = 2)
{
    TLine l = Line(a, b, kEleObjectKind);
    l.LineGroupTag = k;
    l.tag1 = i;
    l.tag2 = j;
    SetLineValue(l, QStringLiteral("a="), s.A);
    SetLineValue(l, QStringLiteral("iy="), s.I);
    SetLineValue(l, QStringLiteral("ys="), s.ys);
    SetLineValue(l, QStringLiteral("yx="), s.yx);
    SetLineValue(l, QStringLiteral("em="), s.E);
    SetLineValue(l, QStringLiteral("!="), code);
    SetLineValue(l, QStringLiteral("asmNum="), 1);
    return l;
}

// Support at a joint: type 1 drawn vertically (restrains Y), 2 pin, 3 fixed
// (drawn with its middle on the joint).
inline TLine Support(P at, int type)
{
    TLine l = type == 3 ? Line({at.X - 0.1, at.Y}, {at.X + 0.1, at.Y}, kSupportKind)
                        : Line(at, {at.X, at.Y - 0.2}, kSupportKind);
    SetLineValue(l, QStringLiteral("supportType="), type);
    return l;
}

// Force arrow of magnitude p pointing in direction t with its head on `at`.
inline TOLines Force(P at, double p, double t, int kind = kJointLoadKind)
{
    TLine l = Line({at.X - std::cos(t), at.Y - std::sin(t)}, at, kind);
    SetLineValue(l, QStringLiteral("p="), p);
    return {TLine(), l};
}

// Moment arc starting on `at`, anticlockwise for m > 0 (the radius gives the sense).
inline TOLines Moment(P at, double m, int kind = kJointLoadKind)
{
    TLine l = Line(at, {at.X + 0.3, at.Y + 0.3}, kind);
    l.po = {at.X + 0.3, at.Y};
    l.r = 0.3;
    SetLineValue(l, QStringLiteral("p="), m);
    return {TLine(), l};
}

// Uniform load q over a..b (on one element), downward arrows (form 0).
inline TOLines Uniform(P a, P b, double q)
{
    TLine top = Line({a.X, a.Y + 1}, {b.X, b.Y + 1}, kDistributedLoadKind);
    SetLineValue(top, QStringLiteral("isDistributedLoad="), 0);
    SetLineValue(top, QStringLiteral("q="), q);
    return {TLine(), top, Line({a.X, a.Y + 1}, a, kDistributedLoadKind), Line({b.X, b.Y + 1}, b, kDistributedLoadKind)};
}

// Linearly varying downward load q1 at a to q2 at b (form 1, both non-zero).
inline TOLines Trapezoid(P a, P b, double q1, double q2)
{
    TLine top = Line({a.X, a.Y + 1}, {b.X, b.Y + 1.5}, kDistributedLoadKind);
    SetLineValue(top, QStringLiteral("isDistributedLoad="), 1);
    SetLineValue(top, QStringLiteral("TYP="), 3);
    SetLineValue(top, QStringLiteral("q1="), q1);
    SetLineValue(top, QStringLiteral("q2="), q2);
    return {TLine(), top, Line({a.X, a.Y + 1}, a, kDistributedLoadKind),
            Line({b.X, b.Y + 1.5}, b, kDistributedLoadKind)};
}

// Uniform load q over a whole element in direction t (form 2).
inline TOLines WholeElement(const TLine& ele, double q, double t)
{
    const P m = FrameGeo::MiddlePoint(ele);
    TLine dir = Line({m.X, m.Y + 1}, {m.X + std::cos(t), m.Y + 1 + std::sin(t)}, kDistributedLoadKind);
    SetLineValue(dir, QStringLiteral("isDistributedLoad="), 2);
    SetLineValue(dir, QStringLiteral("q="), q);
    return {TLine(), dir, Line(m, {m.X, m.Y + 1}, kDistributedLoadKind)};
}

inline TOLines Obj(std::initializer_list<TLine> lines)
{
    TOLines o{TLine()};
    for (const TLine& l : lines)
        o.append(l);
    return o;
}

// A solver set up with the model; results unrounded so that equilibrium can be
// checked tightly.
struct Model
{
    TOLines ele{TLine()};
    TOLines sup{TLine()};
    TOLinesSet loads{TOLines()};
    TOLines links;
    Tappf s;

    Tappf& setUp(bool exact = true)
    {
        s.eleOlines = ele;
        s.supOlines = sup;
        s.LoadOlinesSet = loads;
        s.SDBOlines = links;
        s.isInfluenceLineCalculation = exact;
        s.InitiallizeAppfData();
        return s;
    }
    Tappf& solveLoads(bool exact = true)
    {
        setUp(exact);
        s.BridgeConstructionStageCalculationByLoad(1);
        return s;
    }
    double f(int k, int i) const { return s.allFef[k][i]; }
    double dis(int freedom) const { return s.dis()[freedom]; }
    double key(int k, const char* name) const { return GetLineValue(s.eleOlines[k], QString::fromLatin1(name)); }
};

} // namespace frametest
