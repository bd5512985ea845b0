#include "bars/MidasCmdP.h"

#include "bars/MctBlocks.h"
#include "bars/MctSection.h"
#include "bars/StreamText.h"
#include "model/FrameModel.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ElementSection.h"
#include "sections/SteelSections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace FrameGeo;

namespace {

// Numbers in the general text form; a negative zero is written as 0.
QString N(double v) { return FloatToStr(v == 0 ? 0.0 : v); }
QString I(int v) { return QString::number(v); }
double R7(double v) { return RoundToDigits(v, 7); }
double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }
bool IsSupportKind(int kind) { return kind >= 10001 && kind <= 10018; }

const char* const kSectionKeys[] = {
    "nSec=", "JianJu=", "xgLx=", "xgGg=", "W1=", "H1=", "W2=", "H2=", "DuiQ=", "JiaQiangSec="};

} // namespace

QString MctThermalCoefficient(const TLine& ele)
{
    // "@=" counts in 1e-5 per degree, as the solver takes it; an element
    // without one keeps the usual coefficient of steel and concrete. The
    // coefficient is one number, whatever text "@=" holds (1.2E-5 × 1e-5 is
    // 1.2E-10, never "1.2E-5e-005").
    if (!NumericText(ele).contains(QStringLiteral("@=")))
        return QStringLiteral("1.0000e-005");
    return N(Key(ele, "@=") * 1e-5);
}

QList<double> SectionKeysOf(const TLine& ele)
{
    QList<double> k;
    for (const char* key : kSectionKeys)
        k << (QLatin1String(key) == QLatin1String("xgLx=") ? std::trunc(Key(ele, key)) : Key(ele, key));
    return k;
}

namespace {

QString BeamLoadLine(int ele, const char* cmd, const char* axis, double d1, double p1, double d2, double p2)
{
    return I(ele) + QStringLiteral(", BEAM   , ") + QLatin1String(cmd) + QStringLiteral(", ") + QLatin1String(axis) +
           QStringLiteral(", NO , NO, aDir[1], , , , ") + N(d1) + QStringLiteral(",") + N(p1) + QStringLiteral(", ") +
           N(d2) + QStringLiteral(",") + N(p2) + QStringLiteral(", 0, 0, 0, 0,");
}

// Exactly the text of a uniform or trapezoidal beam load over the element.
QString UniLoadLine(int ele, const char* axis, double q1, double q2, double d1 = 0, double d2 = 1)
{
    return I(ele) + QStringLiteral(", BEAM   , UNILOAD, ") + QLatin1String(axis) +
           QStringLiteral(", NO , NO, aDir[1], , , , ") + N(d1) + QStringLiteral(",") + N(q1) + QStringLiteral(", ") +
           N(d2) + QStringLiteral(",") + N(q2) + QStringLiteral(", 0, 0, 0, 0,");
}

} // namespace

TUserDefPoint3D TMidasCommandFlow::Point3D(const TLine& l, bool end) const
{
    const TUserDefPoint p = end ? EndPoint(l) : StartPoint(l);
    const double z = Key(l, end ? "Z2=" : "Z1=");
    if (FIs3DStructure)
        return {R7(p.X), R7(p.Y), R7(z)};
    return {R7(p.X), 0, R7(p.Y)};
}

int TMidasCommandFlow::NodeOf(const TUserDefPoint3D& p) const
{
    for (qsizetype i = 0; i < FNodes.size(); ++i) {
        const TUserDefPoint3D& q = FNodes[i];
        if (std::abs(p.X - q.X) <= 1e-4 && std::abs(p.Y - q.Y) <= 1e-4 && std::abs(p.Z - q.Z) <= 1e-4)
            return int(i + 1);
    }
    return 0;
}

int TMidasCommandFlow::JointAt(const TUserDefPoint& p) const
{
    for (qsizetype k = 1; k < FEleOlines.size(); ++k) {
        const TLine& l = FEleOlines[k];
        if (IsSamePoint(p, StartPoint(l)))
            return NodeOf(Point3D(l, false));
        if (IsSamePoint(p, EndPoint(l)))
            return NodeOf(Point3D(l, true));
    }
    return 0;
}

