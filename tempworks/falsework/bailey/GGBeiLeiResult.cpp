// The result table of the steel-pipe Bailey support (kind 7738): the
// governing member of each layer with its checks, and the whole result set
// packed into the table's attachment (4-byte little-endian length, then a
// zlib stream at level 1).
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "objects/GeoPrimitives.h"
#include "persist/OlinesStream.h"
#include "project/PackedStream.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "streams/LineStreams.h"

#include <QBuffer>
#include <cmath>

namespace {

constexpr TColor kPassColor = 0x008000;
constexpr TColor kFailColor = 0x0000FF;
constexpr TColor kResultTableColor = 0xFF00FF;

double Num(const TLine& l, const char* key)
{
    const double v = GetDouble(l.lineStr, QString::fromLatin1(key), 0);
    return std::isfinite(v) ? v : 0;
}

int Int(const TLine& l, const char* key)
{
    const double v = Num(l, key);
    return std::abs(v) < 2147483647.0 ? int(std::trunc(v)) : 0;
}

bool Flag(const TLine& l, const char* key)
{
    bool b = false;
    return TryStrToBool(GetString(l.lineStr, QString::fromLatin1(key)), b) && b;
}

QString F3(double v) { return QString::asprintf("%.3f", v); }

// Line j of object i of the set, or an empty line where there is none.
TLine LineAt(const TOLinesSet& s, qsizetype i, qsizetype j)
{
    if (i < 0 || i >= s.size() || j < 0 || j >= s[i].size())
        return TLine();
    return s[i][j];
}

class TResultRows
{
public:
    explicit TResultRows(TMyDrawGrid& g) : m_g(g) {}

    void Verdict(int row, const TLine& check, const char* key)
    {
        const bool unchecked = Flag(check, "NoCheck=");
        const bool pass = Flag(check, key);
        m_g.SetCells(row, 5,
                     unchecked ? QStringLiteral("未验算")
                     : pass    ? QStringLiteral("符合要求")
                               : QStringLiteral("不符合要求"));
        m_g.SetCellTextColor(row, 5, pass && !unchecked ? kPassColor : kFailColor);
    }

    void Row(int row, const QString& item, const QString& value, const QString& allow, const TLine& check,
             const char* pass)
    {
        m_g.SetCells(row, 2, item);
        m_g.SetCells(row, 3, value);
        m_g.SetCells(row, 4, allow);
        Verdict(row, check, pass);
    }

    void Member(int row, int rows, const QString& name)
    {
        m_g.SetCells(row, 1, name);
        if (rows > 1)
            m_g.MergeCell(row, 1, 1, rows);
    }

    // Stress, shear stress and deflection of a section-steel beam.
    void SteelBeam(int row, const QString& name, const TLine& c)
    {
        Member(row, 3, name);
        Row(row, QStringLiteral("最大正应力(MPa)"), F3(std::abs(Num(c, "CigmaMax="))), F3(Num(c, "RCigmaMax=")), c,
            "IsCheckCigma=");
        Row(row + 1, QStringLiteral("最大切应力(MPa)"), F3(std::abs(Num(c, "QtMax="))), F3(Num(c, "RQtMax=")), c,
            "IsCheckQt=");
        Row(row + 2, QStringLiteral("最大挠度"), QStringLiteral("1/") + F3(std::abs(Num(c, "VMax="))),
            QStringLiteral("1/") + F3(Num(c, "RVMax=")), c, "IsCheckV=");
    }

    void EquivalentBeam(int row, const QString& name, const TLine& c)
    {
        Member(row, 2, name);
        Row(row, QStringLiteral("最大弯矩(kN·M)"), F3(std::abs(Num(c, "MMax="))), F3(Num(c, "RMMax=")), c, "IsCheckM=");
        Row(row + 1, QStringLiteral("最大剪力(kN)"), F3(Num(c, "QMax=")), F3(Num(c, "RQMax=")), c, "IsCheckQ=");
    }

