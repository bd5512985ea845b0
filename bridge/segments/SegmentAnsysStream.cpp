#include "segments/SegmentAnsysStream.h"

#include "segments/SegmentRecords.h"
#include "segments/SegmentWeights.h"

#include "prestress/PrestressTendon.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kMeshSize = 1;
constexpr double kPlateRadius = 0.5;
constexpr int kAngleSteps = 19;

QString N(double v) { return FloatToStr(v); }

double V(const TLine& r, const QString& key) { return GetLineValue(r, key); }
double V(const TLine& r, const char* key) { return V(r, QString::fromLatin1(key)); }

bool Has(const TLine& r, const char* tag)
{
    return r.lineStr.contains(QLatin1String(tag)) || r.pageName.contains(QLatin1String(tag));
}

QString Keypoint(const QString& number, double x, double y, double z)
{
    return QStringLiteral("k,") + number + u',' + N(x) + u',' + N(y) + u',' + N(z);
}

QString Volume(const QStringList& keypoints) { return QStringLiteral("v,") + keypoints.join(u','); }

QString BlockText(double b)
{
    if (b >= 1000)
        throw TarvolaError(QStringLiteral("节段块号%1超过999，无法生成ANSYS关键点编号").arg(N(b)));
    if (b < 10)
        return QStringLiteral("00") + N(b);
    if (b < 100)
        return QStringLiteral("0") + N(b);
    return N(b);
}

QStringList Header()
{
    // One weight density per material, the girder's own (its weight table's).
    const QString concrete = N(kSegmentConcreteUnitWeight), steel = N(kSegmentSteelUnitWeight);
    return {
        QStringLiteral("!1.前处理"),
        QStringLiteral("FINISH"),
        QStringLiteral("/CLEAR"),
        QStringLiteral("/Prep7      !前处理"),
        QStringLiteral("/VIEW,1,1,1,1   !轴视图"),
        QStringLiteral("ET,1,SOLID95    !定义体单元类型"),
        QStringLiteral("MP,EX,1,3.45E7   !混凝土材料弹模量"),
        QStringLiteral("MP,PRXY,1,0.2    !定义混凝土泊松比"),
        QStringLiteral("MP,DENS,1,") + concrete + QStringLiteral("     !定义混凝土容重") + concrete +
            QStringLiteral("kN/m3"),
        QStringLiteral("ET,2,LINK8       !定义LINK8单元类型"),
        QStringLiteral("MP,EX,2,2.06E8   !定义钢材弹性模量"),
        QStringLiteral("MP,PRXY,2,0.3   !定义钢材泊松比"),
        QStringLiteral("MP,DENS,2,") + steel + QStringLiteral("     !定义钢束容重") + steel + QStringLiteral("kN/m3 "),
        QStringLiteral("ET,3,shell93     !定义SHELL93板单元类型"),
        QStringLiteral("R,3,0.1"),
        QStringLiteral("MP,EX,3,2.06E8    !定义钢材弹性模量 "),
        QStringLiteral("MP,PRXY,3,0.3  !定义钢材泊松比"),
        QStringLiteral("MP,DENS,3,") + steel + QStringLiteral("   !定义钢板容重") + steel + QStringLiteral("kN/m3 "),
        QStringLiteral("!创建实体"),
    };
}

const QStringList kCoupling = {
    QStringLiteral("*get,senum,node,,count   "),
    QStringLiteral("*dim,snode,,senum   "),
    QStringLiteral("*dim,cnode,,senum   "),
    QStringLiteral("*get,nodei,node,,num,min   "),
    QStringLiteral("snode(1)=nodei   "),
    QStringLiteral("*do,i,2,senum   "),
    QStringLiteral("snode(i)=ndnext(snode(i-1))   "),
    QStringLiteral("*enddo   "),
    QStringLiteral("cmsel,s,liangti,vlou   "),
    QStringLiteral("nslv,s,1   "),
    QStringLiteral("*do,i,1,senum   "),
    QStringLiteral("nodei=snode(i)   "),
    QStringLiteral("nodej=nnear(nodei)   "),
    QStringLiteral("cnode(i)=nodej   "),
    QStringLiteral("nsel,u,,,nodej "),
    QStringLiteral("*enddo "),
    QStringLiteral("allsel,all "),
    QStringLiteral("*do,i,1,senum "),
    QStringLiteral("cp,next,all,snode(i),cnode(i) "),
    QStringLiteral("*enddo "),
};

class TWriter
{
public:
    explicit TWriter(double deck) : m_deck(deck) {}
    QStringList out;

    void LeftBlock(const TLine& r)
    {
        const QString face = N(2 * V(r, "segXh=") - 1) + BlockText(V(r, "blockXh="));
        for (int c = 1; c <= 4; ++c)
            out << Keypoint(face + QString::number(c), Corner(r, "lpt", c, 'x'), Corner(r, "lpt", c, 'y'),
                            Corner(r, "lpt", c, 'z'));
    }

