#pragma once
// The box-section load calculator on one drawn girder cross-section (closed
// outer outline, optionally closed inner cells): the split into the outer
// outline, the cells with their haunches and the web thicknesses, the
// section rebuilt for other heights, slabs and webs, the section's self
// weight with dead and live surface loads as a line-load diagram across its
// width (kind 103), sums and concentrated loads between vertical lines, the
// vertical lines cutting a closed figure into parts of equal area, and a
// line-load diagram cut at vertical lines into parts with their resultant
// loads. Areas are those of the figure's closed loops, cells counted as
// holes (even-odd rule).
//
// The load argument line carries, in the delimited property text, "PG1=",
// "PG2=", ... (dead surface loads, kN/m², summed until the first missing
// index), "PQ1=", ... (live surface loads), "Rou=" (unit weight, kN/m³),
// "K1=", "K2=" (dead and live load factors) and "L=" (length along the
// girder, m); a missing key counts as 0.
//
// A cell object has four lines: the flat top line and the flat bottom line
// (each lengthened by 100 at both ends), the left and the right wall (running
// downward, lengthened by 100 at the lower end). Line 1 carries "X=" (middle
// of the flat top) and the haunch widths and heights "a1_1=", "b1_1=" (top
// left), "a1_2=", "b1_2=" (top right), "a2_1=", "b2_1=" (bottom left),
// "a2_2=", "b2_2=" (bottom right), each with 15 decimals.
#include "records/PubTypes.h"

#include <QList>

class TBoxSection
{
public:
    explicit TBoxSection(const TOLines& secOlines = TOLines()) : FSecOlines(secOlines) {}
    virtual ~TBoxSection() = default;

    TLine FLoadArgLine;
    const TOLines& SectionOlines() const { return FSecOlines; }
    // Stores the outline; the split is not redone (IsSpilt becomes false).
    virtual void SetSectionOlines(const TOLines& secOlines);
    const TLine& LoadArgLine() const { return FLoadArgLine; }
    void SetLoadArgLine(const TLine& l) { FLoadArgLine = l; }
    bool IsSpilt() const { return FIsSpilt; }
    // Web thicknesses at the base line, index 1 = leftmost web (index 0 holds none).
    const QList<double>& FuBanH0() const { return FFuBanH0; }
    // One point per web on the base line, left to right (index 0 holds none).
    const QList<TUserDefPoint>& FuBanBasePts() const { return FFuBanBasePts; }
    const TLine& TopLine() const { return FOutTopLine; }
    const TLine& BaseHorizontalLine() const { return FBaseHorizantalLine; }
    const TOLinesSet& CellOlinesSet() const { return FCellOlinesSet; }
    double OutH() const { return FOutH; }
    // Which closed parts count in area measurements: 0 all, 1 or 2 the first only, other values none.
    int CellCalculationType() const { return FCellCalculationType; }
    void SetCellCalculationType(int t) { FCellCalculationType = t; }

    // Splits the outline into outer outline, cells and webs. topbaseId picks
    // where the height is measured: 0 left edge, 1 middle, 2 right edge, any
    // other value topBaseDis from the left (limited to the top width). With
    // pm 1 the base line of the web thicknesses lies at least pmh deep.
    // Throws TarvolaError "截面不封闭", "截面分离,提取底边错误：底边必须水平",
    // "截面分离,提取底边错误", "截面分离，分离箱室错误".
    void SpiltSection(int topbaseId, double topBaseDis, int pm, double pmh);
    double GetSectionHeight(int topbaseId, double topBaseDis) const;
    // The section object rebuilt for height h0, slabs topH and btmH and the
    // web thicknesses fuBanH (index 1..n). The cells are rebuilt only when the
    // slabs leave at least 0.01 between them and the web count matches;
    // otherwise the result is the solid outline. Haunches keep their sizes;
    // two that would overlap shrink to 4/5 of their remaining widths.
    // Throws TarvolaError "截面未分离，请先做分离处理", and "主梁截面（…）的
    // 轮廓线自相交，无法生成截面" when no wall slope gives a sound outline; `at`
    // (where along the girder the section is cut) leads the text in the
    // brackets, before the height and the slabs.
    TOLines GetSectionOfArg(double h0, double topH, double btmH, const QList<double>& fuBanH,
                            const QString& at = QString()) const;