void TMidasCommandFlow::SetBarEleOlinesSet(const TOLinesSet& set)
{
    FBarEleOlinesSet = set;
    FEleOlines = set.size() > 1 ? set[1] : TOLines{TLine()};
    FLoadOlinesSet = FDistributedLoadOlinesSet = FSupOlinesSet = TOLinesSet{TOLines()};
    for (qsizetype i = 2; i < set.size(); ++i) {
        const int kind = KindOf(set[i]);
        if (kind == kJointLoadKind || kind == kEleLoadKind)
            FLoadOlinesSet.append(set[i]);
        else if (kind == kDistributedLoadKind)
            FDistributedLoadOlinesSet.append(set[i]);
        else if (IsSupportKind(kind))
            FSupOlinesSet.append(set[i]);
    }
    ExtractMaterialTypeDataOlinesForElementOlines();
    ExtractNodes();
    ExtractLoads();
    ExtractSupports();
    ExtractFSecOlinesForFEleOlines();
}

void TMidasCommandFlow::ExtractMaterialTypeDataOlinesForElementOlines()
{
    FMaterials.clear();
    for (qsizetype k = 1; k < FEleOlines.size(); ++k)
        if (MaterialOfElement(FEleOlines[k]) == 0) {
            const double e = R7(Key(FEleOlines[k], "em=")), r = R7(Key(FEleOlines[k], "r="));
            FMaterials.append(
                {e, r, MctPoissonRatio(e, Key(FEleOlines[k], "u=")), MctThermalCoefficient(FEleOlines[k])});
        }
}

int TMidasCommandFlow::MaterialOfElement(const TLine& ele) const
{
    // Compared as written (7 decimals), so every element finds its material.
    const double e = R7(Key(ele, "em=")), r = R7(Key(ele, "r=")), u = MctPoissonRatio(e, Key(ele, "u="));
    const QString alpha = MctThermalCoefficient(ele);
    for (qsizetype m = 0; m < FMaterials.size(); ++m)
        if (FMaterials[m].E == e && FMaterials[m].R == r && FMaterials[m].u == u && FMaterials[m].alpha == alpha)
            return int(m + 1);
    return 0;
}

namespace {

bool HasNoSectionDefinition(const QList<double>& keys)
{
    return std::all_of(keys.begin(), keys.end(), [](double v) { return v == 0; });
}

bool SameNumber(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)); }

TLine DefinitionKeysLine(const QList<double>& v)
{
    TLine keys;
    for (qsizetype i = 0; i < v.size(); ++i)
        SetLineValue(keys, QString::fromLatin1(kSectionKeys[i]), v[i]);
    return keys;
}

TOLines ElementSectionOutline(const TLine& ele)
{
    const QList<double> v = SectionKeysOf(ele);
    const TOLines outline = TElementSection().ExtractElementSecOlines(DefinitionKeysLine(v));
    if (outline.size() > 1)
        return outline;
    if (!HasNoSectionDefinition(v))
        throw TarvolaError(QStringLiteral("单元%1的截面定义无法生成截面，操作失败").arg(ele.LineGroupTag));
    // Typed as numbers: the rectangle b × h of the solver's area and inertia
    // (b·h = a, b·h³/12 = iy); a bar pinned at both ends without inertia gets
    // the square of its area, its ends being released.
    const TEleData d = GetEleStiffnessOfLine(ele);
    const bool truss = IsTrussEleCode(int(std::trunc(Key(ele, "!="))));
    if (d.area <= 0 || (d.Iy <= 0 && !truss))
        throw TarvolaError(
            QStringLiteral("单元%1没有截面定义，其面积或惯性矩不大于0，无法写出截面，操作失败").arg(ele.LineGroupTag));
    const double h = d.Iy > 0 ? std::sqrt(12 * d.Iy / d.area) : std::sqrt(d.area);
    return CreateRectangleSecOlines(h, d.area / h);
}

} // namespace

int TMidasCommandFlow::AppendSectionOfElement(const TLine& ele)
{
    const TOLines outline = ElementSectionOutline(ele);
    const QList<double> v = SectionKeysOf(ele);
    TLine keys = DefinitionKeysLine(v);
    if (HasNoSectionDefinition(v)) {
        const TEleData d = GetEleStiffnessOfLine(ele);
        SetLineValue(keys, QStringLiteral("a="), d.area);
        SetLineValue(keys, QStringLiteral("iy="), d.Iy);
    }
    FSectionOlines.append(keys);
    FSecTypeOlinesSet.append(outline);
    return int(FSecTypeOlinesSet.size() - 1);
}

void TMidasCommandFlow::ExtractFSecOlinesForFEleOlines()
{
    FSectionOlines = TOLines{TLine()};
    FSecTypeOlinesSet = TOLinesSet{TOLines()};
    for (qsizetype k = 1; k < FEleOlines.size(); ++k)
        if (SectionOfElement(FEleOlines[k]) == 0)
            AppendSectionOfElement(FEleOlines[k]);
}

