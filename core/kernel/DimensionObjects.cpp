#include "DimensionObjects.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

namespace {
TActivePageDimensionLink& Link()
{
    static TActivePageDimensionLink link;
    return link;
}

struct TOwnStore
{
    TLine DimLine;
    double ArrowSize = 0;
    double FontSize = 0;
};
TOwnStore& Own()
{
    static TOwnStore s;
    return s;
}

double Px(double n)
{
    return DrawContext().PixelsToUnits(n);
}

const char* const kKeys[] = {"dimH=",      "dimOffset=", "textH=", "textHoffset=", "textVoffSet=",
                             "arrowSize=", "precision=", "scale=", "arrowType="};

struct TSettings
{
    double v[9];
};

TSettings ReadSettings(const TLine& l)
{
    TSettings s;
    for (int i = 0; i < 9; ++i)
        s.v[i] = GetLineValue(l, QString::fromLatin1(kKeys[i]));
    return s;
}

void WriteSettings(TLine& l, const TSettings& s, int from, int to)
{
    for (int i = from; i < to; ++i)
        SetLineValue(l, QString::fromLatin1(kKeys[i]), s.v[i]);
}
} // namespace

void SetActivePageDimensionLink(TActivePageDimensionLink link)
{
    Link() = std::move(link);
}

TLine& ActiveDimLine()
{
    if (Link().ActiveDimLine)
        if (TLine* l = Link().ActiveDimLine())
            return *l;
    return Own().DimLine;
}

double& ActivePageArrowSize()
{
    if (Link().ArrowSize)
        if (double* v = Link().ArrowSize())
            return *v;
    return Own().ArrowSize;
}

double& ActivePageFontSize()
{
    if (Link().FontSize)
        if (double* v = Link().FontSize())
            return *v;
    return Own().FontSize;
}

void CreateDimensionOlines(const TLine& measured, TOLines& olines, double x)
{
    const TLine remembered = ActiveDimLine();
    TSettings s;
    TColor colour;
    if (GetLineValue(remembered, QStringLiteral("dimH=")) != 0) {
        s = ReadSettings(remembered);
        colour = remembered.LineColor;
    } else {
        s = {{Px(10), Px(4), Px(14), 0, 0, Px(6), 3, 1, 2}};
        colour = 0xFF0000;
        ActivePageArrowSize() = Px(6);
    }
    TLine d = GetParallelLine(measured, x);
    const double side = x > 0 ? 1 : -1;
    const TLine far = GetParallelLine(d, side * s.v[0]);
    const TLine nearLine = GetParallelLine(measured, side * s.v[1]);
    TLine ext1 = GetLineFromTwoPoint(GetLineStartPoint(nearLine), GetLineStartPoint(far));
    TLine ext2 = GetLineFromTwoPoint(GetLineEndPoint(nearLine), GetLineEndPoint(far));
    WriteSettings(d, s, 0, 9);
    d.LineColor = colour;
    ActiveDimLine() = d;
    d.LineGroupUseType = kDimensionKind;
    d.tag1 = kDimensionLineTag;
    ext1.LineGroupUseType = kDimensionKind;
    ext2.LineGroupUseType = kDimensionKind;
    olines = {TLine(), d, ext1, ext2};
    for (qsizetype i = 1; i < olines.size(); ++i)
        olines[i].LineColor = colour;
}

void CreateDimensionBetweenTwoLines(const TLine& dimLine, TOLines& olines)
{
    TLine d = dimLine;
    d.LineGroupUseType = kDimensionKind;
    d.tag1 = kDimensionLineTag;
    const TLine remembered = ActiveDimLine();
    const double dimH = GetLineValue(remembered, QStringLiteral("dimH="));
    const double jiyi = GetLineValue(remembered, QStringLiteral("jiyi="));
    TSettings s;
    // A remembered text height above 1.3 x 12 pixels was set at another zoom.
    if (dimH != 0 && GetLineValue(remembered, QStringLiteral("textH=")) <= 1.3 * Px(12)) {
        s = ReadSettings(remembered);
    } else {
        s = {{Px(8), Px(6), Px(18), 0, 0, Px(6), 3, 1, 0}};
        ActivePageArrowSize() = Px(6);
    }
    const TLine m = GetLineFromPtKeys(d);
    const TUserDefPoint ds = GetLineStartPoint(d);
    const TUserDefPoint de = GetLineEndPoint(d);
    auto extension = [&](const TUserDefPoint& from, const TUserDefPoint& to) {
        const double len = GetDistanceOfTwoPoint(from, to);
        TLine l = GetLineFromTwoPoint(GetPointAtDistanceTowards(from, to, s.v[1]),
                                      GetPointAtDistanceTowards(from, to, len + s.v[0]));
        l.LineGroupUseType = kDimensionKind;
        return l;
    };
    const TLine ext1 = extension(GetLineStartPoint(m), ds);
    const TLine ext2 = extension(GetLineEndPoint(m), de);
    WriteSettings(d, s, 0, 6);
    ActivePageArrowSize() = s.v[5];
    WriteSettings(d, s, 6, 9);
    SetLineValue(d, QStringLiteral("ColorItemIndex="), 0);
    SetLineValue(d, QStringLiteral("jiyi="), jiyi);
    olines = {TLine(), d, ext1, ext2};
    for (qsizetype i = 1; i < olines.size(); ++i)
        olines[i].LineColor = 0;
}

TDimData ParseDimensionOlines(const TOLines& olines)
{
    TDimData r;
    if (olines.size() < 2)
        return r;
    const TLine& l = olines[1];
    const TSettings s = ReadSettings(l);
    r.dimH = s.v[0];
    r.dimOffset = s.v[1];
    r.textH = s.v[2];
    r.textHoffset = s.v[3];
    r.textVoffSet = s.v[4];
    r.arrowSize = s.v[5];
    r.precision = s.v[6];
    r.scale = s.v[7];
    r.arrowType = s.v[8];
    r.ColorItemIndex = GetLineValue(l, QStringLiteral("ColorItemIndex="));
    r.dimLine = l;
    if (olines.size() < 4)
        return r;
    r.leftBoundLine = olines[2];
    const TLine a = ExtendLineAtStart(olines[2], r.dimOffset);
    const TLine b = ExtendLineAtStart(olines[3], r.dimOffset);
    r.baseLine = GetLineFromTwoPoint(GetLineStartPoint(a), GetLineStartPoint(b));
    return r;
}
