#pragma once
// Tappf: the plane-frame and plane-truss solver (displacement method). It
// reads element, support, link, load and tendon objects into its tables,
// assembles the sparse stiffness matrix (upper triangle), applies springs,
// rigid arms, hinges, same-displacement links and prescribed displacements,
// solves, and writes end forces, end displacements and reactions back.
#include "appf/AppfResult.h"
#include "model/FrameModel.h"
#include "stiffness/StiffnessMatrix.h"

#include <array>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// 1-based fixed-size element matrices and vectors (slot 0 unused).
struct TMat6
{
    double a[7][7] = {};
    double& operator()(int r, int c) { return a[r][c]; }
    double operator()(int r, int c) const { return a[r][c]; }
};
struct TVec6
{
    double v[7] = {};
    double& operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
};
struct TMat5
{
    double a[6][6] = {};
    double& operator()(int r, int c) { return a[r][c]; }
    double operator()(int r, int c) const { return a[r][c]; }
};
struct TVec5
{
    double v[6] = {};
    double& operator[](int i) { return v[i]; }
    double operator[](int i) const { return v[i]; }
};

using TFloatRows = std::vector<std::array<double, 7>>;

// An allocator that leaves the elements a vector makes without a value
// unset (resize(n), the size constructor); copies and given values as usual.
// The influence tables are written in full once: zeroing them first took a
// tenth of the ordinates' time.
template <class T>
struct TUnsetAllocator : std::allocator<T>
{
    template <class U>
    struct rebind
    {
        using other = TUnsetAllocator<U>;
    };
    TUnsetAllocator() = default;
    template <class U>
    TUnsetAllocator(const TUnsetAllocator<U>&) noexcept
    {}
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

// Ordinates of one element: [loaded position][slot 1..6]. Rows made
// without a value are unset (TUnsetAllocator): give one where it matters.
using TInfluenceSeries = std::vector<std::array<double, 7>, TUnsetAllocator<std::array<double, 7>>>;
// [element][loaded position][slot]; f end forces, d end displacements.
struct TInfluenceTables
{
    std::vector<TInfluenceSeries> f;
    std::vector<TInfluenceSeries> d;
};

// The shared result tables of a solution; only allFef and fmDis are filled.
struct TappfData
{
    const TFloatRows* allFef = nullptr;
    const TFloatRows* fmDis = nullptr;
};

// Message of a stiffness matrix that cannot be solved.
extern const QString kSingularSystemText;

class Tappf
{
public:
    Tappf() = default;
    // One solver per model: appfData points into this object's own tables.
    Tappf(const Tappf&) = delete;
    Tappf& operator=(const Tappf&) = delete;

    // ---- model tables -------------------------------------------------
    int ne = 0;
    int nj = 0;
    int npf = 0;
    int npj = 0;
    int nj3 = 0;
    int nz = 0;
    int bandWidth = 0;
    std::vector<std::array<double, 5>> el; // [-, E, length, area, Iy]
    std::vector<std::array<int, 3>> je;    // [-, i joint, j joint]
    std::vector<int> jz;
    // Restraints of the drawn supports: the first of jz (a truss's held
    // joint rotations follow them).
    int drawnRestraints = 0;
    std::vector<double> ang;
    std::vector<int> elementType;
    QList<int32_t> jpj;
    QList<TJointLoadRow> df;
    QList<TEleLoadIndex> Loadxx;
    QList<TEleLoadRow> dff;
    std::vector<double> restrainDis;
    std::vector<double> restrainType;
    std::vector<double> restrainEModulus;
    std::vector<std::array<int, 3>> eleFreedom;
    QList<TSameDisplacementRow> SDBNumber;
    int SDBNum = 0;
    std::vector<double> p;
    std::vector<double> pd;
    std::vector<double> pe;
    // Displacements of all freedoms after the solution (they replace p).
    const std::vector<double>& dis() const { return p; }
    // Total stiffness matrix (upper triangle, sparse).
    TStiffnessMatrix ak;
    // Freedoms that bound() holds and the displacements it holds them at.
    std::vector<char> fixedFreedom;
    std::vector<double> fixedDisplacement;
    TFloatRows allFef;
    TFloatRows fm;
    TFloatRows fmDis;
    TappfData appfData;

