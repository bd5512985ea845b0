#include "bars/AnsysCmd3D.h"

#include "bars/AnsysCmdP.h"
#include "bars/Ele3DModel.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

QString F(double v) { return FloatToStr(v == 0 ? 0.0 : v); }
QString I(qsizetype v) { return QString::number(v); }
double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
bool IsBeam(const TLine& l) { return Key(l, "!=") > 1; }

const QString kRealComment = QStringLiteral("      !定义实常数");
const QString kLineSel = QStringLiteral("LSEL,none      !默认选前一线段");
const QString kLineComment = QStringLiteral("          !连接两关键点为直线");
const QString kLinkAttr = QStringLiteral("      !设置上面连接线的单元属性：包括材料属性、实常数及LINK8单元类型");
const QString kBeamAttr = QStringLiteral("     !设置上面连接线的单元属性：包括材料属性、实常数及BEAM44单元类型");

QString KPoint(const char* head, qsizetype k, const TUserDefPoint3D& p)
{
    return QString::fromLatin1(head) + I(k) + u',' + F(p.X) + u',' + F(p.Y) + u',' + F(p.Z);
}

QStringList Header(const TAnsys3DModel& m, bool sectionAxes = false)
{
    QStringList t{QStringLiteral("!Tarvola之ANSYS命令流生成器"),
                  QString(16, u' '),
                  QStringLiteral("!1.前处理"),
                  QStringLiteral("FINISH"),
                  QStringLiteral("/CLEAR"),
                  QStringLiteral("/Prep7"),
                  QStringLiteral("!创建线，赋予线属性"),
                  QStringLiteral("*DO,I,1,5,1"),
                  QStringLiteral("ET,I,BEAM44"),
                  QStringLiteral("*ENDDO"),
                  QStringLiteral("ET,6,link8"),
                  QStringLiteral("KEYOPT,3,7,1  "),
                  QStringLiteral("KEYOPT,5,8,1 ")};
    // The section model's beams turn in their plane about their y axis
    // (their z lies in the plane): their hinges are types 2 and 4.
    if (sectionAxes)
        t << QStringLiteral("KEYOPT,2,7,10") << QStringLiteral("KEYOPT,4,8,10");
    t << QStringLiteral("MP,EX,1,") + F(Key(m.materialLine, "em="))
      << QStringLiteral("MP,prxy,1,") + F(Key(m.materialLine, "u="))
      << QStringLiteral("MP,DENS,1,") + F(Key(m.materialLine, "r="));
    return t;
}

// The section of a beam: a tube for a section of two circles (inner radius
// first), else the meshed section written by its mesh block.
QStringList SectionLines(const TAnsys3DModel& m, const TLine& l, bool withOffset)
{
    const double secId = Key(l, "SecID=");
    const qsizetype s = qsizetype(std::llround(secId));
    const TOLines* sec = s >= 1 && s < m.AllSecOlinesSet.size() ? &m.AllSecOlinesSet[s] : nullptr;
    QStringList t;
    if (sec && sec->size() == 3) {
        const double r1 = std::abs((*sec)[1].r), r2 = std::abs((*sec)[2].r);
        t << QStringLiteral("SECTYPE,") + I(s) + QStringLiteral(",BEAM,CTUBE")
          << QStringLiteral("SECDATA,") + F(std::min(r1, r2)) + u',' + F(std::max(r1, r2)) + QStringLiteral(",16");
    } else {
        t << QStringLiteral("SECTYPE,") + F(secId) + QStringLiteral(",BEAM,MESH")
          << QStringLiteral("SECREAD,MYSEC") + F(secId) + QStringLiteral(",,,MESH");
    }
    if (withOffset && sec && sec->size() > 1) {
        const double oy = Key((*sec)[1], "OY="), oz = Key((*sec)[1], "OZ=");
        if (oy != 0 || oz != 0)
            t << QStringLiteral("SECOFFSET,USER,") + F(oy) + u',' + F(oz);
    }
    return t;
}

// The data lines of the link objects with "LDRS=" in the given set.
QList<const TLine*> DataLines(const TOLinesSet& links, std::initializer_list<int> kinds)
{
    QList<const TLine*> r;
    for (qsizetype i = 1; i < links.size(); ++i)
        for (qsizetype k = 1; k < links[i].size(); ++k) {
            const int v = int(std::trunc(Key(links[i][k], "LDRS=")));
            for (int kind : kinds)
                if (v == kind)
                    r.append(&links[i][k]);
        }
    return r;
}

