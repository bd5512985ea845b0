// Capping of measured sections onto tunnel sections: every measured section a
// tunnel range or single tunnel section covers becomes the measured outline of
// a new single section, which saving analyses for over- and under-break.
#include "sections/DiMianDataP.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/VerticalSectionP.h"
#include "tunnel/TunelSecP.h"

#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

double Num(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), 0); }

} // namespace

TOLinesSet TDiMianData::TunelSecAnalysis(TOLinesSet& dmOlinesSet, const TOLines& tunelSecOlines, double limite,
                                         int profileId)
{
    TOLinesSet out{TOLines{}};
    if (dmOlinesSet.size() < 2 || tunelSecOlines.size() < 2)
        return out;
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    const bool mode = GetBoolean(tunelSecOlines[1].lineStr, QStringLiteral("IsMode="), false);
    if (mode) {
        TTunelSecRange range;
        range.LoadFromOlines(tunelSecOlines);
        const double a = centerLine.RoutePosOf(TChainage(range.StartK())).Metres();
        const double b = centerLine.RoutePosOf(TChainage(range.EndK())).Metres();
        AddLog(FormatText(QStringLiteral("断面模板戴帽 起始里程 %s 终止里程 %s "), {range.StartK(), range.EndK()}));
        for (qsizetype m = 1; m < dmOlinesSet.size();) {
            const TLine& group = dmOlinesSet[m][1];
            const double avg = Num(group, "AvgLenDis=");
            // The range takes the sections its (possibly rounded) stations
            // fall in, but each is made at the measured mean, as a single
            // section is: at the rounded station the outline surveyed
            // elsewhere would be measured against another grade.
            const double at = GetDouble(group.lineStr, QStringLiteral("AvgLenDis0="), avg);
            std::unique_ptr<TTunelSecSingle> single;
            if (a <= avg && avg <= b)
                single = range.CreateSection(centerLine.ChainageOf(TRoutePos(at)).Text(), profileId, &centerLine, &zdm);
            // A range without the chosen contour takes nothing: the measured
            // sections stay and are reported as left over.
            if (!single) {
                ++m;
                continue;
            }
            single->SetActualMeasurement(dmOlinesSet[m]);
            AppendOlinesToSet(single->SaveToOlines(), out);
            AddLog(FormatText(QStringLiteral("断面模板戴帽 当前里程 %s "), {single->K()}));
            dmOlinesSet.removeAt(m);
        }
        return out;
    }
    TTunelSecSingle single;
    single.LoadFromOlines(tunelSecOlines);
    const double c = centerLine.RoutePosOf(TChainage(single.K())).Metres();
    for (qsizetype m = 1; m < dmOlinesSet.size();) {
        const double avg0 = Num(dmOlinesSet[m][1], "AvgLenDis0=");
        if (std::fabs(avg0 - c) > limite) {
            ++m;
            continue;
        }
        // The section goes to the measured mean, not to the survey's rounded
        // chainage: rounding would put the measured points against a station
        // neither the design nor the survey has.
        single.SetK(centerLine.ChainageOf(TRoutePos(avg0)).Text());
        single.CalculateDesignH(&zdm);
        single.SetActualMeasurement(dmOlinesSet[m]);
        AppendOlinesToSet(single.SaveToOlines(), out);
        AddLog(FormatText(QStringLiteral("单断面戴帽 断面里程 %s 地面线平均里程 %s "),
                          {single.K(), centerLine.ChainageOf(TRoutePos(avg0)).Text()}));
        dmOlinesSet.removeAt(m);
    }
    return out;
}
