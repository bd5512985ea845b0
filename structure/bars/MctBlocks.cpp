#include "bars/MctBlocks.h"

#include "records/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Numbers in the general text form; a negative zero is written as 0.
QString N(double v) { return FloatToStr(v == 0 ? 0.0 : v); }
QString I(int v) { return QString::number(v); }

bool TextLess(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

} // namespace

double MctPoissonRatio(double em, double u, const QString& materialType)
{
    if (u > 0)
        return u;
    if (materialType == QStringLiteral("钢材") || em >= 1.8e8)
        return 0.3;
    return 0.2;
}

// ---- nodes ----

int TMCTPointList::AppendPoint(const TUserDefPoint3D& pt)
{
    if (isEmpty())
        append(QStringLiteral("*NODE  "));
    const int n = int(size());
    append(I(n) + QStringLiteral(",") + N(pt.X) + QStringLiteral(",") + N(pt.Y) + QStringLiteral(",") + N(pt.Z));
    return n;
}

int TMCTPointList::AppendPoint(const TUserDefPoint& pt) { return AppendPoint(TUserDefPoint3D{pt.X, pt.Y, 0}); }

int TMCTPointList::AppendPoint(const TUserDefPoint3D& pt, int jointID)
{
    if (isEmpty())
        append(QStringLiteral("*NODE  "));
    if (!FSorted) {
        FSorted = true;
        std::stable_sort(begin() + 1, end(), TextLess);
    }
    const QString line =
        I(jointID) + QStringLiteral(",") + N(pt.X) + QStringLiteral(",") + N(pt.Y) + QStringLiteral(",") + N(pt.Z);
    auto at = std::lower_bound(begin() + 1, end(), line, TextLess);
    for (auto it = at; it != end() && !TextLess(line, *it); ++it)
        if (*it == line)
            return jointID;
    insert(at, line);
    return jointID;
}

// ---- elements, materials, links ----

int TMCTBeamList::AppendBeamElement(int ie, int MAT, int TYP, int jtItem1, int jtItem2)
{
    if (isEmpty())
        append(QStringLiteral("*ELEMENT    ; Elements "));
    append(N(ie) + QStringLiteral(",BEAM,") + N(MAT) + QStringLiteral(",") + N(TYP) + QStringLiteral(",") + N(jtItem1) +
           QStringLiteral(",") + N(jtItem2) + QStringLiteral(",0"));
    return 0;
}

int TMCTMaterialList::AddMaterial(const QString& MatName, double Em, double R, double Bsb)
{
    for (qsizetype i = 0; i < FOlines.size(); ++i) {
        const Values& v = FOlines[i];
        if (std::abs(Em - v.Em) + std::abs(R - v.R) + std::abs(Bsb - v.Bsb) < 1e-7)
            return int(i + 1);
    }
    FOlines.append({Em, R, Bsb});
    const int n = int(FOlines.size());
    if (n == 1)
        append(QStringLiteral("*MATERIAL"));
    append(I(n) + QStringLiteral(", USER ,") + MatName + QStringLiteral(", 0, 0, , C, NO,0, 2,") + N(Em) +
           QStringLiteral(",") + N(Bsb) + QStringLiteral(", 1.0000e-005,") + N(R) + QStringLiteral(",0"));
    return n;
}

int TMCTElasticLinkList::AppendElasticLink(int jdh1, int jdh2)
{
    if (isEmpty())
        append(QStringLiteral("*ELASTICLINK    ; 弹性连接 "));
    append(I(int(size())) + QStringLiteral(",") + I(jdh1) + QStringLiteral(",") + I(jdh2) + QStringLiteral(",") +
           QStringLiteral("RIGID,     0, NO, 0.5, 0.5,"));
    return 0;
}

// ---- loads ----

QStringList MctCombinationLines(bool selfWeight)
{
    return {QStringLiteral("*LOADCOMB    ; Combinations"), QStringLiteral("NAME=组合荷载, GEN, ACTIVE, 0, 0, , 0, 0"),
            selfWeight ? QStringLiteral("ST, 节点荷载, 1, ST, 自重, 1, ST,   梁单元分布或均布荷载, 1,ST, 温度荷载, 1")
                       : QStringLiteral("ST, 节点荷载, 1, ST,   梁单元分布或均布荷载, 1,ST, 温度荷载, 1"),
            QStringLiteral("*ENDDATA")};
}

