#include "segments/SegmentMidasStream.h"

#include "segments/SegmentEndSections.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentRecords.h"
#include "segments/SegmentWeights.h"

#include "bars/MctSection.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "prestress/PsbDesignData.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

QString N(double v) { return FloatToStr(v == 0 ? 0.0 : v); }

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

const QString kBlank = QStringLiteral(" ");

// The lists of the raw data lines, each in the order of the lines.
struct TRawLists
{
    QList<TLine> girder, pier, support, supportStep, link, stage, tendonProperty, tendonStress, traveller, pierBottom;
    QStringList stageRows, profileRows;
    double secondStageLoad = 0;
};

TRawLists SortRawLines(const QStringList& raw)
{
    TRawLists r;
    const struct
    {
        const char16_t* tag;
        QList<TLine> TRawLists::*list;
    } tags[] = {{u"ele", &TRawLists::girder},
                {u"pier", &TRawLists::pier},
                {u"supLine", &TRawLists::support},
                {u"SupSgjd", &TRawLists::supportStep},
                {u"link", &TRawLists::link},
                {u"阶段:", &TRawLists::stage},
                {u"yylSgb", &TRawLists::tendonProperty},
                {u"yylCal", &TRawLists::tendonStress},
                {u"LoadSgjd", &TRawLists::traveller},
                {u"PierBottom", &TRawLists::pierBottom}};
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const TLine l = RawDataRecord(raw[i]);
        if (i == 0)
            r.secondStageLoad = V(l, "HengZai=");
        if (raw[i].trimmed().isEmpty())
            continue;
        bool tagged = raw[i].startsWith(u"load");
        for (const auto& t : tags)
            if (l.lineStr.startsWith(QString::fromUtf16(t.tag))) {
                (r.*t.list).append(l);
                tagged = true;
            }
        // The element groups are written whole, however long.
        if (raw[i].startsWith(u"阶段:"))
            r.stageRows << raw[i];
        // A profile row is a line of no tag: a tendon whose name holds a
        // tag word keeps its rows.
        if (!tagged)
            r.profileRows << raw[i];
    }
    return r;
}

// The pier lines of whole element numbers from the smallest to the largest,
// each number's lines in their order.
QList<TLine> SortPierLines(const QList<TLine>& piers)
{
    QList<TLine> out;
    if (piers.isEmpty())
        return out;
    double lo = 1e20, hi = 0;
    for (const TLine& p : piers) {
        lo = std::min(lo, V(p, "dyh="));
        hi = std::max(hi, V(p, "dyh="));
    }
    const int64_t a = RoundHalfEven(lo), b = RoundHalfEven(hi);
    for (int64_t k = a; k <= b; ++k)
        for (const TLine& p : piers)
            if (V(p, "dyh=") == double(k))
                out.append(p);
    return out;
}

QString NodeRow(double n, double x, double y, double z) { return N(n) + u',' + N(x) + u',' + N(y) + u',' + N(z); }

// The pier line ends where the next one starts: the same node at the same
// point in all three coordinates.
bool PierLinesMeet(const TLine& a, const TLine& b)
{
    return V(a, "jdh2=") == V(b, "jdh1=") && std::abs(V(a, "pt2x=") - V(b, "pt1x=")) <= 0.001 &&
           std::abs(V(a, "pt2y=") - V(b, "pt1y=")) <= 0.001 && std::abs(V(a, "pt2z=") - V(b, "pt1z=")) <= 0.001;
}

