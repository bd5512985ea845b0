#include "bars/MidasCmd3D.h"

#include "bars/StreamText.h"
#include "builders/EleNumbering.h"
#include "model/FrameModel.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/EleSecProperty.h"
#include "sections/SectionData.h"

#include <algorithm>
#include <cmath>

using namespace FrameGeo;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
int Count(const TOLines& o) { return o.size() > 1 ? int(o.size() - 1) : 0; }

int MaxJoint(const TOLines& e)
{
    int n = 0;
    for (qsizetype k = 1; k < e.size(); ++k)
        n = std::max({n, e[k].tag1, e[k].tag2});
    return n;
}

// The vertical middle line of an object's box, lengthened by 1000 at both ends.
TLine VMid(const TOLines& o) { return ExtendLine(GetOlinesVerMiddleLine(o), 1000, 1000); }

TPointsSet Cross(const TLine& l, const TOLines& o)
{
    TPointsSet p;
    GetLineOlinesCrossPoints(l, o, p);
    return p;
}

bool Lowest(const TPointsSet& p, TUserDefPoint& out)
{
    if (p.size() < 2)
        return false;
    TPointsSet s;
    GetChainedPointsSet(p, s);
    out = s[1];
    return true;
}

bool Highest(const TPointsSet& p, TUserDefPoint& out)
{
    if (p.size() < 2)
        return false;
    TPointsSet s;
    GetChainedPointsSetReversed(p, s);
    out = s[1];
    return true;
}

// The joint of the first element line through the point: tag1 at its start, else tag2.
int JointOfLinesAt(const TUserDefPoint& p, const TOLines& ele)
{
    const TOLines ls = GetOlinesLinesAtPoint(p, ele);
    if (ls.size() < 2)
        return 0;
    return IsSamePoint(p, StartPoint(ls[1])) ? ls[1].tag1 : ls[1].tag2;
}

// The first object of a kind in a model set (slot 0 empty); empty when none.
TOLines FirstOfKind(const TOLinesSet& set, int kind)
{
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1 && set[i][1].LineGroupUseType == kind)
            return set[i];
    return {};
}

TOLinesSet AllOfKind(const TOLinesSet& set, int kind)
{
    TOLinesSet r{TOLines()};
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1 && set[i][1].LineGroupUseType == kind)
            r.append(set[i]);
    return r;
}

bool IsSupportKind(int kind) { return kind >= 10001 && kind <= 10018; }

// "ys=" of the member through the highest crossing of the middle line, and
// "yx=" of the member through the lowest.
double TopYs(const TOLines& ele)
{
    TUserDefPoint p;
    if (!Highest(Cross(VMid(ele), ele), p))
        return 0;
    const TOLines ls = GetOlinesLinesAtPoint(p, ele);
    return ls.size() > 1 ? Key(ls[1], "ys=") : 0;
}

double BottomYx(const TOLines& ele)
{
    TUserDefPoint p;
    if (!Lowest(Cross(VMid(ele), ele), p))
        return 0;
    const TOLines ls = GetOlinesLinesAtPoint(p, ele);
    return ls.size() > 1 ? Key(ls[1], "yx=") : 0;
}

// Area and inertia that agree within 1e-5 relative (stored values keep 8
// decimals or 8 significant digits).
bool SameValue(double a, double b) { return std::abs(a - b) <= 1e-5 * std::max(std::abs(a), std::abs(b)) + 1e-12; }

TUserDefPoint3D P3(double x, double y, double z)
{
    return {RoundToDigits(x, 7), RoundToDigits(y, 7), RoundToDigits(z, 7)};
}

QStringList BlockOrEmpty(const QStringList& b) { return b.isEmpty() ? QStringList{QString()} : b; }

} // namespace

QStringList TMidasCommandFlow3D::ExtractMidasCommandFlowDataFor3DStructure() { return Run(false); }

QStringList TMidasCommandFlow3D::ExtractMidasCommandFlowDataFor3DStructureWhenWedgeEleOlinesExist()
{
    return Run(true);
}

