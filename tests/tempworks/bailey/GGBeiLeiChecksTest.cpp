// The check of a solved Bailey beam: the governing forces of an equivalent
// beam and of a truss, the strict limits, the span-to-deflection ratio,
// the markers at the governing bars and the member result table.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "ThrownMessage.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

QString Str(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }
double Num(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), 0); }

// A calculation whose argument line holds the given allowable values.
struct Check : TGGBeiLeiCalculate
{
    explicit Check(const QList<std::pair<const char*, QString>>& allow)
    {
        TMyDrawGrid g;
        const QStringList rows{QStringLiteral("否"),     QStringLiteral("否"), QStringLiteral("钢管"),
                               QStringLiteral("20"),     QStringLiteral("20"), QStringLiteral("大横梁"),
                               QStringLiteral("小横梁"), QStringLiteral("0"),  QStringLiteral("1")};
        g.SetRowCount(int(rows.size()) + 1);
        g.SetColCount(2);
        for (int r = 0; r < rows.size(); ++r)
            g.SetCells(r + 2, 2, rows[r]);
        TOLines t = g.GetGridOlines();
        for (qsizetype i = 1; i < t.size(); ++i)
            t[i].LineGroupUseType = kPipeBaileyLayoutTableKind;
        SetGGBLBZOlines(t);
        arg = GGBLArgLine();
        for (const auto& [key, v] : allow)
            Parse(arg.lineStr, QString::fromLatin1(key), v);
    }
    TLine arg;
    TLine Run(bool isXDL, TOLinesSet& model, bool grid = false)
    {
        SetArg(arg);
        TLine r;
        CheckBeiLeiModel(isXDL, model, 0.5, grid, QStringLiteral("第1根纵梁计算成果表"), r);
        return r;
    }
    // The keys no table writes ("BeiLeiRV=") go into the argument line directly.
    void SetArg(const TLine& a) { const_cast<TLine&>(GGBLArgLine()) = a; }
};

TLine Bar(double x0, double y0, double x1, double y1, int id, const QList<std::pair<const char*, double>>& values)
{
    TLine l = GetLineFromTwoPoint({x0, y0}, {x1, y1});
    l.LineGroupUseType = kEleObjectKind;
    l.LineGroupTag = id;
    for (const auto& [key, v] : values)
        SetLineValue(l, QString::fromLatin1(key), v);
    return l;
}

TOLines Support(double x)
{
    TLine l = GetLineFromTwoPoint({x, 0}, {x, -0.3});
    l.LineGroupUseType = kSupportKind;
    return {TLine(), l};
}

TMyDrawGrid TableOf(const TOLinesSet& model)
{
    TMyDrawGrid g;
    g.SetGridOlines(model.last());
    return g;
}

} // namespace

TEST(GGBeiLeiChecks, EquivalentBeamFirstGoverningBarAndStrictLimits)
{
    Check c({{"BeiLeiRM=", QStringLiteral("300")}, {"BeiLeiRQ=", QStringLiteral("50.5")}});
    TOLinesSet model{TOLines()};
    model.append({TLine(), Bar(0, 0, 3, 0, 1, {{"f2=", 50}, {"f3=", -120}, {"f5=", -50}, {"f6=", 300}}),
                  Bar(3, 0, 6, 0, 2, {{"f2=", -50}, {"f3=", -300}, {"f5=", 10}})});
    const qsizetype before = model.size();
    const TLine r = c.Run(true, model);
    EXPECT_DOUBLE_EQ(Num(r, "QMax="), 50);
    EXPECT_EQ(Str(r, "IEMaxQ="), "1");
    EXPECT_EQ(Str(r, "IsCheckQ="), "-1");
    // 300 equals the allowable moment: fails; the first bar reaching it wins.
    EXPECT_EQ(Str(r, "MMax="), "300.000000000000000");
    EXPECT_EQ(Str(r, "IEMaxM="), "1");
    EXPECT_EQ(Str(r, "IsCheckM="), "0");
    EXPECT_DOUBLE_EQ(Num(r, "RMMax="), 300);
    EXPECT_EQ(model.size(), before); // no markers, no table
    EXPECT_TRUE(r.lineStr.indexOf(QStringLiteral("MMax=")) < r.lineStr.indexOf(QStringLiteral("RQMax=")));

    c.Run(true, model, true);
    const TMyDrawGrid g = TableOf(model);
    ASSERT_EQ(g.GetRowCount(), 3);
    ASSERT_EQ(g.GetColCount(), 4);
    EXPECT_EQ(g.GetCells(2, 1), QStringLiteral("最大弯矩(kN·m)"));
    EXPECT_EQ(g.GetCells(2, 2), "300.000");
    EXPECT_EQ(g.GetCells(2, 4), QStringLiteral("不符合要求"));
    EXPECT_EQ(g.GetCellTextColor(2, 4), TColor(0x0000FF));
    EXPECT_EQ(g.GetCells(3, 2), "50.000");
    EXPECT_EQ(g.GetCells(3, 3), "50.500");
    EXPECT_EQ(g.GetCells(3, 4), QStringLiteral("符合要求"));
    EXPECT_EQ(g.GetCellTextColor(3, 4), TColor(0x008000));

    // Without allowables every check fails.
    Check none({});
    none.SetArg(CreateDefaultLine());
    TLine nr;
    none.CheckBeiLeiModel(true, model, 0.5, false, QString(), nr);
    EXPECT_EQ(Str(nr, "IsCheckM="), "0");
    EXPECT_EQ(Str(nr, "IsCheckQ="), "0");
}