    // Area of the outline between the X of two vertical lines' starts, with
    // the width of the measured part in w. Throws TarvolaError "截面为空" for
    // an empty outline and "该区域内截面为空" when nothing lies between them.
    double GetSectionAreaByTwoVerLine(const TLine& verLine1, const TLine& verLine2) const;
    double GetSectionAreaByTwoVerLine(const TLine& verLine1, const TLine& verLine2, double& w) const;
    // The same on a given outline.
    double GetSectionAreaByTwoVerLine(const TOLines& secOlines, const TLine& verLine1, const TLine& verLine2,
                                      double& w) const;
    // The same with the measured parts as section objects (kind 153): the
    // part between the verticals as one section, or, when it falls apart
    // (a strip across a cell), its closed pieces from the top left, of which
    // CellCalculationType counts all (0), the first (1 or 2) or none.
    double GetSectionAreaByTwoVerLine(const TLine& verLine1, const TLine& verLine2, double& w,
                                      TOLinesSet& secOlinesSet) const;
    double GetSectionAreaByTwoVerLine(const TOLines& secOlines, const TLine& verLine1, const TLine& verLine2, double& w,
                                      TOLinesSet& secOlinesSet) const;

    // Lengths of the outline's lines lying on the left (h1) and the right
    // (h2) edge of its bounding box; repeated lines once.
    static void CalculateSectionsLeftHAndRightH(const TOLines& secOlines, double& h1, double& h2);
    // The same on all objects of the set joined into one.
    static void CalculateSectionsLeftHAndRightH(const TOLinesSet& secOlinesSet, double& h1, double& h2);
    // The line-load diagram of the section (kind 103, colour 255): strips
    // between the distinct vertex X of the outline, each loaded by
    // ((ΣPG + Rou·h)·K1 + ΣPQ·K2)·L per unit width with h the section's
    // height at the strip's edges; ordinates drawn upward from the bounding
    // box's bottom edge, the first at the height qh0 (0.2 when 0). Line 1
    // carries "Ratio=" (drawing length per unit of load). With isOnlyOutSide
    // the object is the diagram's closed outline (first and last ordinate
    // "P=" and "Tag=" 1, steps between strips), otherwise the tops with an
    // ordinate at every piece end. segL > 0.01 cuts each top into pieces.
    // Throws TarvolaError "截面为空" for a section without area and
    // "截面荷载为0，无法绘制线荷载" when the first strip carries no load.
    TOLines CalculatLineHeZai(double qh0, bool isOnlyOutSide, double segL) const;
    // Total factored load over length l: K1·(l·W·ΣPG + A·l·Rou) + K2·l·W·ΣPQ
    // with A the area and W the width of the section (of the part between
    // the two verticals).
    double CalculataSumHeZai(double l) const;
    double CalculataSumHeZaiBetweenTwoVerticalLine(const TLine& verLine1, const TLine& verLine2, double l) const;
    // "Ratio=" of line 1 when not 0, else "P=" over the length of the first
    // vertical line; 0 when there is neither.
    static double GetLineLoadRatio(const TOLines& lineLoadOlines);
    // The load a closed line-load diagram stands for (isOnlyOutSide): its
    // enclosed area in `area` over its drawing ratio in `ratio`; between two
    // verticals, the part between their X. Without isOnlyOutSide the result
    // is 0 and `area` stays. Throws TarvolaError "线荷载比例为0" for a diagram
    // without a drawing ratio.
    static double CalculataSumLineLoad(const TOLines& lineLoadOlines, double& area, double& ratio, bool isOnlyOutSide);
    static double CalculateLocalSumLineLoad(const TOLines& lineLoadOlines, double& area, double& ratio,
                                            bool isOnlyOutSide, const TLine& verLine1, const TLine& verLine2);
    // Concentrated loads (kind 60, "p=") at the given vertical lines lying
    // across the section, each carrying the load of its tributary part over
    // length l; the lines come back reversed (pointing down).
    TOLines GetVerCompoundLoadOlines(const TOLines& verOlines, double l) const;
    // Smallest X step between consecutive lines in the given order; 1000 for fewer than two.
    static double GetMinHorizontalDistanceOfVerOlines(const TOLines& verOlines);
    // The section's left edge, a vertical halfway between each pair of
    // neighbouring supports, and the right edge (or the two given bounds).
    TOLines TransferSupportVerOlinesToBoundVerOLines(const TOLines& supportVerOlines) const;
    TOLines TransferSupportVerOlinesToBoundVerOLinesBetweenTwoBoundVerLine(const TOLines& supportVerOlines,
                                                                           const TLine& leftBound,
                                                                           const TLine& rightBound) const;