QStringList TMidasCommandFlow3D::Run(bool wedges)
{
    struct Free
    {
        std::unique_ptr<TMCTManger>& m;
        ~Free() { m.reset(); }
    } free{MCTManger};
    if (!wedges)
        FSmallXgSecOlinesSet = GetArrangedOlinesSetFromLeft(FSmallXgSecOlinesSet);
    MCTManger = std::make_unique<TMCTManger>();
    MCTManger->GetBasicInformation();
    MCTManger->AddMaterial(QStringLiteral("钢材"), kDefaultSteelModulus, kDefaultSteelUnitWeight,
                           MctPoissonRatio(kDefaultSteelModulus, 0, QStringLiteral("钢材")));

    FSmallEle = FSmallLoads = TOLinesSet{TOLines()};
    for (qsizetype s = 1; s < FSmallHorBeamOlinesSetSet.size(); ++s)
        for (qsizetype i = 1; i < FSmallHorBeamOlinesSetSet[s].size(); ++i) {
            const TOLines& o = FSmallHorBeamOlinesSetSet[s][i];
            if (o.size() < 2)
                continue;
            if (o[1].LineGroupUseType == kEleObjectKind)
                FSmallEle.append(o);
            else if (o[1].LineGroupUseType == kJointLoadKind)
                FSmallLoads.append(o);
        }

    // The representative element lines the sections come from.
    TOLines rep = FMainEleOlines.isEmpty() ? TOLines{TLine()} : FMainEleOlines;
    if (FSmallEle.size() > 1)
        rep.append(FSmallEle[1][1]);
    if (wedges)
        rep.append(FWedgeEleOlines.mid(1));
    if (FBigHorBeamOlinesSetSet.size() > 1) {
        const TOLines big = FirstOfKind(FBigHorBeamOlinesSetSet[1], kEleObjectKind);
        if (big.size() > 1) {
            rep.append(big[1]);
            const int n = int(std::trunc(Key(big[1], "NeCount=")));
            if (n + 1 < big.size() && n >= 1)
                rep.append(big[n + 1]);
        }
    }
    FEleOlines = rep;
    ExtractFSecOlinesForFEleOlines();
    FSectionCount = 0;
    for (qsizetype s = 1; s < FSecTypeOlinesSet.size(); ++s) {
        ++FSectionCount;
        MCTManger->AddSection(int(s), QStringLiteral("截面") + QString::number(s), FSecTypeOlinesSet[s]);
    }

    FReleaseLines.clear();
    FConstraintLines.clear();
    FPinnedColumns = false;
    ProcessAllFMainFeleOlines3D();
    ProcessAllFSmallHorBeamEleOlinesSet3D();
    ProcessElasticLinkAtSmallHorBeamSecOlinesSet();
    ProcessElasticLinkAtBigHorBeamSecOlinesSet();

    const TMCTManger& m = *MCTManger;
    QStringList header = m.FBasicInformation;
    const QStringList sections = MctSectionsUnderHeader(m.FSectionList, header);
    QStringList boundaries;
    if (!FReleaseLines.isEmpty())
        boundaries << QStringLiteral("*FRAME-RLS    ; Beam End Release ") << FReleaseLines;
    if (!FConstraintLines.isEmpty()) {
        boundaries << QStringLiteral("*CONSTRAINT    ; Supports ");
        if (FPinnedColumns)
            boundaries << QStringLiteral("; 钢管立柱两端铰接时大横梁可侧向移动，柱脚按固结写出，只释放柱顶");
        boundaries << FConstraintLines;
    }
    QStringList text;
    for (const QStringList* block :
         {static_cast<const QStringList*>(&header), static_cast<const QStringList*>(&m.FMaterialList), &sections,
          static_cast<const QStringList*>(&m.FPointList), static_cast<const QStringList*>(&m.FBeamList),
          static_cast<const QStringList*>(&m.FElasticLink)})
        text << BlockOrEmpty(*block);
    if (!boundaries.isEmpty())
        text << boundaries;
    for (const QStringList* block :
         {static_cast<const QStringList*>(&m.FBeamLoadList), static_cast<const QStringList*>(&m.FJointLoadList)})
        text << BlockOrEmpty(*block);
    ShowStreamText(text, !wedges);
    return text;
}

