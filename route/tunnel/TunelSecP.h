#pragma once
// Tunnel sections along a route: the structure base-point offset table
// (kind 7686) that shifts the tunnel off the route centre line, the single
// tunnel section at one chainage and the continuous range between two
// chainages (both kind 7685, told apart by "IsMode="), the 3D coordinates of
// a range's calculation points and its solids for the AutoCAD hand-over.
#include "tunnel/ImpTunelSec.h"

#include "table/DrawGridP.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TCanvas;
class TCenterLineCalculate;
class TZDMCalculate;
class IExportACAD3D;

// Message of an offset table of the old sign rule loaded for calculation.
QString TunnelOldOffsetTableMessage();

// The stations of a stretch: a, a + step, ... while below b, then b; a
// step of exactly 0 gives a and b; with a >= b only b. A step below 0 is
// refused ("桩距不能小于0").
QList<double> TunnelStations(double a, double b, double step);

class TTunelSecCenPtGrid : public TJwService
{
public:
    TTunelSecCenPtGrid();

    TMyDrawGrid& ShowGrid() { return FShowGrid; }
    const TLine& BaseLine() const { return FBaseLine; }
    const QString& Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    TColor Color() const { return FColor; }
    // One line per change point: "K=", "XDis=", "YDis=" (and "LenDis=" once
    // loaded for calculation).
    const TOLines& DataOlines() const { return FDataOlines; }

    void Clear();
    // Loads a table object. For editing (isToGrid) a table of the old sign
    // rule is announced and loaded; for calculation it raises
    // TunnelOldOffsetTableMessage(), and the rows get their continuous
    // distances on centerLine (the page's active centre line when null).
    void SetData(const TOLines& olines, bool isToGrid, const TCenterLineCalculate* centerLine = nullptr);
    // The table and its data rows as an object of kind 7686; raises on a cell
    // that is no chainage or number.
    TOLines GetDataFromGrid();
    // Horizontal (x) and vertical (y) offset at a continuous distance.
    void GetXYOfK(double lenDis, double& x, double& y) const;
    // "LenDis=" of every row, the rows then ordered by it (a table typed out
    // of order still interpolates between its neighbouring change points).
    void CalculateLenDisOfRows(const TCenterLineCalculate* centerLine = nullptr);

    // All tables of the project into list; the one named name (" " or "无":
    // none; empty: the project's one table) into active. Returns its
    // position in list (from 1), 0 without one.
    static int GetGridList(TOLinesSet& list, TOLines& active, const QString& name);
    static void Show7686Olines(TCanvas& theCan, const TOLines& olines);

private:
    TMyDrawGrid FShowGrid;
    TLine FBaseLine;
    TOLines FDataOlines;
    TColor FColor = kTunnelBlue;
    QString FName;
};

// Measured outline text formats.
enum TTunnelOutlineFormat
{
    kOutline3D = 0,  // "三维坐标": X, Y, H
    kOutlineLH = 1,  // "平距高程": L, H
    kOutlineLDH = 2, // "平距高差": L, DH
};

class TTunelSecSingle : public TTunelSectionModel
{
public:
    TTunelSecSingle();
    TTunelSecSingle(const TOLines& aOlines, const TOLinesSet& aAssiginOlinesSet);

    const QString& K() const { return FK; }
    void SetK(const QString& v) { FK = v; }
    double DesignH() const { return FDesignH; }
    void SetDesignH(double v) { FDesignH = v; }
    bool IsShowSanDian() const { return FIsShowSanDian; }
    void SetIsShowSanDian(bool v) { FIsShowSanDian = v; }
    bool IsShowCQWRValue() const { return FIsShowCQWRValue; }
    void SetIsShowCQWRValue(bool v) { FIsShowCQWRValue = v; }
    const TOLines& ActualMeasurement() const { return FActualMeasurement; }
    void SetActualMeasurement(const TOLines& o) { FActualMeasurement = o; }
    TTunelSectionProfile* GetProfile() const { return Profile(0); }

    void Clear() override;
    QString GetBasePtName() const override;
    void AppendExtraOlines(TOLines& o) const override;
    void LoadFromOlines(const TOLines& aOlines) override;
    TOLines SaveToOlines() const override;

    // Design elevation at K; raises "桩号超出范围，纵断面高程计算失败"
    // outside the vertical section. Without zdm nothing changes.
    void CalculateDesignH(const TZDMCalculate* zdm);
    void CalculateDesignH();
    // The calculation points with "PtX=", "PtY=", "PtH=", "DisX=", "DisY=";
    // empty without points or calculators.
    TOLines CalculateSectionCoordinate(const TCenterLineCalculate* centerLine, const TZDMCalculate* zdm) const;
    TOLines CalculateSectionCoordinate() const;

    // The measured outline as text lines: n + 1 lines for n segments.
    QStringList FormatDiMianXianData(int dataFormat) const;
    // Reads text lines into the measured outline. On an error the outline
    // held before is kept and the error raised. 3D points of several
    // chainages with isReplaceK take the section nearest the design chainage
    // when confirm agrees (unset: it agrees); a refusal raises.
    void GetDiMianXianDataFromStrings(const QStringList& strList, int dataFormat, double lenDisLimite, bool isReplaceK,
                                      const std::function<bool(const QString&)>& confirm = {});

protected:
    void SetDefaultValues() override;

private:
    void ResetSingle();

    QString FK;
    TOLines FActualMeasurement;
    bool FIsShowSanDian = false;
    bool FIsShowCQWRValue = true;
    double FDesignH = 0;
};

using TTunelSecSingleList = std::vector<std::unique_ptr<TTunelSecSingle>>;

