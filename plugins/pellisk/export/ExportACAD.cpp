#include "ExportACAD.h"

#include "services/KestrinInf.h"
#include "alignment/JwSurveyInf.h"
#include "alignment/SurveyServices.h"
#include "cad/ExportACAD3D.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

// Line styles that tell the two sections apart.
constexpr TLineStyle kTopStyle = psSolid;
constexpr TLineStyle kBottomStyle = psDash;

void SetStyle(TOLines& o, TLineStyle style)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineStyle = style;
}

} // namespace

// ---- TLayerList ---------------------------------------------------------------

void TLayerList::CalculateEveryLayerTopH()
{
    double r = FTopH;
    for (TLayer& layer : m_items) {
        layer.TopH = r;
        r -= layer.Height;
    }
}

TLayer* TLayerList::GetLayerByName(const QString& name)
{
    for (TLayer& layer : m_items)
        if (layer.Name == name)
            return &layer;
    return nullptr;
}

const TLayer* TLayerList::GetLayerByName(const QString& name) const
{
    return const_cast<TLayerList*>(this)->GetLayerByName(name);
}

// ---- TElement -----------------------------------------------------------------

TOLines TElement::Data() const
{
    TOLines data = TopSec;
    if (EleType == 1) {
        if (data.isEmpty())
            data.append(TLine());
        for (qsizetype i = 1; i < BottomSec.size(); ++i)
            data.append(BottomSec[i]);
    }
    return data;
}

void TElement::SetColor(TColor color)
{
    TOlinesHelper::SetLineColor(TopSec, color);
    if (EleType == 1)
        TOlinesHelper::SetLineColor(BottomSec, color);
}

// ---- TElementList -------------------------------------------------------------

TElement* TElementList::GetElementByHandle(uint32_t handle)
{
    for (TElement& e : m_items)
        if (e.Handle == handle)
            return &e;
    return nullptr;
}

void TElementList::RemoveElementByHandle(uint32_t handle)
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].Handle == handle) {
            m_items.removeAt(i);
            return;
        }
}

// ---- TExportACAD --------------------------------------------------------------

TExportACAD::TExportACAD(const QUuid& id, const QString& name) : TQService(id, name)
{
    FBridgeCulvert =
        GetServiceByPathAndIID<IBridgeCulvert>(kSurveyServicePath + QLatin1Char('/') + kBridgeCulvertServiceName);
    if (!FBridgeCulvert)
        throw TarvolaError(QStringLiteral("没找到BridgeCulvert接口"));
    FVerSec = GetServiceByPathAndIID<IVerticalSection>(kSurveyServicePath + QLatin1Char('/') + kVerticalSecServiceName);
    if (!FVerSec)
        throw TarvolaError(QStringLiteral("没找到VerticalSection接口"));
}

TExportACAD::~TExportACAD() = default;

void TExportACAD::Clear()
{
    FElementList.Clear();
    FLayerList.Clear();
}

void TExportACAD::SpliteClosedOlines(const TOLines& olines)
{
    Clear();
    if (olines.size() <= 1)
        return;
    FBridgeCulvert->LoadFromOlines(olines);
    FHasVerSec = true;
    try {
        FVerSec->GetDataFromActiveZdmOlines();
    } catch (const TarvolaError&) {
        FHasVerSec = false;
    }
    const TOLinesSet closed = TOlinesHelper::GetClosedPolyOlinesSet(FBridgeCulvert->GetDesignOlines(), false, true);
    for (qsizetype i = 1; i < closed.size(); ++i) {
        TElement e;
        e.TopSec = closed[i];
        TOlinesHelper::SetLineColor(e.TopSec, kNoLayerColor);
        SetStyle(e.TopSec, kTopStyle);
        FElementList.Add(e);
    }
}

void TExportACAD::MoveELementToLayer(uint32_t handle, int layerIndex)
{
    TElement* e = FElementList.GetElementByHandle(handle);
    if (!e)
        return;
    if (layerIndex >= 0 && layerIndex < FLayerList.Count()) {
        e->LayerName = FLayerList[layerIndex].Name;
        e->SetColor(FLayerList[layerIndex].Color);
    } else {
        // "其他": out of every layer, so that it is neither shown nor
        // exported under the layer it leaves.
        e->LayerName.clear();
        e->SetColor(kNoLayerColor);
    }
}

void TExportACAD::MoveELementToLayer(uint32_t handle, const QString& layerName)
{
    TElement* e = FElementList.GetElementByHandle(handle);
    const TLayer* layer = FLayerList.GetLayerByName(layerName);
    if (!e || !layer)
        return;
    e->LayerName = layer->Name;
    e->SetColor(layer->Color);
}

void TExportACAD::DimElementDoubleSec(uint32_t handle1, uint32_t handle2)
{
    TElement* e1 = FElementList.GetElementByHandle(handle1);
    TElement* e2 = FElementList.GetElementByHandle(handle2);
    if (!e1 || !e2 || e1 == e2)
        return;
    e1->BottomSec = e2->TopSec;
    SetStyle(e1->BottomSec, kBottomStyle);
    e1->EleType = 1;
    FElementList.RemoveElementByHandle(handle2);
}