    // ---- switches and factors ------------------------------------------
    bool isInfluenceLineCalculation = false;
    // False: a stage's end forces keep their full precision, for a caller
    // that adds stages and rounds the sum once.
    bool roundEndForces = true;
    // False: the end forces and displacements stay in allFef, fmDis and
    // appfResult only, for a caller that writes the element lines' result
    // keys itself; the lines' "f1=".."d6=" are neither cleared nor written.
    bool writeResultKeys = true;
    bool isCalculateBoundDisplacement = false;
    bool hasTemperature = false;
    double uTemperature = 0;
    double uDeflection = 0;
    double uPresstressed = 0;
    double uLoad = 0;
    double uSelfW = 0;
    bool isPrestressLoadCalculation = false;

    // ---- objects --------------------------------------------------------
    TOLines nodeLoadOlines;
    TOLines ConcentratedLoadOlines;
    TOLines CopyConcentratedLoadOlines;
    TOLinesSet DistributedLoadOlinesSet;
    TOLinesSet LoadOlinesSet;
    TOLines eleOlines;
    TOLines modifiedEleOlines;
    TOLines supOlines;
    TOLinesSet psbOLinesSet;
    TOLines SDBOlines;
    TAppfResult appfResult;
    TEleWorkDataSet EleWorkDataSet;
    QString pageName;

    // ---- set-up and load intake ------------------------------------------
    void InitiallizeAppfData();
    void intialAppfEleOlines();
    QString GetStructureType() const;
    void GetModifiedElementOLines();
    void GetElementSupportInformation();
    void GetEleFreedomInformation();
    void ModifyRestraintCondition();
    int GetbandWidth();
    // Throws TarvolaError when a uniform load lies on two elements.
    void ExtractLoadCalculationInformation();
    void AccessConcentratedAndNodeLoadOlines();
    void AcessDistributedLoadOlinesSet();
    bool isLineOneEndPointActedOnElementOlines(const TLine& line) const;
    // The joint whose position coincides with either point; 0 when none.
    int GetConcentratedJointNumber(const TlineData& data) const;
    void ExtractDffLoadInformationFromBridgeStructureSelfWeight(double u, int stage);
    void ModifyElementSectionProperty(const TEleWorkDataSet& work);

    // ---- assembly and solution --------------------------------------------
    void structureCalculation();
    void GangduProcessing();
    void StructureInflunceLineCalculation();
    TMat6 CalEleLocalStiffMatrix(int k) const;
    TMat6 trans(int k) const;
    TMat6 retran(int k) const;
    TMat6 CalEleGlobalStiffMatrix(int k) const;
    TMat6 GetGangBiTransformatinMatrix(const TLine& line) const;
    TMat6 GetInverseGangBiTransformatinMatrix(const TLine& line) const;
    void assem(int k, const TMat6& K);
    void AssemTotalStiffMatrix();
    static TMat6 mult1(const TMat6& A, const TMat6& B);
    static TVec6 mult2(const TMat6& A, const TVec6& b);
    static TMat5 mult3(const TMat5& A, const TMat5& B);
    static TVec5 mult4(const TMat5& A, const TVec5& b);
    static TMat5 GetMatrixOfAB5(const TVec5& a, const TVec5& b);
    static int min0(int i, int j) { return i < j ? i : j; }
    void formpd();
    void formpe();
    void FormCompoundNodeLoad();
    void SameDeflectionProcess();
    void subDeflectionRestore();
    void bound();
    // Throws TarvolaError (kSingularSystemText) on a zero or non-finite pivot.
    void solve();

