#include "SectionSplit.h"

#include "edit/OlinesEdit.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"
#include "tempsupport/BoxSection.h"

namespace {
void Put(QString& s, const QString& key, double value)
{
    ParseFloat(s, key, kPropSeparator, value, kPropTerminator, 15);
}
} // namespace

TSectionSplit SplitSectionByEqualLoadOrArea(const TOLines& section, const TBoundaryLoadValues& v, bool equalArea,
                                            int count)
{
    TBoxSection box(section);
    TLine arg = box.FLoadArgLine;
    Put(arg.lineStr, QStringLiteral("L="), v.segmentLength);
    Put(arg.lineStr, QStringLiteral("K1="), v.deadFactor);
    Put(arg.lineStr, QStringLiteral("K2="), v.liveFactor);
    Put(arg.lineStr, QStringLiteral("Rou="), v.density);
    Put(arg.lineStr, QStringLiteral("PQ1="), v.crowd);
    Put(arg.lineStr, QStringLiteral("PQ2="), v.vibration);
    Put(arg.lineStr, QStringLiteral("PG1="), v.formwork);
    Put(arg.lineStr, QStringLiteral("PG2="), 0);
    box.FLoadArgLine = arg;
    double h1 = 0, h2 = 0;
    TBoxSection::CalculateSectionsLeftHAndRightH(section, h1, h2);
    const TOLines loads = box.CalculatLineHeZai(h1, true, 0.2);

    TSectionSplit r;
    TOLines cuts = TBoxSection::GetSplitVerLineOfClosedPolyOlinesByEqualArea(equalArea ? section : loads, count);
    SetOlinesUseTypeExceptTextAndArrow(kMultiIndicatorLineKind, cuts);
    SetOlinesLinesValue(cuts, QStringLiteral("JX="), 4);
    SetOlinesLineColor(kBoundaryLineColor, cuts);

    r.parts = TBoxSection::GetSplitSecLineLoadOlines(loads, cuts, 2);
    if (r.parts.size() > 1) {
        const double dy = GetOlinesTopLine(section).Points[0].Y + 0.2 - GetOlinesSetBottomLine(r.parts).Points[0].Y;
        MoveOlinesSetByOffset(r.parts, 0, dy);
    }
    cuts = GetReversedOlines(cuts);
    r.cuts = MoveOlinesByOffset(cuts, 0,
                                GetOlinesBottomLine(section).Points[0].Y - 0.2 - GetOlinesTopLine(cuts).Points[0].Y);
    return r;
}
