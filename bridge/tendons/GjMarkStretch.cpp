#include "GjMarkStretch.h"

#include "GjDotBars.h"

#include "edit/GjStretch.h"
#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pick/PickOlines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjDots.h"

#include <cmath>

namespace {

inline constexpr TColor kMarkBlue = 16711680;

void Stretch(TOLines& o, const TUserDefPoint& P, double length, bool vertical)
{
    if (vertical)
        StretchGjOlinesInY(o, P, length);
    else
        StretchGjOlinesInX(o, P, length);
}

bool IsSection(const TOLines& o)
{
    return o.size() > 1 && (o[1].LineGroupUseType == kBoxSectionOutlineKind || o[1].LineGroupUseType == kSectionKind);
}

const QString kBaseCount = QStringLiteral("baseGjCount=");

} // namespace

void StretchGjOlinesSet(TOLinesSet& s, const TUserDefPoint& P, double length, bool vertical)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1)
            Stretch(s[i], P, length, vertical);
}

int RelayModifiedGjSecMarksInSet(TOLinesSet& s, double fontSize)
{
    TOLinesSet marks;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1 && s[i][1].LineGroupUseType == kRebarMarkKind &&
            GetLineValue(s[i][1], QStringLiteral("modified=")) == 1)
            marks.append(s[i]);
    int left = 0;
    for (const TOLines& m : marks) {
        // The relay checks before it changes the set: a refused label is
        // left as stretched, the stretch of everything else stands.
        try {
            ModifyGjSecMarkOlinesInOlinesSet(m, s, fontSize);
        } catch (const TarvolaError&) {
            ++left;
        }
    }
    return left;
}

QString GjSecMarksLeftMessage(int left)
{
    return QStringLiteral("有%1个点筋标注的点筋间距不合理，未重新布置其点筋").arg(left);
}

TLine GetSectionStretchReferenceLine(const TUserDefPoint& S)
{
    TOLines section = GetActivePageNearestOlinesOfUseType(S, kBoxSectionOutlineKind);
    if (section.size() < 2)
        section = GetActivePageNearestOlinesOfUseType(S, kSectionKind);
    if (section.size() < 2)
        throw TarvolaError(QStringLiteral("指引线起点没有指向截面对象，计算失败！"));
    const TOLines top = GetOlinesTopLineAboveCenter(section);
    const TUserDefPoint T = top.size() > 1 ? GetLineStartPoint(top[1]) : GetLineStartPoint(GetOlinesTopLine(section));
    return GetLineFromTwoPoint(T, S);
}

TOLinesSet StretchGjSectionsInSet(const TOLinesSet& page, const TLine& reference, double length, bool vertical,
                                  double fontSize, int* left)
{
    const TUserDefPoint T = GetLineStartPoint(reference), S = GetLineEndPoint(reference);
    TOLinesSet rest{TOLines()};
    for (qsizetype i = 1; i < page.size(); ++i)
        rest.append(page[i]);
    TOLinesSet stretched{TOLines()};
    QList<TUserDefPoint> points;
    for (qsizetype i = 1; i < page.size(); ++i) {
        if (!IsSection(page[i]))
            continue;
        const TUserDefPoint top = GetLineStartPoint(GetOlinesTopLine(GetOlinesLimitRect(page[i])));
        const TUserDefPoint P{S.X + top.X - T.X, S.Y + top.Y - T.Y};
        const TOLines frame = GetOlinesEnlargedFrame(page[i], 4, 4);
        // Objects wholly inside the frame go with this section, once.
        for (qsizetype k = 1; k < rest.size();) {
            if (rest[k].size() > 1 && IsOlinesInFrame(rest[k], frame, false)) {
                stretched.append(rest[k]);
                points.append(P);
                rest.removeAt(k);
            } else {
                ++k;
            }
        }
    }
    for (qsizetype i = 1; i < stretched.size(); ++i)
        Stretch(stretched[i], points[i - 1], length, vertical);
    const int kept = RelayModifiedGjSecMarksInSet(stretched, fontSize);
    if (left)
        *left = kept;
    for (qsizetype i = 1; i < stretched.size(); ++i)
        rest.append(stretched[i]);
    return rest;
}

TOLines FlipGjMarkOlines(const TOLines& mark)
{
    TOLines out = mark;
    if (out.size() > 1)
        out[1] = FlipLineAtStart(out[1]);
    return out;
}

TOLines EditGjMarkOlines(const TOLines& mark, const TGjData& data, const TGjMarkEdit& edit)
{
    if (mark.size() < 3)
        throw TarvolaError(QStringLiteral("钢筋标注对象不完整，操作失败"));
    if (!(edit.length > 0))
        throw TarvolaError(QStringLiteral("标注长度必须大于0，操作失败"));
    TOLines out = mark;
    if (edit.numberOnly)
        out[1] = CutLineToLength(out[1], edit.fontSize);
    // The leader keeps its start on the bar; the mark moves along it.
    const TUserDefPoint P = GetLineStartPoint(out[2]);
    out[2] = GetReverseLine(CutLineToLength(GetReverseLine(out[2]), edit.length));
    const TUserDefPoint P2 = GetLineStartPoint(out[2]);
    out = MoveOlinesByOffset(out, P.X - P2.X, P.Y - P2.Y);
    out[0] = mark[0];
    SetGjDataOfOlines(out, data);
    SetOlinesUseTypeExceptTextAndArrow(kGjSymbolMarkKind, out);
    SetOlinesLineColor(kMarkBlue, out);
    SetLineValue(out[1], QStringLiteral("showGjNumber="), edit.numberOnly ? 1 : 0);
    return out;
}

bool CountGjMarkBars(TOLines& mark, const TOLinesSet& labelPage, double& count)
{
    if (mark.size() < 2)
        return false;
    const TGjData data = GetGjDataOfOlines(mark);
    bool any = false;
    double a = 0;
    for (qsizetype i = 1; i < labelPage.size(); ++i) {
        const TOLines& o = labelPage[i];
        if (o.size() < 2 || o[1].LineGroupUseType != kRebarMarkKind)
            continue;
        any = true;
        const TSecGjMarkData d = GetSecGjMarkDataOfOlines(o);
        if (d.secGjName == data.numbering)
            a += std::round(d.SecGjCount);
    }
    if (!any)
        return false;
    const double base = NumericText(mark[1]).contains(kBaseCount) ? GetLineValue(mark[1], kBaseCount) : data.gjCount;
    SetLineValue(mark[1], kBaseCount, base);
    count = a * base;
    SetLineValue(mark[1], QStringLiteral("gjCount="), count);
    return true;
}
