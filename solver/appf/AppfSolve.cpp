#include "appf/AppfSolve.h"

#include "appf/Appf.h"
#include "influence/InfluenceLines.h"
#include "appf/StagePages.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "prestress/PrestressTendon.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "select/OlinesSelect.h"

#include <algorithm>
#include <cmath>

namespace {
double Key(const TLine& l, const QString& k) { return GetLineValue(l, k); }

TOLinesSet PageObjects(const QString& name)
{
    TOLinesSet page;
    GetPageDataByName(name, page);
    return page;
}
} // namespace

int TAppfSolve::GetBridgeConstrunctionStageNumber() const
{
    int n = -1;
    for (int i = 1; i <= ProjectManager().PageCount(); ++i)
        n = std::max(n, GetConstructionStageNumberOfPage(i));
    return n;
}

int TAppfSolve::GetBridgeUseStagePageNumber() const
{
    int n = 0;
    for (int i = 1; i <= ProjectManager().PageCount(); ++i)
        n += ProjectManager().GetPageName(i).contains(QStringLiteral("使用阶段")) ? 1 : 0;
    return n;
}

TOLinesSet TAppfSolve::ExtractBridgePsbOlinesSet() const
{
    TOLinesSet result{TOLines()};
    const TOLinesSet page = PageObjects(QStringLiteral("预应力钢束布置"));
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (o.size() > 1 && o[1].LineGroupUseType == kTendonKind && Key(o[1], QStringLiteral("gjType=")) == 0)
            result.append(o);
    }
    return result;
}

TOLinesSet TAppfSolve::ExtractBridgePsbOlinesSetOfConstructionStage(int stageIndex) const
{
    TOLinesSet result{TOLines()};
    const TOLinesSet tendons = ExtractBridgePsbOlinesSet();
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        const TLine& l = tendons[i][1];
        // A stage beyond the int range is no stage.
        int stage = 0;
        if (TryTruncToInt(GetTendonStage(l), stage) && stage == stageIndex)
            result.append(tendons[i]);
        if (TryTruncToInt(Key(l, QStringLiteral("delStage=")), stage) && stage == stageIndex)
            result.append(tendons[i]);
    }
    return result;
}

TOLines TAppfSolve::ExtractBridgeCalculationModalOfConstructionStage(const QString& pageName) const
{
    const TOLinesSet page = PageObjects(pageName);
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kEleObjectKind)
            return page[i];
    return {};
}

TOLines TAppfSolve::ExtractBridgeSupportOlinesSetOfConstructionStage(const QString& pageName) const
{
    TOLines result;
    const TOLinesSet page = PageObjects(pageName);
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kSupportKind && GetLineLength(page[i][1]) >= 1e-6) {
            if (result.isEmpty())
                result.append(TLine());
            result.append(page[i][1]);
        }
    return result;
}

void TAppfSolve::InitialLizeStructureInternalForceData()
{
    TStructureInternalForceData& d = siInternalForceData;
    d.pageName.clear();
    d.isSingleValueType = true;
    for (TAppfResult* r : {&d.tempResult, &d.loadResult, &d.selfwResult, &d.shringeResult, &d.creepResulte,
                           &d.disResult, &d.psbResult, &d.SumResult, &d.IncrementResult}) {
        r->mnqForce.clear();
        r->hvm.clear();
    }
    d.CompositeResult.comForce.clear();
    d.CompositeResult.hvm.clear();
}

void TAppfSolve::AppendStructureInternalForceDataToTotalInternalForceData(const TStructureInternalForceData& data)
{
    TTotalInternalForceData& list = TotalInternalForceData;
    if (list.isEmpty())
        list.append(TStructureInternalForceData());
    list.append(data);
}

TInflData TAppfSolve::GetInfluenceLineData(const TOLines& influnceOlines)
{
    TInflData r;
    const qsizetype n = std::max<qsizetype>(influnceOlines.size() - 1, 0);
    QList<double>* v[] = {&r.inflV1, &r.inflV2, &r.inflV3, &r.inflV4, &r.inflV5, &r.inflV6};
    QList<double>* d[] = {&r.inflD1, &r.inflD2, &r.inflD3, &r.inflD4, &r.inflD5, &r.inflD6};
    r.inflX.append(0);
    for (int s = 0; s < 6; ++s) {
        v[s]->append(0);
        d[s]->append(0);
    }
    double x = 0;
    for (qsizetype k = 1; k <= n; ++k) {
        const TLine& l = influnceOlines[k];
        r.inflX.append(x);
        x += GetLineLength(l);
        r.inflX.append(x);
        for (int s = 0; s < 6; ++s) {
            const QString i = QString::number(s + 1) + u'=';
            v[s]->append(Key(l, u'f' + i));
            v[s]->append(Key(l, u'g' + i));
            d[s]->append(Key(l, u'd' + i));
            d[s]->append(Key(l, u'h' + i));
        }
    }
    r.inflNodeNum = int(n) + 1;
    if (n >= 1)
        r.basePt = GetLineStartPoint(influnceOlines[1]);
    return r;
}

TEleCompositForceData TAppfSolve::GetElementLiveLoadCalculationData(int loadType, int level, const TOLines& inflOlines,
                                                                    double span) const
{
    const Tappf solver;
    return solver.GetElementLiveLoadCalculationData(loadType, level, inflOlines, span);
}

double TAppfSolve::GetSegmentLineLoadingValue(const TLine& segmentLine, double v1, double v2, double q, TLine& cut,
                                              bool isPositiveLoading)
{
    return ::GetSegmentLineLoadingValue(segmentLine, v1, v2, q, cut, isPositiveLoading);
}

double TAppfSolve::GetCorrespoingdingSegmentLineLoadingValue(const TLine& segmentLine, const TLine& cut, double v1,
                                                             double v2, double q)
{
    return ::GetCorrespoingdingSegmentLineLoadingValue(segmentLine, cut, v1, v2, q);
}

double TAppfSolve::GetCorrespondingValueOfConcentratedLiveLoad(const TOLines& inflOlines, double P, double x,
                                                               int inflIndex)
{
    return ::GetCorrespondingValueOfConcentratedLiveLoad(inflOlines, P, x, inflIndex);
}
