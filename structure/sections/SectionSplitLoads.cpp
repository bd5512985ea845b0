#include "sections/SectionSplitLoads.h"

#include "edit/OlinesEdit.h"
#include "frames/BoundFrames.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tempsupport/BoxSection.h"

namespace {

constexpr TColor kBlue = 0xFF0000;

// The lowest Y of an object or a set.
double Bottom(const TOLines& o) { return GetOlinesBottomLeftPoint(o).Y; }

} // namespace

TSectionSplit SplitSectionIntoStrips(const TOLines& section, int n, bool equalLoad, double length)
{
    if (n < 1 || n > 100)
        throw TarvolaError(QStringLiteral("分割块数应在1到100之间"));
    const TOLines copy = section;
    TBoxSection calc(copy);
    TLine arg;
    Parse(arg.lineStr, QStringLiteral("L="), QStringLiteral("1"));
    Parse(arg.lineStr, QStringLiteral("K1="), FormatFixed(1, 15));
    Parse(arg.lineStr, QStringLiteral("K2="), FormatFixed(1, 15));
    Parse(arg.lineStr, QStringLiteral("Rou="), QStringLiteral("26"));
    calc.SetLoadArgLine(arg);
    if (equalLoad) {
        calc.ExtractLoadArgFromGrid(TOLines(), 3);
        TLine l = calc.LoadArgLine();
        Parse(l.lineStr, QStringLiteral("L="), FormatFixed(length, 15));
        calc.SetLoadArgLine(l);
    }
    double h1 = 0, h2 = 0;
    TBoxSection::CalculateSectionsLeftHAndRightH(copy, h1, h2);
    const TOLines loads = calc.CalculatLineHeZai(h1, true, 0.2);
    TOLines splits = TBoxSection::GetSplitVerLineOfClosedPolyOlinesByEqualArea(equalLoad ? loads : copy, n);
    SetOlinesUseTypeExceptTextAndArrow(kMultiIndicatorLineKind, splits);
    SetOlinesLinesValue(splits, QStringLiteral("JX="), 4);
    SetOlinesLineColor(kBlue, splits);
    TOLinesSet parts = TBoxSection::GetSplitSecLineLoadOlines(loads, splits, 2);

    // Part loads above the split lines, which stand 0.2 above the section.
    const double top = GetOlinesTopLeftPoint(section).Y;
    const double hs = GetOlinesHeight(splits);
    TSectionSplit r;
    double lowest = 0;
    bool any = false;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].size() > 1) {
            const double b = Bottom(parts[i]);
            lowest = any ? std::min(lowest, b) : b;
            any = true;
        }
    r.PartLoads = any ? MoveOlinesSetByOffset(parts, 0, top + 0.2 + hs + 0.2 - lowest) : parts;
    const TOLines moved = MoveOlinesByOffset(splits, 0, top + 0.2 - Bottom(splits));
    r.SplitLines = GetReversedOlines(moved);
    return r;
}