    // ---- end forces, releases and reactions ----------------------------------
    TVec6 EleLocalFixedEndForce(int type, double q1, double q2, double qDis, double qLen, double eLen) const;
    TVec6 EleLocalFixedEndForceByTemperature(int k, double alfa, double t2, double t1, double yc, double secH) const;
    TVec6 CalculateEleFixedEndForceUnderLoacalCoord(int k) const;
    TVec6 CalculateEleFixedEndForceUnderGlobalCoord(int k) const;
    TVec6 elementDe(int k) const;
    // The same from the displacements u instead of p.
    TVec6 elementDe(int k, const std::vector<double>& u) const;
    TVec6 CalculateEleLocalEndForceByDeflection(int k, TVec6& deUsed) const;
    void CalculateAllEleEndForceUnderLoacalCoord();
    // Its two halves: the end forces and displacements into allFef and fmDis
    // only, and their storing (result tables, the "f1="..."d6=" keys of the
    // element lines, reactions).
    void CalculateAllEleEndForceNumbers();
    // What the end forces of each element take from the model and its loads
    // other than the displacements: taken once, they serve every position of
    // a moving joint load.
    struct TEndForceParts
    {
        bool active = false, arms = false;
        // Every column of K, T and (with arms) G holds an entry other than
        // 0: a value that is not finite then reaches the end forces.
        bool spreads = false;
        TMat6 K, T, G;
        TVec6 fef;
    };
    // Work space of the end forces of blocks, kept from block to block.
    struct TEndForceWork
    {
        std::vector<double> des, armed, byT, byDe, scaled, rounded, records;
    };
    std::vector<TEndForceParts> EndForceParts();
    // The parts of element k, whose line is `line`.
    TEndForceParts EndForcePartsOf(int k, const TLine& line) const;
    void CalculateAllEleEndForceNumbers(const std::vector<TEndForceParts>& parts);
    // The same for a block of solved load positions (their displacements in
    // `block`, each swapped through p in turn as one position at a time
    // would leave them), into t's rows first.. of every element. byRows:
    // the block was solved by SolveFactoredByRows (only its last column
    // holds a solution), without same-displacement links or released ends;
    // the displacements are read from the solver's rows.
    void CalculateBlockEleEndForceNumbers(const std::vector<TEndForceParts>& parts,
                                          std::vector<std::vector<double>>& block, int first, TInfluenceTables& t,
                                          TEndForceWork& work, bool byRows = false);
    // The same for m >= 1 positions, leaving p and every other member as
    // they are (blocks of one run go on several threads at once, each with
    // its own work): the displacements from `space`'s rows when given (the
    // block solved by rows there), else from the columns of `block`
    // (position q in block[q + 1], the last in p).
    void BlockEndForces(const std::vector<TEndForceParts>& parts, int m, int first, TInfluenceTables& t,
                        TEndForceWork& work, bool byRows, const TStiffnessMatrix::Workspace* space,
                        const std::vector<std::vector<double>>* block) const;
    void StoreAllEleEndForces();
    // The same where the element lines took earlier rows of end forces and
    // displacements just before (when not null): the keys as the two
    // stores leave them.
    void StoreAllEleEndForces(const TFloatRows* earlierF, const TFloatRows* earlierD);
    void CalculateReactionForce();
    TMat6 GetModifiedElementStiffMatrixByFreedomRelease(int k, int r) const;
    TVec6 GetModifiedElementEndForceAfterFreedomRealease(int k, int r, const TVec6& P) const;
    TVec6 GetAngleDeflectionAfterFreedomRealease(int k, int r, const TVec6& de) const;
    TMat5 GetKoo(int k, int r) const;
    TVec5 GetKoc(int k, int r) const;
    TVec5 GetKco(int k, int r) const;
    double GetKcc(int k, int r) const;
    double GetKcc_1(int k, int r) const;
    static TVec5 GetPo(const TVec6& v);
    static double GetPc(const TVec6& v) { return v[6]; }
    static TMat6 GetSwapedMatrixByColumn(const TMat6& m, int c1, int c2);
    static TMat6 GetSwapedMatrixByRow(const TMat6& m, int r1, int r2);
    TVec6 CalculateElementDeflectionByGangbi(const TVec6& de, int k) const;
    // Clears every end force, end displacement, result key and reaction of the
    // last case (a case without loads leaves no stale results behind).
    void ClearResults();

    // ---- construction-stage cases ------------------------------------------
    void BridgeConstructionStageCalculationBySelfWeight(int stage);
    void BridgeConstructionStageCalculationByLoad(int stage);
    // Another load case (LoadOlinesSet) on the frame of the last solution:
    // the loads are read again and solved with the kept factorisation, so a
    // series of load positions on one model assembles and factorises once.
    // Without a kept factorisation it runs the whole case.
    void BridgeConstructionStageCalculationByLoadAgain();
    // Whether another load on the frame of the last solution would be
    // solved with the very factorisation and prescribed freedoms that
    // solution used: it held only the supports' freedoms, left none free
    // without stiffness (which a load there would hold or not) and links no
    // same-displacement freedoms. The frame's elements must be unchanged.
    bool FactorHoldsForAnyLoad() const;
    void BridgeConstructionStageCalculationByDisplacement(int stage);
    void BridgeConstructionStageCalculationByTemperature(int stage);
    void BridgeConstructionStageCalculationByPsb(int stage);
    void GetLoadCalculationInformationOfPrestressBundleOlinesSet();
    double CalculateStagePsbStressOlinesSet(const TVec6& de, int k) const;

