#include "bars/AppfCalc.h"

#include "appf/Appf.h"
#include "appf/AppfSpan.h"
#include "analysis/FrameAnalysis.h"
#include "model/FrameModel.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <memory>

using namespace FrameGeo;

const QString kAppfCheckHeader = QStringLiteral("----------计算原始数据检查有问题，请修改后再计算---------");

namespace {

int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

bool IsSupportKind(int kind) { return kind >= 10001 && kind <= 10018; }

const char* const kResultKeys[] = {"f1=", "f2=", "f3=", "f4=", "f5=", "f6=", "d1=", "d2=", "d3=", "d4=", "d5=", "d6="};

QString Num(double v) { return FloatToStr(v); }

// The objects of a kind in page order (slot 0 empty).
TOLinesSet ObjectsOfKind(const TOLinesSet& page, int kind)
{
    TOLinesSet r{TOLines()};
    for (qsizetype i = 1; i < page.size(); ++i)
        if (KindOf(page[i]) == kind)
            r.append(page[i]);
    return r;
}

bool IsEleEnd(const TUserDefPoint& p, const TOLines& ele)
{
    for (qsizetype k = 1; k < ele.size(); ++k)
        if (IsSamePoint(p, StartPoint(ele[k])) || IsSamePoint(p, EndPoint(ele[k])))
            return true;
    return false;
}

bool IsOnEle(const TUserDefPoint& p, const TOLines& ele) { return LinesAtPoint(p, ele).size() > 1; }

// Bounding-box height of the element lines.
double EleHeight(const TOLines& ele)
{
    double b = 1e300, t = -1e300;
    for (qsizetype k = 1; k < ele.size(); ++k)
        for (const TUserDefPoint& p : {StartPoint(ele[k]), EndPoint(ele[k])}) {
            b = std::min(b, p.Y);
            t = std::max(t, p.Y);
        }
    return ele.size() > 1 ? t - b : 0;
}

// Key of the simple-beam moment at tenth i (1..9) of an element.
QString SpanKey(int i) { return QStringLiteral("mq%1=").arg(i); }

// Adds the solver's simple-beam moments of the case just solved at the nine
// inner tenths of every element to its "mq1=".."mq9=", so the diagrams show
// the moment along a loaded element and not only at its ends.
void AddSpanMoments(TOLines& ele, const Tappf& solver)
{
    for (qsizetype k = 1; k < ele.size() && size_t(k) < solver.el.size(); ++k) {
        const double L = solver.el[size_t(k)][2];
        for (int i = 1; i <= 9; ++i) {
            const double m = EleSimpleBeamMoment(solver, int(k), L * i / 10);
            if (m != 0)
                SetLineValue(ele[k], SpanKey(i), GetLineValue(ele[k], SpanKey(i)) + m);
        }
    }
}

TLine Moved(TLine l, double dy)
{
    for (auto& p : l.Points)
        p.Y += dy;
    l.po.Y += dy;
    return l;
}

} // namespace

TOLines GetSupportOlinesOfEleOlines(const TOLines& eleOlines, const TOLinesSet& page)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TOLines& o = page[i];
        if (!IsSupportKind(KindOf(o)))
            continue;
        for (qsizetype k = 1; k < o.size(); ++k)
            if (IsEleEnd(GetSupportJointPoint(o[k]), eleOlines))
                r.append(o[k]);
    }
    return r;
}

