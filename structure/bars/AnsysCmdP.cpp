#include "bars/AnsysCmdP.h"

#include "bars/MctSection.h"
#include "bars/MidasCmdP.h"
#include "bars/StreamText.h"
#include "model/FrameModel.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "objects/GeoEquality.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/ElementSection.h"

#include <cmath>

using namespace FrameGeo;

namespace {

// Numbers in the general text form; a negative zero is written as 0.
QString F(double v) { return FloatToStr(v == 0 ? 0.0 : v); }
QString I(qsizetype v) { return QString::number(v); }
double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

TUserDefPoint3D Start3D(const TLine& l) { return {l.Points[0].X, l.Points[0].Y, Key(l, "Z1=")}; }
TUserDefPoint3D End3D(const TLine& l) { return {l.Points[1].X, l.Points[1].Y, Key(l, "Z2=")}; }

// Keypoints of one area list: "K" lines are written by the caller.
QString List(qsizetype from, qsizetype to, qsizetype closing = 0)
{
    QStringList s;
    for (qsizetype i = from; i <= to; ++i)
        s << I(i);
    if (closing > 0)
        s << I(closing);
    return s.join(u',');
}

// The areas of one region of c keypoints from base + 1: one area of at most
// 18 keypoints, or a fan of areas of at most 18 keypoints that all close on
// the first keypoint, joined into one.
QStringList RegionAreas(qsizetype base, qsizetype c, const QString& areaComment, const QString& unionLine)
{
    if (c <= 18)
        return {QStringLiteral("A,") + List(base + 1, base + c) + areaComment};
    QStringList out{QStringLiteral("A,") + List(base + 1, base + 18)};
    for (qsizetype s = 18; s < c; s += 16)
        out << QStringLiteral("A,") + List(base + s, std::min(base + s + 16, base + c), base + 1);
    out << unionLine;
    return out;
}

// The DK ending of the restraints of a support; empty when it holds nothing.
QString SupportEnding(const std::array<bool, 3>& r)
{
    const auto [x, y, m] = r;
    if (x && y && m)
        return QStringLiteral(",UX,,,,UY,UZ,RotX,RotY,RotZ     !这是一个固定支座，节点的三个线位移和角位移全部被约束");
    if (x && y)
        return QStringLiteral(",UX,,,,UY,UZ      !这是一个固定铰支座，节点的X、Y、Z三个方向的线位移被约束");
    if (y && m)
        return QStringLiteral(",UY,,,,RotZ   !这是个水平滑动支座，Y向线位移和绕Z轴的角位移被约束");
    if (x && m)
        return QStringLiteral(",UX,,,,RotZ       !这是一个竖向的滑动支座，X向线位移和绕Z轴的角位移被约束");
    if (y)
        return QStringLiteral(",UY,,,,UZ  !这是一个竖向活动支座，Y向位移被约束，同时也约束了Z向的线位移");
    if (x)
        return QStringLiteral(",UX,,,,UZ  !这是一个水平活动支座，X向位移被约束，同时也约束了Z向的线位移");
    if (m)
        return QStringLiteral(",RotZ,,,,UZ  !这是一个转动约束，绕Z轴的角位移被约束，同时也约束了Z向的线位移");
    return {};
}

// The unit move of "SV=" 0: sideways of the beam's direction in the drawing.
TUserDefPoint RuleOffset(const TUserDefPoint3D& a, const TUserDefPoint3D& b)
{
    double dx = 0, dy = 0;
    bool any = false;
    if (std::abs(a.X - b.X) < 0.001 && std::abs(a.Y - b.Y) < 0.001) {
        dy += 1;
        any = true;
    }
    if (std::abs(a.X - b.X) < 0.001 && std::abs(a.Z - b.Z) < 0.001) {
        dx += 1;
        any = true;
    }
    if (std::abs(a.Z - b.Z) < 0.001 && std::abs(a.Y - b.Y) < 0.001) {
        dy += 1;
        any = true;
    }
    if (!any)
        dy = 1;
    return {dx, dy};
}

// The unit move of a beam's orientation line according to "SV=" (1: +Y,
// 2: +X). A move along the beam, or none (another "SV="), would put the
// orientation keypoint on the beam's line, which the element cannot take:
// it takes the rule of "SV=" 0.
TUserDefPoint OrientationOffset(const TLine& ele)
{
    const TUserDefPoint3D a = RoundPoint3D(Start3D(ele), 5), b = RoundPoint3D(End3D(ele), 5);
    const int sv = int(std::trunc(Key(ele, "SV=")));
    const TUserDefPoint d = sv == 1 ? TUserDefPoint{0, 1} : sv == 2 ? TUserDefPoint{1, 0} : TUserDefPoint{0, 0};
    const double ex = b.X - a.X, ey = b.Y - a.Y, ez = b.Z - a.Z;
    const double along = std::hypot(ez * d.Y, ez * d.X, ex * d.Y - ey * d.X);
    if (sv != 0 && along > 1e-9 * std::hypot(ex, ey, ez))
        return d;
    return RuleOffset(a, b);
}

// The orientation line of a beam in the section model: the element moved by
// one unit according to "SV=".
TLine OrientationLine(const TLine& ele)
{
    const TUserDefPoint d = OrientationOffset(ele);
    return MoveLineByOffset(ele, d.X, d.Y);
}

// The distances from the centroid of a section as it is meshed (the regions
// of GetAnsysSectionRegions, each a polygon through the start points of its
// lines, the holes taken out) up to its top and down to its bottom.
std::pair<double, double> MeshFibres(const TOLines& section)
{
    const TOLinesSet regions = GetAnsysSectionRegions(section);
    double area = 0, moment = 0, top = 0, bottom = 0;
    bool first = true;
    for (qsizetype r = 1; r < regions.size(); ++r) {
        const TOLines& poly = regions[r];
        double a = 0, s = 0;
        for (qsizetype i = 1; i < poly.size(); ++i) {
            const TUserDefPoint p = StartPoint(poly[i]), q = StartPoint(poly[i + 1 < poly.size() ? i + 1 : 1]);
            const double c = p.X * q.Y - q.X * p.Y;
            a += c / 2;
            s += (p.Y + q.Y) * c / 6;
            top = first ? p.Y : std::max(top, p.Y);
            bottom = first ? p.Y : std::min(bottom, p.Y);
            first = false;
        }
        const double sign = (r == 1 ? 1 : -1) * (a < 0 ? -1 : 1);
        area += sign * a;
        moment += sign * s;
    }
    const double centroid = area != 0 ? moment / area : 0;
    return {top - centroid, centroid - bottom};
}

// The distances from the centroid of an axis-model beam down to its bottom
// face and up to its top face: "yx=" and "ys=", half of "H=" each for a
// beam without them.
std::pair<double, double> AxisFaces(const TLine& l)
{
    const double ys = Key(l, "ys="), yx = Key(l, "yx=");
    if (ys == 0 && yx == 0)
        return {Key(l, "H=") / 2, Key(l, "H=") / 2};
    return {yx, ys};
}

// In the section model: +1 when the beam's local z (towards its
// orientation keypoint) is the axis model's local y (Z × x, the left of
// I → J), else −1.
double SectionSide(const TLine& ele)
{
    const TUserDefPoint k = OrientationOffset(ele), a = StartPoint(ele), b = EndPoint(ele);
    return k.X * (a.Y - b.Y) + k.Y * (b.X - a.X) < 0 ? -1 : 1;
}

QString KLine(qsizetype k, const TUserDefPoint3D& p)
{
    return QStringLiteral("k,") + F(double(k)) + u',' + F(p.X) + u',' + F(p.Y) + u',' + F(p.Z);
}

} // namespace