int TMidasCommandFlow3D::GetSectionIndexOfElement(const TLine& ele)
{
    const TEleData d = GetEleDataOfLine(ele);
    for (qsizetype s = 1; s < FSecTypeOlinesSet.size(); ++s) {
        const TSectionData sd = GetSectionDataOfSecOlines(FSecTypeOlinesSet[s]);
        if (SameValue(sd.Area, d.Areai) && SameValue(sd.Iyc, d.Iyi))
            return int(s);
    }
    // A bar whose inertia the model check cleared still names its section.
    if (const int s = SectionOfElement(ele))
        return s;
    const int n = AppendSectionOfElement(ele);
    MCTManger->AddSection(n, QStringLiteral("截面") + QString::number(n), FSecTypeOlinesSet[n]);
    return n;
}

void TMidasCommandFlow3D::WriteElement(const TLine& line, const TUserDefPoint3D& a, const TUserDefPoint3D& b,
                                       int jointBase, int eleBase, bool transverse, bool keepI, bool keepJ)
{
    MCTManger->FPointList.AppendPoint(a, line.tag1 + jointBase);
    MCTManger->FPointList.AppendPoint(b, line.tag2 + jointBase);
    const int n = line.LineGroupTag + eleBase;
    MCTManger->FBeamList.AppendBeamElement(n, 1, GetSectionIndexOfElement(line), line.tag1 + jointBase,
                                           line.tag2 + jointBase);
    const int code = int(std::trunc(Key(line, "!=")));
    const bool i = (IsTrussEleCode(code) || code == 3 || code == 4) && !keepI;
    const bool j = (IsTrussEleCode(code) || code == 5 || code == 6) && !keepJ;
    if (!i && !j)
        return;
    // The moment in the model's plane: about local y (Midas: z in the plane
    // of the member and Z), about local z for a vertical member drawn in the
    // transverse section (its local z then lies along X).
    const bool vertical = std::abs(a.X - b.X) < 1e-9 && std::abs(a.Y - b.Y) < 1e-9;
    const QString released = QStringLiteral("%1, 0, 0, 0, 0, 0, 0")
                                 .arg(transverse && vertical ? QStringLiteral("000001") : QStringLiteral("000010"));
    const QString held = QStringLiteral("000000, 0, 0, 0, 0, 0, 0");
    FReleaseLines << QString::number(n) + QStringLiteral(",NO,") + (i ? released : held)
                  << QStringLiteral("        ") + (j ? released : held);
}

void TMidasCommandFlow3D::WriteColumnFeet(int q, const TOLines& ele, int jointBase)
{
    for (qsizetype o = 1; o < FBigHorBeamOlinesSetSet[q].size(); ++o) {
        const TOLines& sup = FBigHorBeamOlinesSetSet[q][o];
        if (sup.size() < 2 || !IsSupportKind(sup[1].LineGroupUseType))
            continue;
        for (qsizetype s = 1; s < sup.size(); ++s) {
            const TUserDefPoint head = GetSupportJointPoint(sup[s]);
            // The column hanging from the support, else the support's own joint.
            int joint = JointOfLinesAt(head, ele);
            for (qsizetype k = 1; k < ele.size(); ++k) {
                const TLine& l = ele[k];
                const TUserDefPoint a = StartPoint(l), b = EndPoint(l);
                if (std::abs(a.X - b.X) > 1e-6)
                    continue;
                if (IsSamePoint(head, a) && b.Y < a.Y)
                    joint = l.tag2;
                else if (IsSamePoint(head, b) && a.Y < b.Y)
                    joint = l.tag1;
            }
            if (joint != 0)
                FConstraintLines << QString::number(joint + jointBase) + QStringLiteral(", 111111, ");
        }
    }
}