bool AppfDataCheck(TOLines& eleOlines, const TOLinesSet& page, QStringList& report)
{
    report = QStringList{kAppfCheckHeader};
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        TLine& l = eleOlines[k];
        const bool truss = IsTrussEleCode(int(RoundHalfEven(GetLineValue(l, QStringLiteral("!=")))));
        const double iy = GetLineValue(l, QStringLiteral("iy="));
        if (!truss && iy == 0)
            report << QStringLiteral("！梁单元的抗弯刚度为0，请修改后再操作，操作失败！");
        else if (truss && iy != 0)
            SetLineValue(l, QStringLiteral("iy="), 0);
    }
    // Node loads act at joints. Element concentrated loads (kind 61) act
    // inside an element, where the solver applies them: they are not refused.
    const TOLinesSet nodeLoads = ObjectsOfKind(page, kJointLoadKind);
    for (qsizetype i = 1; i < nodeLoads.size(); ++i)
        for (qsizetype k = 1; k < nodeLoads[i].size(); ++k) {
            const TLine& l = nodeLoads[i][k];
            const TUserDefPoint a = StartPoint(l), b = EndPoint(l);
            if (IsEleEnd(a, eleOlines) || IsEleEnd(b, eleOlines))
                continue;
            if (IsOnEle(a, eleOlines) || IsOnEle(b, eleOlines))
                report << QStringLiteral("！荷载大小P=") + Num(GetLineValue(l, QStringLiteral("p="))) +
                              QStringLiteral("，位置在X=") + Num(a.X) + QStringLiteral(";Y=") + Num(a.Y) +
                              QStringLiteral(",该集中荷载没有作用在单元节点上");
        }
    const TOLinesSet distributed = ObjectsOfKind(page, kDistributedLoadKind);
    auto xy = [](const TUserDefPoint& p) {
        return QStringLiteral("X=") + Num(p.X) + QStringLiteral(";Y=") + Num(p.Y) + QStringLiteral(";");
    };
    for (qsizetype i = 1; i < distributed.size(); ++i) {
        const TOLines& o = distributed[i];
        const TLine& first = o[1];
        const int type = TruncToInt(GetLineValue(first, QStringLiteral("isDistributedLoad=")));
        if (type == 1) {
            const TLine& L = o.last();
            if (!IsLineCoveredByOlines(L, eleOlines) && IsOnEle(StartPoint(L), eleOlines) &&
                IsOnEle(EndPoint(L), eleOlines))
                report << QStringLiteral("！分布荷载q1=") + Num(GetLineValue(first, QStringLiteral("q1="))) +
                              QStringLiteral("，q2=") + Num(GetLineValue(first, QStringLiteral("q2="))) +
                              QStringLiteral("作用在杆件有限元上,但不是作用在单元的两个端节点上，") +
                              QStringLiteral("因此该分布荷载无效，其位置在") + xy(StartPoint(L)) + xy(EndPoint(L));
        } else if (type == 0 && o.size() > 2) {
            const TLine& A = o[2];
            const TLine& B = o.last();
            const int c = (IsLineCoveredByOlines(MakeLine(StartPoint(A), StartPoint(B)), eleOlines) ? 1 : 0) +
                          (IsLineCoveredByOlines(MakeLine(EndPoint(A), EndPoint(B)), eleOlines) ? 1 : 0);
            const QString q = Num(GetLineValue(first, QStringLiteral("q=")));
            if (c == 2)
                report << QStringLiteral("！均布荷载q=") + q + QStringLiteral("同时作用在两个单元上,") +
                              QStringLiteral("其位置在") + xy(StartPoint(A)) + xy(StartPoint(B));
            else if (c == 0 && IsOnEle(EndPoint(A), eleOlines) && IsOnEle(EndPoint(B), eleOlines))
                report << QStringLiteral("！均布荷载q=") + q +
                              QStringLiteral("作用在杆件有限元上,但不是作用在单元的两个端节点上") +
                              QStringLiteral("，因此该均布荷载无效需删除，其位置在") + xy(EndPoint(A)) +
                              xy(EndPoint(B));
        }
    }
    return report.size() == 1;
}