int TMidasCommandFlow::SectionOfElement(const TLine& ele) const
{
    // A section is its definition: elements share a section only when their
    // definition keys are the same, so distinct shapes never merge. Elements
    // typed as numbers share one when their area and inertia agree.
    const QList<double> v = SectionKeysOf(ele);
    const bool numbers = HasNoSectionDefinition(v);
    const TEleData d = numbers ? GetEleStiffnessOfLine(ele) : TEleData();
    for (qsizetype s = 1; s < FSectionOlines.size(); ++s) {
        if (SectionKeysOf(FSectionOlines[s]) != v)
            continue;
        if (!numbers)
            return int(s);
        const TEleData e = GetEleStiffnessOfLine(FSectionOlines[s]);
        if (SameNumber(e.area, d.area) && SameNumber(e.Iy, d.Iy))
            return int(s);
    }
    return 0;
}

void TMidasCommandFlow::ExtractNodes()
{
    FNodes.clear();
    for (qsizetype k = 1; k < FEleOlines.size(); ++k)
        for (bool end : {false, true}) {
            const TUserDefPoint3D p = Point3D(FEleOlines[k], end);
            if (NodeOf(p) == 0)
                FNodes.append(p);
        }
}

void TMidasCommandFlow::ExtractLoads()
{
    FNodalLoadLines.clear();
    FBeamLoadLines.clear();
    // Point loads: at a joint a nodal load, inside an element a beam load at its place.
    for (qsizetype i = 1; i < FLoadOlinesSet.size(); ++i)
        for (qsizetype n = 1; n < FLoadOlinesSet[i].size(); ++n) {
            const TLine& l = FLoadOlinesSet[i][n];
            const TUserDefPoint p1 = StartPoint(l), p2 = EndPoint(l);
            const double p = Key(l, "p=");
            const double dir = l.r > 0 ? 1 : (l.r < 0 ? -1 : 0);
            const double theta = Angle(l);
            const double fx = dir != 0 ? 0 : RoundToDigits(p * std::cos(theta), 2);
            const double fz = dir != 0 ? 0 : RoundToDigits(p * std::sin(theta), 2);
            const double my = dir != 0 ? -p * dir : 0;
            int node = JointAt(p1);
            if (JointAt(p2) != 0)
                node = JointAt(p2);
            if (node != 0) {
                FNodalLoadLines << I(node) + QStringLiteral(",") + N(fx) + QStringLiteral(",0,") + N(fz) +
                                       QStringLiteral(",0,") + N(my) + QStringLiteral(",0,");
                continue;
            }
            double a = 0;
            const TLine e = GetLoadActingEleLine(l, FEleOlines, a);
            if (e.lsDeleted || Length(e) <= 0)
                continue;
            const double d = a / Length(e);
            if (dir != 0) {
                FBeamLoadLines << BeamLoadLine(e.LineGroupTag, "CONMOMENT", "GY", d, my, 0, 0);
                continue;
            }
            if (fx != 0)
                FBeamLoadLines << BeamLoadLine(e.LineGroupTag, "CONLOAD", "GX", d, fx, 0, 0);
            if (fz != 0)
                FBeamLoadLines << BeamLoadLine(e.LineGroupTag, "CONLOAD", "GZ", d, fz, 0, 0);
        }
    for (qsizetype i = 1; i < FDistributedLoadOlinesSet.size(); ++i) {
        const TDistributedLoadOnEle on = GetDistributedLoadOnEle(FDistributedLoadOlinesSet[i], FEleOlines);
        if (!on.found || Length(on.element) <= 0)
            continue;
        const TLine& e = on.element;
        const TLine& direction = on.direction;
        const double q1 = on.q1, q2 = on.q2;
        const double L = Length(e);
        const double d1 = R7(on.a / L), d2 = R7((on.a + on.c) / L);
        const int ie = e.LineGroupTag;
        const double normal = Angle(e) + std::numbers::pi / 2, phi = Angle(direction);
        const double diff = std::abs(AngleDifference(normal, phi)) * 180 / std::numbers::pi;
        const TUserDefPoint a = StartPoint(direction), b = EndPoint(direction);
        if (diff < 1)
            FBeamLoadLines << UniLoadLine(ie, "LZ", q1, q2, d1, d2);
        else if (std::abs(diff - 180) < 1)
            FBeamLoadLines << UniLoadLine(ie, "LZ", -q1, -q2, d1, d2);
        else if (std::abs(a.X - b.X) <= 1e-6)
            FBeamLoadLines << (a.Y < b.Y ? UniLoadLine(ie, "GZ", q1, q2, d1, d2)
                                         : UniLoadLine(ie, "GZ", -q1, -q2, d1, d2));
        else if (std::abs(a.Y - b.Y) <= 1e-6)
            FBeamLoadLines << (a.X < b.X ? UniLoadLine(ie, "GX", q1, q2, d1, d2)
                                         : UniLoadLine(ie, "GX", -q1, -q2, d1, d2));
        else {
            // Any other direction: its global components.
            const double c = RoundToDigits(std::cos(phi), 12), sn = RoundToDigits(std::sin(phi), 12);
            FBeamLoadLines << UniLoadLine(ie, "GX", q1 * c, q2 * c, d1, d2)
                           << UniLoadLine(ie, "GZ", q1 * sn, q2 * sn, d1, d2);
        }
    }
}