    // count + 1 vertical lines (copies of the bounding box's left edge, the
    // first on it, the last on the right edge) cutting the closed figure into
    // count parts of equal area. Throws TarvolaError "面积为0".
    static TOLines GetSplitVerLineOfClosedPolyOlinesByEqualArea(const TOLines& closedOlines, int count);
    // The diagram cut at each pair of consecutive vertical lines: per part
    // its outline (kind 7999, coloured by the rank of its width, width in
    // line 1's tagD) and, after all parts, per part a node load of its share
    // (area / "Ratio=") on a vertical line `len` long pointing down from 1
    // below the diagram at the part's centroid. Throws TarvolaError
    // "线荷载比例为0" for a diagram without a drawing ratio.
    static TOLinesSet GetSplitSecLineLoadOlines(const TOLines& lineLoadOlines, const TOLines& verOlines, double len);

    // Uniform element loads (kind 62, colour 255) of a line-load diagram on
    // the bar elements under it. The elements met first from above (outer
    // elements) are split under the diagram's vertices, the halves taking
    // the end releases ("!=") of the split; inner then outer elements are
    // numbered into newEleOlines, each loaded one carrying "QQ=" its load.
    // Each load is the mean of the diagram's ordinates over the element's
    // ends, drawn q / (diagram maximum) · qShH above it ("q=", "height=",
    // "DYH=" the element number on line 1); the load equal to the maximum
    // (else the largest) is marked "qSh=" 1 and "D3=" 1. Throws TarvolaError
    // "线荷载比例为0" for a diagram without a vertical with "P=".
    TOLinesSet GetElementLoadOlinesSetUnderLineLoadOlines(const TOLines& lineLoadOlines, const TOLines& eleOlines,
                                                          TOLines& newEleOlines, double qShH) const;
    // Fills the load argument line from column 2 of a drawn load table (the
    // standard load table, kind 7712): row 8 "Rou=", 9 "K1=", 10 "K2=", rows
    // p1mode + 1 and 5 the live loads "PQ1=", "PQ2=", rows 6 and 7 the dead
    // loads "PG1=", "PG2=". An empty object changes nothing; a missing row
    // or column raises the table's error, a cell that is not a number the
    // conversion error.
    virtual void ExtractLoadArgFromGrid(const TOLines& gridOlines, int p1mode);

protected:
    // One strip of a line-load diagram: its X range and its loads per unit
    // length at both edges.
    struct TLoadStrip
    {
        double x0, x1, qL, qR;
    };
    // The diagram of the strips over the base line y = base from x0 to x1:
    // tops drawn at load × ratio, cut into segL pieces, with the closed
    // outline's ordinates (isOnlyOutSide) or an ordinate at every piece end.
    static TOLines DrawLoadStrips(const QList<TLoadStrip>& strips, double x0, double x1, double base, double ratio,
                                  bool isOnlyOutSide, double segL);

    TOLines FSecOlines;
    TLine FOutLeftLine, FOutRightLine, FOutTopLine, FOutBottomLine;
    double FOutH = 0;
    TOLines FOutOlines;
    TOLinesSet FCellOlinesSet{TOLines()};
    TLine FBaseHorizantalLine;
    QList<double> FFuBanH0;
    QList<TUserDefPoint> FFuBanBasePts;
    bool FIsSpilt = false;
    int FCellCalculationType = 0;
};
