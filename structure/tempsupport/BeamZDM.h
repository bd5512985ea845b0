#pragma once
// The girder longitudinal-profile calculator: the box-section calculator
// extended by the girder profile object (kind 156 "桥梁纵断面计算对象",
// segments with their end heights and slab thicknesses) and the girder plan
// (kind 105 "箱型梁的腹板对象", the web faces along the girder). It turns
// drawn lines into a profile object, loads and writes profile objects, draws
// the plan, rebuilds the cross-section at any cut along the girder and
// draws the load diagram along the whole girder.
//
// Every line of segment k of a profile object carries "SegXH=" k; the
// segment's first line (its top line) carries "SegL=", "LeftH=",
// "LeftTopH=", "LeftBtmH=", "RightH=", "RightTopH=", "RightBtmH=" and the
// web thicknesses "LeftFuBanH1=", ..., "RightFuBanH1=", ...; the object's
// first line carries "SegCount=" and, once written back, "TopBaseId=",
// "TopBaseDis=", "PM=", "PMH=", "IsEqualSec=" ("-1"/"0").
#include "tempsupport/BoxSection.h"

#include <functional>

class TBeamZDM : public TBoxSection
{
public:
    TBeamZDM() = default;
    // The profile object is stored as given (its keys are not read); the
    // section is then assigned (split, plan drawn).
    TBeamZDM(const TOLines& secOlines, const TOLines& beamZdmOlines);

    // Unless the girder has one constant section: stores and splits the
    // section with the loaded settings and draws the plan.
    void SetSectionOlines(const TOLines& secOlines) override;
    const TOLines& BeamZdmOlines() const { return FBeamZdmOlines; }
    // Loads a profile object: bound lines, top base and base-line settings,
    // the constant-section flag and the segment lines.
    void SetBeamZdmOlines(const TOLines& o);
    const TOLines& SegOlines() const { return FSegOlines; }
    const TOLines& BeamPMOlines() const { return FBeamPMOlines; }
    void SetBeamPMOlines(const TOLines& o) { FBeamPMOlines = o; }
    bool IsEqualSec() const { return FIsEqual; }
    void SetIsEqualSec(bool v) { FIsEqual = v; }
    int TopbaseId() const { return FTopBaseId; }
    void SetTopbaseId(int v) { FTopBaseId = v; }
    double TopBaseDis() const { return FTopBaseDis; }
    void SetTopBaseDis(double v) { FTopBaseDis = v; }
    int PM() const { return FPM; }
    void SetPM(int v) { FPM = v; }
    double PMH() const { return FPMH; }
    void SetPMH(double v) { FPMH = v; }
    const TLine& LeftBoundLine() const { return FLeftBoundLine; }
    const TLine& RightBoundline() const { return FRightBoundline; }
    void SetLeftBoundLine(const TLine& l) { FLeftBoundLine = l; }
    void SetRightBoundline(const TLine& l) { FRightBoundline = l; }
    const TOLines& EleBoundVerOlines() const { return FEleBoundVerOlines; }
    void SetEleBoundVerOlines(const TOLines& o) { FEleBoundVerOlines = o; }
    int CalculationType() const { return FCalculationType; }
    void SetCalculationType(int v) { FCalculationType = v; }
    int CalculationModel() const { return FCalculationModel; }
    void SetCalculationModel(int v) { FCalculationModel = v; }
    bool IsP4Considered() const { return FIsP4Considered; }
    void SetIsP4Considered(bool v) { FIsP4Considered = v; }

