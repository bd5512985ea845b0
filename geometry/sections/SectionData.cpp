#include "SectionData.h"

#include "kernel/LineBasics.h"
#include "objects/GeoPrimitives.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct TConcreteRow
{
    int grade;
    double fck, ftk, fcd, ftd, EC;
};

struct TRebarRow
{
    double fsk, fsd, fsdp, eg;
};

#include "DesignTables.inc"

constexpr int kDefaultConcreteClass = 6; // C50

int PageConcreteClass()
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        if (const int c = TruncToInt(GetLineValue(w->BrigeDesignLine1, QStringLiteral("crClass="))); c != 0)
            return c;
    return kDefaultConcreteClass;
}

QString LayerKey(const char* name, int k) { return QStringLiteral("layer%1%2=").arg(QLatin1String(name)).arg(k); }

bool HasBars(const TSectionData& d)
{
    for (int k = 0; k < std::min(d.layerCount, kSectionLayerMax); ++k)
        if (d.layerN[k] > 0)
            return true;
    return false;
}

} // namespace

void InitSectionData(TSectionData& data)
{
    const double secYx = data.secYx, secYs = data.secYs, xc = data.xc;
    const TConcreteData crData = data.crData;
    data = TSectionData{};
    data.secYx = secYx;
    data.secYs = secYs;
    data.xc = xc;
    data.crData = crData;
    if (TWindowData* w = ProjectManager().GetActiveWindowData()) {
        data.crClass = TruncToInt(GetLineValue(w->BrigeDesignLine1, QStringLiteral("crClass=")));
        if (data.crClass == 0) {
            data.crClass = kDefaultConcreteClass;
            SetLineValue(w->BrigeDesignLine1, QStringLiteral("crClass="), kDefaultConcreteClass);
        }
    } else {
        data.crClass = kDefaultConcreteClass;
    }
}

TSectionData GetSectionDataOfSecOlines(const TOLines& o)
{
    TSectionData d;
    // The object carries no grade: the page's default, as new sections get it.
    d.crClass = PageConcreteClass();
    d.crData = GetConcreteData(d.crClass);
    if (o.size() < 2)
        return d;
    const TLine& l = o[1];
    double u = GetLineValue(l, QStringLiteral("U="));
    if (u == 0)
        u = 1;
    d.Area = GetLineValue(l, QStringLiteral("area="));
    d.Ixc = GetLineValue(l, QStringLiteral("Ixc=")) / u;
    d.Iyc = GetLineValue(l, QStringLiteral("Iyc=")) / u;
    d.secYx = GetLineValue(l, QStringLiteral("secYx="));
    d.secYs = GetLineValue(l, QStringLiteral("secYs="));
    d.xc = GetLineValue(l, QStringLiteral("x0="));
    d.TopWidth = GetLineValue(l, QStringLiteral("TopWidth="));
    d.BtmWith = GetLineValue(l, QStringLiteral("BtmWith="));
    d.layerCount = TruncToInt(GetLineValue(l, QStringLiteral("layerCount=")));
    d.shName = GetLineValue(l, QStringLiteral("shName="));
    d.secName = GetLineAngleBracketText(l);

    // Stored layers and the settings written with the record.
    const QString text = NumericText(l);
    const auto read = [&](const QString& key, auto& field) {
        if (text.contains(key))
            field = GetLineValue(l, key);
    };
    read(QStringLiteral("qm="), d.qm);
    read(QStringLiteral("cd="), d.cd);
    const auto readInt = [&](const QString& key, int32_t& field) {
        if (text.contains(key))
            field = TruncToInt(GetLineValue(l, key));
    };
    readInt(QStringLiteral("gjClass="), d.gjClass);
    readInt(QStringLiteral("memberClass="), d.memberClass);
    readInt(QStringLiteral("enClass="), d.enviromentClass);
    readInt(QStringLiteral("fcClass="), d.forceClass);
    for (int k = 0; k < kSectionLayerMax; ++k) {
        read(LayerKey("D", k + 1), d.layerD[k]);
        read(LayerKey("H", k + 1), d.layerH[k]);
        read(LayerKey("N", k + 1), d.layerN[k]);
        read(LayerKey("S", k + 1), d.layerS[k]);
        read(LayerKey("T", k + 1), d.layerT[k]);
    }
    return d;
}