namespace {

// A two-span truss over supports at 0, 12 and 24: chords, verticals and
// diagonals with their forces, and the top of the vertical at the middle of
// the first span sagging by d (mm), the chords resting over the supports.
TOLinesSet Truss(double d)
{
    TOLinesSet model{TOLines()};
    model.append({TLine(), Bar(0, 0, 12, 0, 1, {{"f4=", 100}}), Bar(0, 1.5, 12, 1.5, 2, {{"f4=", -125.456}}),
                  Bar(12, 0, 24, 0, 3, {{"f4=", 90}}), Bar(6, 0, 6, 1.5, 4, {{"f4=", 30}, {"d5=", d}}),
                  Bar(18, 0, 18, 1.5, 5, {{"f4=", -40}}), Bar(12, 0, 13.5, 1.5, 6, {{"f4=", 300}})});
    model.append(Support(0));
    model.append(Support(12));
    model.append(Support(24));
    return model;
}

} // namespace

TEST(GGBeiLeiChecks, TrussForcesDeflectionAndMarkers)
{
    Check c({{"BeiLeiRN1=", QStringLiteral("563")},
             {"BeiLeiRN2=", QStringLiteral("40")},
             {"BeiLeiRN3=", QStringLiteral("171")},
             {"BeiLeiRV=", QStringLiteral("abc")}});
    TOLinesSet model = Truss(-12);
    const qsizetype before = model.size();
    const TLine r = c.Run(false, model, true);
    EXPECT_DOUBLE_EQ(Num(r, "NMax1="), -125.456);
    EXPECT_EQ(Str(r, "IEMaxN1="), "2");
    EXPECT_EQ(Str(r, "IsCheckN1="), "-1");
    EXPECT_DOUBLE_EQ(Num(r, "NMax2="), -40);
    EXPECT_EQ(Str(r, "IEMaxN2="), "5");
    EXPECT_EQ(Str(r, "IsCheckN2="), "0"); // equal to its limit
    EXPECT_DOUBLE_EQ(Num(r, "NMax3="), 300);
    EXPECT_EQ(Str(r, "IsCheckN3="), "0");
    // -12 mm over the 12 m span: ratio -0.001, VMax -1000, at the limit.
    EXPECT_NEAR(Num(r, "VMax="), -1000, 1e-9);
    EXPECT_EQ(Str(r, "IEMaxV="), "4");
    EXPECT_DOUBLE_EQ(Num(r, "RVMax="), 1000); // unreadable: the default
    EXPECT_EQ(Str(r, "IsCheckV="), "0");
    EXPECT_DOUBLE_EQ(Num(r, "VMax1="), -12);
    EXPECT_EQ(Str(r, "IEMaxV1="), "4");
    EXPECT_TRUE(r.lineStr.indexOf(QStringLiteral("RVMax=")) < r.lineStr.indexOf(QStringLiteral("IsCheckV=")));

    // Four markers, arrow then text, and the table last.
    ASSERT_EQ(model.size(), before + 9);
    const TLine& chordArrow = model[before][1];
    const TLine& chordText = model[before + 1][1];
    EXPECT_EQ(chordArrow.LineGroupUseType, kArrowKind);
    EXPECT_EQ(chordArrow.LineColor, TColor(255));
    // X = 0.5 + the model's height 1.5; from the chord's midpoint by (-X/2, -X).
    EXPECT_NEAR(chordArrow.Points[0].X, 6, 1e-12);
    EXPECT_NEAR(chordArrow.Points[1].X, 5, 1e-12);
    EXPECT_NEAR(chordArrow.Points[1].Y, 1.5 - 2, 1e-12);
    EXPECT_EQ(chordText.LineGroupUseType, kTextLineKind);
    EXPECT_EQ(chordText.pageName, QStringLiteral("弦杆:125.46"));
    EXPECT_NEAR(chordText.Points[0].Y, -0.5 - 0.4, 1e-12);
    EXPECT_EQ(Str(chordText, "TextAlign="), "2");
    EXPECT_EQ(model[before + 3][1].pageName, QStringLiteral("竖杆:40"));
    EXPECT_EQ(model[before + 5][1].pageName, QStringLiteral("斜杆:300"));
    EXPECT_EQ(model[before + 7][1].pageName, QStringLiteral("-12"));
    EXPECT_EQ(model[before + 7][1].tag1, 4);

    const TMyDrawGrid g = TableOf(model);
    ASSERT_EQ(g.GetRowCount(), 5);
    EXPECT_EQ(g.GetCells(5, 1), QStringLiteral("最大挠度"));
    EXPECT_EQ(g.GetCells(5, 2), "1/1000.000");
    EXPECT_EQ(g.GetCells(5, 3), "1/1000.000");
    EXPECT_EQ(g.GetCells(5, 4), QStringLiteral("不符合要求"));
    EXPECT_EQ(g.GetCells(2, 2), "125.456");
}