void TMidasCommandFlow::ExtractSupports()
{
    FSupportLines.clear();
    FSpringLines.clear();
    for (qsizetype i = 1; i < FSupOlinesSet.size(); ++i)
        for (qsizetype n = 1; n < FSupOlinesSet[i].size(); ++n) {
            const TLine& s = FSupOlinesSet[i][n];
            const int node = JointAt(GetSupportJointPoint(s));
            std::array<bool, 3> r = GetSupportRestraints(s);
            if (node == 0)
                continue;
            // A restrained freedom with a spring constant is held by the
            // spring alone, as the solver holds it: it goes to the spring
            // block and out of the restraint flags.
            std::array<double, 3> k{};
            static const char* const kSpringKeys[] = {"k1=", "k2=", "k3="};
            for (int f = 0; f < 3; ++f)
                if (r[f] && Key(s, kSpringKeys[f]) != 0) {
                    k[f] = Key(s, kSpringKeys[f]);
                    r[f] = false;
                }
            if (k[0] != 0 || k[1] != 0 || k[2] != 0)
                // SDx, SDy (out of the plane), SDz, SRx, SRy (in the plane), SRz.
                FSpringLines << I(node) + QStringLiteral(", LINEAR, ") + N(k[0]) + QStringLiteral(", 0, ") + N(k[1]) +
                                    QStringLiteral(", 0, ") + N(k[2]) + QStringLiteral(", 0, ");
            if (!r[0] && !r[1] && !r[2])
                continue;
            // Dx, Dy (out of the plane, always held), Dz, then the rotations.
            const QChar x = r[0] ? u'1' : u'0', z = r[1] ? u'1' : u'0', m = r[2] ? u'1' : u'0';
            FSupportLines << I(node) + QStringLiteral(",") + x + u'1' + z + m + m + m;
        }
}

