#pragma once
// The bridge/culvert placement service "/Services/Survey/BridgeCulvert"
// (IBridgeCulvert): reads a bridge or culvert drawing in its own
// coordinates and places it on the project's active route centre line at a
// chainage entry of the drawing (chainage and offset, or two chainages and
// offsets for a structure between two eccentric points).
//
// Entry texts are delimited property text: "K1=", "E1=", "K2=", "E2="
// (offsets with 15 decimals), "IsDoubleE=", "DoubleEBZMode=" (0 start,
// 1 midpoint, 2 end of the line between the two points), "IsOutSideE="
// (Booleans "-1" and "0").
#include "alignment/JwSurveyInf.h"

#include "services/QPluginsEx.h"

class TCenterLineCalculate;

// The reference line turned about the base point, lengthened far beyond the
// frame and cut by it: from the first to the last crossing in the given
// order, the turned line itself when it crosses fewer than twice. Also the
// axes of the railway bridge and culvert structures.
TLine AxisInFrame(const TLine& reference, const TUserDefPoint& base, double angle, const TOLines& frame,
                  bool fromBottom);

class TBridgeCulvert : public TJwService, public IBridgeCulvert
{
public:
    TBridgeCulvert() = default;
    void* QueryInterface(const QUuid& iid) override;

    int LoadFromOlines(const TOLines& value) override;
    TOLines SaveToOlines() override { return {}; }
    // One point: the route's direction at K1 from the point offset by E1
    // along the skew angle (tag1 0). Two points: from the offset point at K1
    // to the one at K2, tag1 the anchor mode. Stored as the active axis.
    TLine CalculateZLine() override;
    bool SetKIndex(int id, QString& msg) override;
    bool SetKProperty(const QString& value, QString& msg) override;
    QStringList GetKList() override { return FKList; }
    double GetAngle() override { return FAngle; }
    TUserDefPoint GetBasePt() override { return FBasePt; }
    TOLines GetCirOLines() override { return FCirOlines; }
    TOLines GetDesignOlines() override { return FDesignOlines; }
    TOLines GetPtOLines() override { return FPtOLines; }
    // The drawing's axis (10 long from the base point) laid onto the active
    // axis at its anchor and turned with it.
    TOLines GetMovedAndRotatedOlines(const TOLines& olines) override;
    TUserDefPoint GetMovedAndRotatedPt(const TUserDefPoint& pt) override;
    TOLines GetCalculatedOlines() override { return {}; }

    // One placement point, or two; then the axis line is computed.
    TLine SetKE(const QString& k1, double e1);
    TLine SetKE(const QString& k1, const QString& k2, double e1, double e2);

    const QString& Name() const { return FName; }
    // The drawing's axis (the reference line turned by the skew angle and
    // cut by the frame) and the reference line itself.
    const TLine& ZLine() const { return FZLine; }
    const TLine& HLine() const { return FHLine; }
    const TLine& ActiveZLine() const { return FActiveZLine; }
    double TextHeight() const { return TextH; }

private:
    // The start of the stake line at lenDis offset by e along the skew angle.
    TUserDefPoint EccentricPoint(const TCenterLineCalculate& route, double lenDis, double e) const;
    // The entry text of the current placement settings.
    QString EntryText() const;

    TOLines FDesignOlines;
    TUserDefPoint FBasePt;
    TLine FZLine;
    TLine FHLine;
    double FAngle = 0;
    double TextH = 0.6;
    QString FName;
    TOLines FPtOLines;
    TOLines FCirOlines;
    QString FK1, FK2;
    double FE1 = 0, FE2 = 0;
    TLine FActiveZLine;
    bool FIsDoubleE = false;
    bool FIsShowPtName = false;
    bool FIsCalculateCircle = false;
    bool FIsOutSideE = false;
    int FHZMode = 0;
    int FDoubleEBZMode = 0;
    TOLines FRectOlines;
    QStringList FKList;
};