    void RightBlock(const TLine& r)
    {
        const double s = V(r, "segXh=");
        const QString block = BlockText(V(r, "blockXh="));
        const QString left = N(2 * s - 1) + block, right = N(2 * s) + block;
        for (int c = 1; c <= 4; ++c)
            out << Keypoint(right + QString::number(c), Corner(r, "rpt", c, 'x'), Corner(r, "rpt", c, 'y'),
                            Corner(r, "rpt", c, 'z'));
        QStringList k;
        for (int c = 1; c <= 4; ++c)
            k << left + QString::number(c);
        for (int c = 1; c <= 3; ++c)
            k << right + QString::number(c);
        k << right + QStringLiteral("4       !生成节段上的一个小体");
        out << Volume(k) << QStringLiteral("vplot    !显示节段上的一个小体");
    }

    void Pier(const TLine& r)
    {
        const double d = V(r, "dyh="), typ = V(r, "TYP=");
        m_faces[0] = {N(2 * d - 1), V(r, "DH1="), V(r, "DW1="), V(r, "DT1="), V(r, "pt1x="), V(r, "pt1y=") - m_deck};
        m_faces[1] = {N(2 * d), V(r, "DH2="), V(r, "DW2="), V(r, "DT2="), V(r, "pt2x="), V(r, "pt2y=") - m_deck};
        const double t1 = m_faces[0].dt, t2 = m_faces[1].dt;
        if (typ == 1 && t1 > 0 && t2 > 0)
            HollowRectangle();
        else if (typ == 2 || (typ == 1 && t1 == 0 && t2 == 0))
            SolidRectangle();
        else if (typ == 0 && t1 == 0 && t2 == 0)
            RoundEnded(false);
        else if (typ == 0 && t1 > 0 && t2 > 0)
            RoundEnded(true);
        else
            CalcWarning(QStringLiteral("桥墩单元%1的类型与壁厚不匹配，未生成桥墩实体").arg(N(d)));
    }

    void PointLoad(const TLine& r)
    {
        // The plate lies on the girder top; a load downwards (p3 < 0) is a
        // positive pressure on its upward face.
        out << QStringLiteral("asel,none        !不选择面")
            << QStringLiteral("cyl4,") + N(V(r, "lptx=")) + u',' + N(V(r, "lptz=")) + u',' + N(kPlateRadius) +
                   QStringLiteral("    !创建一圆心区域面积")
            << QStringLiteral("sfa,all,1,pres,") + N(-V(r, "p3=") / std::numbers::pi / kPlateRadius / kPlateRadius) +
                   QStringLiteral("    !在圆区域面积上施加面荷载    ")
            << QStringLiteral("esize,") + N(kMeshSize) + QStringLiteral("      !定义网格划分尺寸大小")
            << QStringLiteral("aatt,3,3,3             !定义面属性为钢材属性")
            << QStringLiteral("mshape,1         !用三角形单元划分面网格")
            << QStringLiteral("mshkey,0       !对圆面进行自由网格划分控制")
            << QStringLiteral("amesh,all        !圆面按上述划分方式进行网格划分")
            << QStringLiteral("nsla,s,1         !选择关联面域上的节点") << QStringLiteral("cm,gsnode,node   !");
        Couple();
    }

    void Support(const TLine& r)
    {
        const double z = V(r, "lpty=") - m_deck;
        out << QStringLiteral("asel,none") << QStringLiteral("WPOFFS,,,") + N(z)
            << QStringLiteral("cyl4,") + N(V(r, "lptx=")) + u',' + N(V(r, "lptz=")) + u',' + N(kPlateRadius)
            << QStringLiteral("WPOFFS,,,") + N(-z);
        static const char* const dofs[] = {"ux", "uy", "uz", "rotx", "roty", "rotz"};
        for (int k = 0; k < 6; ++k)
            if (V(r, QStringLiteral("d%1=").arg(k + 1)) == 1)
                out << QStringLiteral("da,all,") + QLatin1String(dofs[k]);
        out << QStringLiteral("esize,") + N(kMeshSize) << QStringLiteral("aatt,3,3,3") << QStringLiteral("mshape,1")
            << QStringLiteral("mshkey,0") << QStringLiteral("amesh,all") << QStringLiteral("nsla,s,1")
            << QStringLiteral("cm,gsnode,node   ");
        Couple();
    }

