#pragma once
// The 3D export of a bridge or culvert structure: the structure's design
// outline split into closed outlines ("elements"), sorted into named layers
// of given thickness stacked from a top elevation downwards, and exported
// layer by layer as vertical solids at one chainage station of the
// structure or at all of them, through the AutoCAD export service.
#include "records/PubTypes.h"
#include "services/QPluginsEx.h"

#include <QList>
#include <QString>

#include <memory>

class IBridgeCulvert;
class IExportACAD3D;
class IVerticalSection;

struct TLayer
{
    QString Name;
    double Height = 0; // thickness
    TColor Color = 0;
    double TopH = 0; // top elevation, computed
};

// The layers in stacking order from the top down, names compared exactly.
class TLayerList
{
public:
    double TopH() const { return FTopH; }
    void SetTopH(double value) { FTopH = value; }
    // Each layer's top: the list's top, then each layer below the one above.
    void CalculateEveryLayerTopH();
    // The first layer of that name, or null.
    TLayer* GetLayerByName(const QString& name);
    const TLayer* GetLayerByName(const QString& name) const;

    int Count() const { return int(m_items.size()); }
    TLayer& operator[](int i) { return m_items[i]; }
    const TLayer& operator[](int i) const { return m_items[i]; }
    void Add(const TLayer& layer) { m_items.append(layer); }
    void Clear() { m_items.clear(); }
    const QList<TLayer>& Items() const { return m_items; }

private:
    QList<TLayer> m_items;
    double FTopH = 0;
};

// A closed outline (type 0) or a pair of outlines lofted from the top
// section to the bottom section (type 1). The top section's lines are solid
// and the bottom section's dashed, so a canvas shows which is which.
struct TElement
{
    TOLines TopSec;
    TOLines BottomSec;
    uint32_t Handle = 0; // its drawing object on the tab's canvas, 0 when not shown
    QString LayerName;
    int EleType = 0;

    // The top section followed by the bottom section's lines (type 1).
    TOLines Data() const;
    void SetColor(TColor color);
};

class TElementList
{
public:
    // The first element with that handle, or null.
    TElement* GetElementByHandle(uint32_t handle);
    void RemoveElementByHandle(uint32_t handle);

    int Count() const { return int(m_items.size()); }
    TElement& operator[](int i) { return m_items[i]; }
    const TElement& operator[](int i) const { return m_items[i]; }
    void Add(const TElement& e) { m_items.append(e); }
    void Clear() { m_items.clear(); }

private:
    QList<TElement> m_items;
};

// Colour of an element that belongs to no layer.
inline constexpr TColor kNoLayerColor = 0xFF0000;

class TExportACAD : public TQService
{
public:
    // Takes the bridge/culvert and vertical-section services of the host;
    // throws TarvolaError ("没找到BridgeCulvert接口", "没找到VerticalSection接口")
    // when one is missing.
    TExportACAD(const QUuid& id, const QString& name);
    ~TExportACAD() override;

    TLayerList& LayerList() { return FLayerList; }
    const TLayerList& LayerList() const { return FLayerList; }
    TElementList& ELementList() { return FElementList; }
    const TElementList& ELementList() const { return FElementList; }
    double TopH() const { return FLayerList.TopH(); }
    void SetTopH(double value) { FLayerList.SetTopH(value); }
    IBridgeCulvert& BridgeCulvert() const { return *FBridgeCulvert; }
    bool HasVerSec() const { return FHasVerSec; }

    void Clear();
    // Loads the structure into the bridge/culvert service, takes the
    // project's active vertical section when there is one, and makes one
    // blue element of no layer per closed outline of the design outline.
    void SpliteClosedOlines(const TOLines& olines);
    // A layer of the list gives the element its name and colour; any other
    // index ("其他", -1) takes the element out of its layer: it turns blue
    // and is no longer exported.
    void MoveELementToLayer(uint32_t handle, int layerIndex);
    // Nothing when no layer has the name.
    void MoveELementToLayer(uint32_t handle, const QString& layerName);
    // Element 2's outline becomes element 1's bottom section; element 2
    // leaves the list. Nothing unless both exist.
    void DimElementDoubleSec(uint32_t handle1, uint32_t handle2);
    // Swaps top and bottom section of a double-section element.
    void ExchangeDoubleSec(uint32_t handle);
    // Every element takes the colour of its layer, blue when it has none.
    void OnLayerListChange();
    // Whether an element stands in a layer of the list (and is exported).
    bool IsInLayer(const TElement& e) const;

    // The design height at a station plus dh (dh alone where the vertical
    // section gives no height, or without a vertical section).
    double CalculateTopH(int stationIndex, double dh) const;
    // Exports one station with an exporter of its own, under the current
    // top of the layer stack. False when the exporter did not complete
    // (its messages went out as warnings; LastError says why).
    bool ExportACAD(int stationIndex);
    // Exports every station with its top from the vertical section plus
    // dh, into one document: the table's stations, or the structure's own
    // placement when it has no station table.
    bool ExportACAD(double dh);
    // The stations exported by ExportACAD(double).
    QList<int> ExportedStations() const;
    QString LastError() const { return m_lastError; }

private:
    std::shared_ptr<IExportACAD3D> TakeExporter() const;
    void ExportStation(int stationIndex, IExportACAD3D& exporter);
    bool Execute(IExportACAD3D& exporter);

    TElementList FElementList;
    TLayerList FLayerList;
    std::shared_ptr<IBridgeCulvert> FBridgeCulvert;
    std::shared_ptr<IVerticalSection> FVerSec;
    bool FHasVerSec = false;
    QString m_lastError;
};