    void Truss(int row, const QString& name, const TLine& c)
    {
        Member(row, 3, name);
        Row(row, QStringLiteral("弦杆最大轴力(kN)"), F3(std::abs(Num(c, "NMax1="))), F3(Num(c, "RNMax1=")), c,
            "IsCheckN1=");
        Row(row + 1, QStringLiteral("竖杆最大轴力(kN)"), F3(std::abs(Num(c, "NMax2="))), F3(Num(c, "RNMax2=")), c,
            "IsCheckN2=");
        Row(row + 2, QStringLiteral("斜杆最大轴力(kN)"), F3(std::abs(Num(c, "NMax3="))), F3(Num(c, "RNMax3=")), c,
            "IsCheckN3=");
    }

private:
    TMyDrawGrid& m_g;
};

QString Label(int n) { return QStringLiteral("(%1)").arg(n); }

// While a stored set is read back, an attachment inside it that the project
// still holds under the number it was saved with keeps that number instead
// of being stored again under a new one.
class TReuseAttachmentStore : public ILineStreamStore
{
public:
    explicit TReuseAttachmentStore(ILineStreamStore* outer) : m_outer(outer) {}
    bool GetLineStream(const TLine& line, QByteArray& bytes, bool& isPicture) override
    {
        return m_outer && m_outer->GetLineStream(line, bytes, isPicture);
    }
    void AppendLineStream(TLine& line, const QByteArray& bytes, bool isPicture) override
    {
        if (!m_outer)
            return;
        const double id = GetDouble(line.lineStr, QStringLiteral("LineStreamID="), 0);
        if (id >= 1 && id < 2147483647.0) {
            TLine probe = line;
            probe.LineGroupTag = kAttachmentLineTag;
            probe.tagD = std::trunc(id);
            QByteArray held;
            bool picture = false;
            if (m_outer->GetLineStream(probe, held, picture)) {
                line = probe;
                return;
            }
        }
        m_outer->AppendLineStream(line, bytes, isPicture);
    }

private:
    ILineStreamStore* m_outer;
};

class TStoreScope
{
public:
    explicit TStoreScope(ILineStreamStore* s) : m_previous(GetLineStreamStore()) { SetLineStreamStore(s); }
    ~TStoreScope() { SetLineStreamStore(m_previous); }
    TStoreScope(const TStoreScope&) = delete;
    TStoreScope& operator=(const TStoreScope&) = delete;

private:
    ILineStreamStore* m_previous;
};

QByteArray Pack(const TOlinesSetSet& set)
{
    QByteArray payload;
    {
        QBuffer b(&payload);
        b.open(QIODevice::WriteOnly);
        SaveOlinesSetSetToStream(set, &b);
    }
    return PackWithLength(payload);
}

bool Unpack(const QByteArray& bytes, QByteArray& payload) { return UnpackWithLength(bytes, payload); }

} // namespace