void TMidasCommandFlow3D::FMainFeleOlinesJointProcess()
{
    TOLines ele = FMainEleOlines;
    TOLinesSet connectors{TOLines()};
    for (qsizetype i = 1; i < FSmallXgSecOlinesSet.size(); ++i)
        if (FSmallXgSecOlinesSet[i].size() > 1)
            connectors.append(TOLines{TLine(), GetOlinesVerMiddleLine(FSmallXgSecOlinesSet[i])});
    if (connectors.size() > 1)
        ele = SplitEleOlinesAtCrossLines(ele, connectors);
    TOLinesSet supports{TOLines()};
    FMainSupportPoints.clear();
    for (qsizetype i = 1; i < FBigXgSecOlinesSet.size(); ++i) {
        TUserDefPoint p;
        if (FBigXgSecOlinesSet[i].size() < 2 || !Lowest(Cross(VMid(FBigXgSecOlinesSet[i]), ele), p))
            continue;
        FMainSupportPoints.append(p);
        TLine s = MakeLine(p, {p.X, p.Y - 0.5});
        s.LineGroupUseType = kSupportKind;
        SetLineValue(s, QStringLiteral("supportType="), 1);
        SetLineValue(s, QStringLiteral("r1="), 0);
        SetLineValue(s, QStringLiteral("r2="), 0);
        SetLineValue(s, QStringLiteral("r3="), 1);
        supports.append(TOLines{TLine(), s});
    }
    if (supports.size() > 1)
        ele = SplitEleOlinesAtSupports(supports, ele);
    FMainEleOlines = ele;
}

void TMidasCommandFlow3D::ProcessAllFMainFeleOlines3D()
{
    FMainFeleOlinesJointProcess();
    const int a = Count(FMainEleOlines), b = MaxJoint(FMainEleOlines), c = Count(FMainEleVerOlines);
    FMainEleNeCount = c * a;
    FMainEleJointCount = c * b;
    FOneMainEleJointCount = b;
    YsTop = TopYs(FMainEleOlines);
    yxBtm = BottomYx(FMainEleOlines);
    for (int d = 1; d <= c; ++d) {
        const double Y = StartPoint(FMainEleVerOlines[d]).X;
        for (qsizetype k = 1; k < FMainEleOlines.size(); ++k) {
            const TLine& l = FMainEleOlines[k];
            const TUserDefPoint s = StartPoint(l), e = EndPoint(l);
            WriteElement(l, P3(s.X, Y, s.Y), P3(e.X, Y, e.Y), (d - 1) * b, (d - 1) * a);
        }
    }
    // Without big cross beams (the brackets) every copy rests where the big
    // sections meet it, as its plane model does: the leftmost a fixed hinge,
    // the others rollers along the span; out of the plane every support holds
    // the copy sideways and against turning.
    if (FBigHorBeamOlinesSetSet.size() > 1 || FMainSupportPoints.isEmpty())
        return;
    std::sort(FMainSupportPoints.begin(), FMainSupportPoints.end(),
              [](const TUserDefPoint& p, const TUserDefPoint& q) { return p.X < q.X; });
    for (int d = 1; d <= c; ++d)
        for (qsizetype k = 0; k < FMainSupportPoints.size(); ++k)
            if (const int joint = JointOfLinesAt(FMainSupportPoints[k], FMainEleOlines))
                FConstraintLines << QString::number(joint + (d - 1) * b) +
                                        (k == 0 ? QStringLiteral(", 111101, ") : QStringLiteral(", 011101, "));
}

void TMidasCommandFlow3D::ProcessAllFSmallHorBeamEleOlinesSet3D()
{
    MCTManger->FBeamLoadList.AppendBasicLoadInformation();
    FSmallHorBeamEleCount = 0;
    FSmallHorBeamEleJointCount = 0;
    for (int i = 1; i < FSmallEle.size(); ++i) {
        ProcessOneSmallHorBeamEleOlines3D(i, FMainEleJointCount + FSmallHorBeamEleJointCount,
                                          FMainEleNeCount + FSmallHorBeamEleCount);
        FSmallHorBeamEleCount += Count(FSmallEle[i]);
        FSmallHorBeamEleJointCount += MaxJoint(FSmallEle[i]);
    }
    const bool wedgeMode = FCalculationModel == 3 || FCalculationModel == 4;
    FWedgeEleNeCount = FWedgeEleJointCount = 0;
    if (wedgeMode) {
        if (FWedgeEleOlines.size() < 2)
            throw TarvolaError(QStringLiteral("没有楔块有限元对象,操作失败"));
        ProcessFWedgeEleOlinesSet3D();
    }
    if (FCalculationModel == 1 || FCalculationModel == 4) {
        if (FBigXgSecOlinesSet.size() < 2)
            throw TarvolaError(QStringLiteral("没有大横梁型钢截面，操作失败"));
        ProcessAllFBigHorBeamEleOlinesSet3D();
    }
    MCTManger->FJointLoadList.AppendJointLoad(0, 0, 0, 0, 0, 0, 0, 100);
    if (FWedgeEleVerOlines.size() < 2 && FSmallLoads.size() > 1) {
        int offset = 0;
        for (int i = 1; i < FSmallEle.size(); ++i) {
            if (i < FSmallLoads.size())
                for (qsizetype k = 1; k < FSmallLoads[i].size(); ++k) {
                    const TLine& l = FSmallLoads[i][k];
                    const int jdh = int(std::trunc(Key(l, "JDH=")));
                    const double p = Key(l, "p=");
                    if (p != 0)
                        MCTManger->FJointLoadList.AppendJointLoad(0, 0, -p, 0, 0, 0, FMainEleJointCount + jdh + offset,
                                                                  0);
                }
            offset += MaxJoint(FSmallEle[i]);
        }
    }
    MCTManger->FJointLoadList.AppendJointLoad(0, 0, 0, 0, 0, 0, 0, 1000);
}