QStringList TMidasCommandFlow::GetMidasCommandText()
{
    TMCTManger header;
    header.GetBasicInformation();
    QStringList t = header.FBasicInformation;
    t << QStringLiteral(" ") << QStringLiteral("*MATERIAL    ; Material ");
    for (qsizetype m = 0; m < FMaterials.size(); ++m)
        t << I(int(m + 1)) + QStringLiteral(", USER , ") + I(int(m + 1)) + QStringLiteral(", 0, 0, , C, NO,0, 2,") +
                 N(FMaterials[m].E) + QStringLiteral(",   ") + N(FMaterials[m].u) + QStringLiteral(", ") +
                 FMaterials[m].alpha + QStringLiteral(",") + N(FMaterials[m].R) + QStringLiteral(",     0");
    t << QStringLiteral(" ");
    TMCTSection sections;
    for (qsizetype s = 1; s < FSecTypeOlinesSet.size(); ++s)
        sections.CreateMCTOfSection(int(s), QStringLiteral("Sec") + I(int(s)), FSecTypeOlinesSet[s]);
    t << MctSectionsUnderHeader(sections, t);
    for (qsizetype k = 1; k < FEleOlines.size(); ++k) {
        SetLineValue(FEleOlines[k], QStringLiteral("MAT="), MaterialOfElement(FEleOlines[k]));
        SetLineValue(FEleOlines[k], QStringLiteral("SecID="), SectionOfElement(FEleOlines[k]));
    }
    t << QStringLiteral("*NODE    ; Nodes ");
    for (qsizetype i = 0; i < FNodes.size(); ++i)
        t << I(int(i + 1)) + QStringLiteral(",") + N(FNodes[i].X) + QStringLiteral(",") + N(FNodes[i].Y) +
                 QStringLiteral(",") + N(FNodes[i].Z);
    t << QStringLiteral(" ") << QStringLiteral("*ELEMENT    ; Elements ");
    for (qsizetype k = 1; k < FEleOlines.size(); ++k) {
        const TLine& l = FEleOlines[k];
        t << I(l.LineGroupTag) + QStringLiteral(",BEAM,") + I(MaterialOfElement(l)) + QStringLiteral(",") +
                 I(SectionOfElement(l)) + QStringLiteral(",") + I(NodeOf(Point3D(l, false))) + QStringLiteral(",") +
                 I(NodeOf(Point3D(l, true))) + QStringLiteral(",0");
    }
    t << QStringLiteral(" ") << QStringLiteral("*FRAME-RLS    ; Beam End Release ");
    const QString released = QStringLiteral("000010, 0, 0, 0, 0, 0, 0"),
                  held = QStringLiteral("000000, 0, 0, 0, 0, 0, 0");
    for (qsizetype k = 1; k < FEleOlines.size(); ++k) {
        const TLine& l = FEleOlines[k];
        const int code = int(std::trunc(Key(l, "!=")));
        const bool i = IsTrussEleCode(code) || code == 3 || code == 4;
        const bool j = IsTrussEleCode(code) || code == 5 || code == 6;
        if (!i && !j)
            continue;
        t << I(l.LineGroupTag) + QStringLiteral(",NO,") + (i ? released : held)
          << QStringLiteral("        ") + (j ? released : held);
    }
    t << QStringLiteral(" ") << QStringLiteral(" *CONSTRAINT    ; Supports") << FSupportLines;
    if (!FSpringLines.isEmpty())
        t << QStringLiteral(" ") << QStringLiteral("*SPRING    ; Point Spring Supports")
          << QStringLiteral("; NODE_LIST, Type, SDx, SDy, SDz, SRx, SRy, SRz, GROUP") << FSpringLines;
    t << QStringLiteral(" ") << QStringLiteral("*STLDCASE    ; Static Load Cases ") << QStringLiteral("节点荷载, D ,")
      << QStringLiteral("自重 , D ,") << QStringLiteral("梁单元分布或均布荷载 , D ,")
      << QStringLiteral("温度荷载 , D ,") << QStringLiteral(" ");
    if (FSelfWeight && FEleOlines.size() > 1)
        t << QStringLiteral("*USE-STLD, 自重") << QStringLiteral("*SELFWEIGHT, 0, 0, -1,");
    if (!FNodalLoadLines.isEmpty())
        t << QStringLiteral("*USE-STLD, 节点荷载") << QStringLiteral(" ")
          << QStringLiteral("*CONLOAD    ; Nodal Loads ") << FNodalLoadLines;
    if (!FBeamLoadLines.isEmpty())
        t << QStringLiteral("*USE-STLD,梁单元分布或均布荷载") << QStringLiteral("*BEAMLOAD    ; Element Beam Loads")
          << FBeamLoadLines;
    t << TemperatureLines();
    QStringList end = MctCombinationLines(FSelfWeight);
    end.insert(3, QStringLiteral(" "));
    t << end;
    return t;
}

QStringList TMidasCommandFlow::TemperatureLines() const
{
    // The solver's temperature case: "t1=" on the top fibre, "t2=" on the
    // bottom one, linear over the height ys + yx. Midas takes the centroid's
    // temperature as the element temperature and the difference top − bottom
    // over the same height as the gradient along the local z axis.
    QStringList temper, grad;
    for (qsizetype k = 1; k < FEleOlines.size(); ++k) {
        const TLine& l = FEleOlines[k];
        const double t1 = Key(l, "t1="), t2 = Key(l, "t2=");
        if (t1 == 0 && t2 == 0)
            continue;
        const double ys = Key(l, "ys="), yx = Key(l, "yx="), h = ys + yx;
        const double centroid = h > 0 ? (ys * t2 + yx * t1) / h : t1;
        temper << I(l.LineGroupTag) + QStringLiteral(", ") + N(R7(centroid)) + QStringLiteral(", ");
        if (h > 0 && t1 != t2)
            grad << I(l.LineGroupTag) + QStringLiteral(", ") + N(R7(t1 - t2)) + QStringLiteral(", 0, NO, ") + N(R7(h)) +
                        QStringLiteral(", NO, 0, ");
    }
    QStringList t;
    if (temper.isEmpty())
        return t;
    t << QStringLiteral("*USE-STLD, 温度荷载") << QStringLiteral("*ELTEMPER    ; Element Temperatures")
      << QStringLiteral("; ELEM_LIST, TEMPER, GROUP") << temper;
    if (!grad.isEmpty())
        t << QStringLiteral("*TEMPGRAD    ; Temperature Gradient")
          << QStringLiteral("; ELEM_LIST, TZ, TY, bUSEHZ, HZ, bUSEHY, HY, GROUP") << grad;
    return t;
}

void TMidasCommandFlow::ExtractMidasCommandFlowData() { ShowStreamText(GetMidasCommandText(), true); }