QStringList MctSectionsUnderHeader(const QStringList& sections, QStringList& header)
{
    QStringList rest = sections;
    if (rest.size() < 2 || rest[0] != QLatin1String("*VERSION"))
        return rest;
    if (header.size() > 1 && header[0].trimmed() == QLatin1String("*VERSION") &&
        header[1].trimmed() != rest[1].trimmed())
        header[1] = rest[1];
    rest.remove(0, 2);
    return rest;
}

void TMCTFBeamLoadList::AppendBasicLoadInformation()
{
    *this << QStringLiteral(" ") << QStringLiteral("*STLDCASE    ; Static Load Cases ")
          << QStringLiteral("节点荷载, D ,") << QStringLiteral("自重 , D ,")
          << QStringLiteral("梁单元分布或均布荷载 , D ,") << QStringLiteral("温度荷载 , D ,")
          << QStringLiteral("*USE-STLD, 自重") << QStringLiteral("*SELFWEIGHT, 0, 0, -1,");
}

int TMCTFBeamLoadList::AppendBeamLoad(double q1, double q2, double Typ, double dyh, int tag)
{
    if (tag == 100) {
        *this << QStringLiteral("*USE-STLD,梁单元分布或均布荷载")
              << QStringLiteral("*BEAMLOAD    ; Element Beam Loads");
        return 0;
    }
    if (tag == 1000) {
        *this << MctCombinationLines();
        return 0;
    }
    static const char* const axis[] = {"LZ", "LZ", "GZ", "GZ", "GX", "GX"};
    for (int t = 1; t <= 6; ++t)
        if (Typ == t) {
            const double s = t % 2 == 1 ? 1 : -1;
            append(N(dyh) + QStringLiteral(", BEAM   , UNILOAD, ") + QLatin1String(axis[t - 1]) +
                   QStringLiteral(", NO , NO, aDir[1], , , , 0,") + N(s * q1) + QStringLiteral(", 1,") + N(s * q2) +
                   QStringLiteral(", 0, 0, 0, 0,"));
        }
    return int(size());
}

int TMCTFJointLoadList::AppendJointLoad(double px, double py, double pz, double mx, double my, double mz, int jointNum,
                                        int tag)
{
    if (tag == 100) {
        *this << QStringLiteral("*USE-STLD, 节点荷载") << QStringLiteral("*CONLOAD    ; Nodal Loads ");
        return 0;
    }
    if (tag == 1000) {
        *this << MctCombinationLines();
        return 0;
    }
    append(I(jointNum) + QStringLiteral(",") + N(px) + QStringLiteral(",") + N(py) + QStringLiteral(",") + N(pz) +
           QStringLiteral(",") + N(mx) + QStringLiteral(",") + N(my) + QStringLiteral(",") + N(mz) +
           QStringLiteral(","));
    return int(size());
}

// ---- manager ----

TMCTManger::TMCTManger() = default;

void TMCTManger::GetBasicInformation()
{
    FBasicInformation << QStringLiteral("*VERSION    ") << QStringLiteral("8.2.1    ")
                      << QStringLiteral("*UNIT    ; Unit System") << QStringLiteral("; FORCE, LENGTH, HEAT, TEMPER")
                      << QStringLiteral("kN   , m, KJ, C") << QStringLiteral(" ")
                      << QStringLiteral("*REBAR-MATL-CODE    ; Rebar Material Code ")
                      << QStringLiteral("; CONC_CODE, CONC_MDB, SRC_CODE, SRC_MDB ")
                      << QStringLiteral("JTG04(RC), HRB335, JTG04(RC), HRB335");
}

int TMCTManger::AddMaterial(const QString& MatName, double Em, double R, double Bsb)
{
    return FMaterialList.AddMaterial(MatName, Em, R, Bsb);
}

void TMCTManger::AddSection(int SecId, const QString& SecName, const TOLines& SecOlines)
{
    FSectionList.CreateMCTOfSection(SecId, SecName, SecOlines);
}

void TMCTManger::AddSection(int SecId, const QString& SecName, const TOLines& SecOlines,
                            const TMCTSectionOffset& Offset)
{
    FSectionList.CreateMCTOfSection(SecId, SecName, SecOlines, Offset);
}

QStringList TMCTManger::GetMCT() const { return FMaterialList + FSectionList + FPointList + FBeamList + FFreeBeamList; }