// The head row ending and dimension row of a pier section; false for a
// type without section.
bool PierSection(const TLine& p, QString& ending, QString& dims)
{
    const double typ = V(p, "TYP="), dt1 = V(p, "DT1="), dh1 = V(p, "DH1=");
    const QString DW1 = N(V(p, "DW1=")), DH1 = N(V(p, "DH1=")), DT1 = N(V(p, "DT1=")), HX1 = N(V(p, "HX1="));
    const QString DW2 = N(V(p, "DW2=")), DH2 = N(V(p, "DH2=")), DT2 = N(V(p, "DT2=")), HX2 = N(V(p, "HX2="));
    const QString head = QStringLiteral(", CC, 0, 0, 0, 0, 0, 0, 0, 0, YES, ");
    const QString tail = QStringLiteral("  , 1, 1, USER");
    const QString pad = QStringLiteral("          ");
    auto shape = [&](const char* code) { ending = head + QString::fromLatin1(code) + tail; };
    if (typ == 1 && dt1 != 0) {
        shape("B");
        dims = pad + DW1 + QStringLiteral(" ,") + DH1 + QStringLiteral(" ,") + HX1 + QStringLiteral(" ,") + DT1 +
               QStringLiteral(" ,") + QStringLiteral("0") + QStringLiteral(" ,") + DT1 + QStringLiteral(",0,0 ,") +
               DW2 + QStringLiteral(" ,") + DH2 + QStringLiteral(" ,") + HX2 + QStringLiteral(" ,") + DT2 +
               QStringLiteral(" ,") + QStringLiteral("0") + QStringLiteral(" ,") + DT2 + QStringLiteral(",0,0 ");
    } else if (typ == 0 && dh1 != 0) {
        shape(dt1 == 0 ? "STRK" : "TRK");
        dims = pad + DW1 + QStringLiteral(" ,") + N(V(p, "DH1=") + V(p, "DW1=")) + QStringLiteral(" ,") + DT1 +
               QStringLiteral(" ,0,0,0,0,0,") + DW2 + QStringLiteral(" ,") + N(V(p, "DH2=") + V(p, "DW2=")) +
               QStringLiteral(" ,") + DT2 + QStringLiteral(" ,0,0,0,0,0");
    } else if (typ == 2 || (typ == 1 && dt1 == 0)) {
        // A hollow pier without walls is solid.
        shape("SB");
        dims = pad + DW1 + QStringLiteral(" ,") + DH1 + QStringLiteral(" ,0,  0, 0, 0, 0, 0, ") + DW2 +
               QStringLiteral(" ,") + DH2 + QStringLiteral(" , 0,  0, 0, 0, 0, 0");
    } else if (typ == 0 && dt1 == 0) {
        shape("SR");
        dims = pad + DW1 + QStringLiteral(" , 0, 0,0, 0, 0, 0, 0,") + DW2 + QStringLiteral(" , 0, 0, 0,0, 0, 0,  0");
    } else if (typ == 0) {
        shape("P");
        dims = pad + DW1 + QStringLiteral(" ,  0, 0, 0,0, 0, 0, 0, ") + DW2 + QStringLiteral(" , 0, 0, 0, 0, 0,0,  0");
    } else {
        return false;
    }
    return true;
}

// The whole numbers of a key over the lines, in order of first appearance.
QList<int64_t> StepsOf(const QList<TLine>& lines, const char* key, int n)
{
    QList<int64_t> steps;
    for (int j = 1; j <= n; ++j)
        steps << j;
    for (const TLine& l : lines)
        if (const int64_t s = RoundHalfEven(V(l, key)); !steps.contains(s))
            steps << s;
    return steps;
}

// The unit weight (kN/m³) Midas gives the concrete grades of the JTG04(RC)
// database that the material rows name: the self weight is scaled by the
// girder's unit weight over it, so that the stream's girder weighs what its
// weight table says.
constexpr double kDatabaseConcreteUnitWeight = 25;

// The most bundles of a tendon, and strands of a bundle, the stream writes.
constexpr double kMaxTendonCount = 100000;

// Stops the stream at the row that cannot be written.
struct TStreamStop
{};

class TWriter
{
public:
    TSegmentMidasStream r;
    QStringList& out = r.lines;

    [[noreturn]] void Fail(const QString& message, bool okCancel = false)
    {
        r.failure = message;
        r.failureAsksOkCancel = okCancel;
        throw TStreamStop{};
    }

    void Run(const QStringList& raw, const TOLines& SecOlines, double maxTimeCount, bool isOldVersion);

    // The tendon record of a line; a record that cannot be read stops the stream.
    TPsbData Record(const TLine& t)
    {
        try {
            return GetPsbDataOfLine(t);
        } catch (const TarvolaError& e) {
            Fail(e.message());
        }
    }

private:
    void FixedBlocks();
    void Structure(const TRawLists& s, QList<TLine>& piers, const TOLines& SecOlines);
    void Groups(const TRawLists& s, const QList<TLine>& piers, int n);
    void Loads(const TRawLists& s, int n, bool isOldVersion);
    void Stages(const TRawLists& s, int n);
};

