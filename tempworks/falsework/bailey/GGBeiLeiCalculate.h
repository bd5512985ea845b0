#pragma once
// The steel-pipe column and Bailey beam support calculation: small cross
// beams under the girder, Bailey groups (or section-steel beams) along it,
// big cross beams and steel-pipe columns. It takes the girder, the load,
// wind and member tables from the full-hall scaffold calculation and adds
// its own layout table (kind 7731 with Bailey beams, 7740 with section-steel
// beams), the layout lines of the three views (section, plan, elevation),
// the standard member drawings and the layouts drawn from them.
//
// Argument-line keys (delimited, numbers with 15 decimals, Booleans
// "-1"/"0"): "IsBL=", "IsJiaQiangBeiLei=", "IsDoubleBeiLei=", "GGName=",
// "GGTopH=", "GGBottomH=" (mm), "DHLName=", "XHLName=", "XHLLen=" (0: the
// girder's width), "K=", "ZLName=" and the Bailey beam's allowable values
// "BeiLeiRM=", "BeiLeiRQ=", "BeiLeiRN1=", "BeiLeiRN2=", "BeiLeiRN3=".
// Bailey group types ("BLType="): 0 two trusses 0.45 m apart, 1 0.9 m,
// 2 1.35 m, 3 a single truss. A panel is 3 m long and 1.5 m high.
#include "falsework/scaffold/ManTangCalculate.h"

// Where the calculation writes its log and shows its progress (the form's
// memo and progress bar).
class IGGBeiLeiLogSink
{
public:
    virtual ~IGGBeiLeiLogSink() = default;
    // Empties the log in one update.
    virtual void Clear() = 0;
    virtual void AppendLine(const QString& text) = 0;
};

class IGGBeiLeiProgressSink
{
public:
    virtual ~IGGBeiLeiProgressSink() = default;
    virtual void SetRange(int min, int max) = 0;
    virtual void SetPosition(int value) = 0;
};

class TGGBeiLeiCalculate : public TManTangCalculate
{
public:
    // An empty section is accepted (a new table is made that way).
    explicit TGGBeiLeiCalculate(const TOLines& SecOlines = TOLines());
    ~TGGBeiLeiCalculate() override = default;

    // ---- inputs -----------------------------------------------------------
    const TLine& GGBLArgLine() const { return FGGBLArgLine; }
    const TOLines& GGBLBZOlines() const { return FGGBLBuZhiOlines; }
    // Stores the layout table and writes its keys into the argument line
    // (7731 rows 2..10 and the allowable values, 7740 rows 2..8); another
    // kind is loaded into the grid and writes nothing. A number cell that
    // does not parse throws; the keys before it stay.
    void SetGGBLBZOlines(const TOLines& Value);
    // Loads the layout (7711), load (7712), wind (7710), member (7714) and
    // Bailey layout (7731) tables, each from the selection when it holds one,
    // else from the model set; returns the tables taken from the model set
    // (the result table 7738 too), for the caller to put on the page. A
    // table of these five kinds found in neither set throws TarvolaError
    // naming it.
    TOLinesSet ExtractBasicTableOlinesSet(const TOLinesSet& selectedOlinesSet, const TOLinesSet& modelOlinesSet);
    // Plan Bailey object (7735) → BLPMHorOlines (one line per group) and
    // BLPMHorOlines1 (one line per truss).
    void ExtractBLPMOLinesEx(const TOLines& Value);
    // Elevation object (7737) → BLZDMLine and XHLOlines.
    void ExtractBLZDMOLines(const TOLines& Value);
    // Plan big cross beams (7736) → DHLOlines ("X=", "Dis=", "Len=",
    // "Alfa=") and GGVerOlinesSet (column markers with "Dis="); Olines is
    // the object picked, whose position in Value becomes ActiveDHLId (0
    // when none matches).
    void ExtractDHLOlinesSet(const TOLinesSet& Value, const TOLines& Olines);
    // The object set handed to the report: argument line, the three
    // members, the layout lines and the girder line loads.
    TOLinesSet ExtractPropertyOlinesSet() const;

    // ---- derived lines of the member models ------------------------------
    // The truss lines of the transverse groups, 1.5 m upwards from each
    // group's start (one per truss; one per group when "IsBL=" is false).
    TOLines GetHorBeiLeiTrussVerOlines() const;
    // The spans of Line between the supports VerOlines (see the source).
    static TOLines SplitLineByVerOlines(const TLine& Line, const TOLines& VerOlines, bool& StartFree, bool& EndFree);
    // A mark 0.5 m downwards at every crossing of Line with a line of Olines.
    static TOLines GetSupportVerOlinesOfLine(const TLine& Line, const TOLines& Olines);
    TOLines GetBeamZdmLineLoad(double H0, double SegL, bool IsOutOnly);
    TOLines GetSectionLineHeZai();
    // Declared for the group split; returns an empty set.
    TOLinesSet GetGroupHorLine(const TOLines& HorOlines) const;