class TTunelSecRange : public TTunelSectionModel
{
public:
    TTunelSecRange();
    TTunelSecRange(const TOLines& aOlines, const TOLinesSet& aAssiginOlinesSet);

    int ProfileIndex() const { return FRangeProfileIndex; }
    void SetProfileIndex(int v) { FRangeProfileIndex = v; }
    TTunelSectionProfile* ActiveProfile() const { return Profile(FRangeProfileIndex); }
    const QString& StartK() const { return FStartK; }
    void SetStartK(const QString& v) { FStartK = v; }
    const QString& EndK() const { return FEndK; }
    void SetEndK(const QString& v) { FEndK = v; }
    const QString& CenPtGridName() const { return FCenPtGridName; }
    void SetCenPtGridName(const QString& v) { FCenPtGridName = v; }
    TTunelSecCenPtGrid& CenPtGrid() { return FCenPtGrid; }
    const TTunelSecCenPtGrid& CenPtGrid() const { return FCenPtGrid; }
    TUserDefPoint CheckPt() const { return FCheckPt; }
    void SetCheckPt(const TUserDefPoint& p) { FCheckPt = p; }
    bool HasCheckPt() const { return FIsHasCheckPt; }
    void SetHasCheckPt(bool v) { FIsHasCheckPt = v; }
    TColor CheckPtColor() const { return FCheckPtColor; }
    void SetCheckPtColor(TColor c) { FCheckPtColor = c; }
    double ACADSpliteDis() const { return FACADSpliteDis; }
    void SetACADSpliteDis(double v) { FACADSpliteDis = v; }

    void Clear() override;
    void AppendExtraOlines(TOLines& o) const override;
    // Loads the offset table it names (for calculation: the page's active
    // centre line is needed when a table is found).
    void LoadFromOlines(const TOLines& aOlines) override;
    TOLines SaveToOlines() const override;

    // The route centre point in the drawing at a distance: the base point
    // minus the offsets there.
    TUserDefPoint GetCenterPtOfLenDis(double lenDis) const;
    QList<double> Stations(const TCenterLineCalculate& centerLine, double dis) const;

    TOLines CalculateSectionCoordinateOfLenDis(const TCenterLineCalculate* centerLine, const TZDMCalculate* zdm,
                                               double lenDis) const;
    TOLinesSet CalculateSectionCoordinate(double dis, const TCenterLineCalculate* centerLine,
                                          const TZDMCalculate* zdm) const;
    TOLines CalculateSectionCoordinate(const QString& k, const TCenterLineCalculate* centerLine,
                                       const TZDMCalculate* zdm) const;
    TOLinesSet CalculateSectionCoordinate(double dis) const;
    TOLines CalculateSectionCoordinate(const QString& k) const;

    // A single section of contour index at a distance; null for an
    // undefined contour or a missing calculator.
    std::unique_ptr<TTunelSecSingle> CreateSectionOfLenDis(int index, const TCenterLineCalculate* centerLine,
                                                           const TZDMCalculate* zdm, double lenDis) const;
    std::unique_ptr<TTunelSecSingle> CreateSection(const QString& k, int profileId,
                                                   const TCenterLineCalculate* centerLine,
                                                   const TZDMCalculate* zdm) const;
    // One section per station; stations where the contour is undefined are
    // left out.
    TTunelSecSingleList CreateSection(double dis, int profileId, const TCenterLineCalculate* centerLine,
                                      const TZDMCalculate* zdm) const;

    // The pieces of the range for the 3D hand-over, every aSplitDis metres
    // ("分割精度为0" within 1e-6 of 0, "分割精度不能小于0" below it). Without
    // an exporter nothing is done and false returned.
    bool ExportACAD3D(double aSplitDis, IExportACAD3D* expACAD, bool aIsLoft) const;
    bool ExportACAD3D(double aSplitDis, IExportACAD3D* expACAD, bool aIsLoft, const TCenterLineCalculate& centerLine,
                      const TZDMCalculate& zdm) const;

    TOLines GetCheckPtMarkOlines(const TUserDefPoint& pt, const QString& aText, double aSize) const;
    static void ShowOlines(TCanvas& theCan, const TOLines& olines);

protected:
    void SetDefaultValues() override;

private:
    void ResetRange();
    TUserDefPoint3D SpacePoint(const TCenterLineCalculate& centerLine, const TZDMCalculate& zdm, double lenDis,
                               double x, double y) const;

    int FRangeProfileIndex = 0;
    QString FStartK = QStringLiteral("0");
    QString FEndK = QStringLiteral("0");
    QString FCenPtGridName = QStringLiteral("无");
    TTunelSecCenPtGrid FCenPtGrid;
    TUserDefPoint FCheckPt;
    bool FIsHasCheckPt = false;
    TColor FCheckPtColor = kTunnelFuchsia;
    double FACADSpliteDis = 5.0;
};

// Conversion of drawn outlines into tunnel sections (ribbon commands 99
// "单一隧道断面", isMode false, and 100 "连续隧道断面", true). An object that
// already has a kind is converted only when confirm agrees (unset: it
// agrees); a failure is a warning (CalcWarning) and leaves the object as it
// was. Returns the new object or empty.
TOLines ForceOlinesToTunelSec(const TOLines& aOlines, const TOLinesSet& aAssiginOlinesSet, bool isMode,
                              const std::function<bool(const QString&)>& confirm = {});
// Converts every object of the set on the shown page, each with the point
// annotations inside or across it as its base point; returns how many. When
// objects with a kind are among them, confirm is asked once for the whole
// set (their kind names listed once each); no converts nothing.
int ForceOlinesSetToTunelSecs(const TOLinesSet& aOlinesSet, bool isMode,
                              const std::function<bool(const QString&)>& confirm = {});
