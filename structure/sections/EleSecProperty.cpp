#include "sections/EleSecProperty.h"

#include "edit/OlinesEdit.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/EachPropertyText.h"
#include "sections/ElementSection.h"
#include "sections/SectionData.h"
#include "sections/ShearCoefficient.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"

#include <cmath>

namespace {

double Val(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

double BoxWidth(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return RoundToDigits(l.MaxX - l.MinX, 5);
}

// The section values every writer puts on an element line.
void WriteSectionValues(TLine& l, const TSectionData& d, double B)
{
    Set(l, "iy=", d.Iyc);
    Set(l, "ix=", d.Ixc);
    Set(l, "a=", d.Area);
    Set(l, "a1=", d.Area);
    Set(l, "iy1=", d.Iyc);
    Set(l, "ys=", d.secYs);
    Set(l, "yx=", d.secYx);
    Set(l, "ys1=", d.secYs);
    Set(l, "yx1=", d.secYx);
    Set(l, "H=", d.secYx + d.secYs);
    Set(l, "B=", B);
}

// Codes 2 and 3 of the combined sections (channel, H-beam) collide with the
// shape codes (channel, equal angle): a definition carrying plates, or two
// channels facing each other, is a combined section.
bool IsCombinedDefinition(int code, double w1, double h1, double w2, double h2, int duiQ)
{
    if (code < 1 || code > 3)
        return false;
    return w1 + h1 != 0 || w2 + h2 != 0 || (code == 2 && duiQ == 1);
}

} // namespace

void ApplySecDefinitionToEleOlines(TOLines& eleOlines, const TLine& definition)
{
    const TElementSection catalogue;
    const int code = int(std::lround(Val(definition, "xgLx=")));
    const int index = int(std::lround(Val(definition, "xgGg=")));
    double nSec = Val(definition, "nSec=");
    if (nSec == 0)
        nSec = 1;
    const double jianJu = Val(definition, "JianJu="), w1 = Val(definition, "W1="), h1 = Val(definition, "H1="),
                 w2 = Val(definition, "W2="), h2 = Val(definition, "H2=");
    const int duiQ = int(std::lround(Val(definition, "DuiQ=")));
    double r = Val(definition, "r="), em = Val(definition, "em=");
    if (r == 0)
        r = kDefaultSteelUnitWeight;
    if (em == 0)
        em = kDefaultSteelModulus;
    const int count = int(std::lround(nSec));

    TOLines sec;
    if (IsCombinedDefinition(code, w1, h1, w2, h2, duiQ))
        sec = CreateCombinedSteelSecOlines(code, index, count, jianJu, h2, w2, h1, w1, duiQ);
    else if (code >= 1 && code <= 6)
        sec = CreateSteelShapeSecOlines(code, index, count, {0, 0}, jianJu);
    else if (code > 600)
        sec = catalogue.GetSelDefinitionByForce(code);
    else if (code == 500)
        sec = CreateCircleSecOlines(w1);
    else if (code == 501)
        sec = CreateSteelTubeSecOlines(h1, w1);
    else if (code == 502)
        sec = CreateRectangleSecOlines(h1, w1);
    else if (w1 == 0 && h1 == 0 && w2 == 0 && h2 == 0)
        sec = eleOlines.size() > 1 ? catalogue.GetSimpleSectionOlinesOfElement(eleOlines[1]) : TOLines();
    else
        sec = CreateCombinedSteelSecOlines(code, index, count, jianJu, h2, w2, h1, w1, duiQ);
    if (sec.size() < 2)
        return;
    SetOlinesQieYingLiK(sec);
    const TSectionData d = GetSectionDataOfSecOlines(sec);
    const double B = BoxWidth(sec), uQ = Val(sec[1], "uQ=");
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        TLine& l = eleOlines[i];
        Set(l, "ww=", 0);
        Set(l, "hh=", 0);
        Set(l, "em=", em);
        Set(l, "r=", r);
        WriteSectionValues(l, d, B);
        SetSecDefinitionKeys(l, nSec, jianJu, code, index, w1, h1, w2, h2);
        Set(l, "uQ=", uQ);
    }
}

namespace {

// The section's values and definition keys (read from s as each line is
// written) into an element line.
void WriteSectionLine(TLine& l, const TSectionData& d, double B, const TLine& s)
{
    WriteSectionValues(l, d, B);
    for (const char* k : {"nSec=", "JianJu=", "xgLx=", "xgGg=", "W1=", "H1=", "W2=", "H2=", "DuiQ=", "uQ="})
        Set(l, k, Val(s, k));
    // Truss bars carry no bending. Code 8 is rigid in the solver, so it
    // keeps its bending stiffness.
    const int code = int(std::trunc(Val(l, "!=")));
    if (code == 0 || code == 1)
        Set(l, "iy=", 0);
}

} // namespace

TSectionValues::TSectionValues(const TOLines& section)
{
    if (section.size() < 2)
        return;
    m_empty = false;
    m_data = GetSectionDataOfSecOlines(section);
    m_width = BoxWidth(section);
    m_first = section[1];
}

void TSectionValues::WriteTo(TOLines& eleOlines) const
{
    if (m_empty)
        return;
    WriteEachPropertyText(eleOlines, [&](TLine& l) { WriteSectionLine(l, m_data, m_width, m_first); });
}