void CheckAppfSupports(const TOLines& supportOlines)
{
    if (supportOlines.size() < 2)
        throw TarvolaError(QStringLiteral("结构处于无任何约束状态，不能计算"));
    // The solver's restraint table decides (a roller restrains X or Y by its
    // line's direction). A rotational restraint never holds a translation,
    // so both tests always run.
    bool x = false, y = false;
    for (qsizetype n = 1; n < supportOlines.size(); ++n) {
        const std::array<bool, 3> r = GetSupportRestraints(supportOlines[n]);
        x = x || r[0];
        y = y || r[1];
    }
    if (!x)
        throw TarvolaError(QStringLiteral("沿X方向的约束信息不足，结构可以在X方向自由移动，不能计算"));
    if (!y)
        throw TarvolaError(QStringLiteral("沿Y方向的约束信息不足，结构可以在Y方向自由移动，不能计算"));
}

double DefaultDiagramHeight(const TOLines& eleOlines, double onScreen)
{
    double l = 1e300, r = -1e300, b = 1e300, t = -1e300;
    for (qsizetype k = 1; k < eleOlines.size(); ++k)
        for (const TUserDefPoint& p : {StartPoint(eleOlines[k]), EndPoint(eleOlines[k])}) {
            l = std::min(l, p.X);
            r = std::max(r, p.X);
            b = std::min(b, p.Y);
            t = std::max(t, p.Y);
        }
    const double size = eleOlines.size() > 1 ? std::max(r - l, t - b) : 0;
    if (!(size > 0))
        return onScreen;
    return std::clamp(onScreen, size / 50, size / 8);
}

double DiagramCopyStep(const TOLines& eleOlines, double diagramHeight)
{
    return EleHeight(eleOlines) + std::max(4.0, 2 * std::abs(diagramHeight));
}

int DiagramIndexOfContent(int content)
{
    switch (content) {
    case 3: return 1;
    case 4: return 2;
    case 5:
    case 8:
    case 9: return 3;
    case 10: return 2;
    default: return 0;
    }
}

TOLines ApplyAppfDisplay(const TOLines& eleOlines, const TAppfDisplay& display)
{
    TOLines r = eleOlines;
    const double h = display.height == 0 ? 10.0 : display.height;
    for (qsizetype k = 1; k < r.size(); ++k) {
        TLine& l = r[k];
        SetLineValue(l, QStringLiteral("fdIndex="), DiagramIndexOfContent(display.content));
        SetLineValue(l, QStringLiteral("maxH="), h);
        SetLineValue(l, QStringLiteral("fdMark="), display.labelling);
        SetLineValue(l, QStringLiteral("elementMark="), display.content);
        SetLineValue(l, QStringLiteral("txType="), display.property);
        SetLineValue(l, QStringLiteral("lk="), display.look);
    }
    return CalculateEleEndStressOlines(r);
}

TOLines AddTwoResult(const TOLines& a, const TOLines& b) { return AccumulateEleResultOlines(a, b); }

namespace {
// The end forces and displacements held by the element lines ("f1=".."f6=",
// "d1=".."d6="), element k of the object as element k of the result.
TAppfResult ResultOfElementLines(const TOLines& ele)
{
    TAppfResult r;
    r.mnqForce.resize(ele.size());
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const auto v = [&](const char* key) { return GetLineValue(ele[k], QString::fromLatin1(key)); };
        r.mnqForce[k] = {v("f1="), v("f2="), v("f3="), v("f4="), v("f5="), v("f6="),
                         v("d1="), v("d2="), v("d3="), v("d4="), v("d5="), v("d6=")};
    }
    return r;
}
} // namespace

