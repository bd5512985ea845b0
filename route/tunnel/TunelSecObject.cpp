#include "tunnel/TunelSecObject.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/VerticalSectionP.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

void* TTunelSec::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ITunelSection>(this, iid))
        return p;
    return TCrossSection::QueryInterface(iid);
}

void TTunelSec::SetDataOLines(const TOLines& olines)
{
    FTemOlines = TOlinesHelper::ExtractOlinesByLineString(olines, QStringLiteral("LineType="), 2);
    const TOLines check = TOlinesHelper::ExtractOlinesByLineString(olines, QStringLiteral("CheckPt="), 1);
    FIsHasCheckPt = check.size() > 1;
    if (FIsHasCheckPt) {
        FCheckPt = check[1].po;
        FCheckPtColor = check[1].LineColor;
    }
    TCrossSection::SetDataOLines(olines);
    FCenPtGrid.Clear();
    const QString name = GetCenPtGridName();
    if (GetIsMode() && !name.isEmpty() && name != QStringLiteral(" ")) {
        TOLinesSet list;
        TOLines table;
        TTunelSecCenPtGrid::GetGridList(list, table, name);
        if (table.size() > 1)
            FCenPtGrid.SetData(table, false);
    }
}

void TTunelSec::CalculateSectionCoordinate(TOLines& ptOlines, const TCenterLineCalculate* centerLine,
                                           const TZDMCalculate* zdm)
{
    if (!IsLoaded() || !centerLine || !zdm)
        return;
    if (!GetIsMode()) {
        TCrossSection::CalculateSectionCoordinate(ptOlines, centerLine, zdm);
        return;
    }
    const TUserDefPoint saved = GetBasePt();
    ModifyBasePtByCenPtGrid(centerLine->RoutePosOf(TChainage(GetK())).Metres());
    try {
        TCrossSection::CalculateSectionCoordinate(ptOlines, centerLine, zdm);
    } catch (...) {
        SetBasePt(saved);
        throw;
    }
    SetBasePt(saved);
}

void TTunelSec::ModifyBasePtByCenPtGrid(double lenDis)
{
    double x = 0, y = 0;
    FCenPtGrid.GetXYOfK(lenDis, x, y);
    MovedBasePt(-x, -y);
}

void TTunelSec::ModifyBasePtByCenPtGrid(const QString& k)
{
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    ModifyBasePtByCenPtGrid(centerLine.RoutePosOf(TChainage(k)).Metres());
}

double TTunelSec::GetDesignArea() const
{
    const double v = Float(QStringLiteral("DesignArea="), 0);
    return std::isfinite(v) ? v : 0;
}

QString TTunelSec::GetCenPtGridName() const { return Key(QStringLiteral("CenPtGridName="), QString()); }

void TTunelSec::SetCenPtGridName(const QString& v) { SetKey(QStringLiteral("CenPtGridName="), v); }

bool TTunelSec::IsShowGrid() const
{
    return IsLoaded() ? GetBoolean(DesignOLines()[1].lineStr, QStringLiteral("IsShowGrid="), true) : true;
}

bool TTunelSec::IsShowCQWRValue() const
{
    return IsLoaded() ? GetBoolean(DesignOLines()[1].lineStr, QStringLiteral("IsShowCQWRValue="), true) : true;
}

namespace {

// The measured outline as data lines, by writing it as text in format 1 and
// reading it back about the section's base point and design elevation.
void RereadOutline(TTunelSecSingle& s)
{
    if (s.ActualMeasurement().size() < 2)
        return;
    s.GetDiMianXianDataFromStrings(s.FormatDiMianXianData(kOutlineLH), kOutlineLH, 0, false);
}

} // namespace