    // ---- influence lines and highway live load --------------------------------
    // Unrounded end forces (kN, kN·m) and end displacements (mm, mrad) of
    // every element under a downward 1000 kN at each loaded joint in turn
    // (same-displacement links act as in the full solution).
    TInfluenceTables GetInfluenceOrdinates(const QList<int>& loadedJoints);
    // Kind-1500 object of one element: one segment per pair of consecutive
    // loaded joints (slot 0 of loadedJoints unused) with the ordinates of a
    // downward load of 1000 kN at its two ends.
    TOLines GetInflunceLineOfPlaneFrame(int element, const QList<int>& loadedJoints);
    // Slots 1..ne: the kind-1500 object of each element with its extreme
    // ordinates and their positions on line 1.
    TOLinesSet GetInflunceLineOlinesOfAllElements(const QList<int>& loadedJoints);
    // Lane-load envelope of every element over the deck elements ("qm=" 1).
    // Empty when level is 0, so that no earlier stage's result stands for
    // this one; a model without deck elements raises its message. The
    // same-displacement links of the page are numbered for eleOlines (their
    // "Jdh1="/"Jdh2=" keys are written into the page) and act in the run.
    TComAppfResult BridgeHighWayLiveLoadCalculation(int level, TOLinesSet& page);
    // Envelope of one element's influence object; span decides the lane's
    // concentrated load.
    TEleCompositForceData GetElementLiveLoadCalculationData(int loadType, int level, const TOLines& inflOlines,
                                                            double span) const;

private:
    // The right-hand side of the same-displacement links (SameDeflectionProcess
    // without its matrix part).
    void SameDeflectionLoad();
    bool hasArms(int k) const;
    // Element k has end-release code 0 or 1: a bar pinned at both ends.
    bool pinEnded(int k) const;
    // Whether element k is active (IsEleActive of its line).
    bool activeAt(int k) const;
    // "GB1=" and "GB2=" of element k's work line.
    std::pair<double, double> armsAt(int k) const;
    // Numbers of a line's text, read once for the text they were read from.
    // The entry keeps that text (lineStr and pageName shared, not copied):
    // a line written since no longer shares it and is read again. An entry
    // is read and written only for its own element, so the elements' tasks
    // on several threads touch none but their own.
    struct TLineNumbers
    {
        QString lineStr, pageName;
        int32_t kind = 0;
        bool read = false;
        double a = 0, b = 0;
    };
    // The entry of `line` in slot k, read by `fill` (a, b) when it is not
    // that of the line's text; `fill` straight where slot k is missing or
    // the text is not one a copy keeps unchanged.
    template <typename F>
    const TLineNumbers& numbersOf(std::vector<TLineNumbers>& table, int k, const TLine& line, F fill,
                                  TLineNumbers& scratch) const;
    mutable std::vector<TLineNumbers> m_eleNumbers, m_workNumbers;
    const TLine& workLine(int k) const { return modifiedEleOlines[k]; }
    bool released(int k, int r) const { return eleFreedom[k][r == 3 ? 1 : 2] == 1; }
    // Whether freedom f has (next to) no stiffness: its diagonal is nothing
    // but a rounding remainder of what its elements give the joint.
    bool withoutStiffness(int f) const;
    // Refuses, naming the joint or element, a solution whose free joints do
    // not balance their loads or whose elements' end forces do not balance
    // each other (a mechanism, or stiffnesses too far apart to be solved).
    void CheckEquilibrium() const;
    // Each element's stiffness as assembled (global, releases applied), the
    // joint loads before any freedom is held, and per freedom the diagonal
    // its elements give before releases (the scale of a remainder).
    std::vector<TMat6> m_assembledK;
    std::vector<double> m_loadBeforeBound;
    std::vector<double> m_diagonalScale;
    double& band(int r, int c) { return ak.At(r, c); }
    double bandAt(int r, int c) const { return ak.Get(r, c); }
};

// The self weight the solver puts on an element line of stage `stage` at
// factor u: the loads across (m) and along (l) the element at its i and j
// ends, rounded as applied; all 0 for an element of another stage.
struct TSelfWeightLoad
{
    double mi = 0, mj = 0, li = 0, lj = 0;
};
TSelfWeightLoad SelfWeightLoadOf(const TLine& line, double u, int stage);

// The tendon stresses of the stages of a staged calculation (kept by its
// driver, TAppfSolve): the object of a tendon ("<name>") on a stage page
// ("{page}"), and its replacement by a new object of the same tendon and page.
TOLines GetPsbStressOlinesFromStagePsbStressOlinesSet(const TStagePsbStressSets& sets, const QString& pageName,
                                                      const QString& psbName);
void SetPsbStressOlinesToStagePsbStressOlinesSet(TStagePsbStressSets& sets, const TOLines& stress);