    // ---- log and progress -------------------------------------------------
    IGGBeiLeiLogSink* LogList() const { return FLogList; }
    void SetLogList(IGGBeiLeiLogSink* v) { FLogList = v; }
    IGGBeiLeiProgressSink* ProgressBar() const { return FProgressBar; }
    void SetProgressBar(IGGBeiLeiProgressSink* v) { FProgressBar = v; }
    void AddLog(const QString& Text);
    void ClearLog();
    void InitProgress(int Max);
    void SetProgress(int Value);

    // ---- layout lines -----------------------------------------------------
    const TOLines& BLHorVerOlines() const { return FBLHorVerOlines; }
    void SetBLHorVerOlines(const TOLines& o) { FBLHorVerOlines = o; }
    const TOLines& BLPMHorOlines() const { return FBLPMHorOlines; }
    void SetBLPMHorOlines(const TOLines& o) { FBLPMHorOlines = o; }
    const TOLines& BLPMHorOlines1() const { return FBLPMHorOlines1; }
    void SetBLPMHorOlines1(const TOLines& o) { FBLPMHorOlines1 = o; }
    const TOLines& DHLOlines() const { return FDHLOLines; }
    void SetDHLOlines(const TOLines& o) { FDHLOLines = o; }
    const TOLinesSet& GGVerOlinesSet() const { return FGGVerOlinesSet; }
    void SetGGVerOlinesSet(const TOLinesSet& s) { FGGVerOlinesSet = s; }
    const TLine& BLZDMLine() const { return FBLZDMLine; }
    void SetBLZDMLine(const TLine& l) { FBLZDMLine = l; }
    const TOLines& XHLOlines() const { return FXHLVerOLines; }
    void SetXHLOlines(const TOLines& o) { FXHLVerOLines = o; }
    const TOLines& SecBDOlines() const { return FSecBDOlines; }
    void SetSecBDOlines(const TOLines& o) { FSecBDOlines = o; }
    int ActiveDHLId() const { return FActiveDHLId; }
    const TOLines& ResultGridOlines() const { return FResultGridOlines; }
    const QList<TOLinesSet>& ResultOLinesSetSet() const { return FResultOLinesSetSet; }

    // ---- member drawings ---------------------------------------------------
    // The cross section of one group of type BLType (the simple form when
    // IsSimple), with a second storey 1.5 m up and the chord reinforcement
    // on top and underneath as asked.
    static TOLines GetHorBeiLeiGouJianOLinesEx(int BLType, bool IsDouble, bool IsJiaQiang, bool IsSimple);
    static TOLines GetHorBeiLeiGouJianOLines(int BLType, bool IsDouble, bool IsJiaQiang, bool IsSimple)
    {
        return GetHorBeiLeiGouJianOLinesEx(BLType, IsDouble, IsJiaQiang, IsSimple);
    }
    // count panels side by side from 3 m right of the loaded panel (empty for 0).
    static TOLines GetZDMBeiLeiGouJianOLines(int count, bool IsDouble, bool IsSimple, bool IsJiaQiang);
    // n panels of the plan drawing of type BLType (one for n 0 or 1).
    static TOLines GetPMBeiLeiGouJianOLines(int BLType, int n);
    // The column drawn on its upward axis line: mode 1 elevation, 2 plan,
    // 3 elevation across; other modes give nothing. Throws the member
    // table's error when "GGName=" is not a member.
    TOLines GetGGLiZhuOlines(const TLine& Line, int Mode) const;
    // Colours of the load strips, index 1..7 repeating; 0 counts as 1, a
    // negative index gives red.
    static TColor GetBeiLeiGroupColor(int Index);

    // Renderers of the kinds 7732, 7735, 7736 and 7737.
    static void Show7732OLines(TCanvas& TheCan, const TOLines& Olines);
    static void Show7735Olines(TCanvas& TheCan, const TOLines& Olines);
    static void Show7736Olines(TCanvas& TheCan, const TOLines& Olines);
    static void Show7737OLines(TCanvas& TheCan, const TOLines& Olines);

