#include "SelectionCopyMove.h"

#include "kernel/LineBasics.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "persist/OlinesStream.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"
#include "streams/LineStreams.h"

#include <cmath>

namespace {
constexpr int kNeverCopied[] = {kStakeLineKind,      kControlStakeKind, kPinChaObjectKind, 411, 412, 413,
                                kRouteCentreLineKind};
const QString kCopySuffix = QStringLiteral("-副本");

TLine DisplacedLine(const TLine& line, double dx, double dy)
{
    TLine l = line;
    for (TUserDefPoint3D& p : l.Points) {
        p.X += dx;
        p.Y += dy;
    }
    if (std::fabs(l.r) > 1e-6)
        l.po.Offset(dx, dy);
    return MoveLineWithCurvePoints(l, dx, dy);
}

// A key's value from the delimited property text, else from the numeric one.
double TableKeyValue(const TLine& line, const QString& key)
{
    const QString text = GetString(line.lineStr, key);
    if (!text.isEmpty())
        return GetDouble(line.lineStr, key);
    return GetLineValue(line, key);
}

// Appends "-副本" to the name under `key` until no object of the kind in the
// project carries it, and writes it back.
QString MakeNameUnique(TLine& first, int kind, const QString& key)
{
    QString name = GetString(first.lineStr, key);
    if (name.isEmpty())
        name = kCopySuffix;
    while (!IsNoSameValueInProject(kind, key, name))
        name += kCopySuffix;
    Parse(first.lineStr, key, name);
    return name;
}

void GiveUniqueNames(TOLines& o)
{
    TLine& first = o[1];
    const int kind = first.LineGroupUseType;
    if (kind >= 7653 && kind <= 7656) {
        if (!GetString(first.lineStr, QStringLiteral("MBName=")).isEmpty())
            MakeNameUnique(first, kind, QStringLiteral("MBName="));
        return;
    }
    if (kind != kChainBreakKind && kind != kTunnelOffsetTableKind)
        return;
    const QString name = MakeNameUnique(first, kind, QStringLiteral("Name="));
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (std::trunc(TableKeyValue(o[i], QStringLiteral("IsTitle="))) == 1 &&
            std::trunc(TableKeyValue(o[i], QStringLiteral("TitleId="))) == 1) {
            o[i].pageName =
                (kind == kChainBreakKind ? QStringLiteral("断链数据表：") : QStringLiteral("隧道中桩点偏移表：")) +
                name;
            break;
        }
    }
    if (kind == kChainBreakKind) {
        const int id = TruncToInt(GetNoSameValue(kind, QStringLiteral("ID="), QString()).toDouble());
        Parse(o[1].lineStr, QStringLiteral("ID="), QString::number(id));
    }
}
} // namespace

bool IsNeverCopiedKind(int kind)
{
    for (int k : kNeverCopied)
        if (k == kind)
            return true;
    return false;
}

bool CopyLineAttachment(TLine& line)
{
    QByteArray bytes;
    bool isPicture = false;
    if (GetLineStream(line, bytes, isPicture)) {
        line.tagD = 0;
        AppendLineStream(line, &bytes, isPicture);
        return true;
    }
    line.LineGroupTag = 0;
    line.tagD = 0;
    DeleteKey(line.lineStr, QStringLiteral("LineStreamID="));
    DeleteKey(line.lineStr, QStringLiteral("IsGDIPImage="));
    return false;
}

TLines CopySelectedOlinesInMylines(const TUserDefPoint& base, const TUserDefPoint& target)
{
    const double dx = target.X - base.X, dy = target.Y - base.Y;
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    int lostAttachments = 0;
    for (qsizetype k = 1; k < selected.size(); ++k) {
        TOLines o = selected[k];
        if (o.size() < 2 || IsNeverCopiedKind(o[1].LineGroupUseType))
            continue;
        GiveUniqueNames(o);
        for (qsizetype i = 1; i < o.size(); ++i) {
            TLine l = DisplacedLine(o[i], dx, dy);
            if (l.LineGroupTag == kAttachmentLineTag && !CopyLineAttachment(l))
                ++lostAttachments;
            l.lsSelected = false;
            o[i] = l;
        }
        AppendOlinesToMylines(o);
    }
    if (lostAttachments > 0)
        CalcWarning(QStringLiteral("有%1个对象附件无法读取，复制的对象不带这些附件。").arg(lostAttachments));
    return Mylines();
}

TLines MoveSelectedLinesOfLines(const TUserDefPoint& base, const TUserDefPoint& target, TLines& lines)
{
    const double dx = target.X - base.X, dy = target.Y - base.Y;
    for (int i = 1; i <= GetLinesLastIndex(lines); ++i) {
        TLine& l = lines.Lines[i];
        if (l.lsSelected && !IsNeverCopiedKind(l.LineGroupUseType))
            l = DisplacedLine(l, dx, dy);
    }
    return lines;
}

TLine MoveLineWithCurvePoints(const TLine& line, double dx, double dy)
{
    TLine l = line;
    if (l.LineGroupUseType != kCompoundLineKind || GetLineValue(l, QStringLiteral("ls=")) == 0)
        return l;
    for (const char* p : {"qz", "zhh", "hzh", "jd"}) {
        const QString kx = QLatin1String(p) + QLatin1String("x="), ky = QLatin1String(p) + QLatin1String("y=");
        const double x = GetLineValue(l, kx), y = GetLineValue(l, ky);
        SetLineValue(l, kx, x + dx);
        SetLineValue(l, ky, y + dy);
    }
    return l;
}
