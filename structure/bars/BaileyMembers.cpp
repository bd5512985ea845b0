#include "bars/BaileyMembers.h"

#include "model/FrameModel.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

struct TMember
{
    double a, iy, y, h;
};
constexpr TMember kChord{0.00255, 3.97e-6, 0.05, 0.1};
constexpr TMember kReinforcedChord{0.0051, 7.94e-6, 0.05, 0.1};
constexpr TMember kWeb{0.000953, 9.9e-7, 0.04, 0.08};

void WriteMember(TLine& l, const TMember& m)
{
    Set(l, "a=", m.a);
    Set(l, "a1=", m.a);
    Set(l, "iy=", m.iy);
    Set(l, "iy1=", m.iy);
    for (const char* k : {"ys=", "yx=", "ys1=", "yx1="})
        Set(l, k, m.y);
    Set(l, "h=", m.h);
    Set(l, "yc=", m.y);
}

bool IsElementLine(const TLine& l) { return l.LineGroupUseType >= 20 && l.LineGroupUseType <= 25; }

bool IsTruss(const TLine& l)
{
    const double c = std::round(GetLineValue(l, QStringLiteral("!=")));
    return c == 0 || c == 1;
}

} // namespace

void HingeBaileyLinks(TOLines& lines)
{
    const TOLines all = lines;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TLine& l = lines[i];
        if (std::abs(FrameGeo::Length(l) - 0.1) >= 1e-4)
            continue;
        const bool atStart = FrameGeo::LinesAtPoint(FrameGeo::StartPoint(l), all).size() - 1 == 2;
        const bool atEnd = FrameGeo::LinesAtPoint(FrameGeo::EndPoint(l), all).size() - 1 == 2;
        // A link free at both ends is pinned at both, not only at its j end.
        if (atStart && atEnd)
            Set(l, "!=", 1);
        else if (atStart)
            Set(l, "!=", 3);
        else if (atEnd)
            Set(l, "!=", 5);
    }
}

TOLines DefineBaileyMembers(const TOLines& elements, bool reinforced)
{
    TOLines list = elements;
    for (qsizetype i = 1; i < list.size(); ++i) {
        TLine& l = list[i];
        Set(l, "em=", 200000000);
        Set(l, "r=", 78);
        if (IsHorizontalLine(l))
            WriteMember(l, reinforced ? kReinforcedChord : kChord);
        else
            WriteMember(l, kWeb);
        Set(l, "BLJ=", 1);
        if (!reinforced)
            Set(l, "elementMark=", 0);
    }
    if (!reinforced)
        HingeBaileyLinks(list);
    return list;
}

QList<QStringList> BaileyMemberTable()
{
    auto row = [](std::initializer_list<const char*> cells) {
        QStringList r{QString()};
        for (const char* c : cells)
            r << QString::fromUtf8(c);
        return r;
    };
    return {QStringList(),
            row({"项目", "弹性模量(kN/m2)", "长度(m)", "截面面积(m2)", "截面惯性矩(m4)"}),
            row({"弦杆", "200000000", "0.7", "0.00255", "3.97E10-6"}),
            row({"加强弦杆", "200000000", "0.7", "0.0051", "7.94E10-6"}),
            row({"腹杆", "200000000", "0.7", "0.000953", "0.99E10-6"}),
            row({"斜杆", "200000000", "0.984", "0.000953", "0.99E10-6"})};
}

TOLines DefineEquivalentBeam(const TOLines& lines, int index, const TEquivalentBeamKeys& keys)
{
    const bool known = index >= 0 && index < 10;
    const double iy = known ? kBaileyEquivalentBeams[index].iy : kBaileyEquivalentBeams[0].iy;
    const double depth = known ? kBaileyEquivalentBeams[index].depth : 0.75;
    TOLines out = lines;
    for (qsizetype i = 1; i < out.size(); ++i) {
        TLine& l = out[i];
        if (!IsElementLine(l))
            continue;
        if (keys.modulus)
            Set(l, "em=", 210000000);
        if (keys.unitWeight)
            Set(l, "r=", 78);
        if (keys.inertia) {
            Set(l, "iy=", iy);
            Set(l, "iy1=", iy);
        }
        if (keys.area) {
            Set(l, "a=", 0.1);
            Set(l, "a1=", 0.1);
        }
        // The chord axis lies `depth` from the centroid: W = iy / depth is
        // the configuration's published section modulus.
        for (const char* k : {"ys=", "yx=", "ys1=", "yx1="})
            Set(l, k, depth);
        if (IsTruss(l)) {
            Set(l, "iy=", 0);
            Set(l, "iy1=", 0);
        }
    }
    return out;
}