    // ---- layouts -----------------------------------------------------------
    // The group type of a strip W wide: below 0.45 a single truss (3),
    // 0.45 ≤ W < 1.1 type 0, 1.1 ≤ W < 1.5 type 1, from 1.5 type 2.
    static int BLTypeOfStripWidth(double W);
    // Group lines of a split of the section into HorBeiLeiCount strips of
    // equal load (or equal section area); with IsCreateHZTu OlinesSet gets
    // the coloured strips (7999) and their load arrows.
    TOLines GetInitializeHorBZ(bool IsEqualArea, bool IsCreateHZTu, TOLinesSet& OlinesSet, int HorBeiLeiCount,
                               double Len);
    // The initial transverse layout by equal load: group lines (numbered,
    // shown) in BLVerOlines and their drawing under the girder.
    TOLinesSet GetIntialBeiLeiHorArrangementOlinesSet(int horBeiLeiCount, TOLines& BLVerOlines);
    // Transverse drawing: small cross beam, groups, then the big cross beam
    // with its columns.
    TOLinesSet UpdataHorBZ(TOLines& BLVerOlines, TOLines& GGVerOlines, const TLine& HLLine) const;
    // Big cross beam with its columns (7734) under TopLine; an empty column
    // set is filled with three columns 8 m long at equal-area thirds of the
    // section, and the column lines are moved with the beam.
    TOLines UpdataHorBZOfDHL(const TOLines& BLVerOlines, TOLines& GGVerOlines, TLine HLLine,
                             const TLine& TopLine) const;
    // Small cross beam (7733) and the groups (7732) under the girder.
    TOLinesSet UpdataHorBZOfBeiLei(TOLines& BLVerOlines) const;
    // Groups (7732) at the group lines, single storey, plain panels.
    TOLinesSet GetHorBZOfBeiLei(TOLines& BLVerOlines) const;
    // Base axis of group Id: the line rotated by Alfa about its start (Mode
    // 0), middle (1) or end (2). Throws "无效贝雷组ID<Id>" outside 1..count.
    static TLine GetBaseLineOfBLOlines(const TOLines& BLOlines, int Id, int Mode, double Alfa, TUserDefPoint& BasePt);
    // Lays the plan Bailey lines ("BeiLeiCount=" panels each) on the base axis.
    static void JustPMBLByBaseLineAndDis(TOLines& BLHorOLines);
    // The plan Bailey object (7735), groups indexed by "BLId=".
    TOLines UpdataPMBZOfBeiLei(const TOLines& BLPMOLines) const;
    static void AddPMBaseLineOlines(const TOLines& BLOlines, TOLines& Olines);
    // Plan big cross beams (7736), each with three column circles; the beam
    // lines get the column tab's defaults (SetGGLiZhuDefaults).
    TOLinesSet GetPMBZOfDHL(const TOLines& DHLHorOlines) const;
    // The initial plan: one Bailey line per group line (BeiLeiCount panels,
    // centred on BasePt), KCount + 1 big cross beams and per beam the
    // column markers of GGHorOlines.
    TOLines GetInitializePMBZ(const TUserDefPoint& BasePt, int KCount, int BeiLeiCount, const TOLines& BLHorOLines,
                              const TOLines& GGHorOlines, TOLines& DHLOlines, TOLinesSet& GGOlinesSet) const;
    // Three column markers (at 1/4, 1/2, 3/4) per one-line big cross beam.
    static TOLinesSet GetInitialDHLOlinesSet(const TOLinesSet& DHLOlinesSet);
    // Plan drawing: the 7735 object, then one 7736 object per big cross beam.
    TOLinesSet UpdataPMBZ(const TOLines& BLPMOLines, const TOLines& DHLHorOlines, TOLinesSet& GGHorOlinesSet) const;
    // Plan big cross beams with the columns of their markers; the markers
    // are replaced by new ones at the columns; the beam lines get the column
    // tab's defaults (SetGGLiZhuDefaults).
    TOLinesSet UpdataPMBZOfDHLAndGGLZ(const TOLines& DHLHorOlines, TOLinesSet& GGHorOlinesSet) const;
    // The column keys of a big cross-beam line: "GGLZH=" height, "GGLZH1="
    // effective length, "GGLZJCL=", "GGLZJCW=", "GGLZJCH=" footing length,
    // width and height (m); each kGGLiZhuDefault when unset.
    static const QStringList& GGLiZhuKeys();
    // Writes each column key the big cross-beam line lacks with the value the
    // column tab shows for it, so that a support is calculated as it stands,
    // before any tab is saved. Every maker of big cross beams calls it.
    static void SetGGLiZhuDefaults(TLine& BeamLine);
    static constexpr double kGGLiZhuDefault = 4;
    TLine ExtractPMBLBaseLineEx(TUserDefPoint& BasePt, int Id, int Mode, double Alfa) const;
    // The 7735 object from bare plan axis lines (base axis vertical through
    // the middle of the first, shown).
    TOLines GetBeiLeiPlaneOlines(const TOLines& PlaneAxisOlines) const;
    // One plan big cross beam seen across: the beam line and its columns.
    TLine GetDHLAndGGLiZhuOfPMOLines(const TLine& DHLHorLine, const TOLines& GGHorOlines, TOLines& GGVerOlines) const;
    // The base plan Bailey line seen along the girder with the columns of
    // the big cross beams it crosses.
    TLine GetZDMBaseBLOfPMBLOLines(const TOLines& BaseHorBLPMOLines, const TOLines& DHLHorOlines,
                                   TOLines& GGVerOlines) const;
    TLine GetPMBaseBLLine(const TOLines& BLPMOLines) const;
    // The object of function type 2, 5, 6 or 7 (kind 7730 + FunType) from
    // raw lines; an empty set for other types.
    TOLinesSet GetOlinesSetOfFuntionType(int FunType, const TOLinesSet& dataOlinesSet);
    // The initial elevation: the Bailey line of BeiLeiCount panels centred
    // on BasePt (with "BeiLeiCount=" and "KCount=") and KCount + 1 column
    // lines 4 m high from its start, L / KCount apart.
    static TOLines GetInitializeZDMBZ(const TUserDefPoint& BasePt, int KCount, int BeiLeiCount, TLine& BLZLine);
    // The elevation object (7737) and the longitudinal pole lines cut at
    // the small cross beams.
    TOLinesSet UpdataZDMBZ(const TLine& BLZLine, const TOLines& VerOlines) const;