TAppfCalcResult CalculateAppfModel(const TOLines& eleOlines, const TOLines& supportOlines, const TOLines& sdbOlines,
                                   const TOLinesSet& page, const TAppfCases& cases, const TAppfDisplay& display)
{
    if (eleOlines.size() < 2)
        throw TarvolaError(QStringLiteral("计算模型中没有单元，无法计算！"));
    CheckAppfSupports(supportOlines);
    TAppfCalcResult out;
    TOLines ele = eleOlines;
    for (qsizetype k = 1; k < ele.size(); ++k) {
        for (const char* key : kResultKeys)
            SetLineValue(ele[k], QString::fromLatin1(key), 0);
        SetLineValue(ele[k], QStringLiteral("TZX="), 0);
        for (int i = 1; i <= 9; ++i)
            if (GetLineValue(ele[k], SpanKey(i)) != 0)
                SetLineValue(ele[k], SpanKey(i), 0);
    }
    const TOLinesSet nodeLoads = ObjectsOfKind(page, kJointLoadKind);
    TOLines nodeLines{TLine()};
    {
        auto solver = std::make_unique<Tappf>();
        solver->eleOlines = ele;
        solver->SDBOlines = sdbOlines;
        solver->supOlines = supportOlines;
        solver->uSelfW = cases.selfWeight ? 1 : 0;
        solver->uLoad = cases.load ? 1 : 0;
        solver->uTemperature = cases.temperature ? 1 : 0;
        solver->uDeflection = cases.deflection ? 1 : 0;
        solver->InitiallizeAppfData();
        if (cases.selfWeight) {
            solver->BridgeConstructionStageCalculationBySelfWeight(1);
            out.stage.selfwResult = solver->appfResult;
            ele = AddTwoResult(ele, solver->eleOlines);
            AddSpanMoments(ele, *solver);
        }
        if (cases.load) {
            for (qsizetype i = 1; i < nodeLoads.size(); ++i)
                nodeLines.append(nodeLoads[i].mid(1));
            TOLinesSet loads = nodeLoads;
            loads.append(ObjectsOfKind(page, kEleLoadKind).mid(1));
            loads.append(ObjectsOfKind(page, kDistributedLoadKind).mid(1));
            if (loads.size() > 1) {
                solver->intialAppfEleOlines();
                solver->LoadOlinesSet = loads;
                solver->BridgeConstructionStageCalculationByLoad(1);
                out.stage.loadResult = solver->appfResult;
                ele = AddTwoResult(ele, solver->eleOlines);
                AddSpanMoments(ele, *solver);
                SetLineValue(ele[1], QStringLiteral("uL="), 1);
            }
        }
        if (cases.temperature) {
            solver->intialAppfEleOlines();
            solver->BridgeConstructionStageCalculationByTemperature(1);
            out.stage.tempResult = solver->appfResult;
            ele = AddTwoResult(ele, solver->eleOlines);
        }
        if (cases.deflection) {
            solver->intialAppfEleOlines();
            solver->BridgeConstructionStageCalculationByDisplacement(1);
            out.stage.disResult = solver->appfResult;
            ele = AddTwoResult(ele, solver->eleOlines);
        }
    }
    out.stage.pageName = QStringLiteral("施工阶段1");
    out.stage.SumResult = ResultOfElementLines(ele);
    out.stage.IncrementResult = out.stage.SumResult;
    out.eleOlines = ApplyAppfDisplay(ele, display);
    out.supportOlines = supportOlines;
    MarkJointLoadsOnSupports(out.supportOlines, nodeLines);

    out.appended = TOLinesSet{TOLines()};
    const double D = DiagramCopyStep(ele, display.height == 0 ? 10.0 : display.height);
    struct Copy
    {
        bool on;
        int factor, fdIndex, mark;
    };
    const Copy copies[] = {{cases.momentCopy, 1, 3, 5}, {cases.shearCopy, 2, 2, 4}, {cases.axialCopy, 3, 1, 3}};
    for (const Copy& c : copies) {
        if (!c.on)
            continue;
        const double dy = -c.factor * D;
        for (qsizetype n = 1; n < out.supportOlines.size(); ++n)
            out.appended.append(TOLines{TLine(), Moved(out.supportOlines[n], dy)});
        TOLines moved{TLine()};
        for (qsizetype k = 1; k < out.eleOlines.size(); ++k) {
            TLine l = Moved(out.eleOlines[k], dy);
            SetLineValue(l, QStringLiteral("fdIndex="), c.fdIndex);
            SetLineValue(l, QStringLiteral("elementMark="), c.mark);
            moved.append(l);
        }
        out.appended.append(moved);
    }
    return out;
}