QStringList AnsysBeamRealConstants(const QString& n, const TLine& ele, const QString& comment)
{
    // TKZB and TKYB are distances from the centroid to the faces, not the
    // section's full width and height.
    const double iy = Key(ele, "iy="), ix = Key(ele, "ix=");
    const auto [bottom, top] = AxisFaces(ele);
    QStringList t{QStringLiteral("R,") + n + u',' + F(Key(ele, "a=")) + u',' + F(iy) + u',' + F(ix == 0 ? iy : ix) +
                  u',' + F(Key(ele, "B=") / 2) + u',' + F(bottom) + comment};
    if (top != bottom)
        t << QStringLiteral("RMORE,,,,,,") << QStringLiteral("RMORE,,,,,,") << QStringLiteral("RMORE,,,,") + F(top);
    return t;
}

TLine AnsysOrientationLine(const TLine& ele) { return OrientationLine(ele); }
TUserDefPoint AnsysOrientationOffset(const TLine& ele) { return OrientationOffset(ele); }

TPointsSet3D GetPointsSet3DOfEleOlines(TOLines& eleOlines)
{
    bool numbered = eleOlines.size() > 1;
    for (qsizetype k = 1; k < eleOlines.size(); ++k)
        numbered = numbered && eleOlines[k].tag1 > 0 && eleOlines[k].tag2 > 0;
    TPointsSet3D pts{TUserDefPoint3D()};
    if (!numbered) {
        for (qsizetype k = 1; k < eleOlines.size(); ++k)
            for (bool end : {false, true}) {
                const TUserDefPoint3D p = end ? End3D(eleOlines[k]) : Start3D(eleOlines[k]);
                qsizetype n = 1;
                while (n < pts.size() && !IsSamePoint3D(pts[n], p))
                    ++n;
                if (n == pts.size())
                    pts.append(p);
                (end ? eleOlines[k].tag2 : eleOlines[k].tag1) = int(n);
            }
        return pts;
    }
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        const TLine& l = eleOlines[k];
        const int n = std::max(l.tag1, l.tag2);
        if (pts.size() <= n)
            pts.resize(n + 1);
        pts[l.tag1] = Start3D(l);
        pts[l.tag2] = End3D(l);
    }
    return pts;
}