    // ---- Bailey beam check ---------------------------------------------------
    // Checks a solved Bailey beam model against "BeiLeiRM=", "BeiLeiRQ=" (as
    // an equivalent beam, IsXDL) or "BeiLeiRN1=".."BeiLeiRN3=" and
    // "BeiLeiRV=" (default 1000; as a truss) of the argument line; every
    // limit is strict. The truss markers (offset X plus the model's height)
    // and, with IsAddGrid, the member result table are appended to Model.
    // "VMax=" is the smallest ratio of a span to its sag, each bar end's
    // displacement measured from its chord over the span's two supports; a
    // truss that does not sag writes kNoDeflectionRatio and passes. Throws "计算失败" for fewer than two supports or a span
    // without bars; CheckLine is then the default line.
    void CheckBeiLeiModel(bool IsXDL, TOLinesSet& Model, double X, bool IsAddGrid, const QString& GridTitle,
                          TLine& CheckLine) const;

    // ---- member calculations ------------------------------------------------
    // Continuous beam on BeamLine over the supports' X under arrow loads
    // (or a strip load), with the member applied when SecOlines is not
    // empty; a free end is a cantilever. Solved.
    static TOLinesSet SolveBeamModelOfConcentratedLoad(const TLine& BeamLine, const TOLines& Supports,
                                                       const TOLines& Loads, const TLine& PropertyLine,
                                                       const TOLines& SecOlines, double MaxEleL, double SupL,
                                                       double LoadH);
    static TOLinesSet SolveBeamModelOfLineLoad(const TLine& BeamLine, const TOLines& Supports, const TOLines& Loads,
                                               const TLine& PropertyLine, const TOLines& SecOlines, double MaxEleL,
                                               double SupL, double LoadH);
    // The Bailey truss of ZLLine's "BeiLeiCount=" panels on the supports
    // under the strip load Loads; solved.
    TOLinesSet CalculateBeiLeiTrussModel(const TLine& ZLLine, const TOLines& Supports, double LoadH, double SupL,
                                         const TOLines& Loads) const;
    // Small cross beam Id (1-based in XHLOlines) on the Bailey lines under
    // the poles' whole forces over the girder length it carries. The section
    // outline is that of the girder at the beam for the call only.
    TOLinesSet CalculateXHLById(int Id, TLine& CheckLine, bool IsAddGrid, const QString& GridTitle);
    // The transverse distribution: one load line per longitudinal beam,
    // from the left, "p=" its share per metre of girder, line 1 "SumP=".
    // Region split (IsSecSplit with boundary lines) or the support reactions
    // of the small cross beam, matched to the beams by X.
    TOLines GetZLVerLoadOlines(bool IsSecSplit);
    static double GetZLLoadKById(int Id, const TOLines& ZLVerLoadOlines);
    // Longitudinal beam Id: Bailey line (IsBL; equivalent beam or truss) or
    // section-steel beam, on the big cross beams under the girder line load
    // times its distribution factor. CheckLine starts empty; a section-steel
    // beam without member or section is solved, not checked ("NoCheck=" -1).
    TOLinesSet CalculateZLById(int Id, TLine& CheckLine, bool IsBL, bool IsXDL, bool IsSecSplit, bool IsAddGrid,
                               const QString& GridTitle);
    // Big cross beam Id laid out straight under the longitudinal beams'
    // reactions, on its columns.
    TOLinesSet CalculateDHLById(int Id, TLine& CheckLine, bool IsAddGrid, const QString& GridTitle);
    // Single Bailey line Id as an equivalent beam under the whole girder load.
    TOLinesSet CalculateBeiLeiSimpleById(int Id, TLine& CheckLine);
    int GetMaxLoadXHLId();
    // Number of Bailey groups the moment and shear of HorLine on the
    // supports need: ⌈max(2, ⌈K·|M|/RM⌉)/2⌉ and likewise for the shear.
    int CalculateBeiLeiByEqualBeamModel(const TLine& HorLine, const TOLines& verOlines);
    int GetInitialBeileiHorCount(const TLine& checkLine);
    // Plan Bailey lines rebuilt from the transverse positions (which get
    // "Dis=").
    void ChangePMBLByHorBL(TOLines& BLVerOlines);
    // The column member's section text ("SecA=" mm², "SecR=" mm, ...,
    // "RXgm=").
    QString GetGGLiZhuSectionProperty() const;
    // λ, φ, σ and the verdict of one column into its pageName. Throws for a
    // column without effective length or section.
    static void CalculateGGLiZhuStability(TLine& ColumnLine);
    // Every longitudinal beam as an equivalent beam by the support-reaction
    // method: its reactions reversed into downward loads, one object each.
    TOLinesSet GetZLReactionOlinesSet();
    const TOLines& XHLVerReactForceOlines() const { return FXHLVerReactForceOlines; }
    const TOLines& ZLVerLoadOlines() const { return FZLVerLoadOlines; }
    const TOLinesSet& ZLVerReactForceOlinesSet() const { return FZLVerReactForceOlinesSet; }