void TMidasCommandFlow3D::ProcessOneSmallHorBeamEleOlines3D(int i, int jointBase, int eleBase)
{
    if (FSmallXgSecOlinesSet.size() < 2 || i >= FSmallXgSecOlinesSet.size())
        return;
    TUserDefPoint P0;
    if (!Highest(GetLineOlinesIntersectionPoints(VMid(FSmallXgSecOlinesSet[i]), FMainEleOlines), P0))
        return;
    const TOLines& E = FSmallEle[i];
    FMainEleVerOlines = GetArrangedOlinesFromLeft(FMainEleVerOlines);
    const TPointsSet q =
        FMainEleVerOlines.size() > 1 ? Cross(ExtendLine(FMainEleVerOlines[1], 1000, 1000), E) : TPointsSet();
    if (q.size() < 2)
        throw TarvolaError(QStringLiteral("小横梁特征线与主承重梁特征线无交点"));
    const TUserDefPoint P1 = q[1];
    P0.Y += GetOlinesHeight(FSmallXgSecOlinesSet[1]) / 2 + YsTop;
    const TOLines moved = MoveOlines(E, P1, P0);
    bool header = false;
    for (qsizetype k = 1; k < E.size(); ++k) {
        const TLine& l = E[k];
        WriteElement(l, P3(P0.X, StartPoint(l).X, StartPoint(moved[k]).Y),
                     P3(P0.X, EndPoint(l).X, EndPoint(moved[k]).Y), jointBase, eleBase, true);
        const double qq = Key(l, "QQ=");
        if (qq != 0) {
            if (!header)
                MCTManger->FBeamLoadList.AppendBeamLoad(0, 0, 0, 0, 100);
            header = true;
            MCTManger->FBeamLoadList.AppendBeamLoad(qq, qq, 4, l.LineGroupTag + eleBase, 0);
        }
    }
}

void TMidasCommandFlow3D::ProcessFWedgeEleOlinesSet3D()
{
    const TUserDefPoint W0 = StartPoint(GetOlinesBottomLine(FWedgeEleOlines));
    const TUserDefPoint X = GetExtendedLinesCrossPoint(ExtendLine(GetOlinesTopLine(FMainEleOlines), 1000, 1000),
                                                       GetVerticalLineOfPoint(W0, 1000));
    const double h = FSmallXgSecOlinesSet.size() > 1 ? GetOlinesHeight(FSmallXgSecOlinesSet[1]) : 0;
    const TUserDefPoint T{X.X, X.Y + h + BottomYx(FWedgeEleOlines) + YsTop};
    FWedgeEleNeCount = FWedgeEleJointCount = 0;
    bool header = false;
    for (int r = 1; r < FWedgeEleVerOlines.size() && r < FWedgeEleOlinesSetSet.size(); ++r) {
        const double Y = StartPoint(FWedgeEleVerOlines[r]).X;
        const TOLines M = FirstOfKind(FWedgeEleOlinesSetSet[r], kEleObjectKind);
        const int jb = FWedgeEleJointCount + FMainEleJointCount + FSmallHorBeamEleJointCount;
        const int eb = FWedgeEleNeCount + FMainEleNeCount + FSmallHorBeamEleCount;
        FWedgeEleNeCount += Count(M);
        FWedgeEleJointCount += MaxJoint(M);
        const TOLines moved = MoveOlines(M, W0, T);
        for (qsizetype k = 1; k < M.size(); ++k) {
            const TLine& l = M[k];
            const TUserDefPoint s = StartPoint(moved[k]), e = EndPoint(moved[k]);
            WriteElement(l, P3(s.X, Y, s.Y), P3(e.X, Y, e.Y), jb, eb);
            const double qq = Key(l, "QQ=");
            if (qq != 0) {
                if (!header)
                    MCTManger->FBeamLoadList.AppendBeamLoad(0, 0, 0, 0, 100);
                header = true;
                MCTManger->FBeamLoadList.AppendBeamLoad(qq, qq, 4, l.LineGroupTag + eb, 0);
            }
        }
    }
}

