#include "sections/ElementSection.h"

#include "objects/ObjectUtils.h"
#include "records/PropertyText.h"
#include "sections/SectionData.h"
#include "objects/GeoObjects.h"
#include "sections/SteelSections.h"

#include <cmath>

TElementSection::TElementSection() : Sections(GetObjectsOfKindOnAllPages(kSectionKind)) {}

TOLines TElementSection::GetSelDefinitionByForce(int code) const
{
    for (qsizetype i = 1; i < Sections.size(); ++i)
        if (Sections[i].size() > 1 && int(std::lround(GetLineValue(Sections[i][1], QStringLiteral("xgLx=")))) == code)
            return Sections[i];
    return {};
}

TOLines TElementSection::GetSimpleSectionOlinesOfElement(const TLine& element) const
{
    const double nSec = GetLineValue(element, QStringLiteral("nSec="));
    const double jianJu = GetLineValue(element, QStringLiteral("JianJu="));
    const double type = GetLineValue(element, QStringLiteral("xgLx="));
    const double index = GetLineValue(element, QStringLiteral("xgGg="));
    TOLines o = CreateSteelShapeSecOlines(int(std::lround(type)), int(std::lround(index)), int(std::lround(nSec)),
                                          TUserDefPoint(0, 0), jianJu);
    if (o.size() < 2)
        return {};
    SetLineValue(o[1], QStringLiteral("nSec="), nSec);
    SetLineValue(o[1], QStringLiteral("JianJu="), jianJu);
    SetLineValue(o[1], QStringLiteral("xgLx="), type);
    SetLineValue(o[1], QStringLiteral("xgGg="), index);
    return o;
}

TOLines TElementSection::ExtractElementSecOlines(const TLine& element) const
{
    auto v = [&](const char* key) { return GetLineValue(element, QString::fromLatin1(key)); };
    const double w1 = v("W1="), h1 = v("H1="), w2 = v("W2="), h2 = v("H2=");
    const int code = int(std::trunc(v("xgLx=")));
    TOLines o;
    if (code == 500)
        o = CreateCircleSecOlines(w1);
    else if (code == 501)
        o = CreateSteelTubeSecOlines(h1, w1);
    else if (code == 502)
        o = CreateRectangleSecOlines(h1, w1);
    else if (code < 600 && w1 == 0 && h1 == 0 && w2 == 0 && h2 == 0)
        o = GetSimpleSectionOlinesOfElement(element);
    else if (code < 600)
        o = CreateCombinedSteelSecOlines(code, int(std::lround(v("xgGg="))), int(std::lround(v("nSec="))), v("JianJu="),
                                         h2, w2, h1, w1, int(std::lround(v("DuiQ="))));
    else
        o = GetSelDefinitionByForce(code);
    if (o.size() < 2 || v("JiaQiangSec=") != 1)
        return o;
    // A strengthened section: the outline and a copy of it right below.
    const TOLinesSet parts =
        GetLineValue(o[1], QStringLiteral("COM=")) == 1 ? SplitOlinesByTag1(o) : TOLinesSet{TOLines(), o};
    const double h = GetOlinesLimit(o).MaxY - GetOlinesLimit(o).MinY;
    TOLinesSet all = parts;
    for (qsizetype i = 1; i < parts.size(); ++i)
        all.append(MoveOlinesByOffset(parts[i], 0, -h));
    return CreateCompositeSecOlines(all);
}
