#include "PierSegments.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>

namespace {

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

} // namespace

TOLines RebuildPierSegmentOlines(const TOLines& segment, const TPierSizes& s, int type)
{
    if (segment.size() < 2)
        throw TarvolaError(QStringLiteral("桥墩节段对象为空"));
    TLine axis = segment[1];
    const double w1 = s.DW1, w2 = s.DW2;
    const double t1 = type == ptSolid ? w1 / 2 : s.DT1, t2 = type == ptSolid ? w2 / 2 : s.DT2;
    const TUserDefPoint top = GetLineStartPoint(axis), bottom = GetLineEndPoint(axis);
    const TLine o1 = GetParallelLine(axis, w1 / 2), o2 = GetParallelLine(axis, w2 / 2);
    const TLine i1 = GetParallelLine(axis, w1 / 2 - t1), i2 = GetParallelLine(axis, w2 / 2 - t2);
    const TUserDefPoint outerTop = GetLineStartPoint(o1), outerBottom = GetLineEndPoint(o2);
    TOLines side{TLine()};
    side.append(GetLineFromTwoPoint(outerTop, outerBottom));
    side.append(GetLineFromTwoPoint(top, outerTop));
    side.append(GetLineFromTwoPoint(bottom, outerBottom));
    side.append(GetLineFromTwoPoint(GetLineStartPoint(i1), GetLineEndPoint(i2)));
    TOLines o = side;
    o.append(GetMirrorOlines(side, axis).mid(1));
    o.insert(1, axis);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kPierSegmentKind;
        o[i].LineColor = 0x8000;
    }
    TLine& l = o[1];
    l.LineColor = 255;
    Set(l, "HX1=", s.HX1);
    Set(l, "HX2=", s.HX2);
    Set(l, "DW1=", s.DW1);
    Set(l, "DH1=", s.DH1);
    Set(l, "DT1=", t1);
    Set(l, "DR1=", 0);
    Set(l, "DW2=", s.DW2);
    Set(l, "DH2=", s.DH2);
    Set(l, "DT2=", t2);
    Set(l, "DR2=", 0);
    Set(l, "TYP=", type);
    Set(l, "Height=", RoundToDigits(GetLineLength(axis), 4));
    return o;
}

TOLinesSet GetArrangedEleOlinesSetFromTopToDown(const TOLinesSet& segments)
{
    TOLinesSet s;
    for (qsizetype i = 1; i < segments.size(); ++i)
        if (segments[i].size() > 1)
            s.append(segments[i]);
    std::stable_sort(s.begin(), s.end(), [](const TOLines& a, const TOLines& b) {
        return GetOlinesLimit(a).MaxY > GetOlinesLimit(b).MaxY;
    });
    s.prepend(TOLines());
    return s;
}

TOLinesSet NumberPierSegments(const TOLinesSet& segments, int a, int b)
{
    TOLinesSet s = GetArrangedEleOlinesSetFromTopToDown(segments);
    for (qsizetype j = 1; j + 1 < s.size(); ++j)
        if (!IsSamePoint(GetLineEndPoint(s[j][1]), GetLineStartPoint(s[j + 1][1])))
            throw TarvolaError(QStringLiteral("只能选一排桥墩单元，或桥墩单元连接不连续"), MB_OK | MB_ICONWARNING);
    for (qsizetype j = 1; j < s.size(); ++j) {
        TLine& l = s[j][1];
        Set(l, "dyh=", a + j - 1);
        Set(l, "sgjd=", 0);
        Set(l, "jdh1=", b + j - 1);
        Set(l, "jdh2=", b + j);
    }
    return s;
}