    void SurfaceCorner(const TLine& r)
    {
        if (V(r, "mLoadXh=") == 0)
            return;
        const double j = V(r, "jdXh=");
        if (j != 1 && j != 2 && j != 3 && j != 4)
            return;
        const int c = int(j);
        const double x = V(r, "lptx="), y = V(r, "lpty=");
        if (c == 1)
            out << QStringLiteral("numoff,kp,4");
        m_corner[c - 1][0] = x;
        m_corner[c - 1][1] = y;
        out << QStringLiteral("k,%1,").arg(c) + N(x) + u',' + N(y) + u',' + N(V(r, "lptz="));
        if (c != 4)
            return;
        // The corners taken anticlockwise seen from above, so that the area
        // faces up and a downward load (p3 < 0) presses on it.
        double twice = 0;
        for (int i = 0; i < 4; ++i)
            twice += m_corner[i][0] * m_corner[(i + 1) % 4][1] - m_corner[(i + 1) % 4][0] * m_corner[i][1];
        out << QStringLiteral("asel,none") << (twice < 0 ? QStringLiteral("a,1,4,3,2") : QStringLiteral("a,1,2,3,4"))
            << QStringLiteral("sfa,all,1,pres,") + N(-V(r, "p3=") / V(r, "area="))
            << QStringLiteral("esize,") + N(kMeshSize) << QStringLiteral("aatt,3,3,3") << QStringLiteral("mshape,0")
            << QStringLiteral("mshkey,1") << QStringLiteral("amesh,all") << QStringLiteral("nsla,s,1")
            << QStringLiteral("cm,gsnode,node   ");
        Couple();
    }

    void TendonPoint(const TLine& r, const QList<TLine>& records)
    {
        out << QStringLiteral("numoff,kp,1")
            << QStringLiteral("k,,") + N(V(r, "ptx=")) + u',' + N(V(r, "pty=")) + u',' + N(V(r, "ptz="));
        if (V(r, "END=") != 1)
            return;
        const int k = ++m_tendons;
        if (k > records.size())
            throw TarvolaError(QStringLiteral("第%1根钢束缺少钢束数据行，无法生成ANSYS命令流").arg(k));
        const double area = V(r, "area=");
        if (!(area > 0))
            throw TarvolaError(QStringLiteral("第%1根钢束的面积为0，无法生成ANSYS命令流").arg(k));
        const TPsbData d = GetPsbDataOfOlines(TOLines{TLine(), records[k - 1]});
        const double strain = d.ep > 0 ? d.kzhiYingLi / d.ep : 0;
        const QString set = QString::number(3 + k);
        out << QStringLiteral("lsel,none") << QStringLiteral("*do,i,1,") + N(V(r, "psbJdXh=") - 1)
            << QStringLiteral("l,i,i+1") << QStringLiteral("*enddo")
            << QStringLiteral("r,") + set + u',' + N(area) + u',' + N(strain)
            << QStringLiteral("latt,2,") + set + QStringLiteral(",2") << QStringLiteral("esize,") + N(kMeshSize)
            << QStringLiteral("lmesh,all") << QStringLiteral("nsll,s,1") << QStringLiteral("ceintf,,ux,uy,uz ")
            << QStringLiteral("allsel ");
    }

private:
    struct TFace
    {
        QString prefix;
        double dh = 0, dw = 0, dt = 0, along = 0, z = 0;
    };

    static double Corner(const TLine& r, const char* side, int c, char axis)
    {
        return GetLineValue(r, QString::fromLatin1(side) + QString::number(c) + QLatin1Char(axis) + u'=');
    }

    void Couple() { out << kCoupling << QStringLiteral("allsel"); }

    // Across the pier (Y) and along the bridge (X) of rectangle corner 1..8.
    static void RectCorner(const TFace& f, int c, double& across, double& along)
    {
        const double h = f.dh / 2, w = f.dw / 2, t = f.dt;
        static const int sx[] = {1, 1, -1, -1}, sz[] = {1, -1, -1, 1};
        const int i = (c - 1) % 4;
        const bool inner = c > 4;
        across = sx[i] * (inner ? h - t : h);
        along = f.along + sz[i] * (inner ? w - t : w);
    }

    QString RectKey(int face, int c) const { return m_faces[face].prefix + QStringLiteral("000") + QString::number(c); }

    void RectKeypoints(int corners)
    {
        for (int face = 0; face < 2; ++face)
            for (int c = 1; c <= corners; ++c) {
                double across = 0, along = 0;
                RectCorner(m_faces[face], c, across, along);
                out << Keypoint(RectKey(face, c), along, across, m_faces[face].z);
            }
    }

    void HollowRectangle()
    {
        RectKeypoints(8);
        const int walls[4][4] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
        for (const auto& w : walls) {
            QStringList k;
            for (int face = 0; face < 2; ++face)
                for (int c : w)
                    k << RectKey(face, c);
            out << Volume(k);
        }
        out << QStringLiteral("vplot");
    }