void TWriter::FixedBlocks()
{
    out << QStringLiteral(";Tarvola 悬臂施工命令流 ———— Midas版本：8.21") << QStringLiteral("*UNIT    ; Unit System")
        << QStringLiteral("kN  , M,KJ,C") << kBlank;
    out << QStringLiteral("*MATERIAL    ; Material ");
    for (int k = 1; k <= 4; ++k) {
        const QString g = QStringLiteral("Strand") + QString::number(std::array{1470, 1570, 1720, 1860}[k - 1]);
        out << QStringLiteral("  %1, STEEL, %2  , 0, 0, , C, NO,0.02, 1, JTG04(S) , , %2  ").arg(k).arg(g);
    }
    out << QStringLiteral("  5, CONC , C30 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C30      ")
        << QStringLiteral("  6, CONC , C40 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C40      ")
        << QStringLiteral("  7, CONC , C45 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C45      ")
        << QStringLiteral("  8, CONC , C50 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C50   ")
        << QStringLiteral("  9, CONC , C55 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C55      ")
        << QStringLiteral("  10, CONC , C60 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C60      ") << kBlank;
    out << QStringLiteral("*TDM-TYPE    ; Time Dependent Material     ")
        << QStringLiteral("  NAME=C30, JTG, 30000, 70, 1, 5, 3     ");
    const int grades[] = {40, 50, 45, 55, 60};
    for (int g : grades)
        out << QStringLiteral("  NAME=C%1, JTG, %2, 70, 1, 5, 3    ").arg(g).arg(g * 1000);
    out << kBlank << QStringLiteral("*TDM-ELAST     ");
    for (int g : {30, 40, 50, 45, 55, 60})
        out << QStringLiteral("  NAME=c%1, CODE, CEB-FIP, %2, 2  ").arg(g).arg(g * 1000) +
                   (g == 60 ? QStringLiteral("  ") : QString());
    out << kBlank << QStringLiteral("*TDM-LINK    ; Time Dependent Material Link   ")
        << QStringLiteral("   5, C30 ,C30  ") << QStringLiteral("   6, C40 , C40 ")
        << QStringLiteral("   8, C50 , C50 ") << QStringLiteral("   7, C45 , C45 ")
        << QStringLiteral("   9, C55 , C55 ") << QStringLiteral("   10, C60 , C60") << kBlank;
}

