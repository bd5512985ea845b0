#pragma once
// Helper over one drawn line of either shape: a line whose |r| is at most
// 0.001 is treated as straight and handed to the straight-line helper, any
// other to the arc helper. On top it builds dimension objects of kind-8 lines
// (aligned, horizontal and vertical lengths, radii and angles), returned as a
// new object or added to the page's line store, and moves, rotates, divides,
// offsets and draws the line. ThlGeneralLine is the face the previews use;
// both share one implementation.
//
// Also here: the line-store dimensions of the bare straight and arc helpers
// (their group number is `objectXh`; callers pass a group number not below
// the store's last one, so the store stays in group order).
#include "kernel/ArcObject.h"
#include "kernel/LineObject.h"

#include <QString>

class TCanvas;

// A TLine with plane points; the flat copy the length queries read.
struct TGeneralLine
{
    QString pageName;
    TColor LineColor = 0;
    TLineStyle LineStyle = psSolid;
    int32_t LineWidth = 0;
    int32_t ControlValue = 0;
    TUserDefPoint pt1, pt2;
    double PointR1 = 0, PointR2 = 0;
    TUserDefPoint po;
    double r = 0;
    int32_t LineGroupXh = 0;
    int32_t LineGroupUseType = 0;
    int32_t LineGroupTag = 0;
    int32_t tag1 = 0;
    int32_t tag2 = 0;
    double tagD = 0;
    QString lineStr;
    bool lsSelected = false;
    bool lsDeleted = false;
    bool lsCopied = false;
};

class TTLineObject
{
public:
    THlLine hlLine;
    THlArc HlArc;
    TlineData lineData;
    TarcData arcData;
    TLine line;
    TGeneralLine GeneralLine;

    void Initial(const TLine& myLine) { line = myLine; }
    void StraightLineInitial(const TlineData& data);
    void ArcLineInitial(const TarcData& data);
    TlineData GetStraightLineData();
    TarcData GetArcLineData();
    // |r| <= 0.001.
    bool isStraightLine() const;

    // Straight rules on the line's end points, default attributes.
    TLine GetRadiusLineAtLeftEnd(double length);
    TLine GetRadiusLineAtRightEnd(double length);
    TLine GetSegmentLine(int segment, int segmentCount);
    TOLines GetAllSegmentLines(int segmentCount);
    // Line 1 the line itself, line i+1 moved i·disX along X.
    TOLines GetAllParallelLines(int lineCount, double disX);
    TLine GetHalfRadialLineAtOnePoint(double leftL, double dis);
    TLine GetSeletedViewerLengthLine(double viewerL);
    TLine GetHalfRadiusLineAtLeftEnd(bool clockWise, double length);
    // Takes |length|: to the right of the travel when clockWise is false.
    TLine GetHalfRadiusLineAtRightEnd(bool clockWise, double length);

    void LineMove(double uwDx, double uwDy);
    // A straight line through the straight helper, an arc through the arc
    // helper, both mirrored to AutoCAD while that is on.
    void ShowLine(TCanvas& canvas);

    // Copy of the line offset dis to the left of its travel (all attributes kept).
    TLine GetParallellGeneralLine(double dis);
    TLine CreateParallellGeneralLine(double dis) { return GetParallellGeneralLine(dis); }
    TLine GetPseudoParallellGeneralLine(double dis1, double dis2);
    TLine GetRadiusGeneralLineAtLeftEnd(double height);
    TLine GetRadiusGeneralLineAtRightEnd(double height);

    void ForceTLineToTGenaralLine();
    double GetGeneralLineLength();
    double GetGeneralLineLx();
    double GetGeneralLineLy();
    // Signed central angle of an arc (radians); 0 for a straight line.
    double GetGeneralLineAangle();
    double GetGeneralLineAlfa() { return GetGeneralLineAangle(); }

    // Dimension objects (new objects; these four leave MyLine in `line`).
    TOLines CreateStraightTLineDimension(const TLine& myLine, double dimHeight);
    TOLines CreateTLineHorDimension(const TLine& myLine, double dis, double dimHeight);
    TOLines CreateTLineVerDimension(const TLine& myLine, double dis, double dimHeight);
    TOLines CreateTLineHorDimensionEx(const TLine& myLine, double dis, double dimHeight, int left, int right);
    TOLines CreateTLineVerDimensionEx(const TLine& myLine, double dis, double dimHeight, int left, int right);
    // Dimensions added to the line store with the group number objectXh.
    void CreateGeneralLineLDimension(int objectXh, double dis, double dimHeight);
    void CreateGeneralLineRDimension(int objectXh);
    void CreateGeneralLineRDimensionEx(int objectXh);
    void CreateGeneralLineAlfaDimension(int objectXh);

    // Start, end and centre turned about basePt (a selected line, default attributes).
    TLine Rotate(double angle, const TUserDefPoint& basePt);
    void GetLineCharateristicPoints(TUserDefPoint& pt1, TUserDefPoint& pt2, TUserDefPoint& po) const;

protected:
    TOLines projectionDimension(const TLine& myLine, bool horizontal, double dis, double dimHeight, bool left,
                                bool right, int tickKind);
    void loadStraight();
    void loadArc();
};

// The preview face: also adds offsets and projection dimensions of the line
// itself to the line store.
class ThlGeneralLine : public TTLineObject
{
public:
    using TTLineObject::CreateParallellGeneralLine;
    void CreateParallellGeneralLine(double dis, int objectXh);
    void CreateGeneralLineHorDimension(int objectXh, double dis, double dimHeight);
    void CreateGeneralLineVerDimension(int objectXh, double dis, double dimHeight);
};

// ---- line-store dimensions of the straight helper ----------------------------------------
// The segment itself as a dimension with end ticks of dimHeight.
void MakeLineDataToDimension(const TlineData& segment, int objectXh, double dimHeight);
// The parallel at dis (left) as a dimension.
void CreateLineLDim(const TlineData& segment, int objectXh, double dis, double dimHeight);
// The vertical projection moved dis to its own left as a dimension.
void CreateLineLyDim(const TlineData& segment, int objectXh, double dis, double dimHeight);
// The parallel at `distance` as a label line (kind 151) carrying the text.
void CreateTextMarkLine(const TlineData& segment, int objectXh, double distance, const QString& markText);

// ---- line-store dimensions of the arc helper ---------------------------------------------
void CreateArcLxDim(const TarcData& arc, int objectXh, double dis, double dimHeight);
void CreateArcLyDim(const TarcData& arc, int objectXh, double dis, double dimHeight);
// Arc-length dimension on the concentric arc of radius |r| + dis.
void CreateArcLDim(const TarcData& arc, int objectXh, double dis, double dimHeight);