void TMidasCommandFlow3D::ProcessAllFBigHorBeamEleOlinesSet3D()
{
    int jointOffset = 0, eleOffset = 0;
    for (int q = 1; q < FBigHorBeamOlinesSetSet.size(); ++q) {
        const TOLines E = FirstOfKind(FBigHorBeamOlinesSetSet[q], kEleObjectKind);
        const int jb = FMainEleJointCount + FSmallHorBeamEleJointCount + FWedgeEleJointCount + jointOffset;
        const int eb = FMainEleNeCount + FSmallHorBeamEleCount + FWedgeEleNeCount + eleOffset;
        jointOffset += MaxJoint(E);
        eleOffset += Count(E);
        TUserDefPoint Q0;
        if (q >= FBigXgSecOlinesSet.size() || E.size() < 2 ||
            !Lowest(Cross(VMid(FBigXgSecOlinesSet[q]), FMainEleOlines), Q0))
            continue;
        FMainEleVerOlines = GetArrangedOlinesFromLeft(FMainEleVerOlines);
        const TPointsSet c =
            FMainEleVerOlines.size() > 1 ? Cross(ExtendLine(FMainEleVerOlines[1], 1000, 1000), E) : TPointsSet();
        if (c.size() < 2)
            throw TarvolaError(QStringLiteral("大横梁特征线与主承重梁特征线无交点"));
        const TUserDefPoint Q1 = c[1];
        Q0.Y -= GetOlinesHeight(FBigXgSecOlinesSet[1]) / 2 + yxBtm;
        const TOLines moved = MoveOlines(E, Q1, Q0);
        for (qsizetype k = 1; k < E.size(); ++k) {
            const TLine& l = E[k];
            const TUserDefPoint a = StartPoint(l), b = EndPoint(l);
            const bool column = std::abs(a.X - b.X) <= 1e-6 && std::abs(a.Y - b.Y) > 1e-6;
            if (column && IsTrussEleCode(int(std::trunc(Key(l, "!=")))))
                FPinnedColumns = true;
            WriteElement(l, P3(Q0.X, a.X, StartPoint(moved[k]).Y), P3(Q0.X, b.X, EndPoint(moved[k]).Y), jb, eb, true,
                         column && a.Y < b.Y, column && b.Y < a.Y);
        }
        WriteColumnFeet(q, E, jb);
    }
}