int NumberAnsysEleSections(TOLines& eleOlines, TOLinesSet& sections)
{
    sections = TOLinesSet{TOLines()};
    QList<QList<double>> keys;
    QList<int> ids;
    const TElementSection catalogue;
    for (qsizetype k = 1; k < eleOlines.size(); ++k) {
        const QList<double> v = SectionKeysOf(eleOlines[k]);
        qsizetype s = keys.indexOf(v);
        if (s < 0) {
            TOLines outline = catalogue.ExtractElementSecOlines(eleOlines[k]);
            if (outline.size() < 2) {
                sections = TOLinesSet{TOLines()};
                return 0;
            }
            keys.append(v);
            s = keys.size() - 1;
            SetLineValue(outline[1], QStringLiteral("SecID="), double(s + 1));
            sections.append(outline);
        }
        ids.append(int(s + 1));
    }
    for (qsizetype k = 1; k < eleOlines.size(); ++k)
        SetLineValue(eleOlines[k], QStringLiteral("SecID="), ids[k - 1]);
    return int(keys.size());
}

TOLinesSet GetAnsysSectionRegions(const TOLines& section)
{
    const TOLinesSet loops = GetSectionLoopsOuterFirst(section);
    TOLinesSet regions{TOLines()};
    double left = 0, right = 0, top = 0;
    bool first = true;
    for (qsizetype i = 1; i < loops.size(); ++i) {
        const TOLines poly = GetSectionLoopPolyline(loops[i]);
        for (qsizetype k = 1; k < poly.size(); ++k)
            for (const TUserDefPoint& p : {StartPoint(poly[k]), EndPoint(poly[k])}) {
                left = first ? p.X : std::min(left, p.X);
                right = first ? p.X : std::max(right, p.X);
                top = first ? p.Y : std::max(top, p.Y);
                first = false;
            }
        regions.append(poly);
    }
    const double dx = -(left + right) / 2, dy = -top;
    for (qsizetype i = 1; i < regions.size(); ++i)
        for (qsizetype k = 1; k < regions[i].size(); ++k)
            regions[i][k] = MoveLineByOffset(regions[i][k], dx, dy);
    return regions;
}

QStringList GetAnsysSectionMeshBlock(int k, const TOLines& section, bool plane)
{
    QStringList t{QStringLiteral("FINISH   !退出PREP7处理器"), QStringLiteral("/CLEAR     !清除当前数据"),
                  QStringLiteral("/Prep7    !进入prep7处理器")};
    const TOLinesSet regions = GetAnsysSectionRegions(section);
    qsizetype base = 0;
    for (qsizetype r = 1; r < regions.size(); ++r) {
        const TOLines& region = regions[r];
        const qsizetype c = region.size() - 1;
        for (qsizetype i = 1; i <= c; ++i) {
            const TUserDefPoint p = StartPoint(region[i]);
            t << QStringLiteral("K,") + F(double(base + i)) + u',' + F(RoundToDigits(p.X, 10)) + u',' +
                     F(RoundToDigits(p.Y, 10)) + QStringLiteral("        !定义关键点");
        }
        const QString areaComment = plane ? QStringLiteral("     !第") + I(r) + QStringLiteral("面域") : QString();
        const QString unionLine =
            plane ? QStringLiteral("aadd,ALL     !第") + I(r) + QStringLiteral("面域") : QStringLiteral("aadd,ALL");
        if (r == 1) {
            t << RegionAreas(base, c, areaComment, unionLine);
        } else {
            // A hole: its areas apart from the outer region, then subtracted.
            t << QStringLiteral("CM,SECOUT,AREA") << RegionAreas(base, c, areaComment, QString());
            if (c > 18) {
                t.removeLast();
                t << QStringLiteral("CMSEL,U,SECOUT") << QStringLiteral("aadd,ALL");
            }
            t << QStringLiteral("CM,SECHOLE,AREA") << QStringLiteral("ASEL,ALL")
              << QStringLiteral("ASBA,SECOUT,SECHOLE");
        }
        base += c;
    }
    if (plane)
        t << QStringLiteral("ET,1,PLANE82        !PLANE82面域定义") << QStringLiteral("ESIZE,0.2        !网分数据定义")
          << QStringLiteral("AMESH,ALL        !网格划分")
          << QStringLiteral("SECWRITE,MYSEC") + I(k) + QStringLiteral("        !写入截面名称");
    else
        t << QStringLiteral("ET,1,PLANE82        !截面网格划分数定义")
          << QStringLiteral("ESIZE,0.2        !截面网格划分数定义") << QStringLiteral("AMESH,ALL        !截面网格划分")
          << QStringLiteral("SECWRITE,MYSEC") + I(k) + QStringLiteral("        ! 截面名称定义");
    return t;
}

