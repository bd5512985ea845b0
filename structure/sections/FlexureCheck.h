#pragma once
// Bending checks of reinforced-concrete sections of any outline (JTG
// D62-2004 5.2): the capacity of a singly and of a doubly reinforced
// section from the reinforcement layers of its record, the tension bars a
// design moment needs, and the compression-zone depth of a bar area. The
// compression zone is the part of the real outline above a horizontal cut;
// its depth balances the steel forces and the lever arm of the concrete
// force is the depth of that part's centroid, so flanges act where they lie.
// A zone deeper than ξb·h0 (over-reinforced) is credited at ξb·h0 only, and
// the report says "超筋".
#include "sections/SectionData.h"

#include <QStringList>

// Distance of layer `level` (1..10) from the top (disS) or bottom (disX)
// edge and the layer's bar area (mm²) on its side; all start at 0.
void CalculateDistanceOfGangJinToTopFlangeOrBtmFlange(double& disS, double& disX, double& asGjS, double& asGjX,
                                                      int level, const TSectionData& secData);

// Compression-zone depth (m, 3 decimals) at which the concrete of the
// section balances asArea mm² of tension steel at its design strength.
double GetShouYaQuGaoDu(const TOLines& section, double asArea, const TConcreteData& crData,
                        const TGjDesignData& gjDesignData);

struct TFlexureResult
{
    QString typeLine; // empty without reinforcement
    double h = 0, h0 = 0;
    double bTop = 0, bBtm = 0; // widths 0.02 inside the top and bottom edges
    double bWeb = 0;           // least net width: the width of ρ
    double As = 0, a = 0;      // tension steel (mm²) and its centroid from its edge (m)
    double AsC = 0, aC = 0;    // compression steel of a doubly reinforced section
    double x = 0, xb = 0, xib = 0;
    bool overReinforced = false; // x > ξb·h0: Mu is taken at ξb·h0 ("超筋")
    double Mu = 0;               // kN·m
    double rho = 0, rhoMin = 0;
    double fcd = 0, ftd = 0, fsd = 0;
    QStringList lines;
};

// Singly reinforced capacity; crClass is the grade chosen on the form. A
// section with tension bars only at the top is checked turned over (a copy:
// the caller's section stays as it is). Throws TarvolaError on a section or
// design value that leaves a divisor zero.
TFlexureResult CheckSinglyReinforcedFlexure(const TOLines& section, const TSectionData& data, int crClass,
                                            const QString& barText, const QString& concreteText);
// Doubly reinforced capacity with the grade of the record; throws
// "不是双筋布置，操作失败！" when the bars lie on one side only.
TFlexureResult CheckDoublyReinforcedFlexure(const TOLines& section, const TSectionData& data, const QString& barText);

struct TFlexureDesignInput
{
    int gjClass = 0;
    int crClass = 0;
    double as = 0.045;   // centroid of the tension bars above the bottom, m
    double M = 4000;     // design moment, kN·m
    double gamma0 = 1.0; // importance factor
    double d = 20;       // bar diameter, mm
    QString momentText = QStringLiteral("4000");
    QString diameterText = QStringLiteral("20");
    QString gjText = QStringLiteral("R235");
    QString crText = QStringLiteral("C20");
};
struct TFlexureDesignResult
{
    double h0 = 0, x = 0, xb = 0, xib = 0, As = 0, Mu = 0;
    int n = 0;
    double AsSel = 0, rho = 0, rhoMin = 0, xSel = 0;
    QStringList lines;
};
// Tension bars (bottom side) for the design moment; throws
// "超出混凝土受压区，请重新拟订截面尺寸!" (empty caption) when the section
// cannot carry it with x within ξb·h0.
TFlexureDesignResult DesignFlexureReinforcement(const TOLines& section, const TFlexureDesignInput& in);

// Least reinforcement ratio of a flexural member: 0.45·ftd/fsd, at least 0.2 %.
double FlexureMinimumReinforcementRatio(const TConcreteData& c, const TGjDesignData& g);
// The bar centres of layer k (1..10) of the record: a row of N bars at
// spacing S centred on the vertical middle of the section, on the line of
// the layer's own side at its distance from that edge.
QList<TUserDefPoint> GetLayerBarCentres(const TOLines& section, const TSectionData& data, int k);