    // The profile object of drawn lines: the vertical lines mark the
    // segment joints, each joint crossed by two to four profile lines.
    // Throws TarvolaError "不符合主梁纵断面对象规则：…，转换操作失败" naming the
    // rule broken: two vertical segment ends at least, each crossed by two
    // to four girder lines.
    static TOLines ForceOlinesToBeamZDM(const TOLines& value);
    // The calculator's state written back as a profile object, the segments
    // drawn from the origin one after another.
    TOLines GetBeamZdmOLines() const;
    // The profile object's segments by "SegXH=" 1, 2, ... until one is missing.
    static TOLinesSet GetSegOlinesSet(const TOLines& beamZdmOlines);
    // Web thicknesses (index 1..n) of the plan at the X of verLine's start,
    // read again 0.001 to the left when the count is wrong. Throws
    // TarvolaError "提取腹板厚错误".
    QList<double> ExtractFuBanHFromBeamPMByVerLine(const TOLines& beamPMOlines, const TLine& verLine) const;
    // The segment lines with the plan's web thicknesses at both ends
    // written in; an end whose cut fails keeps what it had.
    TOLines ExtractFuBanHFormBeamPM(const TOLines& beamPMOlines);
    // Girder height at the cut, with the top and bottom slab thicknesses.
    static double ExtracTopBtmHFromBeamZDMByVerLine(const TOLines& beamZdm, const TLine& verLine, double& topH,
                                                    double& btmH);
    // The cross-section at the cut; empty when the cut misses the girder.
    TOLines ExtractBoxSecOlines(const TLine& verLine) const;
    // Draws the plan from the web thicknesses of the segment lines
    // (completed from the section's own) and stores it.
    TOLines CreateBeamPMOlines(bool isHasVerLine);
    // The load diagram along the whole girder (kind 103, colour 255): per
    // segment the section's load per metre at both ends, the first drawn
    // qh0 high (0.2 when 0). Throws TarvolaError "剖切位置未切到主梁，无法计算荷载"
    // when a segment end has no section and "截面荷载为0，无法绘制线荷载"
    // when the first one carries no load.
    TOLines CalculatBeamZDMLineHeZai(double qh0, bool isOnlyOutSide, double segL) const;

    // The load diagram along the girder of the cross-section's part between
    // two verticals (in the section's coordinates) over the segments between
    // the bound lines (cut at them): per segment end the part's load per
    // metre of the section cut there, centred under the stored section's
    // top; drawn and snapped as the whole girder's diagram. The cross
    // section's CellCalculationType picks the parts that count. Throws as
    // CalculatBeamZDMLineHeZai and "该区域内截面为空" when the verticals
    // hold no section.
    TOLines GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(const TLine& leftVerLine, const TLine& rightVerLine,
                                                               double qh0, double segL, bool isOnlyOutSide) const;
    // The diagram of the whole cross-section (ordinates at every piece end),
    // drawn qSh high at its first ordinate. The elements are not read.
    TOLines GetLineLoadOLinesOnEleOlinesUnderZdmOlines(const TOLines& eleOlines, double qSh, double segL) const;
    // The zone diagram between the two verticals put on the elements under
    // it as uniform element loads (TBoxSection's element loads, drawn qSh
    // high); newEleOlines receives the split and numbered elements.
    TOLinesSet GetElementLoadOLinesSetUnderZdmOlines(const TOLines& eleOlines, TOLines& newEleOlines,
                                                     const TLine& verLine1, const TLine& verLine2, double qSh,
                                                     double segL) const;
    // As above for the pair of neighbouring verticals of verOlines holding
    // the largest section area (the first of equal ones), over the girder
    // between the elements' ends (or the two lines of EleBoundVerOlines).
    // The calculator's bound lines stay as they are. Throws TarvolaError
    // "所选竖线之间没有主梁截面，无法计算荷载" when no pair holds any.
    TOLinesSet GetMaxElementLoadOLinesSetUnderZdmOlines(const TOLines& eleOlines, TOLines& newEleOlines,
                                                        const TOLines& verOlines, double qSh, double segL) const;
    // The zone diagram of the pair of neighbouring verticals of verOlines
    // carrying the largest section load, returned in verLine1 and verLine2;
    // without isOnlyOutSide, or when no pair carries a load, the given
    // verLine1 and verLine2 are used.
    TOLines CalculateBeamMaxZDMLineLoadOlinesBetweenTwoVerticalLine(TLine& verLine1, TLine& verLine2,
                                                                    const TOLines& verOlines, bool isOnlyOutSide,
                                                                    double qh0, double segL) const;
    // Concentrated loads (kind 60, "p=", pointing down) at the vertical
    // middle lines of the cross-beam objects lying between the bound lines
    // (the wedge bound lines for calculation models above 2), each carrying
    // the whole section's girder load of its tributary length; tag1 is the
    // cross-beam object's number in the set.
    TOLines GetConcentratedVerLoadOlinesAccordingXgSecOLinesSet(const TOLines& eleOlines,
                                                                const TOLinesSet& xgSecOlinesSet) const;
    const TLine& WedgeLeftBoundLine() const { return FWedgeLeftBoundLine; }
    const TLine& WedgeRightBoundline() const { return FWedgeRightBoundLine; }
    void SetWedgeLeftBoundLine(const TLine& l) { FWedgeLeftBoundLine = l; }
    void SetWedgeRightBoundline(const TLine& l) { FWedgeRightBoundLine = l; }

protected:
    // The diagram over the segments between x = lo and x = hi (cut there,
    // pieces of 0.003 or less left out), the load per metre at each segment
    // end given by `load` of the section cut there.
    TOLines SegmentLoadDiagram(double lo, double hi, const std::function<double(const TOLines&)>& load, double qh0,
                               bool isOnlyOutSide, double segL) const;
    TOLines ZoneLoadDiagram(const TLine& leftVerLine, const TLine& rightVerLine, double lo, double hi, double qh0,
                            double segL, bool isOnlyOutSide) const;