QStringList GetAnsysAPDLText(TAnsysPlaneModel& m)
{
    TOLines& ele = m.eleOlines;
    if (ele.size() < 2)
        throw TarvolaError(QStringLiteral("没有杆件单元，无法生成ANSYS命令流！"));
    const TPointsSet3D pts = GetPointsSet3DOfEleOlines(ele);
    const qsizetype N = pts.size() - 1;
    // The temperature case: every heated element, evenly or with a
    // temperature that varies over its height.
    QList<qsizetype> heated;
    if (m.temperature)
        for (qsizetype k = 1; k < ele.size(); ++k)
            if (Key(ele[k], "t1=") != 0 || Key(ele[k], "t2=") != 0)
                heated.append(k);
    const bool temperature = !heated.isEmpty();
    QStringList t{QStringLiteral("       !平面杆件结构静力分析"), QString(16, u' ')};
    t << QStringLiteral("!==========前处理==========");
    int count = NumberAnsysEleSections(ele, m.AllSecOlinesSet);
    if (!m.sectionModel)
        count = 0;
    const bool sections = count > 0;
    if (sections)
        for (qsizetype s = 1; s < m.AllSecOlinesSet.size(); ++s)
            t << GetAnsysSectionMeshBlock(int(s), m.AllSecOlinesSet[s], true);
    t << QStringLiteral("FINISH   !退出PREP7处理器") << QStringLiteral("/CLEAR     !清除当前数据")
      << QStringLiteral("/Prep7    !进入prep7处理器");
    if (!sections)
        t << QStringLiteral("!创建线，赋予线属性");
    t << QStringLiteral("*DO,I,1,5,1     !连续定义5个单元类型参考号，单元类型为BEAM44")
      << QStringLiteral("   ET,I,BEAM44") << QStringLiteral("*ENDDO")
      << QStringLiteral("ET,6,Link8    !定义第6个单元类型参考号，单元类型为Link8")
      << QStringLiteral("KEYOPT,3,7,1    !定义单元左端绕Z轴角位移自由度释放类型号为3")
      << QStringLiteral("KEYOPT,5,8,1   !定义单元右端绕Z轴角位移自由度释放类型号为5");
    // The section model's beams bend in the plane about their y axis.
    if (sections)
        t << QStringLiteral("KEYOPT,2,7,10    !定义单元左端绕Y轴角位移自由度释放类型号为2")
          << QStringLiteral("KEYOPT,4,8,10   !定义单元右端绕Y轴角位移自由度释放类型号为4");
    // One material per distinct modulus, Poisson's ratio and unit weight, in
    // order of first use; every element line is given its own.
    QList<std::array<double, 4>> materials;
    QList<int> materialOf{0};
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const std::array<double, 4> v{Key(ele[k], "em="), Key(ele[k], "u="), Key(ele[k], "r="),
                                      temperature ? Key(ele[k], "@=") * 1e-5 : 0};
        qsizetype at = materials.indexOf(v);
        if (at < 0) {
            materials.append(v);
            at = materials.size() - 1;
        }
        materialOf.append(int(at + 1));
    }
    for (qsizetype i = 0; i < materials.size(); ++i) {
        const QString id = I(i + 1) + u',';
        t << QStringLiteral("MP,EX,") + id + F(materials[i][0]) + QStringLiteral("        !定义弹性模量")
          << QStringLiteral("MP,prxy,") + id + F(materials[i][1]) + QStringLiteral("      !定义泊松比")
          << QStringLiteral("MP,DENS,") + id + F(materials[i][2]) + QStringLiteral("       !定义单元容重");
        if (temperature)
            t << QStringLiteral("MP,ALPX,") + id + F(materials[i][3]) + QStringLiteral("       !定义线膨胀系数");
    }
    if (temperature)
        t << QStringLiteral("TREF,0       !参考温度");
    for (qsizetype i = 1; i <= N; ++i) {
        const TUserDefPoint3D p = RoundPoint3D(pts[i], 4);
        t << QStringLiteral("K,") + F(double(i)) + u',' + F(p.X) + u',' + F(p.Y) +
                 QStringLiteral("        !定义关键点");
    }
    const QString realComment = QStringLiteral("      !定义实常数");
    const QString lineSel = QStringLiteral("LSEL,none      !默认选前一线段");
    const QString linkAttr = QStringLiteral("      !设置上面连接线的单元属性：包括材料属性、实常数及LINK8单元类型");
    const QString beamAttr = QStringLiteral("     !设置上面连接线的单元属性：包括材料属性、实常数及BEAM44单元类型");
    qsizetype T = N;
    QList<TUserDefPoint> orientation; // the section model's orientation keypoints
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const TLine& l = ele[k];
        const double n = l.LineGroupTag;
        const QString mat = I(materialOf[k]);
        const bool beam = Key(l, "!=") > 1;
        const QString line = QStringLiteral("L,") + F(double(l.tag1)) + u',' + F(double(l.tag2)) +
                             QStringLiteral("          !连接两关键点为直线");
        if (!sections) {
            if (beam) {
                t << AnsysBeamRealConstants(F(n), l, realComment);
            } else
                t << QStringLiteral("R,") + F(n) + u',' + F(Key(l, "a=")) + realComment;
            t << lineSel << line
              << (beam ? QStringLiteral("LATT,") + mat + u',' + F(n) + QStringLiteral(",1") + beamAttr
                       : QStringLiteral("LATT,") + mat + u',' + F(n) + QStringLiteral(",6") + linkAttr);
            continue;
        }
        const double sec = Key(l, "SecID=");
        if (beam)
            t << QStringLiteral("SECTYPE,") + F(sec) + QStringLiteral(",BEAM,MESH")
              << QStringLiteral("SECREAD,MYSEC") + F(sec) + QStringLiteral(",,,MESH");
        else
            t << QStringLiteral("R,") + F(n) + u',' + F(Key(l, "a=")) + realComment;
        t << lineSel << line;
        if (!beam) {
            t << QStringLiteral("LATT,") + mat + u',' + F(n) + QStringLiteral(",6") + linkAttr;
            continue;
        }
        const TLine o = OrientationLine(l);
        t << KLine(T + 1, RoundPoint3D(Start3D(o), 5)) << KLine(T + 2, RoundPoint3D(End3D(o), 5));
        orientation << StartPoint(o) << EndPoint(o);
        T += 2;
        t << QStringLiteral("LATT,") + mat + QStringLiteral(",,1,,") + I(T - 1) + u',' + I(T) + u',' + F(sec) +
                 beamAttr;
    }
    t << QStringLiteral("!==========划分网格==========") << QStringLiteral("LSEL,ALL      !选择所有线段")
      << QStringLiteral("LESIZE,ALL,,,1     !网格划分定义：一条线段一个单元")
      << QStringLiteral("LMESH,ALL      !所有线段进行网格划分，形成单元");

    t << QStringLiteral("!==========定义约束==========");
    const qsizetype S = m.supOlines.size() - 1;
    // A restrained freedom with a spring constant is held by the spring
    // alone, as the solver holds it: a spring element to a fixed base.
    struct TSpring
    {
        qsizetype joint;
        int freedom; // 0 X, 1 Y, 2 rotation
        double k;
    };
    QList<TSpring> springs;
    for (qsizetype k = 1; k <= S; ++k) {
        const TLine& s = m.supOlines[k];
        std::array<bool, 3> r = GetSupportRestraints(s);
        const TUserDefPoint j = GetSupportJointPoint(s);
        qsizetype joint = 0;
        for (qsizetype i = 1; i <= N && joint == 0; ++i)
            if (IsSamePoint(j, {pts[i].X, pts[i].Y}))
                joint = i;
        static const char* const kSpringKeys[] = {"k1=", "k2=", "k3="};
        for (int f = 0; f < 3; ++f)
            if (r[f] && Key(s, kSpringKeys[f]) != 0) {
                r[f] = false;
                if (joint > 0)
                    springs.append({joint, f, Key(s, kSpringKeys[f])});
            }
        const QString ending = SupportEnding(r);
        if (ending.isEmpty())
            continue;
        t << QStringLiteral("K,") + I(T + k) + u',' + F(RoundToDigits(j.X, 4)) + u',' + F(RoundToDigits(j.Y, 4)) +
                 QStringLiteral("     !定义关键点")
          << QStringLiteral("DK,") + I(T + k) + ending;
    }

    // Keypoint numbers after the support and the load objects' own.
    qsizetype last = T + S + std::max<qsizetype>(0, m.LoadOlinesSet.size() - 1);
    if (m.loads) {
        t << QStringLiteral("!==========定义荷载==========");
        const auto WriteArrow = [&](const TLine& l, qsizetype kp) {
            // The joint at an end of the arrow, found as the solver finds it.
            TUserDefPoint at;
            bool joint = false;
            for (qsizetype k = 1; k < ele.size() && !joint; ++k)
                for (const TUserDefPoint& e : {StartPoint(l), EndPoint(l)})
                    if (!joint && (IsSamePoint(e, StartPoint(ele[k])) || IsSamePoint(e, EndPoint(ele[k])))) {
                        at = e;
                        joint = true;
                    }
            if (!joint) {
                const bool onA = IsPointOnOlines(StartPoint(l), ele), onB = IsPointOnOlines(EndPoint(l), ele);
                if (onA == onB)
                    return;
                // A concentrated load inside an element has no keypoint of
                // the mesh to act on: refused rather than left out.
                at = onA ? StartPoint(l) : EndPoint(l);
                throw TarvolaError(QStringLiteral("集中荷载P=") + F(Key(l, "p=")) + QStringLiteral("作用在X=") +
                                   F(RoundToDigits(at.X, 4)) + QStringLiteral(";Y=") + F(RoundToDigits(at.Y, 4)) +
                                   QStringLiteral("处，不在单元节点上，请在该处分割单元后再生成ANSYS命令流！"));
            }
            const double P = Key(l, "p=");
            double fx = 0, fy = 0, mz = 0;
            if (std::abs(l.r) >= 1e-7)
                mz = l.r < 0 ? -P : P;
            else {
                const double theta = Angle(l);
                fx = RoundToDigits(P * std::cos(theta), 2);
                fy = RoundToDigits(P * std::sin(theta), 2);
            }
            t << QStringLiteral("K,") + I(kp) + u',' + F(RoundToDigits(at.X, 4)) + u',' + F(RoundToDigits(at.Y, 4)) +
                     QStringLiteral("     !定义关键点");
            const std::array<std::tuple<const char*, double, const char*>, 6> parts{{
                {",FX,", fx, "    !节点在X方向的节点力"},
                {",FY,", fy, "    !节点在Y方向的节点力"},
                {",FZ,", 0, "    !节点在Z方向的节点力"},
                {",MX,", 0, "    !节点绕X方向的节点力矩"},
                {",MY,", 0, "    !节点绕Y方向的节点力矩"},
                {",MZ,", mz, "    !节点绕Z方向的节点力矩,逆时针转为正"},
            }};
            for (const auto& [label, v, comment] : parts)
                if (std::abs(v) > 0.01)
                    t << QStringLiteral("FK,") + I(kp) + QLatin1String(label) + F(v) + QString::fromUtf8(comment);
        };
        // Every arrow of a load object is one load, as the solver reads it (a
        // joint-load object of a truss holds one arrow per loaded joint): the
        // first arrow of object p takes keypoint T+S+p, the further arrows
        // the numbers after the last object's.
        for (qsizetype p = 1; p < m.LoadOlinesSet.size(); ++p) {
            const TOLines& o = m.LoadOlinesSet[p];
            const int kind = KindOf(o);
            if (kind != kJointLoadKind && kind != kEleLoadKind)
                continue;
            for (qsizetype a = 1; a < o.size(); ++a) {
                const TLine& l = o[a];
                if (l.LineGroupUseType != kind)
                    continue;
                const qsizetype kp = a == 1 ? T + S + p : ++last;
                WriteArrow(l, kp);
            }
        }
        if (m.disLoadOlinesSet.size() > 1) {
            const TEleLoadTable rows = GetEleLoadCalculationData(ele, m.disLoadOlinesSet, TOLines{TLine()});
            for (int r = 1; r <= rows.count(); ++r) {
                const int e = rows.Loadxx[r][1], code = rows.Loadxx[r][2];
                const TEleLoadRow& d = rows.dff[r];
                // A load over part of the element keeps its place by the offsets.
                const double a = d[3], c = d[4], L = d[5];
                const QString offsets = a > 1e-6 || L - a - c > 1e-6 ? QStringLiteral(",,,") + F(RoundToDigits(a, 7)) +
                                                                           u',' + F(RoundToDigits(L - a - c, 7))
                                                                     : QString();
                // Transverse: along the axis model's local y; a section-model
                // beam has that direction on its z axis (face 1), with the
                // sign of SectionSide.
                qsizetype at = 1;
                while (at + 1 < ele.size() && ele[at].LineGroupTag != e)
                    ++at;
                const bool across = sections && Key(ele[at], "!=") > 1;
                const double sign = across ? -SectionSide(ele[at]) : -1;
                if (code == 2)
                    t << QStringLiteral("SFBEAM,") + I(e) +
                             (across ? QStringLiteral(",1,PRES,") : QStringLiteral(",2,PRES,")) + F(sign * d[1]) +
                             u',' + F(sign * d[2]) + offsets +
                             (across ? QStringLiteral("     !施加单元Z向线荷载")
                                     : QStringLiteral("     !施加单元Y向线荷载"));
                else if (code == 4)
                    t << QStringLiteral("SFBEAM,") + I(e) + QStringLiteral(",3,PRES,") + F(d[1]) + u',' + F(d[2]) +
                             offsets + QStringLiteral("     !施加单元X向线荷载");
            }
        }
    }

    if (temperature) {
        t << QStringLiteral("!==========定义温度荷载==========");
        for (const qsizetype k : heated) {
            const TLine& l = ele[k];
            const QString n = I(l.LineGroupTag);
            const double t1 = Key(l, "t1="), t2 = Key(l, "t2=");
            const double ys = Key(l, "ys="), h = ys + Key(l, "yx=");
            // A gradient over no height is refused, as the solver refuses it.
            if (t1 != t2 && h <= 0)
                throw TarvolaError(QStringLiteral("单元") + n +
                                   QStringLiteral("的截面高度（ys=与yx=之和）为0，无法计算温度梯度荷载！"));
            const bool graded = t1 != t2;
            // The solver's temperature: t1 on the top fibre (ys above the
            // axis), t2 on the bottom one, linear over the height h.
            const double axis = graded ? t1 + (t2 - t1) * ys / h : t1;
            if (Key(l, "!=") <= 1) {
                const QString v = F(axis);
                t << QStringLiteral("BFE,") + n + QStringLiteral(",TEMP,1,") + v + u',' + v +
                         QStringLiteral("     !单元两端温度");
                continue;
            }
            // BEAM44 takes T1..T4 at node I and T5..T8 at node J, at the
            // corners (−y, −z), (+y, −z), (+y, +z), (−y, +z) of its section,
            // the temperature linear between its faces. The solver's
            // temperature at a distance y from the axis towards its top
            // fibre is axis + slope·y.
            const double slope = graded ? (t1 - t2) / h : 0;
            const auto At = [&](double y) { return graded ? F(RoundToDigits(axis + slope * y, 10)) : F(t1); };
            QString corners;
            if (!sections) {
                // Axis model: the bottom face TKYB ("yx=") below the
                // centroid, the top face TKYT ("ys=") above it, local y
                // towards the top (Z × x without an orientation keypoint, on
                // the side of the solver's top fibre): the faces take t2
                // and t1, the temperature linear between them.
                const QString lo = graded ? F(t2) : F(t1), hi = F(t1);
                corners = QStringList{lo, hi, hi, lo}.join(u',');
            } else {
                // Section model: the mesh's X is local y, its Y local z,
                // towards the orientation keypoint; the faces are the meshed
                // section's top (+z) and bottom (−z), at its own distances
                // from the centroid, so the solver's line holds at every
                // fibre of the section. The solver's top fibre lies on the
                // side of local +y of the plane element (the left of I → J),
                // which is local +z where the orientation keypoint lies on
                // that side, else −z.
                const double side = SectionSide(l);
                const auto [top, bottom] = MeshFibres(m.AllSecOlinesSet[qsizetype(Key(l, "SecID="))]);
                const QString lo = At(-side * bottom), hi = At(side * top);
                corners = QStringList{lo, lo, hi, hi}.join(u',');
            }
            t << QStringLiteral("BFE,") + n + QStringLiteral(",TEMP,1,") + corners + QStringLiteral("     !单元I端温度")
              << QStringLiteral("BFE,") + n + QStringLiteral(",TEMP,5,") + corners +
                     QStringLiteral("     !单元J端温度");
        }
    }

    if (!springs.isEmpty()) {
        // COMBIN14 springs along one freedom each, meshed from the joint to a
        // base keypoint apart from every other keypoint, the base held.
        t << QStringLiteral("!==========定义弹性支座==========")
          << QStringLiteral("ET,7,COMBIN14    !定义第7个单元类型参考号，X向线弹簧") << QStringLiteral("KEYOPT,7,2,1")
          << QStringLiteral("ET,8,COMBIN14    !定义第8个单元类型参考号，Y向线弹簧") << QStringLiteral("KEYOPT,8,2,2")
          << QStringLiteral("ET,9,COMBIN14    !定义第9个单元类型参考号，绕Z轴转动弹簧")
          << QStringLiteral("KEYOPT,9,2,6");
        int realSet = 0;
        for (qsizetype k = 1; k < ele.size(); ++k)
            realSet = std::max(realSet, ele[k].LineGroupTag);
        QList<TUserDefPoint> taken = orientation;
        for (qsizetype i = 1; i <= N; ++i)
            taken.append({pts[i].X, pts[i].Y});
        for (const TSpring& sp : springs) {
            const TUserDefPoint j{RoundToDigits(pts[sp.joint].X, 4), RoundToDigits(pts[sp.joint].Y, 4)};
            TUserDefPoint base{j.X, j.Y - 1};
            const auto near = [&](const TUserDefPoint& q) {
                for (const TUserDefPoint& o : taken)
                    if (std::abs(o.X - q.X) < 0.01 && std::abs(o.Y - q.Y) < 0.01)
                        return true;
                return false;
            };
            while (near(base))
                base.Y -= 1;
            taken.append(base);
            ++realSet;
            ++last;
            t << QStringLiteral("R,") + I(realSet) + u',' + F(sp.k) + QStringLiteral("      !定义弹簧刚度")
              << QStringLiteral("K,") + I(last) + u',' + F(base.X) + u',' + F(base.Y) +
                     QStringLiteral("     !定义弹簧基础关键点")
              << lineSel
              << QStringLiteral("L,") + I(sp.joint) + u',' + I(last) + QStringLiteral("          !连接节点与弹簧基础")
              << QStringLiteral("LATT,1,") + I(realSet) + u',' + I(7 + sp.freedom) +
                     QStringLiteral("      !设置弹簧的单元属性：弹簧刚度及COMBIN14单元类型")
              << QStringLiteral("LESIZE,ALL,,,1") << QStringLiteral("LMESH,ALL")
              << QStringLiteral("DK,") + I(last) + QStringLiteral(",ALL,0     !弹簧基础固定");
        }
        t << QStringLiteral("LSEL,ALL      !选择所有线段");
    }
    t << QStringLiteral("NUMMRG,KP,0.005    !对所有关键点进行合并  ") << QStringLiteral("!以下为释放自由度      ");
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const double n = ele[k].LineGroupTag;
        const int g = int(std::trunc(Key(ele[k], "!=")));
        if (g < 3 || g > 6)
            continue;
        // The axis model's hinges turn about z (types 3, 5), the section
        // model's about y (types 2, 4).
        const int type = (g == 4 || g == 6 ? g - 1 : g) - (sections ? 1 : 0);
        t << QStringLiteral("EMODIF,") + F(n) + QStringLiteral(",TYPE,") + F(type) +
                 QStringLiteral("       !对给定单元号") + F(n) + QStringLiteral("按第") + F(g) +
                 QStringLiteral("类型进行自由度释放");
    }
    t << QStringLiteral("ALLSEL,ALL             !选择全部实体")
      << QStringLiteral("/SOLU                  !进入solu求解器");
    if (m.selfWeight)
        t << QStringLiteral("ACEL,,1               !计算结构自重");
    t << QStringLiteral("SOLVE                  !结构力学求解计算")
      << QStringLiteral("/POST1                 !进入后处理器") << QStringLiteral("PLDISP,1               !显示变形");
    t << QStringLiteral("ETABLE,FXI,SMISC,1     !定义单元左端轴力表")
      << QStringLiteral("ETABLE,FXJ,SMISC,7     !定义单元右端轴力表")
      << QStringLiteral("ETABLE,FYI,SMISC,2     !定义单元左端Y向剪力表")
      << QStringLiteral("ETABLE,FYJ,SMISC,8     !定义单元右端Y向剪力表")
      << QStringLiteral("ETABLE,FZI,SMISC,3     !定义单元左端Z向剪力表")
      << QStringLiteral("ETABLE,FZJ,SMISC,9     !定义单元右端Z向剪力表")
      << QStringLiteral("ETABLE,MXI,SMISC,4     !定义单元左端绕X轴钮矩表")
      << QStringLiteral("ETABLE,MXJ,SMISC,10    !定义单元右端绕X轴钮矩表")
      << QStringLiteral("ETABLE,MYI,SMISC,5     !定义单元左端绕Y轴弯矩表")
      << QStringLiteral("ETABLE,MYJ,SMISC,11    !定义单元右端绕Y轴弯矩表")
      << QStringLiteral("ETABLE,MZI,SMISC,6     !定义单元左端绕Z轴弯矩表")
      << QStringLiteral("ETABLE,MZJ,SMISC,12    !定义单元右端绕Z轴弯矩表") << QStringLiteral("ETABLE,SMINI,NMISC,2")
      << QStringLiteral("ETABLE,SMINJ,NMISC,4") << QStringLiteral("PLLS,FXI,FXJ           !显示轴力")
      << QStringLiteral("PLLS,FYI,FYJ           !显示剪力  ") << QStringLiteral("PLLS,MXI,MXJ           !显示扭矩")
      << QStringLiteral("PLLS,MYI,MYJ           !显示绕Y轴的弯矩") << QStringLiteral("PLLS,SMINI,SMINJ")
      << QStringLiteral("PLLS,MZI,MZJ           !显示单元绕Z轴的弯矩");
    return t;
}

void ShowAnsysAPDL(TAnsysPlaneModel& model) { ShowStreamText(GetAnsysAPDLText(model), true); }
