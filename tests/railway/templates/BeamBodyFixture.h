#pragma once
// Routes, vertical sections, support axis lines and beam-body templates for
// the tests of girders placed on the route.
#include "templates/TieLuLiangTiMoBanP.h"

#include "alignment/VerticalSectionP.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <functional>
#include <initializer_list>

namespace beambody {

inline double K(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), -999); }

inline void Put(TLine& l, const char* key, double v) { Parse(l.lineStr, QString::fromLatin1(key), FloatToStr(v)); }

inline QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

inline TOLines Route(std::initializer_list<TLine> lines)
{
    TOLines o{TLine()};
    for (TLine l : lines) {
        l.ControlValue = 1;
        l.LineGroupUseType = kRouteCentreLineKind;
        o.append(l);
    }
    return o;
}

// A route of one arc of radius R turning right: from (0, 0) heading north
// about the centre (R, 0) to (R, R).
constexpr double kRadius = 1000;
inline TOLines CircleRoute()
{
    TLine a = GetLineFromTwoPoint({0, 0}, {kRadius, kRadius});
    a.po = {kRadius, 0};
    a.r = -kRadius;
    SetLineValue(a, QStringLiteral("tcType="), 50);
    SetLineValue(a, QStringLiteral("segCount="), 1);
    return Route({a});
}
// The point d to the right of the circle route at position p.
inline TUserDefPoint CirclePoint(double p, double d)
{
    const double phi = p / kRadius;
    return {kRadius - (kRadius - d) * std::cos(phi), (kRadius - d) * std::sin(phi)};
}

inline TOLines NorthRoute(double length)
{
    TLine s = GetLineFromTwoPoint({0, 0}, {0, length});
    SetLineValue(s, QStringLiteral("tcType="), 49);
    SetLineValue(s, QStringLiteral("segCount="), 1);
    return Route({s});
}

// A vertical section of straight grades between the points (position, elevation).
inline TOLines Grades(std::initializer_list<std::pair<double, double>> points)
{
    TOLines g{TLine()};
    for (const auto& [p, h] : points) {
        TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
        Parse(l.lineStr, QStringLiteral("K="), FloatToStr(p));
        Parse(l.lineStr, QStringLiteral("LenDis="), FloatToStr(p));
        Parse(l.lineStr, QStringLiteral("H="), FloatToStr(h));
        Parse(l.lineStr, QStringLiteral("R="), QStringLiteral("0"));
        g.append(l);
    }
    TVerticalSection v;
    v.SetTurningData(g);
    return v.SaveToOlines();
}

// A support's longitudinal axis line with its chainage and track spacing.
inline TLine Axis(const TUserDefPoint& a, const TUserDefPoint& b, double dk, double lineEx, double rightLf = 0)
{
    TLine l = GetLineFromTwoPoint(a, b);
    Parse(l.lineStr, QStringLiteral("DK="), FloatToStr(dk));
    Put(l, "LineEX=", lineEx);
    Put(l, "RightLF=", rightLf);
    return l;
}

// A template of segments with the given lengths (height 2, slabs 0.3), the
// given segment numbers, "LTType=" type and a 7 m wide section.
inline TOLines Template(const QList<double>& lengths, int type, const QList<int>& numbers = {})
{
    TOLines t{TLine()};
    double x = 0;
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        TLine seg = GetLineFromTwoPoint({0, 0}, {10, 0});
        Put(seg, "SegL=", lengths[i]);
        for (const char* key : {"LeftH=", "RightH="})
            Put(seg, key, 2);
        for (const char* key : {"LeftTopH=", "RightTopH=", "LeftBtmH=", "RightBtmH="})
            Put(seg, key, 0.3);
        TOLines c = TTieLuLiangTi::GetContourOlinesOfEleSegOlines({x, 0}, seg, 0);
        for (qsizetype k = 1; k < c.size(); ++k) {
            Put(c[k], "SegXH=", numbers.isEmpty() ? double(i + 1) : double(numbers[i]));
            Put(c[k], "LineType=", 1);
            c[k].LineGroupUseType = kBeamBodyTemplateKind;
            t.append(c[k]);
        }
        x += lengths[i];
    }
    TOLines section = CreateRectOlines({0, -2}, 7, 2);
    for (qsizetype k = 1; k < section.size(); ++k) {
        Put(section[k], "LineType=", 2);
        section[k].lsDeleted = true;
        section[k].LineGroupUseType = kBeamBodyTemplateKind;
        t.append(section[k]);
    }
    Put(t[1], "LTType=", type);
    return t;
}

// The lines of an object whose delimited "PtName=" is the name.
inline TLine Named(const TOLines& o, const QString& name)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetString(o[i].lineStr, QStringLiteral("PtName=")) == name)
            return o[i];
    return TLine();
}

} // namespace beambody