void TMidasCommandFlow3D::ProcessElasticLinkAtSmallHorBeamSecOlinesSet()
{
    const int b = FOneMainEleJointCount;
    TMCTElasticLinkList& links = MCTManger->FElasticLink;
    int O = 0;
    for (int i = 1; i < FSmallXgSecOlinesSet.size() && i < FSmallEle.size(); ++i) {
        const TOLines& E = FSmallEle[i];
        QList<int> s;
        if (i < FSmallHorBeamOlinesSetSet.size())
            for (const TOLines& o : FSmallHorBeamOlinesSetSet[i])
                if (o.size() > 1 && IsSupportKind(o[1].LineGroupUseType))
                    for (qsizetype k = 1; k < o.size(); ++k)
                        s << JointOfLinesAt(GetSupportJointPoint(o[k]), E);
        TUserDefPoint P;
        if (Highest(Cross(VMid(FSmallXgSecOlinesSet[i]), FMainEleOlines), P)) {
            const int p = JointOfLinesAt(P, FMainEleOlines);
            for (int k = 0; k < s.size(); ++k)
                links.AppendElasticLink(k * b + p, FMainEleJointCount + s[k] + O);
        }
        O += MaxJoint(E);
    }
    FSmallHorBeamEleJointCount = O;

    // The wedge rows stand on the joints that the first small cross-beam
    // model loads (one joint-load line per row, in row order).
    QList<int> w;
    if (FSmallHorBeamOlinesSetSet.size() > 1 && FSmallEle.size() > 1) {
        const TOLinesSet loads = AllOfKind(FSmallHorBeamOlinesSetSet[1], kJointLoadKind);
        for (qsizetype i = 1; i < loads.size(); ++i)
            for (qsizetype k = 1; k < loads[i].size(); ++k)
                w << JointOfLinesAt(EndPoint(loads[i][k]), FSmallEle[1]);
    }
    if (FWedgeEleOlinesSetSet.size() < 2)
        return;
    O = 0;
    for (int i = 1; i < FSmallXgSecOlinesSet.size() && i < FSmallEle.size(); ++i) {
        const TLine V = VMid(FSmallXgSecOlinesSet[i]);
        int WJ = 0, WE = 0;
        for (int r = 1; r < FWedgeEleOlinesSetSet.size(); ++r) {
            const TOLines M = FirstOfKind(FWedgeEleOlinesSetSet[r], kEleObjectKind);
            TUserDefPoint P;
            if (r - 1 < w.size() && Lowest(Cross(V, M), P))
                links.AppendElasticLink(FMainEleJointCount + O + w[r - 1],
                                        FMainEleJointCount + FSmallHorBeamEleJointCount + JointOfLinesAt(P, M) + WJ);
            WJ += MaxJoint(M);
            WE += Count(M);
        }
        FWedgeEleJointCount = WJ;
        FWedgeEleNeCount = WE;
        O += MaxJoint(FSmallEle[i]);
    }
}

void TMidasCommandFlow3D::ProcessElasticLinkAtBigHorBeamSecOlinesSet()
{
    if (FBigHorBeamOlinesSetSet.size() < 2)
        return;
    const int b = FOneMainEleJointCount;
    const int base = FMainEleJointCount + FSmallHorBeamEleJointCount + FWedgeEleJointCount;
    int offset = 0;
    for (int q = 1; q < FBigHorBeamOlinesSetSet.size(); ++q) {
        // Each big cross beam bears on the joints its own model loads
        // (those of the first model when it has none).
        const TOLines E = FirstOfKind(FBigHorBeamOlinesSetSet[q], kEleObjectKind);
        TOLinesSet loads = AllOfKind(FBigHorBeamOlinesSetSet[q], kJointLoadKind);
        if (loads.size() < 2)
            loads = AllOfKind(FBigHorBeamOlinesSetSet[1], kJointLoadKind);
        // The arrows start on the beam: their joint is the one they name.
        QList<int> g;
        for (qsizetype i = 1; i < loads.size(); ++i)
            for (qsizetype k = 1; k < loads[i].size(); ++k)
                g << int(std::trunc(Key(loads[i][k], "JDH=")));
        const int jointBase = base + offset;
        offset += MaxJoint(E);
        TUserDefPoint P;
        if (q >= FBigXgSecOlinesSet.size() || !Lowest(Cross(VMid(FBigXgSecOlinesSet[q]), FMainEleOlines), P))
            continue;
        int r = 0;
        for (qsizetype k = 1; k < FMainEleOlines.size(); ++k) {
            const TLine& l = FMainEleOlines[k];
            if (IsSamePoint(P, StartPoint(l)))
                r = l.tag1;
            else if (IsSamePoint(P, EndPoint(l)))
                r = l.tag2;
        }
        if (r == 0 || g.contains(0))
            throw TarvolaError(QStringLiteral("处理大横梁与主梁弹性刚接约束出问题，节点号为0"));
        for (int j = 0; j < g.size(); ++j)
            MCTManger->FElasticLink.AppendElasticLink(j * b + r, jointBase + g[j]);
    }
}