void SetSectionDataOfSecOlines(TOLines& o, const TSectionData& data)
{
    if (o.size() < 2)
        return;
    if (o.size() == 2) {
        // A lone circle is stored as two half circles, top to bottom and back.
        const TLine c = o[1];
        const double r = std::fabs(c.r);
        const TUserDefPoint top{c.po.X, c.po.Y + r}, bottom{c.po.X, c.po.Y - r};
        TLine a = c, b = c;
        a.SetPoint(0, top);
        a.SetPoint(1, bottom);
        a.r = r;
        b.SetPoint(0, bottom);
        b.SetPoint(1, top);
        b.r = r;
        o = TOLines{o[0], a, b};
    }
    TLine& l = o[1];
    SetLineValue(l, QStringLiteral("area="), data.Area);
    SetLineValue(l, QStringLiteral("Ixc="), data.Ixc * kSectionMomentScale);
    SetLineValue(l, QStringLiteral("Iyc="), data.Iyc * kSectionMomentScale);
    SetLineValue(l, QStringLiteral("secYx="), data.secYx);
    SetLineValue(l, QStringLiteral("secYs="), data.secYs);
    SetLineValue(l, QStringLiteral("x0="), data.xc);
    SetLineValue(l, QStringLiteral("U="), kSectionMomentScale);
    SetLineValue(l, QStringLiteral("qm="), data.qm);
    SetLineValue(l, QStringLiteral("cd="), data.cd);
    SetLineValue(l, QStringLiteral("memberClass="), data.memberClass);
    SetLineValue(l, QStringLiteral("enClass="), data.enviromentClass);
    SetLineValue(l, QStringLiteral("fcClass="), data.forceClass);
    SetLineValue(l, QStringLiteral("shName="), data.shName);
    // Entered reinforcement stays with the section; layers stored before are
    // overwritten, so bars taken out do not come back on reading.
    if (HasBars(data) || NumericText(l).contains(QStringLiteral("layerCount="))) {
        const int n = std::clamp(data.layerCount, 1, kSectionLayerMax);
        SetLineValue(l, QStringLiteral("layerCount="), n);
        SetLineValue(l, QStringLiteral("gjClass="), data.gjClass);
        for (int k = 0; k < n; ++k) {
            SetLineValue(l, LayerKey("D", k + 1), data.layerD[k]);
            SetLineValue(l, LayerKey("H", k + 1), data.layerH[k]);
            SetLineValue(l, LayerKey("N", k + 1), data.layerN[k]);
            SetLineValue(l, LayerKey("S", k + 1), data.layerS[k]);
            SetLineValue(l, LayerKey("T", k + 1), data.layerT[k]);
        }
    }
    SetLineAngleBracketText(l, data.secName);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kSectionKind;
        o[i].LineColor = kSectionColor;
    }
}

void GetSectionLayerData(const TSectionData& data, int k, double& D, double& N, double& S)
{
    if (k < 1 || k > kSectionLayerMax)
        return;
    D = data.layerD[k - 1];
    N = data.layerN[k - 1];
    S = data.layerS[k - 1];
}

TConcreteData GetConcreteData(int crClass)
{
    if (crClass < 0 || crClass >= int(std::size(kConcreteTable)))
        return {};
    const TConcreteRow& r = kConcreteTable[crClass];
    return {r.fck, r.ftk, r.fcd, r.ftd, r.EC, r.grade};
}

TGjDesignData GetGjDesignData(int gjClass)
{
    if (gjClass < 0 || gjClass >= int(std::size(kRebarTable)))
        return {};
    const TRebarRow& r = kRebarTable[gjClass];
    return {r.fsk, r.fsd, r.fsdp, r.eg, 0};
}

double GetLimitCompressionZoneRatio(int gjClass, int crClass)
{
    if (gjClass < 0 || gjClass >= int(std::size(kXiB)) || crClass < 0)
        return 0;
    for (size_t band = 0; band < std::size(kXiBandLast); ++band)
        if (crClass <= kXiBandLast[band])
            return kXiB[gjClass][band];
    return 0;
}

double GetRcColumnStabilityCoefficient(double l0, double i)
{
    const double r = l0 / i;
    constexpr size_t n = std::size(kRcPhiPoints);
    if (r >= 0 && r < kRcPhiPoints[0][0])
        return 1.0;
    if (r >= kRcPhiPoints[0][0] && r <= kRcPhiPoints[n - 1][0]) {
        for (size_t k = 1; k < n; ++k) {
            const double x0 = kRcPhiPoints[k - 1][0], x1 = kRcPhiPoints[k][0];
            if (r <= x1) {
                const double p0 = kRcPhiPoints[k - 1][1], p1 = kRcPhiPoints[k][1];
                return p0 + (p1 - p0) * (r - x0) / (x1 - x0);
            }
        }
    }
    // Beyond the table, below 0, or no ratio at all (i not positive: NaN or ±∞).
    CalcWarning(QStringLiteral("钢筋混凝土轴心受压构件的稳定系数计算有问题！"), MB_OK | MB_ICONWARNING,
                QStringLiteral("Tarvola 2017"));
    return 0;
}
