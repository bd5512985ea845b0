#pragma once
// A small steel trestle as the conversion tool leaves it in a trestle frame:
// in elevation (X 0 to 12) the main beam on two pipe column positions, small
// cross beam positions every 1.5 m and the small longitudinal beam; in cross
// section (X 100 to 106) the small and big cross beams, four main beams,
// small longitudinal beams at 100.8 and 101.2 (under the left wheel) and at
// 103, the deck line, and the base columns at 100 and 106; the vehicle and
// crawler diagrams, their transverse diagram over the cross section.
#include "falsework/trestle/GbqCalculation.h"
#include "featurelines/TrestleLoadDiagrams.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <initializer_list>

struct TTrestleSection
{
    double E = 2.06e8, A = 0.01, I = 5e-4, R = 0;
};

struct TTrestleFixture
{
    TOLinesSet Elements{TOLines()};
    TOLinesSet Features{TOLines()};
    TOLinesSet Crawler{TOLines()};
    TOLinesSet Vehicle{TOLines()};
    // Start X of the left wheel (track) in the cross section, and its width.
    double WheelX = 100.6, WheelDL = 0.8, WheelWidth = 3.6;
    QList<double> Axles{0, 1.4, 4.4};
    QList<double> AxleLoads{60, 120, 120};
    QList<double> SmallZongXs{100.8, 101.2, 103};
    QList<double> SmallHorXs{0, 1.5, 3, 4.5, 6, 7.5, 9, 10.5, 12};
    QList<double> MainXs{101, 102.5, 103.5, 105};
    QList<double> PipeXs{0, 12};
    double MainLength = 12;
    TTrestleSection Main, SmallHor, BigHor, SmallZong;
    bool WithSmallZong = true;
    bool WithDeck = true;
    double DeckThickness = 10, DeckWeight = 25;
    // Columns of a brake pier (empty: none).
    QList<double> BrakeXs;

    static TLine Line(TUserDefPoint a, TUserDefPoint b, int kind, int code)
    {
        TLine l = GetLineFromTwoPoint(a, b);
        l.LineGroupUseType = kind;
        SetLineValue(l, QStringLiteral("TZX="), code);
        return l;
    }
    static TLine Element(TUserDefPoint a, TUserDefPoint b, int code, const TTrestleSection& s)
    {
        TLine l = Line(a, b, kEleObjectKind, code);
        SetLineValue(l, QStringLiteral("em="), s.E);
        SetLineValue(l, QStringLiteral("a="), s.A);
        SetLineValue(l, QStringLiteral("iy="), s.I);
        SetLineValue(l, QStringLiteral("r="), s.R);
        SetLineValue(l, QStringLiteral("H="), 0.4);
        SetLineValue(l, QStringLiteral("yx="), 0.2);
        SetLineValue(l, QStringLiteral("ys="), 0.2);
        SetLineValue(l, QStringLiteral("!="), 2);
        SetLineValue(l, QStringLiteral("@="), 1.2);
        SetLineValue(l, QStringLiteral("u="), 0.3);
        SetLineValue(l, QStringLiteral("ix="), s.I / 10);
        SetLineValue(l, QStringLiteral("B="), 0.2);
        SetLineValue(l, QStringLiteral("asmNum="), 1);
        return l;
    }
    static TOLines Columns(std::initializer_list<double> xs, double bottom, double top, int code)
    {
        TOLines o{TLine()};
        for (double x : xs)
            o.append(Element({x, bottom}, {x, top}, code, TTrestleSection{}));
        return o;
    }
    void Feature(double x, int code, double y0 = -2, double y1 = 2)
    {
        Features.append(TOLines{TLine(), Line({x, y0}, {x, y1}, kTrestleFeatureKind, code)});
    }
    static void Mark(TOLines& o, int code)
    {
        for (qsizetype i = 1; i < o.size(); ++i)
            SetLineValue(o[i], QStringLiteral("TZX="), code);
    }
    // The transverse diagram moved so that its left wheel starts at WheelX.
    void PlaceTransverse(TOLines& t) const
    {
        const TOlinesLimit lim = GetOlinesLimit(t);
        t = MoveOlinesByOffset(t, WheelX - lim.MinX, 10 - lim.MinY);
    }

    void Build()
    {
        Elements = {TOLines()};
        Features = {TOLines()};
        Elements.append(TOLines{TLine(), Element({0, 0}, {MainLength, 0}, 21, Main)});
        Elements.append(TOLines{TLine(), Element({99.5, 2}, {106.5, 2}, 22, SmallHor)});
        Elements.append(TOLines{TLine(), Element({99, -0.5}, {107, -0.5}, 23, BigHor)});
        if (WithSmallZong)
            Elements.append(TOLines{TLine(), Element({0, 5}, {12, 5}, 24, SmallZong)});
        Elements.append(Columns({100, 106}, -10, -0.5, 25));
        if (!BrakeXs.isEmpty()) {
            TOLines brake{TLine()};
            for (double x : BrakeXs)
                brake.append(Element({x, -6}, {x, 0}, 27, TTrestleSection{}));
            Elements.append(brake);
        }
        for (double x : MainXs)
            Feature(x, 28, 0, 3);
        for (double x : SmallZongXs)
            Feature(x, 29, 2, 4);
        for (double x : SmallHorXs)
            Feature(x, 30, -1, 1);
        for (double x : PipeXs)
            Feature(x, 31, -3, 1);
        if (WithDeck) {
            TLine d = Line({99.5, 3}, {106.5, 3}, kTrestleFeatureKind, 34);
            SetLineValue(d, QStringLiteral("HouDu="), DeckThickness);
            SetLineValue(d, QStringLiteral("RongZhong="), DeckWeight);
            Features.append(TOLines{TLine(), d});
        }

        TOLinesSet axles{TOLines()};
        for (qsizetype i = 0; i < Axles.size(); ++i) {
            TLine l = GetLineFromTwoPoint({Axles[i], 30}, {Axles[i], 29});
            SetLineValue(l, QStringLiteral("p="), AxleLoads[i]);
            axles.append(TOLines{TLine(), l});
        }
        Vehicle = GetCarOlinesSet(axles, WheelWidth, WheelDL);
        Crawler = GetTrailerOlinesSet(GetLineFromTwoPoint({0, 40}, {10, 40}), 4.5, 700, WheelWidth, WheelDL);
        PlaceTransverse(Vehicle[2]);
        PlaceTransverse(Crawler[2]);
        for (qsizetype i = 1; i < 3; ++i) {
            Mark(Vehicle[i], 33);
            Mark(Crawler[i], 32);
        }
    }
};

// The trestle calculation given the fixture's elements, features and load
// diagrams, as the trestle form hands them over.
inline TGbqCalculation LoadedCalculation(const TTrestleFixture& f)
{
    TGbqCalculation c;
    c.SetEleOlinesSet(f.Elements);
    c.SetO161VerOlinesSet(f.Features);
    c.SetO7751OLinesSet({TOLines(), f.Crawler[1], f.Crawler[2]});
    c.SetO7752OLinesSet({TOLines(), f.Vehicle[1], f.Vehicle[2]});
    return c;
}