TEST(GGBeiLeiChecks, SpanToDeflectionLimitAndSpans)
{
    Check c({});
    // d = 12 m / ratio in mm: 1000.00001 fails (within 1e-5 of the limit),
    // 1000.1 passes.
    const struct
    {
        double ratio;
        const char* verdict;
    } cases[] = {{1000.00001, "0"}, {1000.1, "-1"}, {999, "0"}, {1000, "0"}};
    for (const auto& k : cases) {
        TOLinesSet model = Truss(12000 / k.ratio);
        const TLine r = c.Run(false, model);
        EXPECT_NEAR(Num(r, "VMax="), k.ratio, 1e-6) << k.ratio;
        EXPECT_EQ(Str(r, "IsCheckV="), k.verdict) << k.ratio;
    }
    // A truss that does not deflect: a finite ratio that passes.
    TOLinesSet still = Truss(0);
    const TLine r = c.Run(false, still);
    EXPECT_DOUBLE_EQ(Num(r, "VMax="), kNoDeflectionRatio);
    EXPECT_EQ(Str(r, "IsCheckV="), "-1");

    // Bars in the first span only, or a single support: "计算失败", nothing
    // written and the model unchanged.
    TOLinesSet half{TOLines()};
    half.append({TLine(), Bar(0, 0, 12, 0, 1, {{"f4=", 1}})});
    half.append(Support(0));
    half.append(Support(12));
    half.append(Support(24));
    const TOLinesSet kept = half;
    TLine out;
    out.lineStr = QStringLiteral("MMax=1;");
    EXPECT_EQ(ThrownMessage([&] { c.CheckBeiLeiModel(false, half, 0.5, true, QString(), out); }),
              QStringLiteral("计算失败"));
    EXPECT_EQ(out.lineStr, CreateDefaultLine().lineStr);
    EXPECT_EQ(half.size(), kept.size());
    TOLinesSet one{TOLines()};
    one.append({TLine(), Bar(0, 0, 12, 0, 1, {})});
    one.append(Support(0));
    EXPECT_EQ(ThrownMessage([&] { c.CheckBeiLeiModel(false, one, 0.5, false, QString(), out); }),
              QStringLiteral("计算失败"));
}