    TOLines FBeamZdmOlines;
    TOLines FSegOlines;
    TOLines FBeamPMOlines;
    int FTopBaseId = 0;
    int FPM = 0;
    double FTopBaseDis = 0;
    double FPMH = 0;
    bool FIsEqual = false;
    TLine FLeftBoundLine, FRightBoundline;
    TLine FWedgeLeftBoundLine, FWedgeRightBoundLine;
    int FCalculationType = 0;
    int FCalculationModel = 0;
    TOLines FEleBoundVerOlines;
    bool FIsP4Considered = false;
};

// The longitudinal contour of one segment line at basePt, its right end dh
// higher than its left: top, top-slab soffit, bottom, both ends and
// bottom-slab top, heights measured down from the top line. Line 1 takes
// the segment line's property text; zero-length lines are left out.
TOLines GetContourOlinesOfEleSegOlines(const TUserDefPoint& basePt, const TLine& segLine, double dh);

// The longitudinal contour of each segment line ("SegL=", "LeftH=",
// "LeftTopH=", "LeftBtmH=", "RightH=", "RightTopH=", "RightBtmH="): top,
// top-slab soffit, bottom, both ends and bottom-slab top, heights measured
// down from a horizontal top, the first at the origin and each next where
// the previous ends. Line 1 of a contour takes the segment line's property
// text; zero-length lines are left out.
TOLinesSet GetJieDuanZongDuanMianOLinesSet(const TOLines& segLines);

// The monitoring-table conversion of a drawn girder profile: per joint its
// number, chainage, top level and girder height ("%.3f"), handed to the
// girder-segment builder of the construction-monitoring tools, which the
// survey area registers at start-up. Throws TarvolaError
// "不符合桥梁施工监控对象规则，转换操作失败" for a joint not crossed by exactly two
// lines, and a message naming the missing tools before they are registered.
// The result's line 1 carries "LXL=" 1.
// The builder takes rows of number, chainage, top level and girder height;
// with simpleSpans the rows pair up into simply supported spans (start and
// end of each), no chord joining one span to the next.
using TMonitoringSegmentBuilder = std::function<TOLines(const QList<QStringList>& rows, bool simpleSpans)>;
void SetMonitoringSegmentBuilder(TMonitoringSegmentBuilder builder);
// The registered builder's object; TarvolaError naming the missing tools
// when none is registered.
TOLines BuildMonitoringSegmentObject(const QList<QStringList>& rows, bool simpleSpans);
void ForceOlinesToShiGongJianKong(const TOLines& olines, TOLines& result);

// An import placed onto a girder profile object (target): choice 0 makes a
// profile object of the imported lines, 1 reads them as the girder plan,
// its top-left corner on the target's, and writes the target back with the
// web thicknesses of every segment; either result lies top-edge middle on
// the target's. Throws TarvolaError "框选范围内只能有1个截面对象" unless the
// target's frame holds exactly one section object.
TOLines PlaceImportOnGirderProfile(const TOLines& importedLines, const TOLines& target, int choice);

// The one girder profile object (kind 156) in a calculation's frame; throws
// TarvolaError "框选范围内必须有且只能有1个主梁纵断面对象" with the count found and
// how such an object is made.
TOLines OnlyGirderProfileInFrame(const TOLines& frame);