void SetSecPropertyToEleOlines(const TOLines& section, TOLines& eleOlines)
{
    if (section.size() < 2)
        return;
    // A section line among the element lines changes as they are written.
    if (&section == &eleOlines) {
        const TSectionData d = GetSectionDataOfSecOlines(section);
        const double B = BoxWidth(section);
        for (qsizetype i = 1; i < eleOlines.size(); ++i)
            WriteSectionLine(eleOlines[i], d, B, section[1]);
        return;
    }
    TSectionValues(section).WriteTo(eleOlines);
}

void SetSecPropertyToEleLine(const TOLines& section, TLine& eleLine)
{
    TOLines o = CreateOlinesFromLine(eleLine);
    SetSecPropertyToEleOlines(section, o);
    eleLine = o[1];
}

void CopyEleSecProperty(const TLine& source, TOLines& eleOlines)
{
    static const char* const keys[] = {
        "r=",   "ys=",  "yx=",  "ix=", "iy=",  "a=",    "!=",    "@=",    "u=",  "em=", "H=",  "B=", "a1=",
        "iy1=", "yx1=", "ys1=", "qm=", "top=", "xgLx=", "xgGg=", "nSec=", "H2=", "W2=", "W1=", "H1="};
    const QString name = GetLineAngleBracketText(source);
    const auto write = [&](TLine& l) {
        for (const char* k : keys)
            Set(l, k, Val(source, k));
        SetLineAngleBracketText(l, name);
    };
    // A source among the element lines changes as they are written.
    const bool inside = eleOlines.size() > 1 && &source >= &eleOlines[1] && &source <= &eleOlines.last();
    if (inside)
        for (qsizetype i = 1; i < eleOlines.size(); ++i)
            write(eleOlines[i]);
    else
        WriteEachPropertyText(eleOlines, write);
}

namespace {

// Store indexes of the page lines of the kind nearest to p (within the pick
// distance, and within 1e-4 of the nearest); `skip` is left out.
QList<int> PageLinesNear(const TUserDefPoint& p, int kind, const TLine* skip, double pick)
{
    TLines& store = Mylines();
    const int last = GetLinesLastIndex(store);
    QList<std::pair<double, int>> found;
    for (int i = 1; i <= last; ++i) {
        const TLine& l = store.Lines.at(i);
        if (skip && IsGeometricSameLine(l, *skip))
            continue;
        if (kind != 0 && l.LineGroupUseType != kind)
            continue;
        double d = GetDistanceOfPointToLine(l, p);
        if (!IsCurvedLine(l)) {
            // Beyond the segment's ends the nearer end counts.
            const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
            const double L = GetDistanceOfTwoPoint(s, e);
            const double t = L > 0 ? ((p.X - s.X) * (e.X - s.X) + (p.Y - s.Y) * (e.Y - s.Y)) / (L * L) : 0;
            if (t < 0 || t > 1)
                d = std::min(GetDistanceOfTwoPoint(p, s), GetDistanceOfTwoPoint(p, e));
        }
        if (d <= pick)
            found.append({d, i});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The nearest lines only: two elements meeting at the point are both there.
    QList<int> res;
    for (const auto& f : found)
        if (f.first <= found.first().first + 1e-4)
            res.append(f.second);
    return res;
}

} // namespace

void TransferSecPropertyToEleByLeader(const TOLines& leader)
{
    if (leader.size() < 2)
        throw TarvolaError(QStringLiteral("没有指引线，不能完成将截面对象特性向单元截面特性转换！"),
                           MB_OKCANCEL | MB_ICONWARNING, QString());
    const double pick = ViewerLengthToUser(5);
    const QList<int> nearest = PageLinesNear(GetLineStartPoint(leader[1]), 0, &leader[1], pick);
    if (nearest.isEmpty() || Mylines().Lines.at(nearest.first()).LineGroupUseType != kSectionKind)
        throw TarvolaError(QStringLiteral("指引线的起点没有截面对象，不能完成将截面对象特性向单元截面特性转换！"),
                           MB_OKCANCEL | MB_ICONWARNING, QString());
    TOLines section;
    GetOlinesOfGroupFromLines(Mylines(), Mylines().Lines.at(nearest.first()).LineGroupXh, section);
    TOLines elements{TLine()};
    for (qsizetype i = 1; i < leader.size(); ++i) {
        const QList<int> at = PageLinesNear(GetLineEndPoint(leader[i]), kEleObjectKind, nullptr, pick);
        if (at.size() > 1)
            throw TarvolaError(QStringLiteral("指引线指向的点提取了两个以上的单元，有限元模型有误！"),
                               MB_OKCANCEL | MB_ICONWARNING, QString());
        if (at.size() == 1) {
            TLine l = Mylines().Lines.at(at.first());
            l.ControlValue = at.first();
            elements.append(l);
        }
    }
    // The whole set of section values, so that both ends and the fibre
    // distances follow the new section; "yc=", "ixc=" and "xc=" as well.
    const TSectionData d = GetSectionDataOfSecOlines(section);
    const TLine& s = section[1];
    const double bottomYc = NumericText(s).contains(QStringLiteral("bottomYc=")) ? Val(s, "bottomYc=") : d.secYx;
    const double leftXc = NumericText(s).contains(QStringLiteral("leftXc=")) ? Val(s, "leftXc=") : d.xc;
    for (qsizetype i = 1; i < elements.size(); ++i) {
        TLine& l = elements[i];
        const int index = l.ControlValue;
        SetSecPropertyToEleLine(section, l);
        Set(l, "yc=", bottomYc);
        Set(l, "ixc=", d.Ixc);
        Set(l, "xc=", leftXc);
        l.ControlValue = index;
    }
    WriteOlinesBackToMylines(elements);
}
