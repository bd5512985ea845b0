#pragma once
// The element feature model: the base symbol (kind 8001) that maps the
// page's plane into space, its settings in the symbol's property text, and
// the export of framed section objects (kind 153) and feature members
// (kind 8002) as solids through the AutoCAD export service.
#include "alignment/JwSurveyInf.h"
#include "records/PubTypes.h"
#include "services/QPlugins.h"

#include <QJsonArray>
#include <QString>

#include <memory>

// The base point on the route.
struct TRoadBasePt
{
    QString K = QStringLiteral("0");
    double L = 0;
    double A = M_PI / 2; // radians
    double DH = 0;       // added to the design height
};

class TExport3D : public TQService
{
public:
    // Takes the centre-line and vertical-section services; raises
    // "未找到服务ICenterLineCalculate" / "未找到服务IVerticalSection" without them.
    TExport3D(const QUuid& id, const QString& name);
    ~TExport3D() override;

    // The symbol's lines at basePt of overall width len for plane 1 (XOY),
    // 2 (YOZ) or 3 (XOZ); every line of kind 8001.
    static TOLines GenerateOlines(const TUserDefPoint& basePt, double len, int plane, bool axisReverse);
    // Reads the symbol's keys and takes the active centre line and vertical
    // section; an empty object changes nothing.
    void LoadFromOlines(const TOLines& olines);
    TOLines SaveToOlines() const;

    // Mode 0 extrudes the section objects of the set, modes 1 and 2 sweep
    // the members' sections along their lines; other modes do nothing. Each
    // item of the offset list repeats the placement (see the form). Raises
    // TarvolaError on every failure; nothing is sent then.
    void ExportACAD(const TOLinesSet& set, int mode);
    void ExportACAD(const TOLinesSet& set, const QJsonArray& offsetList, int mode);

    TUserDefPoint BasePt;
    double Size = 1;
    int Plane = 0;
    bool AxisReverse = false;
    TUserDefPoint3D ACADBasePt;
    TRoadBasePt RoadBasePt;
    bool IsUsePoint3D = true;
    double SectionLen = 1;
    bool IsDoubleK = false;
    bool RealTimeUpdate = true;
    bool HasCenterLine() const { return FHasCenterLine; }
    bool HasVerSec() const { return FHasVerSec; }

    // One placement: the base point in space, the route angle and, with
    // two-point positioning, the length between the stake points less the
    // extrusion length.
    struct TPlacement
    {
        TUserDefPoint3D Base;
        double Angle = 0;
        double TwoPointLen = 0;
        TRoadBasePt Road;
    };
    // The placement of the current settings (raises in route mode without
    // a centre line or when a stake line cannot be computed).
    TPlacement CalculatePlacement(const TRoadBasePt& road) const;
    // A page point, relative to the symbol's base point, in space.
    TUserDefPoint3D MapPoint(const TPlacement& at, const TUserDefPoint& rel) const;

private:
    void ExportPass(class IExportACAD3D& exporter, const TOLinesSet& set, int mode, const TPlacement& at) const;
    TUserDefPoint3D SectionEnd(const TPlacement& at, const TUserDefPoint3D& start) const;
    double DesignHeight(const QString& k) const;
    double DesignHeight(double lenDis) const;

    std::shared_ptr<ICenterLineCalculate> FCenterLine;
    std::shared_ptr<IVerticalSection> FVerSec;
    bool FHasCenterLine = false;
    bool FHasVerSec = false;
};

// The element service "ElementServices" under "Services/Tools": every
// request gets a new TExport3D named "Morvath" (none when the route
// services are missing).
class TExport3DService : public TQService
{
public:
    TExport3DService();
    TQServicePtr GetInstance() override;
};
void RegisterExport3DService();
void UnregisterExport3DService();

// The property text of a feature member with the section (an object's
// lines; empty: the 0.1 square from (0, 0), colour $FF0000, kind 153),
// anchor 1 and no offsets. Raises "未找到服务<path>" without the line format.
QString GetMemberLineStr(const TOLines& section);

// The offset list as "OffsetList=" text: items with the keys "Arg2", "Arg1",
// "Arg3", "Arg4" in that order; and back (empty for text that does not read).
QString OffsetListToText(const QJsonArray& list);
QJsonArray OffsetListFromText(const QString& text);
