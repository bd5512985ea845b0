#include "tools/DimensionStyle.h"

#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"

namespace {

struct TKey
{
    const char* key;
    double TDimData::*field;
};
constexpr TKey kKeys[] = {
    {"dimH=", &TDimData::dimH},
    {"dimOffset=", &TDimData::dimOffset},
    {"textH=", &TDimData::textH},
    {"textHoffset=", &TDimData::textHoffset},
    {"textVoffSet=", &TDimData::textVoffSet},
    {"arrowSize=", &TDimData::arrowSize},
    {"precision=", &TDimData::precision},
    {"scale=", &TDimData::scale},
    {"arrowType=", &TDimData::arrowType},
    {"ColorItemIndex=", &TDimData::ColorItemIndex},
};

// From the point dimOffset along `ext` (from its start) to `to`.
TLine ExtensionLine(const TLine& ext, const TUserDefPoint& to, double dimOffset)
{
    const TUserDefPoint from = GetPointAtDistanceTowards(ext.ExtractPoint(0), ext.ExtractPoint(1), dimOffset);
    TLine l = ext;
    l.SetPoint(0, from);
    l.SetPoint(1, to);
    l.po = {};
    l.r = 0;
    return l;
}

// The text that holds the bracket: the line's whole property text.
QString FullText(const TLine& line) { return WholeLineText(line); }
} // namespace

TDimensionStyle ReadDimensionStyle(const TLine& dimLine)
{
    TDimensionStyle s;
    for (const TKey& k : kKeys)
        s.*k.field = GetLineValue(dimLine, QString::fromLatin1(k.key));
    s.clor = dimLine.LineColor;
    return s;
}

TOLines RebuildDimensionOlines(const TOLines& o, const TDimensionStyle& s)
{
    if (o.size() < 2)
        return o;
    TLine d = o[1];
    const double px = ViewerLengthToUser(8);
    TLine e1 = GetPerpendicularLineAtStart(d, -px, px);
    TLine e2 = GetPerpendicularLineAtEnd(d, -px, px);
    if (o.size() >= 4) {
        e1 = o[2];
        e2 = o[3];
    } else if (o.size() == 3) {
        if (IsPointOnLineOrArc(d.ExtractPoint(0), o[2]))
            e1 = o[2];
        if (IsPointOnLineOrArc(d.ExtractPoint(1), o[2]))
            e2 = o[2];
    }
    const TLine ref = GetParallelLine(d, isPointStandOnLine(e1.ExtractPoint(0), d) ? -s.dimH : s.dimH);
    d.tag1 = kDimensionLineTag;
    d.LineColor = s.clor;
    for (const TKey& k : kKeys)
        SetLineValue(d, QString::fromLatin1(k.key), s.*k.field);
    TOLines r{o[0], d, ExtensionLine(e1, ref.ExtractPoint(0), s.dimOffset),
              ExtensionLine(e2, ref.ExtractPoint(1), s.dimOffset)};
    for (qsizetype i = 1; i < r.size(); ++i) {
        r[i].LineGroupUseType = kDimensionKind;
        r[i].LineColor = s.clor;
    }
    ActiveDimLine() = d;
    return r;
}

int ChangeAllDimensionOlines(const TDimensionStyle& s)
{
    const TPageStoreRollback keepPage;
    const TOLinesSet all = GetMylinesOlinesSetOfUseType(kDimensionKind);
    if (all.size() < 2)
        return 0;
    TOLinesSet rebuilt{TOLines{}};
    for (qsizetype k = 1; k < all.size(); ++k)
        rebuilt.append(RebuildDimensionOlines(all[k], s));
    DeleteOlinesSetFromMylines(all);
    AddOlinesSetToMylines(rebuilt);
    return int(rebuilt.size() - 1);
}

QString GetDimensionBracketText(const TLine& line)
{
    const QString t = FullText(line);
    const qsizetype a = t.indexOf(QLatin1Char('<'));
    const qsizetype b = a < 0 ? -1 : t.indexOf(QLatin1Char('>'), a + 1);
    return b < 0 ? QString() : t.mid(a + 1, b - a - 1);
}

void SetDimensionBracketText(TLine& line, const QString& text)
{
    QString clean = text;
    clean.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    const QString t = FullText(line);
    const qsizetype a = t.indexOf(QLatin1Char('<'));
    const qsizetype b = a < 0 ? -1 : t.indexOf(QLatin1Char('>'), a + 1);
    // The old bracket taken out where it stands, the new one written whole
    // (the text has no other "<" for the reader to take first).
    PutLineSlot(line, b >= 0 ? a : 0, b >= 0 ? b + 1 : 0, QLatin1Char('<') + clean + QLatin1Char('>'));
}
