#include "sections/ElementSection.h"

#include "objects/ObjectUtils.h"
#include "records/PropertyText.h"
#include "sections/SectionData.h"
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