void TExportACAD::ExchangeDoubleSec(uint32_t handle)
{
    TElement* e = FElementList.GetElementByHandle(handle);
    if (!e || e->EleType != 1)
        return;
    std::swap(e->TopSec, e->BottomSec);
    SetStyle(e->TopSec, kTopStyle);
    SetStyle(e->BottomSec, kBottomStyle);
}

void TExportACAD::OnLayerListChange()
{
    for (int i = 0; i < FElementList.Count(); ++i) {
        TElement& e = FElementList[i];
        const TLayer* layer = FLayerList.GetLayerByName(e.LayerName);
        e.SetColor(layer ? layer->Color : kNoLayerColor);
    }
}

bool TExportACAD::IsInLayer(const TElement& e) const
{
    return !e.LayerName.isEmpty() && FLayerList.GetLayerByName(e.LayerName);
}

double TExportACAD::CalculateTopH(int stationIndex, double dh) const
{
    const QStringList stations = FBridgeCulvert->GetKList();
    if (stationIndex < 0 || stationIndex >= stations.size() || !FHasVerSec)
        return dh;
    const QString& entry = stations[stationIndex];
    const QString k1 = GetString(entry, QStringLiteral("K1="));
    const QString k2 = GetString(entry, QStringLiteral("K2="));
    auto height = [this](const QString& k) { return FVerSec->CalculateDesignHeight(k, true); };
    double h = 0;
    if (!GetBoolean(entry, QStringLiteral("IsDoubleE="), false)) {
        h = height(k1);
    } else {
        switch (int(std::trunc(GetDouble(entry, QStringLiteral("DoubleEBZMode="), 0)))) {
        case 0: h = height(k1); break;
        case 1: {
            const double a = height(k1), b = height(k2);
            // A missing height on either side stays missing.
            h = a > 1e29 || b > 1e29 ? std::max(a, b) : (a + b) / 2;
            break;
        }
        case 2: h = height(k2); break;
        default: break;
        }
    }
    return h <= 1e29 ? h + dh : dh;
}

std::shared_ptr<IExportACAD3D> TExportACAD::TakeExporter() const
{
    auto exporter = GetServiceByPathAndIID<IExportACAD3D>(PATH_ExportACAD3D);
    if (!exporter)
        throw TarvolaError(QStringLiteral("未找到服务") + PATH_ExportACAD3D);
    return exporter;
}

void TExportACAD::ExportStation(int stationIndex, IExportACAD3D& exporter)
{
    QString msg;
    if (!FBridgeCulvert->SetKIndex(stationIndex, msg))
        throw TarvolaError(msg.isEmpty() ? QStringLiteral("里程偏心%1不存在").arg(stationIndex) : msg);
    FLayerList.CalculateEveryLayerTopH();
    for (int i = 0; i < FElementList.Count(); ++i) {
        const TElement& e = FElementList[i];
        const TLayer* layer = IsInLayer(e) ? FLayerList.GetLayerByName(e.LayerName) : nullptr;
        if (!layer)
            continue;
        const double h1 = layer->TopH - layer->Height, h2 = layer->TopH;
        const TOLines top = FBridgeCulvert->GetMovedAndRotatedOlines(e.TopSec);
        if (e.EleType == 1)
            exporter.AppendDoubleSectionElement(top, FBridgeCulvert->GetMovedAndRotatedOlines(e.BottomSec), h1, h2,
                                                layer->Name, true);
        else
            exporter.AppendSingleSectionElement(top, h1, h2, layer->Name, true);
    }
}

bool TExportACAD::Execute(IExportACAD3D& exporter)
{
    exporter.AppendSetView(QStringLiteral("ZoomExtents"), QStringLiteral("全显"));
    m_lastError.clear();
    const bool ok = exporter.Execute(QString());
    if (!ok)
        if (const auto* known = dynamic_cast<const TExportACAD3D*>(&exporter))
            m_lastError = known->LastError();
    return ok;
}

bool TExportACAD::ExportACAD(int stationIndex)
{
    const auto exporter = TakeExporter();
    exporter->AppendSetView(-1, -1, 1, QStringLiteral("设置西南视口"));
    ExportStation(stationIndex, *exporter);
    return Execute(*exporter);
}

QList<int> TExportACAD::ExportedStations() const
{
    const int n = int(FBridgeCulvert->GetKList().size());
    QList<int> stations;
    // Entry 0 is the structure's own placement: exported on its own when the
    // structure has no station table.
    for (int i = n > 1 ? 1 : 0; i < n; ++i)
        stations.append(i);
    return stations;
}

bool TExportACAD::ExportACAD(double dh)
{
    const auto exporter = TakeExporter();
    exporter->AppendSetView(-1, -1, 1, QStringLiteral("设置西南视口"));
    for (int i : ExportedStations()) {
        FLayerList.SetTopH(CalculateTopH(i, dh));
        ExportStation(i, *exporter);
    }
    return Execute(*exporter);
}