TOLines UpgradeOldTunelSection(const TOLines& old)
{
    TTunelSec s;
    s.SetDataOLines(old);
    if (!s.IsLoaded())
        return {};
    try {
        if (s.GetIsMode()) {
            TTunelSecRange r;
            r.SetStartK(s.GetStartK());
            r.SetEndK(s.GetEndK());
            r.SetBasePt(s.GetBasePt());
            const QString grid = s.GetCenPtGridName();
            r.SetCenPtGridName(grid.isEmpty() ? QStringLiteral("无") : grid);
            r.Profile(0)->ForceOlinesToProfile(s.Contour());
            r.SetIsShowPt(s.GetIsShowPt());
            r.SetIsShowPtName(s.GetIsShowPtName());
            r.SetHasCheckPt(s.HasCheckPt());
            r.SetCheckPt(s.CheckPt());
            r.SetCheckPtColor(s.CheckPtColor());
            r.SetACADSpliteDis(s.GetACADSpliteDis());
            return r.SaveToOlines();
        }
        TTunelSecSingle t;
        t.SetK(s.GetK());
        t.SetDesignH(s.GetDesignH());
        t.SetBasePt(s.GetBasePt());
        t.GetProfile()->ForceOlinesToProfile(s.Contour());
        t.SetIsShowPt(s.GetIsShowPt());
        t.SetIsShowPtName(s.GetIsShowPtName());
        if (s.DiMianOLinesSet().size() > 1)
            t.SetActualMeasurement(s.DiMianOLinesSet()[1]);
        RereadOutline(t);
        t.SetIsShowSanDian(s.GetIsShowSanDian());
        t.SetIsShowCQWRValue(s.IsShowCQWRValue());
        return t.SaveToOlines();
    } catch (const TarvolaError&) {
        // An outline that is no tunnel contour stays as it was stored.
        return {};
    }
}

TOLines RefreshTunelSecSingle(const TOLines& section)
{
    if (section.size() < 2 || GetBoolean(section[1].lineStr, QStringLiteral("IsMode="), false))
        return {};
    try {
        TTunelSecSingle s;
        s.LoadFromOlines(section);
        // Only an object of the current form (its contour defined) is rewritten.
        if (!s.GetProfile() || !s.GetProfile()->Enbaled())
            return {};
        RereadOutline(s);
        return s.SaveToOlines();
    } catch (const TarvolaError&) {
        return {};
    }
}

int UpgradeTunelSections(int fileVer, TOlinesSetSet& pages)
{
    if (fileVer > 2)
        return 0;
    int count = 0;
    for (qsizetype p = 1; p < pages.size(); ++p) {
        TOLinesSet& page = pages[p];
        for (qsizetype i = 1; i < page.size(); ++i) {
            const TOLines& o = page[i];
            if (o.size() < 2 || o[1].LineGroupUseType != kTunnelSectionKind)
                continue;
            if (!GetBoolean(o[1].lineStr, QStringLiteral("IsModel="), true))
                continue;
            const TOLines n = fileVer < 2 ? UpgradeOldTunelSection(o) : RefreshTunelSecSingle(o);
            if (n.size() < 2)
                continue;
            page[i] = n;
            ++count;
        }
    }
    return count;
}

TTunelSectionGroup::TTunelSectionGroup()
    : FCenterLine(std::make_unique<TCenterLineCalculate>()), FZdm(std::make_unique<TZDMCalculate>())
{
    FCenterLine->GetFromActiveCs1605Olines();
    FZdm->GetDataFromActiveZdmOlines();
}

TTunelSectionGroup::~TTunelSectionGroup() = default;

void TTunelSectionGroup::SetDataOlinesSet(const TOLinesSet& olinesSet)
{
    FData.clear();
    for (qsizetype i = 1; i < olinesSet.size(); ++i) {
        const TOLines& o = olinesSet[i];
        if (o.size() < 2 || !GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false))
            continue;
        auto s = std::make_unique<TTunelSec>();
        s->SetDataOLines(o);
        FData.push_back(std::move(s));
    }
}

std::unique_ptr<TTunelSec> TTunelSectionGroup::GetTunelSecByLenDis(double lenDis) const
{
    for (size_t i = 0; i < FData.size(); ++i) {
        const TTunelSec& t = *FData[i];
        const double a = FCenterLine->RoutePosOf(TChainage(t.GetStartK())).Metres();
        const double b = FCenterLine->RoutePosOf(TChainage(t.GetEndK())).Metres();
        const bool last = i + 1 == FData.size();
        const bool inside = (lenDis > a || std::abs(lenDis - a) <= 1e-6) && lenDis < b;
        if (!inside && !(last && std::abs(lenDis - b) <= 1e-6))
            continue;
        auto s = std::make_unique<TTunelSec>();
        s->SetDataOLines(t.GetDataOlines());
        s->SetIsMode(false);
        s->SetK(FCenterLine->ChainageOf(TRoutePos(lenDis)).Text());
        double x = 0, y = 0;
        t.CenPtGrid().GetXYOfK(lenDis, x, y);
        s->MovedBasePt(-x, -y);
        s->CalculateSectionDesignH(FZdm.get());
        return s;
    }
    return nullptr;
}

std::unique_ptr<TTunelSec> TTunelSectionGroup::GetTunelSecByK(const QString& k) const
{
    return GetTunelSecByLenDis(FCenterLine->RoutePosOf(TChainage(k)).Metres());
}