    // ---- overall calculation -------------------------------------------------
    // The small cross beams of XHLIds (sorted), every longitudinal beam,
    // every big cross beam and its columns; the log and progress sinks
    // follow. The result set: summary set, the solved models, the columns.
    TOlinesSetSet CalculatAllGouJian(const QString& XHLIds, bool IsXDL, bool IsSecSpilt);

    // ---- result table ----------------------------------------------------------
    // The result table (kind 7738) of the result set, replacing OldGridOlines
    // (whose place, titles and attachment id it keeps); with a result set,
    // line 1 carries it packed (4-byte little-endian length, zlib level 1).
    TOLines CreateResultGrid(const TOLines& OldGridOlines, const TOlinesSetSet& OLinesSetSet);
    // Keeps a copy of the table and unpacks its result set (empty when it
    // has none or the attachment is damaged).
    void ExtractResultGridOlines(const TOLines& Value);

private:
    void SetGGBLFloat(const QString& key, double v);
    void SetGGBLText(const QString& key, const QString& v);
    TOLines GGMember(const QString& key, TLine& prop) const;

    TLine FGGBLArgLine;
    TOLines FGGBLBuZhiOlines;
    TOLines FBLHorVerOlines;
    TOLines FBLPMHorOlines;
    TOLines FBLPMHorOlines1;
    TOLines FDHLOLines;
    TOLinesSet FGGVerOlinesSet;
    TLine FBLZDMLine;
    TOLines FXHLVerOLines;
    TOLines FSecBDOlines;
    int FActiveDHLId = -1;
    TOLines FResultGridOlines;
    IGGBeiLeiLogSink* FLogList = nullptr;
    IGGBeiLeiProgressSink* FProgressBar = nullptr;
    // Kept for the member calculations and the overall run.
    TOLines FXHLVerReactForceOlines;
    TOLinesSet FZLVerReactForceOlinesSet;
    TOLines FZLVerLoadOlines;
    TOLines FBeamZDMLineOLines;
    QList<TOLinesSet> FResultOLinesSetSet;
    // What the kept loads were computed from; another layout, load or
    // method rebuilds them.
    QByteArray FZLVerLoadKey;
    QByteArray FBeamZDMLineKey;
    QByteArray FZLVerReactForceKey;
    QByteArray LayoutKey() const;
    QByteArray LoadKey() const;
    const TOLines& BeamZdmLineLoad();
    TOLines XHLBeamLine(const TOLines& section, TLine& prop, TOLines& member) const;
    TOLines PoleLoadLines();
};