void TWriter::Structure(const TRawLists& s, QList<TLine>& piers, const TOLines& SecOlines)
{
    // Nodes.
    out << QStringLiteral("*NODE    ; Nodes ");
    for (const TLine& g : s.girder)
        out << NodeRow(V(g, "jdh1="), V(g, "pt1x="), V(g, "pt1y="), V(g, "pt1z="));
    if (!s.girder.isEmpty()) {
        const TLine& g = s.girder.last();
        out << NodeRow(V(g, "jdh2="), V(g, "pt2x="), V(g, "pt2y="), V(g, "pt2z="));
    }
    piers = SortPierLines(s.pier);
    for (qsizetype i = 0; i < piers.size(); ++i) {
        const TLine& p = piers[i];
        out << NodeRow(V(p, "jdh1="), V(p, "pt1x="), V(p, "pt1y="), V(p, "pt1z="));
        if (i + 1 == piers.size() || !PierLinesMeet(p, piers[i + 1]))
            out << NodeRow(V(p, "jdh2="), V(p, "pt2x="), V(p, "pt2y="), V(p, "pt2z="));
    }
    for (const TLine& l : s.support)
        out << NodeRow(V(l, "jdh="), RoundToDigits(V(l, "pox="), 4), RoundToDigits(V(l, "poy="), 4),
                       RoundToDigits(V(l, "poz="), 4));
    out << kBlank;

    // Elements.
    out << QStringLiteral("*ELEMENT    ; Elements ");
    double girderNode = 0;
    for (const TLine& g : s.girder) {
        if (std::abs(V(g, "dyh=")) < 0.0001)
            Fail(QStringLiteral("出现单元号为0的情况，请单元编码后再操作!"), true);
        out << N(V(g, "dyh=")) + QStringLiteral(",BEAM,") + N(V(g, "CB=") + 6) + u',' + N(V(g, "dyh=")) + u',' +
                   N(V(g, "jdh1=")) + u',' + N(V(g, "jdh2=")) + QStringLiteral(",0");
        girderNode = double(RoundHalfEven(std::max(V(g, "jdh1="), V(g, "jdh2="))));
    }
    for (const TLine& p : piers) {
        if (girderNode > std::max(V(p, "jdh1="), V(p, "jdh2=")))
            Fail(QStringLiteral(" 桥墩单元节点号小于主梁单元节点号 ，操作失败"));
        out << N(V(p, "dyh=")) + QStringLiteral(",BEAM,") + N(V(p, "CB=") + 6) + u',' + N(V(p, "dyh=")) + u',' +
                   N(V(p, "jdh1=")) + u',' + N(V(p, "jdh2=")) + u',' + N(-V(p, "Dir="));
    }
    out << kBlank;

    // Tapered girder sections, one per girder element.
    if (s.girder.isEmpty()) {
        out << QString();
    } else {
        TMCTSection sections;
        TOLines first, second;
        for (qsizetype e = 0; e < s.girder.size(); ++e) {
            const int id = TruncToInt(V(s.girder[e], "dyh="));
            first.clear();
            second.clear();
            // An element without its own end sections would get another
            // element's outlines.
            if (e + 1 >= SecOlines.size() || !GetSecOlinesFromJson(SecOlines[e + 1].lineStr, first, second) ||
                first.size() < 2 || second.size() < 2)
                Fail(QStringLiteral("第%1号主梁单元没有端截面数据，操作失败!").arg(id));
            sections.CreateMCTOfTaperedSection(id, QStringLiteral("jm-%1").arg(id), first, second);
        }
        out << sections;
    }

    // Pier sections.
    out << QStringLiteral("*SECTION");
    for (const TLine& p : piers) {
        QString ending, dims;
        if (!PierSection(p, ending, dims))
            Fail(QStringLiteral("第%1号桥墩单元的截面类型\"TYP=\"%2无截面，操作失败!")
                     .arg(N(V(p, "dyh=")), N(V(p, "TYP="))));
        out << N(V(p, "dyh=")) + QStringLiteral(",TAPERED ,") + N(V(p, "dyh=")) + ending << dims;
    }
    out << kBlank;
}

void TWriter::Groups(const TRawLists& s, const QList<TLine>& piers, int n)
{
    out << QStringLiteral("*GROUP    ; Group ");
    if (!s.support.isEmpty()) {
        QString row = QStringLiteral("节点组,");
        for (const TLine& l : s.support)
            row += N(V(l, "jdh=")) + QStringLiteral("  ");
        out << row;
    }
    out << s.stageRows;
    out << kBlank;

    // Each boundary group once: the groups of every step and those the
    // support step lines name.
    out << QStringLiteral("*BNDR-GROUP    ; Boundary Group ");
    const QList<int64_t> steps = StepsOf(s.supportStep, "SGB=", n);
    for (int64_t j : steps)
        out << QStringLiteral("   墩梁刚性连接") + N(double(j));
    for (int64_t j : steps)
        out << QStringLiteral("   第") + N(double(j)) + QStringLiteral("施工步约束 ");
    out << kBlank;

    out << QStringLiteral("*CONSTRAINT    ; Supports ");
    for (const TLine& c : s.supportStep) {
        QString code;
        for (const char* d : {"d1=", "d2=", "d3=", "d4=", "d5=", "d6="})
            code += N(V(c, d));
        const QString tail = u',' + code + QStringLiteral(",    第") + N(V(c, "SGB=")) + QStringLiteral("施工步约束 ");
        out << N(V(c, "JDH=")) + tail;
        double x = 0, y = 0, z = 0;
        for (const TLine& l : s.support)
            if (std::abs(V(l, "jdh=") - V(c, "JDH=")) <= 0.0001) {
                x = V(l, "pox=");
                y = V(l, "poy=");
                z = V(l, "poz=");
            }
        auto at = [&](const TLine& p, const char* px, const char* py, const char* pz) {
            return std::abs(V(p, px) - x) <= 0.0001 && std::abs(V(p, py) - y) <= 0.0001 &&
                   std::abs(V(p, pz) - z) <= 0.0001;
        };
        for (const TLine& p : piers) {
            if (at(p, "pt1x=", "pt1y=", "pt1z="))
                out << N(V(p, "jdh1=")) + tail;
            if (at(p, "pt2x=", "pt2y=", "pt2z="))
                out << N(V(p, "jdh2=")) + tail;
        }
    }
    out << kBlank;

    out << QStringLiteral("*ELASTICLINK ");
    for (qsizetype f = 0; f < s.link.size(); ++f)
        for (int j = 1; j <= n; ++j)
            out << N(double(f * n + j)) + u',' + N(V(s.link[f], "LJD1=")) + u',' + N(V(s.link[f], "LJD2=")) +
                       QStringLiteral(", RIGID,     0, NO, 0.5, 0.5,墩梁刚性连接") + N(j);
    out << kBlank;
}

