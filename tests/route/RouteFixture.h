#pragma once
// Route objects built in the tests, and the pages the route model reads.
#include "alignment/RouteProject.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/PubTypes.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

// Installs pages for the route model for the lifetime of the guard.
class PagesScope
{
public:
    explicit PagesScope(TOlinesSetSet pages)
    {
        RouteProject::SetPagesProvider([pages]() { return pages; });
    }
    ~PagesScope() { RouteProject::SetPagesProvider({}); }
};

inline TLine Segment(double x1, double y1, double x2, double y2)
{
    TLine l;
    l.ControlValue = 1;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    return l;
}

inline TLine Arc(double x1, double y1, double x2, double y2, double cx, double cy, double r)
{
    TLine l = Segment(x1, y1, x2, y2);
    l.po = {cx, cy};
    l.r = r;
    return l;
}

inline void SetKeys(TLine& l, std::initializer_list<std::pair<const char*, double>> keys)
{
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
}

inline void SetDelimited(TLine& l, std::initializer_list<std::pair<const char*, QString>> keys)
{
    for (const auto& [k, v] : keys)
        Parse(l.lineStr, QString::fromLatin1(k), v);
}

inline TOLines Object(std::initializer_list<TLine> lines, int kind = 1605)
{
    TOLines o{TLine()};
    for (TLine l : lines) {
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

// An object of one straight group running north from (0, 0).
inline TOLines NorthStraight(double length)
{
    TLine l = Segment(0, 0, 0, length);
    SetKeys(l, {{"tcType=", 49}, {"segCount=", 1}});
    return Object({l});
}

// A chainage-equation table object (kind 7670) with its equation lines.
inline TOLines EquationTable(int id, const QString& name, std::initializer_list<std::pair<double, double>> equations)
{
    TOLines o{TLine()};
    TLine head = Segment(0, 0, 10, 0);
    SetDelimited(head, {{"Name=", name}, {"ID=", QString::number(id)}, {"LineType=", QStringLiteral("1")}});
    o.append(head);
    double sum = 0, total = 0;
    for (const auto& [k1, k2] : equations)
        total += k1 - k2;
    bool first = true;
    for (const auto& [k1, k2] : equations) {
        TLine e = Segment(0, 0, 10, 0);
        SetDelimited(e, {{"LineType=", QStringLiteral("2")},
                         {"K1=", FormatFixed(k1, 15)},
                         {"K2=", FormatFixed(k2, 15)},
                         {"dK=", FormatFixed(k1 - k2, 15)},
                         {"SumdK=", FormatFixed(sum, 15)}});
        if (first)
            SetDelimited(e, {{"SumdK1=", FormatFixed(total, 15)}});
        first = false;
        sum += k1 - k2;
        o.append(e);
    }
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = 7670;
    return o;
}

inline TOLinesSet Page(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

// The message of the error a call raises; empty when it raises none.
inline QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}
