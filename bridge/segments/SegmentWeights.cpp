#include "segments/SegmentWeights.h"

#include "segments/SegmentEndSections.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "sections/SteelSections.h"

#include <cmath>

namespace {

QString F(const char* pattern, double v) { return FormatText(QString::fromLatin1(pattern), {v}); }

// The record of the section object built from an outline.
TSectionData SectionOf(const TOLines& outline)
{
    const TOLines sec = CreateSectionOlinesFromOutline(outline, false);
    if (sec.size() < 2)
        return TSectionData();
    return GetSectionDataOfSecOlines(sec);
}

QStringList Header()
{
    return {QStringLiteral("--------------主梁节段计算结果--------------"),
            QStringLiteral("容重r=") + FloatToStr(kSegmentConcreteUnitWeight) + QStringLiteral("kN/m3   "),
            QStringLiteral("    "),
            QStringLiteral("单元号---左面积(m2)---右面积(m2)---长度(m)----体积(m3)----重量(kN)")};
}

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

} // namespace

double GetPierSegmentEndArea(const TOLines& pier, int end)
{
    if (pier.size() < 2)
        return 0;
    const TLine& l = pier[1];
    const QString n = QString::number(end == 2 ? 2 : 1);
    auto v = [&](const char* key) { return GetLineValue(l, QString::fromLatin1(key) + n + QLatin1Char('=')); };
    const int type = int(RoundHalfEven(Key(l, "TYP=")));
    const double w = v("DW"), h = v("DH"), t = v("DT");
    const double hx = type == 0 ? 0 : (v("HX") == 0 ? t : v("HX"));
    const TOLines outline = CreateBoxOutlineOlines(l.ExtractPoint(0), w, h, t, hx, type);
    return outline.size() < 2 ? 0 : SectionOf(outline).Area;
}

double GetBridgeElementSelfWeight(const TOLines& segment, double& len)
{
    TOLines left, right;
    if (!ReadSegmentEndSections(segment, left, right))
        throw TarvolaError(QStringLiteral("单元号%1的节段端截面数据无法读取，节段重量未计算")
                               .arg(segment.size() > 1 ? Key(segment[1], "dyh=") : 0));
    const double l = GetEleSegLength(segment);
    len = RoundToDigits(l, 3);
    return RoundToDigits((SectionOf(left).Area + SectionOf(right).Area) / 2 * l * kSegmentConcreteUnitWeight, 1);
}

QStringList GetSegmentWeightReportLines(const TOLinesSet& girderSegments, const TOLinesSet& pierSegments)
{
    const double g = kSegmentConcreteUnitWeight;
    QStringList out = Header();
    double totalL = 0, totalV = 0, totalW = 0;
    for (qsizetype i = 1; i < girderSegments.size(); ++i) {
        const TOLines& s = girderSegments[i];
        const double dyh = s.size() > 1 ? Key(s[1], "dyh=") : 0;
        TOLines left, right;
        if (!ReadSegmentEndSections(s, left, right))
            throw TarvolaError(QStringLiteral("单元号%1的节段端截面数据无法读取，节段重量未计算").arg(dyh));
        const double al = SectionOf(left).Area, ar = SectionOf(right).Area;
        const double len = GetEleSegLength(s);
        const double v = (al + ar) / 2 * len;
        const double rl = RoundToDigits(len, 3), rv = RoundToDigits(v, 3), rw = RoundToDigits(g * v, 2);
        out << F("%3.0f", dyh) + QStringLiteral("      ") + F("%7.2f", RoundToDigits(al, 3)) +
                   F("%10.2f", RoundToDigits(ar, 3)) + QStringLiteral("      ") + F("%7.2f", rl) + F("%10.2f", rv) +
                   QStringLiteral("  ") + F("%11.2f", rw);
        totalL += rl;
        totalV += rv;
        totalW += rw;
    }
    out << QStringLiteral("合计             ") + F("%24.2f", totalL) + F("%10.2f", totalV) + F("%11.2f", totalW);
    if (pierSegments.size() < 2)
        return out;
    out << Header();
    double totalH = 0;
    totalV = totalW = 0;
    for (qsizetype i = 1; i < pierSegments.size(); ++i) {
        const TOLines& p = pierSegments[i];
        if (p.size() < 2)
            continue;
        const double a1 = GetPierSegmentEndArea(p, 1), a2 = GetPierSegmentEndArea(p, 2);
        const double h = Key(p[1], "Height=");
        const double v = (a1 + a2) / 2 * h, w = g * v;
        out << F("%3.0f", Key(p[1], "dyh=")) + F("%7.2f", RoundToDigits(a1, 3)) + F("%10.2f", RoundToDigits(a2, 3)) +
                   F("%7.2f", h) + F("%10.2f", v) + F("%11.2f", w);
        totalH += h;
        totalV += v;
        totalW += w;
    }
    out << F("%24.2f", totalH) + F("%10.2f", totalV) + F("%11.2f", totalW);
    return out;
}

TOLines CreateGirderPlaneBarModel(const TOLinesSet& orderedSegments)
{
    TOLines model{TLine()};
    for (qsizetype i = 1; i < orderedSegments.size(); ++i) {
        const TOLines& s = orderedSegments[i];
        TOLines left, right;
        if (!ReadSegmentEndSections(s, left, right))
            throw TarvolaError(QStringLiteral("计算有错误,"));
        const TSectionData sl = SectionOf(left), sr = SectionOf(right);
        if (sl.Area <= 0 || sr.Area <= 0)
            throw TarvolaError(QStringLiteral("计算有错误,"));
        const TOlinesLimit b = GetOlinesLimit(s);
        TLine e = GetLineFromTwoPoint({b.MinX, b.MaxY - sl.secYs}, {b.MaxX, b.MaxY - sr.secYs});
        e.LineGroupUseType = kEleObjectKind;
        e.LineGroupTag = int(i);
        e.tag1 = int(i);
        e.tag2 = int(i) + 1;
        // The frame reader takes "a=", "iy=", "yx=", "ys=" at the element's
        // start and the keys ending in 1 at its end.
        const std::pair<const char*, double> keys[] = {{"em=", 3.5e7},     {"r=", kSegmentConcreteUnitWeight},
                                                       {"u=", 0.16},       {"iy=", sl.Iyc},
                                                       {"a=", sl.Area},    {"a1=", sr.Area},
                                                       {"iy1=", sr.Iyc},   {"yx=", sl.secYx},
                                                       {"ys=", sl.secYs},  {"yx1=", sr.secYx},
                                                       {"ys1=", sr.secYs}, {"ver=", 1},
                                                       {"!=", 2},          {"delNum=", 0},
                                                       {"asmNum=", 1}};
        for (const auto& [k, v] : keys)
            SetLineValue(e, QString::fromLatin1(k), v);
        model.append(e);
    }
    return model.size() < 2 ? TOLines() : model;
}