void TWriter::Loads(const TRawLists& s, int n, bool isOldVersion)
{
    out << QStringLiteral("*STLDCASE    ; Static Load Cases ") << QStringLiteral("     self , CS, 自重")
        << QStringLiteral("     预应力钢束  , CS, 钢束预应力") << QStringLiteral("     挂蓝   , CS, 挂篮")
        << QStringLiteral("     节段安装   , CS, 节段安装") << QStringLiteral("     整体温变   , CS, 整体温变")
        << QStringLiteral("     局部温变   , CS, 局部温变") << QStringLiteral("  二期恒载, D ,二期恒载") << kBlank;
    out << QStringLiteral("*LOAD-GROUP;荷载组") << QStringLiteral("   self;自重") << QStringLiteral("   挂篮")
        << QStringLiteral("   预应力钢束") << QStringLiteral("   节段安装") << QStringLiteral("   整体温变")
        << QStringLiteral("   局部温变") << QStringLiteral("   二期恒载");
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("   挂蓝") + N(i);
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral(" 预应力钢束") + N(i);
    out << kBlank;

    out << QStringLiteral("*TDN-PROPERTY    ; Tendon Property ");
    for (const TLine& t : s.tendonProperty) {
        const TPsbData d = Record(t);
        const QString name = GetLineAngleBracketText(t);
        double a = 0;
        if (!GetPsbRealDiameter(t, a))
            Fail(QStringLiteral("钢束%1的钢绞线类型\"gshD=\"%2不在钢绞线表中，操作失败!")
                     .arg(name, N(V(t, PsbKey::gshD))));
        const int grade = PsbStrandGradeOfClass(d.psbClass);
        if (grade == 0)
            Fail(QStringLiteral("钢束%1的预应力钢材不是1470、1570、1720或1860级钢绞线，操作失败!").arg(name));
        // Bundles and strands are counted (as the tendon form takes them),
        // and the row holds numbers only.
        for (const auto& [key, count] : {std::pair{PsbKey::gN, d.gN}, std::pair{PsbKey::gshuN, d.gshuN}})
            if (!(count >= 1 && count <= kMaxTendonCount && count == std::trunc(count)))
                Fail(QStringLiteral("钢束%1的\"%2\"%3不是1至%4的整数，操作失败!")
                         .arg(name, QLatin1String(key), N(count), N(kMaxTendonCount)));
        const double area = d.gN * d.gshuN * a / 1000000;
        const double duct = std::sqrt(d.gN) * d.kDia / 1000;
        if (!(d.kDia > 0) || !std::isfinite(duct) || !std::isfinite(area))
            Fail(QStringLiteral("钢束%1的孔道直径\"kDia=\"%2不是有效的正数，操作失败!").arg(name, N(d.kDia)));
        out << QStringLiteral("  ") + N(d.gN) + QChar(0x00D7) + N(d.gshuN) + QStringLiteral(", INTERNAL,") + N(grade) +
                   u',' + N(area) + u',' + N(duct) + QStringLiteral(",2, 0,") + N(d.mozu) + u',' + N(d.pianCha) +
                   QStringLiteral(",  1.86326e+006, 160000, POST,") + N(d.HuiSuo) + u',' + N(d.HuiSuo) +
                   QStringLiteral(", YES, 0, NO") + u',' + N(d.sChi) + QStringLiteral(", 187000 ");
    }
    out << kBlank;

    out << QStringLiteral("*TDN-PROFILE   ; Tendon Profile ") << s.profileRows << kBlank;

    out << QStringLiteral("*USE-STLD, self ")
        << QStringLiteral("*SELFWEIGHT, 0, 0, ") + N(-kSegmentConcreteUnitWeight / kDatabaseConcreteUnitWeight) +
               QStringLiteral(", self ")
        << QStringLiteral("*USE-STLD, 预应力钢束 ") << QStringLiteral("*TDN-PRESTRESS    ; Tendon Prestress Loads");
    for (const TLine& t : s.tendonStress) {
        const QString name = isOldVersion ? N(V(t, "BianHao=")) : GetLineAngleBracketText(t);
        const double force = V(t, "zhiYingLi=") * 1000;
        if (!std::isfinite(force))
            Fail(QStringLiteral("钢束%1的张拉应力\"zhiYingLi=\"%2超出数值范围，操作失败!")
                     .arg(name, N(V(t, "zhiYingLi="))));
        const QString stress = N(force);
        const double k = V(t, "SGB=");
        const QString group = QStringLiteral("预应力钢束") + N(k);
        if (!(k >= 1 && k <= n && k == std::trunc(k))) {
            CalcWarning(QStringLiteral("钢束%1没有施工步(SGB=%2)，未写入其张拉力!").arg(name, N(k)));
            continue;
        }
        const double mode = Record(t).zlType;
        switch (mode == 0 || mode == 1 || mode == 2 ? int(mode) : -1) {
        case 0:
            out << QStringLiteral("    ") + name + QStringLiteral(", STRESS, BOTH,") + stress + u',' + stress +
                       QStringLiteral(", 1,  ") + group;
            break;
        case 1:
            out << QStringLiteral("    ") + name + QStringLiteral(", STRESS, BEGIN,") + stress + QStringLiteral(",0") +
                       QStringLiteral(" , 1,  ") + group;
            break;
        case 2:
            out << QStringLiteral("    ") + name + QStringLiteral(", STRESS, END,0,") + stress +
                       QStringLiteral(" , 1,  ") + group;
            break;
        default: CalcWarning(QStringLiteral("钢束%1的张拉方式\"zlType=\"%2无效，未写入其张拉力!").arg(name, N(mode)));
        }
    }
    out << QStringLiteral("; End of data for load case [预应力钢束]");

    out << QStringLiteral("*USE-STLD, 挂蓝 ") << QStringLiteral("*CONLOAD    ; Nodal Loads ");
    for (const TLine& l : s.traveller) {
        QString row = QStringLiteral("      ") + N(V(l, "JDH="));
        for (const char* p : {"p1=", "p2=", "p3=", "p4=", "p5=", "p6="})
            row += QStringLiteral(", ") + N(V(l, p));
        out << row + QStringLiteral(",挂蓝") + N(V(l, "SGB="));
    }
    out << QStringLiteral("; End of data for load case [挂蓝]");

    // The dead load on each girder element by its number.
    out << QStringLiteral("*USE-STLD, 二期恒载 ") << QStringLiteral("*BEAMLOAD    ; Element Beam Loads ");
    const QString q = FormatFixed(s.secondStageLoad, 4);
    for (const TLine& g : s.girder)
        out << QString::number(TruncToInt(V(g, "dyh="))) +
                   QStringLiteral(", BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0,") + q + QStringLiteral(", 1,") +
                   q + QStringLiteral(", 0, 0, 0, 0, 二期恒载, NO, 0, 0, NO");
    out << QStringLiteral(";  End of data for load case [二期恒载] ----------") << kBlank;
}

