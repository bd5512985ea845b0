#pragma once
// Axially loaded reinforced-concrete columns (JTG D62-2004 5.3.1, 5.3.2):
// the capacity of a tied column and of a column with a spiral, and the bar
// layout of a column section (its tie or spiral and its longitudinal bars).
#include "records/PubTypes.h"
#include "sections/SectionData.h"
#include "sections/SectionObjectEditing.h"

#include <QStringList>

struct TAxialCompressionInput
{
    QString gamma0Text = QStringLiteral("1.0");
    double Nd = 1.0;
    double L = 1.0;  // column length, m
    int support = 0; // 0 两端固定 0.5, 1 0.7, 2 1.0, 3 一端固定一端自由 2.0
    bool spiral = false;
    QString pitchText = QStringLiteral("0.045"); // spiral pitch s, m
    int crClass = 0;
};

// The length factor of a support item.
double GetColumnLengthFactor(int support);
// The factor of indirect reinforcement: 2.0 up to C50, 1.7 at C80, linear between.
double GetIndirectReinforcementFactor(int markNumber);

struct TAxialCompressionResult
{
    QStringList lines;
    double As = 0, rho = 0, A = 0; // A: concrete area of the tied formula
    bool reducedArea = false;
    double NuTied = 0;   // kN
    double NuSpiral = 0; // kN, the spiral formula before the limits
    double Nu = 0;       // kN, the capacity reported
    double K = 0, Dcor = 0, Acor = 0, As0 = 0;
    bool pitchOk = true;
    bool spiralUsed = false; // the spiral formula stands (conditions of 5.3.2 hold)
    QStringList failedRules; // the "不符合规范" lines
};

// The capacity check. `dots` are the longitudinal bars in the section
// (CollectSectionDots); `spirals` the spiral rebar objects in it
// (CollectSectionSpirals). Throws TarvolaError (warning) for no dots, dots of
// mixed grades and, in a spiral column, not exactly one spiral. The spiral
// capacity 0.9·(fcd·Acor + K·fsd·As0 + f'sd·As) is used only while L0/i ≤ 48,
// As0 ≥ 0.25·As and it is not below the tied capacity, and at most as
// 1.5 times that; otherwise the tied capacity stands.
TAxialCompressionResult CheckAxialCompression(const TSectionData& data, const QList<TSectionDot>& dots,
                                              const TOLinesSet& spirals, const TAxialCompressionInput& in);

// Rebar objects (kind 1901, "gjType=" above 0) of the active page lying in
// the section's bounding rectangle and made of two lines, the first curved.
TOLinesSet CollectSectionSpirals(const TOLines& section);

struct TColumnBarLayoutInput
{
    double c = 0.025; // longitudinal bars to the edge, m
    int mode = 0;     // 0 clear distance (静距), 1 centre distance (中心距离)
    double stirrupD = 0.012;
    int stirrupClass = 0;
    double barD = 0.025;
    int barClass = 1;
    int count = 4; // longitudinal bars of a round section
};
struct TColumnBarLayout
{
    TOLines stirrup;
    TOLinesSet dots{TOLines{}}; // one object per dot
    double jrSize = 0;
};
// The stirrup and the longitudinal bars of a solid section: a round section
// (two arcs) gets a circular spiral and `count` bars on a circle, any other
// outline a tie parallel to its edges and a bar in each corner. Throws
// TarvolaError "必须是实心截面，操作失败！" unless the section is one loop.
TColumnBarLayout CreateColumnBarLayout(const TOLines& section, const TColumnBarLayoutInput& in);