// Parameter of p along a -> b (0 at a, 1 at b); -1 when p is not on it.
double ParameterOnSegment(const TUserDefPoint3D& a, const TUserDefPoint3D& b, const TUserDefPoint3D& p)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double len2 = dx * dx + dy * dy + dz * dz;
    if (len2 <= 0)
        return -1;
    const double s = ((p.X - a.X) * dx + (p.Y - a.Y) * dy + (p.Z - a.Z) * dz) / len2;
    const double ex = a.X + s * dx - p.X, ey = a.Y + s * dy - p.Y, ez = a.Z + s * dz - p.Z;
    const double tol = 1e-4;
    if (ex * ex + ey * ey + ez * ez > tol * tol)
        return -1;
    const double slack = tol / std::sqrt(len2);
    if (s < -slack || s > 1 + slack)
        return -1;
    return std::clamp(s, 0.0, 1.0);
}

TUserDefPoint3D Plus(const TUserDefPoint3D& a, const TUserDefPoint3D& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TUserDefPoint3D Minus(const TUserDefPoint3D& a, const TUserDefPoint3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TUserDefPoint3D Times(const TUserDefPoint3D& a, double s) { return {a.X * s, a.Y * s, a.Z * s}; }
double Dot(const TUserDefPoint3D& a, const TUserDefPoint3D& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
TUserDefPoint3D Cross(const TUserDefPoint3D& a, const TUserDefPoint3D& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
TUserDefPoint3D Unit(const TUserDefPoint3D& a) { return Times(a, 1 / std::sqrt(Dot(a, a))); }
bool IsAlong(const TUserDefPoint3D& e, const TUserDefPoint3D& v)
{
    const TUserDefPoint3D c = Cross(e, v);
    return Dot(c, c) <= 1e-12 * Dot(e, e) * std::max(Dot(v, v), 1e-300);
}

int PlaneOf(const TLine& l)
{
    const int c = int(std::trunc(Key(l, "coord=")));
    return c == 1 || c == 2 ? c : 0;
}

// The local y and z axes of a BEAM44 along the unit vector x, as the element
// documents them: with an orientation keypoint K (k = K - I), z lies in the
// plane of x and k, on k's side, and y = z × x; without one, y is parallel to
// the global XY plane (Z × x), or along Y for an element parallel to Z
// (within a slope of 0.01 %).
struct TBeamAxes
{
    TUserDefPoint3D y, z;
};
TBeamAxes BeamAxes(const TUserDefPoint3D& x, const TUserDefPoint3D* k)
{
    TUserDefPoint3D y;
    if (k)
        y = Unit(Cross(*k, x));
    else if (std::hypot(x.X, x.Y) <= 1e-4)
        y = {0, 1, 0};
    else
        y = Unit(Cross({0, 0, 1}, x));
    return {y, Cross(x, y)};
}

// The orientation of a beam of the axis model, whose XY stream has none (the
// element's default, z along +Z, bending in the plane about z with IZ, its
// hinges turning about z, face 2 pressing along -y in the plane): that
// default turned with the frame into its plane, z on the plane's normal. A
// beam along the normal (a drawn height) has the default's y along the
// drawing's y, turned likewise: z = x × y.
// e is the beam's direction, n the image of the drawing's normal and y that
// of the drawing's y.
TUserDefPoint3D AxisOrientation(const TUserDefPoint3D& e, const TUserDefPoint3D& n, const TUserDefPoint3D& y)
{
    return IsAlong(e, n) ? Cross(Unit(e), y) : n;
}
TUserDefPoint3D AxisOrientationOf(const TLine& l)
{
    const int c = PlaneOf(l);
    return AxisOrientation(Minus(EleEnd3D(l), EleStart3D(l)), DrawingNormalOfPlane(c), DrawingAxesOfPlane(c).y);
}

// The real constants of an element of the axis model numbered n. A beam's
// IZ, about the plane's normal, is the plane model's "iy="; its IY, out of
// the plane, is "ix=", or "iy=" for a beam without one, so it never lacks
// stiffness out of its plane; its faces as AnsysBeamRealConstants writes
// them.
QStringList AxisRealConstants(const TLine& l, double n)
{
    if (!IsBeam(l))
        return {QStringLiteral("R,") + F(n) + u',' + F(Key(l, "a="))};
    return AnsysBeamRealConstants(F(n), l);
}

// Whether a beam of the axis model needs orientation keypoints: not in XY,
// where the element's default is the plane stream's own (and the same as
// keypoints along +Z, for drawn heights too).
bool NeedsOrientation(const TLine& l) { return PlaneOf(l) != 0; }

// The plane stream's "SV=" move of a beam as drawn (drawn: its coordinates
// in the drawing, heights on the drawing's normal), turned by the images
// ax of the drawing's x and y axes. A move along the element, or none, takes
// the rule of "SV=" 0, so that the orientation keypoint never lies on the
// element's line.
TUserDefPoint3D TurnedSvMove(TLine drawn, const TDrawingAxes3D& ax)
{
    const TUserDefPoint3D e = Minus(EleEnd3D(drawn), EleStart3D(drawn));
    TUserDefPoint3D v;
    for (bool byRule : {false, true}) {
        if (byRule)
            SetLineValue(drawn, QStringLiteral("SV="), 0);
        const TUserDefPoint d = AnsysOrientationOffset(drawn);
        if (!IsAlong(e, {d.X, d.Y, 0})) {
            v = Plus(Times(ax.x, d.X), Times(ax.y, d.Y));
            break;
        }
    }
    return v;
}

// The orientation of a beam of the section model: the plane stream's
// orientation keypoints of the beam as drawn (its "SV=" move), turned with
// the frame into the plane it was placed in. Its z axis, and the height of
// its section, lie in that plane; it bends in the plane about y.
TUserDefPoint3D SectionOrientationOf(const TLine& l)
{
    const int c = PlaneOf(l);
    const TDrawingAxes3D ax = DrawingAxesOfPlane(c);
    const TUserDefPoint3D n = DrawingNormalOfPlane(c);
    const TUserDefPoint3D a = EleStart3D(l), b = EleEnd3D(l);
    TLine drawn = l;
    drawn.SetPoint(0, {Dot(a, ax.x), Dot(a, ax.y)});
    drawn.SetPoint(1, {Dot(b, ax.x), Dot(b, ax.y)});
    SetLineValue(drawn, QStringLiteral("Z1="), Dot(a, n));
    SetLineValue(drawn, QStringLiteral("Z2="), Dot(b, n));
    return TurnedSvMove(drawn, ax);
}

// The two orientation keypoints of a beam from keypoint number k + 1: its
// ends moved by v.
QStringList OrientationKeypoints(const TLine& l, qsizetype k, const TUserDefPoint3D& v)
{
    return {KPoint("k,", k + 1, RoundPoint3D(Plus(EleStart3D(l), v), 5)),
            KPoint("k,", k + 2, RoundPoint3D(Plus(EleEnd3D(l), v), 5))};
}

// The SFBEAM lines of a line load on a beam. A data line's face means what
// it means on the axis model's beam (face 2 along -y, across the beam in the
// frame's plane; face 1 along -z, out of it); on a beam of the section model,
// whose axes are turned about x against those, the same load goes on the
// faces that have its direction. Other faces act along the beam's own axis.
// axis: the beam's axes on the axis model's reading; written: those it is
// written with (none: the same).
QStringList FaceLoadLines(qsizetype number, bool beam, const TBeamAxes& axis, const TBeamAxes* written, double face,
                          double qi, double qj)
{
    const auto Line = [&](double f, double c) {
        return QStringLiteral("SFBEAM,") + I(number) + u',' + F(f) + QStringLiteral(",PRES,") +
               F(RoundToDigits(qi * c, 8)) + u',' + F(RoundToDigits(qj * c, 8)) +
               QStringLiteral("     !施加单元Y向线荷载");
    };
    if (!written || !beam || (face != 1 && face != 2))
        return {Line(face, 1)};
    const TUserDefPoint3D d = face == 2 ? axis.y : axis.z;
    QStringList t;
    for (const auto& [f, c] : {std::pair{1.0, Dot(d, written->z)}, std::pair{2.0, Dot(d, written->y)}})
        if (std::abs(c) > 1e-9)
            t << Line(f, c);
    return t;
}
QStringList LineLoadLines(const TLine& ele, double face, double qi, double qj, bool sectionAxes)
{
    if (!sectionAxes || !IsBeam(ele))
        return FaceLoadLines(ele.LineGroupTag, IsBeam(ele), {}, nullptr, face, qi, qj);
    const TUserDefPoint3D x = Unit(Minus(EleEnd3D(ele), EleStart3D(ele)));
    const TUserDefPoint3D ka = AxisOrientationOf(ele), ks = SectionOrientationOf(ele);
    const TBeamAxes axis = BeamAxes(x, NeedsOrientation(ele) ? &ka : nullptr), sec = BeamAxes(x, &ks);
    return FaceLoadLines(ele.LineGroupTag, true, axis, &sec, face, qi, qj);
}

// Steps 5 to 10 of the streams: mesh, restraints, loads, releases, solution
// and post-processing, with T the last keypoint of the model.
// sectionAxes: the beams are the section model's (z in the frame's plane).
// skew: the elements of the inclined planes, in global coordinates.
void Tail(const TAnsys3DModel& m, qsizetype T, const TEleReleases& releases, bool sectionAxes,
          const TSkewElements& skew, QStringList& t)
{
    t << QStringLiteral("!==========划分网格==========") << QStringLiteral("LSEL,ALL")
      << QStringLiteral("LESIZE,ALL,,,1") << QStringLiteral("LMESH,all");
    t << QStringLiteral("!定义约束");
    const QList<const TLine*> restraints = DataLines(m.LineOlinesSet, {1});
    // One DK line per restrained freedom, its label in DK's label field.
    static const std::pair<const char*, const char*> kDofs[] = {
        {"UX=", ",UX      !定义X向约束位移"},       {"UY=", ",UY      !定义Y向约束位移"},
        {"UZ=", ",UZ      !定义Z向约束位移"},       {"ROTX=", ",ROTX      !定义绕X轴约束转角"},
        {"ROTY=", ",ROTY      !定义绕Y轴约束转角"}, {"ROTZ=", ",ROTZ      !定义绕Z轴约束转角"}};
    qsizetype i = 0;
    for (const TLine* l : restraints) {
        ++i;
        t << KPoint("k,", T + i, {Key(*l, "jdX="), Key(*l, "jdY="), Key(*l, "jdZ=")});
        for (const auto& [key, ending] : kDofs)
            if (Key(*l, key) == 100)
                t << QStringLiteral("DK,") + I(T + i) + QString::fromUtf8(ending);
    }
    const qsizetype R = restraints.size();
    t << QStringLiteral("!定义荷载");
    if (m.loads) {
        qsizetype c = 0;
        for (const TLine* l : DataLines(m.LineOlinesSet, {2, 3})) {
            ++c;
            if (int(std::trunc(Key(*l, "LDRS="))) == 2) {
                const qsizetype E = T + R + c;
                t << KPoint("k,", E, RoundPoint3D({Key(*l, "jdX="), Key(*l, "jdY="), Key(*l, "jdZ=")}, 5));
                static const std::pair<const char*, const char*> kParts[] = {{"PX=", ",fx,"}, {"PY=", ",fy,"},
                                                                             {"PZ=", ",fz,"}, {"MX=", ",mx,"},
                                                                             {"MY=", ",my,"}, {"MZ=", ",mz,"}};
                for (const auto& [key, label] : kParts) {
                    const double v = Key(*l, key);
                    if (std::abs(v) > 0.01)
                        t << QStringLiteral("fk,") + I(E) + QLatin1String(label) + F(v);
                }
                continue;
            }
            // A line load: every element on the load line takes the
            // intensities the load has at its own ends.
            const TUserDefPoint3D a{Key(*l, "jdX="), Key(*l, "jdY="), Key(*l, "jdZ=")};
            const TUserDefPoint3D b{Key(*l, "jdX1="), Key(*l, "jdY1="), Key(*l, "jdZ1=")};
            const double q1 = Key(*l, "q1="), q2 = Key(*l, "q2=");
            // The intensities at an element's ends a, b; false when it is
            // not on the load line.
            const auto OnLoad = [&](const TUserDefPoint3D& ea, const TUserDefPoint3D& eb, double& qi, double& qj) {
                const double s1 = ParameterOnSegment(a, b, ea), s2 = ParameterOnSegment(a, b, eb);
                qi = RoundToDigits(q1 + s1 * (q2 - q1), 8);
                qj = RoundToDigits(q1 + s2 * (q2 - q1), 8);
                return s1 >= 0 && s2 >= 0;
            };
            double qi = 0, qj = 0;
            for (qsizetype e = 1; e < m.eleOlines3D.size(); ++e) {
                const TLine& ele = m.eleOlines3D[e];
                if (OnLoad(EleStart3D(ele), EleEnd3D(ele), qi, qj))
                    t << LineLoadLines(ele, Key(*l, "FACE="), qi, qj, sectionAxes);
            }
            for (const TSkewElement& e : skew) {
                const TBeamAxes written{e.writtenY, e.writtenZ};
                if (OnLoad(e.a, e.b, qi, qj))
                    t << FaceLoadLines(e.number, e.beam, {e.axisY, e.axisZ}, &written, Key(*l, "FACE="), qi, qj);
            }
        }
    }
    t << QStringLiteral("NUMMRG,KP,0.005") << QStringLiteral("!释放自由度");
    // A hinge at the start ("!=" 3, 4) or the end (5, 6) frees the turn in
    // the frame's plane: about z on the axis model's beams (types 3, 5),
    // about y on the section model's (types 2, 4).
    for (const auto& [n, g] : releases) {
        const int type = g == 3 || g == 4 ? 3 : g == 5 || g == 6 ? 5 : 0;
        if (type != 0)
            t << QStringLiteral("EMODIF,") + I(n) + QStringLiteral(",TYPE,") + I(sectionAxes ? type - 1 : type);
    }
    t << QStringLiteral("allsel,all") << QStringLiteral("/SOLU");
    // The model's height is Z: gravity along -Z.
    if (m.selfWeight)
        t << QStringLiteral("acel,,,1   !需要计算结构自重");
    t << QStringLiteral("SOLVE") << QStringLiteral("/POST1") << QStringLiteral("PLDISP,1");
    t << QStringLiteral("ETABLE,FXI,SMISC,1") << QStringLiteral("ETABLE,FXJ,SMISC,7")
      << QStringLiteral("ETABLE,FYI,SMISC,2") << QStringLiteral("ETABLE,FYJ,SMISC,8")
      << QStringLiteral("ETABLE,FZI,SMISC,3") << QStringLiteral("ETABLE,FZJ,SMISC,9")
      << QStringLiteral("ETABLE,MXI,SMISC,4") << QStringLiteral("ETABLE,MXJ,SMISC,10")
      << QStringLiteral("ETABLE,MYI,SMISC,5") << QStringLiteral("ETABLE,MYJ,SMISC,11")
      << QStringLiteral("ETABLE,MZI,SMISC,6") << QStringLiteral("ETABLE,MZJ,SMISC,12")
      << QStringLiteral("ETABLE,SMINI,NMISC,2") << QStringLiteral("ETABLE,SMINJ,NMISC,4")
      << QStringLiteral("PLLS,FXI,FXJ") << QStringLiteral("PLLS,FYI,FYJ") << QStringLiteral("PLLS,FZI,FZJ")
      << QStringLiteral("PLLS,MXI,MXJ") << QStringLiteral("PLLS,MYI,MYJ") << QStringLiteral("PLLS,SMINI,SMINJ")
      << QStringLiteral("PLLS,MZI,MZJ");
}

TEleReleases ReleasesOf(const TOLines& ele)
{
    TEleReleases r;
    for (qsizetype k = 1; k < ele.size(); ++k)
        r.append({ele[k].LineGroupTag, int(std::trunc(Key(ele[k], "!=")))});
    return r;
}

} // namespace

TAnsys3DModel BuildAnsys3DModel(const TOLinesSet& eleSet, const TOLinesSet& links, const TOLinesSet& pageEleOlinesSet,
                                const TLine& materialLine)
{
    TAnsys3DModel m;
    m.materialLine = materialLine;
    m.LineOlinesSet = {TOLines()};
    for (bool main : {true, false})
        for (qsizetype i = 1; i < links.size(); ++i)
            if (links[i].size() > 1 && (int(std::trunc(Key(links[i][1], "GT="))) == 0) == main)
                m.LineOlinesSet.append(links[i]);
    // A model has at most one main structure; the main ones come first.
    if (m.LineOlinesSet.size() > 2 && int(std::trunc(Key(m.LineOlinesSet[2][1], "GT="))) == 0)
        throw TarvolaError(QStringLiteral("有多条主结构对象!"));
    m.eleOlines3D = GetElementOlines3D(eleSet, m.LineOlinesSet, m.PtsSet3D);
    if (m.eleOlines3D.size() < 2)
        throw TarvolaError(QStringLiteral("没有被基准面指示线定位的单元，无法生成空间杆件模型的ANSYS命令流！"));
    // One numbering of the sections for the placed elements and the
    // elements of the inclined planes.
    m.pageEleOlinesSet = pageEleOlinesSet;
    const TOLinesSet skew = GetSkewEleOlinesSet(pageEleOlinesSet, m.LineOlinesSet);
    TOLines all = m.eleOlines3D;
    for (qsizetype i = 1; i < skew.size(); ++i)
        all.append(skew[i].mid(1));
    if (NumberAnsysEleSections(all, m.AllSecOlinesSet) > 0) {
        qsizetype k = 1;
        for (; k < m.eleOlines3D.size(); ++k)
            m.eleOlines3D[k] = all[k];
        for (qsizetype s = 1; s < skew.size(); ++s) {
            for (TOLines& o : m.pageEleOlinesSet)
                if (o.size() > 1 && IsSameOlinesWithProperty(o, skew[s])) {
                    for (qsizetype j = 1; j < o.size(); ++j)
                        o[j] = all[k + j - 1];
                    break;
                }
            k += skew[s].size() - 1;
        }
    }
    return m;
}

QStringList GetAnsysAPDL3DText(const TAnsys3DModel& m)
{
    QStringList t = Header(m);
    const qsizetype N = m.PtsSet3D.size() - 1;
    for (qsizetype i = 1; i <= N; ++i)
        t << KPoint("k,", i, RoundPoint3D(m.PtsSet3D[i], 5));
    qsizetype T = N;
    for (qsizetype k = 1; k < m.eleOlines3D.size(); ++k) {
        const TLine& l = m.eleOlines3D[k];
        const double n = l.LineGroupTag;
        t << AxisRealConstants(l, n) << QStringLiteral("LSEL,none")
          << QStringLiteral("L,") + F(l.tag1) + u',' + F(l.tag2);
        if (!IsBeam(l)) {
            t << QStringLiteral("LATT,1,") + F(n) + QStringLiteral(",6");
            continue;
        }
        if (!NeedsOrientation(l)) {
            t << QStringLiteral("LATT,1,") + F(n) + QStringLiteral(",1");
            continue;
        }
        t << OrientationKeypoints(l, T, AxisOrientationOf(l))
          << QStringLiteral("LATT,1,") + F(n) + QStringLiteral(",1,,") + I(T + 1) + u',' + I(T + 2);
        T += 2;
    }
    int ne = int(m.eleOlines3D.size() - 1);
    TEleReleases releases = ReleasesOf(m.eleOlines3D);
    TSkewElements skew;
    T = SkewEleOlinesSetProcessing(m, int(T), ne, t, &releases, false, &skew);
    Tail(m, T, releases, false, skew, t);
    return t;
}

bool GetAnsysAPDL3DWithSectionText(const TAnsys3DModel& m, QStringList& out)
{
    const qsizetype count = m.sectionModel ? m.AllSecOlinesSet.size() - 1 : 0;
    if (count <= 0)
        return false;
    QStringList t;
    for (qsizetype s = 1; s <= count; ++s)
        t << GetAnsysSectionMeshBlock(int(s), m.AllSecOlinesSet[s], false);
    t << Header(m, true);
    const qsizetype N = m.PtsSet3D.size() - 1;
    for (qsizetype i = 1; i <= N; ++i)
        t << KPoint("K,", i, RoundPoint3D(m.PtsSet3D[i], 5));
    int tk = int(N);
    for (qsizetype k = 1; k < m.eleOlines3D.size(); ++k) {
        const TLine& l = m.eleOlines3D[k];
        const double n = l.LineGroupTag;
        if (IsBeam(l))
            t << SectionLines(m, l, true);
        else
            t << QStringLiteral("R,") + F(n) + u',' + F(Key(l, "a=")) + kRealComment;
        t << kLineSel << QStringLiteral("L,") + F(l.tag1) + u',' + F(l.tag2) + kLineComment;
        if (!IsBeam(l)) {
            t << QStringLiteral("LATT,1,") + F(n) + QStringLiteral(",6") + kLinkAttr;
            continue;
        }
        t << OrientationKeypoints(l, tk, SectionOrientationOf(l))
          << QStringLiteral("LATT,1,,1,,") + I(tk + 1) + u',' + I(tk + 2) + u',' + F(Key(l, "SecID=")) + kBeamAttr;
        tk += 2;
    }
    int ne = int(m.eleOlines3D.size() - 1);
    TEleReleases releases = ReleasesOf(m.eleOlines3D);
    TSkewElements skew;
    const int T = SkewEleOlinesSetProcessing(m, tk, ne, t, &releases, true, &skew);
    Tail(m, T, releases, true, skew, t);
    t << QStringLiteral("/COLOR,OUTL,4") << QStringLiteral("/COLOR,WBAK,15") << QStringLiteral(" /ESHAPE, 1, 1")
      << QStringLiteral("  /PBC, U, 1") << QStringLiteral("  /PBC, ROT, 1") << QStringLiteral("  /PSF, PRES, NORM");
    out = t;
    return true;
}

QStringList GetAnsysAPDL3DStream(const TAnsys3DModel& m)
{
    QStringList t;
    if (GetAnsysAPDL3DWithSectionText(m, t))
        return t;
    return GetAnsysAPDL3DText(m);
}

int SkewEleOlinesSetProcessing(const TAnsys3DModel& m, int njCount, int& ne, QStringList& t, TEleReleases* releases,
                               bool withSections, TSkewElements* placed)
{
    TOLinesSet indicators{TOLines()}, others{TOLines()};
    for (qsizetype i = 1; i < m.LineOlinesSet.size(); ++i) {
        const TOLines& o = m.LineOlinesSet[i];
        if (o.size() < 2)
            continue;
        (int(std::trunc(Key(o[1], "GT="))) == kSkewPlaneIndicatorGT ? indicators : others).append(o);
    }
    const TOLinesSet skew = GetSkewEleOlinesSet(m.pageEleOlinesSet, m.LineOlinesSet);
    int n = njCount;
    for (qsizetype pos = 1; pos < skew.size(); ++pos) {
        const TOLinesSet dirs = GetDirectionOlinesSetOfSkewEleOlines(skew[pos], indicators);
        if (dirs.size() != 4)
            continue;
        const TUserDefPoint orgPt = dirs[1][1].ExtractPoint(1), orgXPt = dirs[2][1].ExtractPoint(1);
        const TPointsSet3D pts = GetPointsSet3DOfNumberLineOlinesSet(dirs, m.pageEleOlinesSet, m.LineOlinesSet);
        if (pts.size() != 4)
            continue;
        int k[3];
        for (int i = 0; i < 3; ++i) {
            k[i] = ++n;
            t << KPoint("K,", n, pts[i + 1]);
        }
        t << QStringLiteral("KWPLAN,,") + I(k[0]) + u',' + I(k[1]) + u',' + I(k[2]);
        t << QStringLiteral("CSKP,") + F(double(pos + 10)) + QStringLiteral(",,") + I(k[0]) + u',' + I(k[1]) + u',' +
                 I(k[2]);
        const qsizetype first = placed ? placed->size() : 0;
        SkeEleOlinesProcessing(m, n, ne, skew[pos], orgPt, orgXPt, t, releases, withSections, placed);
        t << QStringLiteral("CSYS,0");
        if (!placed)
            continue;
        // The plane's system as CSKP makes it: x towards the second point,
        // the x-y plane through the third, z = x × y.
        const TUserDefPoint3D o = pts[1], ex = Unit(Minus(pts[2], o));
        const TUserDefPoint3D w = Minus(pts[3], o), ey = Unit(Minus(w, Times(ex, Dot(w, ex)))), ez = Cross(ex, ey);
        const auto Turned = [&](const TUserDefPoint3D& v) {
            return Plus(Plus(Times(ex, v.X), Times(ey, v.Y)), Times(ez, v.Z));
        };
        for (qsizetype e = first; e < placed->size(); ++e) {
            TSkewElement& s = (*placed)[e];
            s.a = Plus(o, Turned(s.a));
            s.b = Plus(o, Turned(s.b));
            for (TUserDefPoint3D* v : {&s.axisY, &s.axisZ, &s.writtenY, &s.writtenZ})
                *v = Turned(*v);
        }
    }
    return n;
}

void SkeEleOlinesProcessing(const TAnsys3DModel& m, int& njCount, int& beginNe, const TOLines& EleOlines,
                            const TUserDefPoint& orgPt, const TUserDefPoint& orgXPt, QStringList& t,
                            TEleReleases* releases, bool withSections, TSkewElements* placed)
{
    TOLines o = EleOlines;
    MoveOlinesInPlace(o, -orgPt.X, -orgPt.Y);
    const TUserDefPoint x{RoundToDigits(orgXPt.X - orgPt.X, 5), RoundToDigits(orgXPt.Y - orgPt.Y, 5)};
    const double turn = -std::atan2(x.Y, x.X);
    RotateOlinesAboutPoint({0, 0}, o, turn);
    // The drawing's x and y in the plane's own system.
    const TDrawingAxes3D ax{{std::cos(turn), std::sin(turn), 0}, {-std::sin(turn), std::cos(turn), 0}};
    int d = njCount;
    for (qsizetype k = 1; k < o.size(); ++k) {
        const TLine& l = o[k];
        const int n = ++beginNe;
        t << KPoint("K,", d + 1, RoundPoint3D(EleStart3D(l), 5)) << KPoint("K,", d + 2, RoundPoint3D(EleEnd3D(l), 5));
        if (releases)
            releases->append({n, int(std::trunc(Key(l, "!=")))});
        const TUserDefPoint3D x = Minus(EleEnd3D(l), EleStart3D(l));
        // The axis model's orientation of the drawing (z on the drawing's
        // normal, the plane's own z) turned into the plane's system.
        const TUserDefPoint3D axisK = AxisOrientation(x, {0, 0, 1}, ax.y);
        if (placed && Dot(x, x) > 0) {
            const TBeamAxes axis = BeamAxes(Unit(x), &axisK);
            // The section model's beam: the plane stream's orientation.
            const TUserDefPoint3D secK = TurnedSvMove(EleOlines[k], ax);
            const TBeamAxes written = withSections ? BeamAxes(Unit(x), &secK) : axis;
            placed->append({n, EleStart3D(l), EleEnd3D(l), IsBeam(l), axis.y, axis.z, written.y, written.z});
        }
        if (!withSections) {
            // The axis model's element: its real constants, and for a beam
            // the axis model's orientation.
            t << AxisRealConstants(l, n) << QStringLiteral("LSEL,none")
              << QStringLiteral("L,") + I(d + 1) + u',' + I(d + 2);
            if (!IsBeam(l)) {
                t << QStringLiteral("LATT,1,") + I(n) + QStringLiteral(",6");
                d += 2;
                continue;
            }
            t << KPoint("k,", d + 3, RoundPoint3D(Plus(EleStart3D(l), axisK), 5))
              << KPoint("k,", d + 4, RoundPoint3D(Plus(EleEnd3D(l), axisK), 5))
              << QStringLiteral("LATT,1,") + I(n) + QStringLiteral(",1,,") + I(d + 3) + u',' + I(d + 4);
            d += 4;
            continue;
        }
        if (IsBeam(l))
            t << SectionLines(m, l, false);
        else
            t << QStringLiteral("R,") + I(n) + u',' + F(Key(l, "a=")) + kRealComment;
        t << kLineSel << QStringLiteral("L,") + I(d + 1) + u',' + I(d + 2) + kLineComment;
        if (!IsBeam(l)) {
            t << QStringLiteral("LATT,1,") + I(n) + QStringLiteral(",6") + kLinkAttr;
            d += 2;
            continue;
        }
        // The plane stream's orientation of the beam as drawn, turned with
        // the object into the plane's own system.
        const TUserDefPoint3D v = TurnedSvMove(EleOlines[k], ax);
        t << KPoint("k,", d + 3, RoundPoint3D(Plus(EleStart3D(l), v), 5))
          << KPoint("k,", d + 4, RoundPoint3D(Plus(EleEnd3D(l), v), 5))
          << QStringLiteral("LATT,1,,1,,") + I(d + 3) + u',' + I(d + 4) + u',' + F(Key(l, "SecID=")) + kBeamAttr;
        d += 4;
    }
    njCount = d;
}