void TWriter::Stages(const TRawLists& s, int n)
{
    out << QStringLiteral("*STAGE; Define Construction Stage ")
        << QStringLiteral("; NAME=NAME, DURATION, bSAVESTAGE, bSAVESTEP  ; line 1 ")
        << QStringLiteral("; STEP=DAY1, DAY2, ...                        ; line 2 ")
        << QStringLiteral("; AELEM=GROUP1, AGE1, GROUP2, AGE2, ...       ; line 3 ")
        << QStringLiteral("; DELEM=GROUP1, REDIST1, GROUP2, REDIST2, ... ; line 4 ")
        << QStringLiteral("; ABNDR=BGROUP1, POS1, BGROUP2, POS2, ...     ; line 5 ")
        << QStringLiteral("; DBNDR=BGROUP1, BGROUP2, ...                 ; line 6")
        << QStringLiteral("; ALOAD=LGROUP1, DAY1, LGROUP2, DAY2, ...     ; line 7 ")
        << QStringLiteral("; DLOAD=LGROUP1, DAY1, LGROUP2, DAY2, ...     ; line 8");
    // The support node group exists only when there are support nodes.
    out << QStringLiteral("   NAME=阶段:1, 12, YES, YES") << QStringLiteral("      STEP=7")
        << (s.support.isEmpty() ? QStringLiteral("      AELEM=阶段:1,30")
                                : QStringLiteral("      AELEM=阶段:1,30,节点组,0"))
        << QStringLiteral("      ABNDR=墩梁刚性连接1, ORIGINAL, 第1施工步约束, ORIGINAL")
        << QStringLiteral("      ALOAD=self, first,预应力钢束1,7,挂蓝1,first ");
    // Every later step enters, with or without supports of its own.
    for (int j = 2; j <= n; ++j) {
        const QString J = N(j), P = N(j - 1);
        out << QStringLiteral("   NAME=阶段:") + J + QStringLiteral(", 9, YES, YES") << QStringLiteral("      STEP=7")
            << QStringLiteral("      AELEM=阶段:") + J + QStringLiteral(",6")
            << QStringLiteral("      ABNDR=墩梁刚性连接") + J + QStringLiteral(", ORIGINAL, 第") + J +
                   QStringLiteral("施工步约束, ORIGINAL ")
            << QStringLiteral("      DBNDR=墩梁刚性连接") + P + QStringLiteral(", 第") + P +
                   QStringLiteral("施工步约束")
            << QStringLiteral("      ALOAD=预应力钢束") + J + QStringLiteral(",7,  挂蓝") + J + QStringLiteral(",LAST")
            << QStringLiteral("      DLOAD= 挂蓝") + P + QStringLiteral(",first ");
    }
    out << QStringLiteral("   NAME=阶段:") + N(n + 1) + QStringLiteral(", 60, YES, NO") << QStringLiteral("  STEP=7")
        << QStringLiteral("  NAME=阶段:") + N(n + 2) + QStringLiteral(", 3650, YES, NO") << QStringLiteral("   STEP=7")
        << QStringLiteral("      AELEM=阶段:") + N(n + 2) + QStringLiteral(",6");
}

void TWriter::Run(const QStringList& raw, const TOLines& SecOlines, double maxTimeCount, bool isOldVersion)
{
    const TRawLists s = SortRawLines(raw);
    const int n = int(std::max<int64_t>(0, RoundHalfEven(maxTimeCount)));
    FixedBlocks();
    QList<TLine> piers;
    Structure(s, piers, SecOlines);
    Groups(s, piers, n);
    Loads(s, n, isOldVersion);
    Stages(s, n);
}

} // namespace

bool GetPsbRealDiameter(const TLine& psbLine, double& realArea)
{
    const double t = GetLineValue(psbLine, QString::fromLatin1(PsbKey::gshD));
    realArea = 0;
    if (t != std::trunc(t) || t < 0 || t > 14)
        return false;
    realArea = GetStrandRealArea(int(t));
    return true;
}

TSegmentMidasStream CreateSegmentMidasStream(const QStringList& rawLines, const TOLines& SecOlines, double maxTimeCount,
                                             bool isOldVersion)
{
    TWriter w;
    try {
        w.Run(rawLines, SecOlines, maxTimeCount, isOldVersion);
    } catch (const TStreamStop&) {
    } catch (const TarvolaError& e) {
        w.r.failure = e.message();
    }
    return w.r;
}