TOLines TGGBeiLeiCalculate::CreateResultGrid(const TOLines& OldGridOlines, const TOlinesSetSet& OLinesSetSet)
{
    TColor colour = kResultTableColor;
    double attachmentId = 0;
    if (OldGridOlines.size() < 2) {
        TGridTitle centre = FGrid.GetCentreTitLe();
        centre.Title = QStringLiteral("钢管贝雷支架计算成果表");
        centre.TextH = 1.5;
        FGrid.SetCentreTitLe(centre);
        TGridTitle left = FGrid.GetTopLeftTitLe();
        left.TextH = 1.0;
        FGrid.SetTopLeftTitLe(left);
        TGridTitle right = FGrid.GetTopRightTitle();
        right.TextH = 1.0;
        right.Align = 3;
        FGrid.SetTopRightTitle(right);
        FGrid.SetDefaultRowHeight(1.0);
        FGrid.LeftTopPoint = {0, 0};
    } else {
        FGrid.SetGridOlines(OldGridOlines);
        colour = OldGridOlines[1].LineColor;
        attachmentId = std::trunc(OldGridOlines[1].tagD);
    }
    FGrid.SplitAllCells();
    FGrid.SetRowCount(1);
    FGrid.SetColCount(1);
    FGrid.SetCells(1, 1, QString());
    FGrid.SetColCount(5);

    const bool hasSet = OLinesSetSet.size() > 1;
    const TOLinesSet summarySet = hasSet ? OLinesSetSet[1] : TOLinesSet();
    const TLine summary = LineAt(summarySet, 1, 1);
    const bool isXDL = hasSet ? Flag(summary, "IsXDL=") : true;
    const bool isSplit = hasSet && Flag(summary, "IsSplit=");
    // A summary without "IsBL=" is that of Bailey beams.
    const bool isBL =
        !hasSet || GetString(summary.lineStr, QStringLiteral("IsBL=")).isEmpty() || Flag(summary, "IsBL=");
    const int xhlId = Int(summary, "MaxXHLId="), zl1 = Int(summary, "MaxZLId1="), zl2 = Int(summary, "MaxZLId2="),
              zl3 = Int(summary, "MaxZLId3="), dhlId = Int(summary, "MaxDHLId="), gg1 = Int(summary, "MaxGGId1="),
              gg2 = Int(summary, "MaxGGId2=");
    const TLine xhl = LineAt(summarySet, 2, xhlId);
    const TLine z1 = LineAt(summarySet, 3, zl1), z2 = LineAt(summarySet, 3, zl2), z3 = LineAt(summarySet, 3, zl3);
    const TLine dhl = LineAt(summarySet, 4, dhlId);
    const TLine gg = hasSet ? LineAt(OLinesSetSet.last(), gg1, gg2) : TLine();

    TGridTitle right = FGrid.GetTopRightTitle();
    right.Title = isSplit ? QStringLiteral("荷载分配方法：区域分割法") : QStringLiteral("荷载分配方法：支座反力法");
    FGrid.SetTopRightTitle(right);
    TGridTitle left = FGrid.GetTopLeftTitLe();
    left.Title = !isBL   ? QStringLiteral("纵梁计算模型：型钢梁")
                 : isXDL ? QStringLiteral("贝雷梁计算模型：相当梁")
                         : QStringLiteral("贝雷梁计算模型：贝雷桁架");
    FGrid.SetTopLeftTitLe(left);

    int rows = 0, E = 0;
    if (!isBL) {
        rows = 11;
        E = 8;
    } else if (isXDL) {
        rows = zl1 == zl2 ? 10 : 12;
        E = zl1 == zl2 ? 7 : 9;
    } else {
        rows = zl1 == zl2 && zl2 == zl3 ? 11 : 17;
        E = zl1 == zl2 && zl2 == zl3 ? 8 : 14;
    }
    FGrid.SetRowCount(rows);
    const QStringList head{QStringLiteral("构件"), QStringLiteral("项目"), QStringLiteral("计算值"),
                           QStringLiteral("设计允许值"), QStringLiteral("是否符合要求")};
    for (int c = 0; c < 5; ++c)
        FGrid.SetCells(1, c + 1, head[c]);

    TResultRows r(FGrid);
    r.SteelBeam(2, QStringLiteral("小横梁") + (hasSet ? Label(Int(xhl, "Id=")) : QString()), xhl);
    const QString bl = QStringLiteral("贝雷梁");
    if (!isBL) {
        // Section-steel longitudinal beams show their own stress checks.
        r.SteelBeam(5, QStringLiteral("纵梁") + Label(zl1), z1);
    } else if (isXDL) {
        if (zl1 == zl2) {
            r.EquivalentBeam(5, bl + Label(zl1), z1);
        } else {
            r.EquivalentBeam(5, bl + QStringLiteral("(%1-弯矩)").arg(zl1), z1);
            r.EquivalentBeam(7, bl + QStringLiteral("(%1-剪力)").arg(zl2), z2);
        }
    } else if (E == 8) {
        r.Truss(5, bl + Label(zl1), z1);
    } else {
        r.Truss(5, bl + QStringLiteral("(%1-水平杆)").arg(zl1), z1);
        r.Truss(8, bl + QStringLiteral("(%1-竖杆)").arg(zl2), z2);
        r.Truss(11, bl + QStringLiteral("(%1-斜杆)").arg(zl3), z3);
    }
    r.SteelBeam(E, QStringLiteral("大横梁") + (hasSet ? Label(dhlId) : QString()), dhl);
    r.Member(E + 3, 1, QStringLiteral("钢管立柱") + (hasSet ? QStringLiteral("(%1-%2)").arg(gg1).arg(gg2) : QString()));
    // The column's results are in the text field of its line.
    TLine ggResult;
    ggResult.lineStr = gg.pageName;
    r.Row(E + 3, QStringLiteral("稳定性值(MPa)"), F3(Num(ggResult, "Xgm=")), F3(Num(ggResult, "RXgm=")), ggResult,
          "IsCheckXgm=");

    FGrid.AutoColSize();
    FGrid.SetLineColor(colour);
    TOLines result = FGrid.GetGridOlines();
    if (hasSet && result.size() > 1) {
        const QByteArray packed = Pack(OLinesSetSet);
        for (qsizetype i = 2; i < result.size(); ++i)
            result[i].LineGroupTag = 0;
        result[1].LineGroupTag = kAttachmentLineTag;
        result[1].tagD = attachmentId;
        AppendLineStream(result[1], &packed, false);
    }
    SetOlinesUseTypeExceptTextAndArrow(kPipeBaileyResultTableKind, result);
    return result;
}

void TGGBeiLeiCalculate::ExtractResultGridOlines(const TOLines& Value)
{
    FResultOLinesSetSet.clear();
    FResultGridOlines = Value;
    if (Value.size() < 2)
        return;
    QByteArray bytes;
    bool isPicture = false;
    if (!GetLineStream(Value[1], bytes, isPicture))
        return;
    QByteArray payload;
    if (!Unpack(bytes, payload))
        throw TarvolaError(QStringLiteral("钢管贝雷支架成果表的计算数据已损坏，无法读取"));
    QBuffer b(&payload);
    b.open(QIODevice::ReadOnly);
    TReuseAttachmentStore store(GetLineStreamStore());
    TStoreScope scope(&store);
    FResultOLinesSetSet = LoadOlinesSetSetFromStream(&b);
}