    void SolidRectangle()
    {
        RectKeypoints(4);
        QStringList k;
        for (int face = 0; face < 2; ++face)
            for (int c = 1; c <= 4; ++c)
                k << RectKey(face, c);
        out << Volume(k) << QStringLiteral("vplot");
    }

    QString RoundKey(int face, int n) const { return m_faces[face].prefix + QStringLiteral("00") + QString::number(n); }

    // Point i of the half circles of a face: index base + i, on the side
    // sign (+1 right, −1 left), radius r.
    void RoundKeypoint(int face, int n, int i, int side, double r)
    {
        const TFace& f = m_faces[face];
        // The half circle runs to π; residues of sin π are dropped.
        const double theta = i * std::numbers::pi / kAngleSteps;
        const auto snap = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
        const double across = side * (f.dh / 2 + r * snap(std::sin(theta)));
        out << Keypoint(RoundKey(face, n), f.along + r * snap(std::cos(theta)), across, f.z);
    }

    void RoundEnded(bool hollow)
    {
        const double r[2] = {m_faces[0].dw / 2, m_faces[1].dw / 2};
        for (int i = 0; i <= kAngleSteps; ++i) {
            RoundKeypoint(0, i + 10, i, 1, r[0]);
            RoundKeypoint(0, i + 30, i, -1, r[0]);
            RoundKeypoint(1, i + 10, i, 1, r[1]);
            RoundKeypoint(1, i + 30, i, -1, r[1]);
            if (hollow) {
                RoundKeypoint(0, i + 50, i, 1, r[0] - m_faces[0].dt);
                RoundKeypoint(0, i + 70, i, -1, r[0] - m_faces[0].dt);
                RoundKeypoint(1, i + 50, i, 1, r[1] - m_faces[1].dt);
                RoundKeypoint(1, i + 70, i, -1, r[1] - m_faces[1].dt);
            }
        }
        auto strip = [&](int a, int b, int c, int d) {
            QStringList k;
            for (int face = 0; face < 2; ++face)
                k << RoundKey(face, a) << RoundKey(face, b) << RoundKey(face, c) << RoundKey(face, d);
            return Volume(k);
        };
        for (int i = 0; i < kAngleSteps; ++i) {
            if (!hollow) {
                out << strip(i + 10, i + 11, i + 31, i + 30) << QStringLiteral("vplot");
                continue;
            }
            out << strip(i + 10, i + 11, i + 51, i + 50) << QStringLiteral("vplot");
            out << strip(i + 30, i + 31, i + 71, i + 70) << QStringLiteral("vplot");
        }
        if (hollow)
            out << strip(10, 50, 70, 30) << strip(29, 69, 89, 49) << QStringLiteral("vplot");
    }

    double m_deck = 0;
    TFace m_faces[2];
    double m_corner[4][2] = {};
    int m_tendons = 0;
};

} // namespace

QStringList CreateBridgeAnsysStream(const QStringList& rawLines, double deckElevation)
{
    QList<TLine> lines, records;
    for (const QString& text : rawLines) {
        if (text.isEmpty())
            continue;
        lines << RawDataRecord(text);
        if (text.contains(kTendonStageRecordPrefix))
            records << RawDataRecord(text.mid(text.indexOf(kTendonStageRecordPrefix)));
    }
    TWriter w(deckElevation);
    w.out = Header();
    for (const TLine& r : lines) {
        if (Has(r, "ansysLBlock"))
            w.LeftBlock(r);
        else if (Has(r, "ansysRBlock"))
            w.RightBlock(r);
        else if (Has(r, "ansysPier"))
            w.Pier(r);
    }
    w.out << QStringLiteral("allsel        !选择所有对象") << QStringLiteral("nummrg,kp,0.002      !合并重合节点")
          << QStringLiteral("vglue,all       !黏合所有体")
          << QStringLiteral("esize,") + N(kMeshSize) + QStringLiteral("      !定义网个格划分大小")
          << QStringLiteral("vatt,1,1,1      !定义体的材料属性")
          << QStringLiteral("mshape,0             !用六面体划分体网格")
          << QStringLiteral("mshkey,1             !采用映射网格划分方式") << QStringLiteral("vmesh,all   ")
          << QStringLiteral("cm,liangti,volu         !定义梁体组件");
    for (const TLine& r : lines) {
        if (Has(r, "ansysLoad"))
            w.PointLoad(r);
        else if (Has(r, "ansysYueShu"))
            w.Support(r);
        else if (Has(r, "ansysMLoad"))
            w.SurfaceCorner(r);
    }
    for (const TLine& r : lines)
        if (Has(r, "NAME"))
            w.TendonPoint(r, records);
    // Weight densities (kN/m³) under a unit acceleration.
    w.out << QStringLiteral("acel,,,1") << QStringLiteral("allsel") << QStringLiteral("!/solu")
          << QStringLiteral("!solve");
    return w.out;
}
