#include "PageRender.h"
#include "StructureInstall.h"
#include "loads/ConcreteSidePressure.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A formwork line from (0, y1) to (0, y2) with the keys of the worked example.
// A value "-" leaves the key out; other texts are written as they stand.
TLine Formwork(double y1, double y2, std::initializer_list<std::pair<const char*, const char*>> extra = {})
{
    TLine l = GetLineFromTwoPoint({0, y1}, {0, y2});
    QList<std::pair<QString, QString>> keys;
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, const char*>>{{"RC=", "25"},
                                                                                         {"t0=", "6"},
                                                                                         {"K1=", "1.2"},
                                                                                         {"K2=", "1.15"},
                                                                                         {"V=", "4"},
                                                                                         {"T=", "20"},
                                                                                         {"U1=", "1.2"},
                                                                                         {"U2=", "1.4"},
                                                                                         {"ceP=", "2"},
                                                                                         {"showHeight=", "2"}})
        keys.append({QString::fromLatin1(k), QString::fromLatin1(v)});
    for (const auto& e : extra) {
        const QString key = QString::fromLatin1(e.first), value = QString::fromLatin1(e.second);
        auto it = std::find_if(keys.begin(), keys.end(), [&](const auto& kv) { return kv.first == key; });
        if (it != keys.end())
            it->second = value;
        else
            keys.append({key, value});
    }
    for (const auto& [k, v] : keys)
        if (v != QStringLiteral("-"))
            l.lineStr += k + v;
    return l;
}

TUserDefPoint Start(const TLine& l) { return l.ExtractPoint(0); }
TUserDefPoint End(const TLine& l) { return l.ExtractPoint(1); }

void ExpectSegment(const TLine& l, TUserDefPoint a, TUserDefPoint b)
{
    EXPECT_NEAR(Start(l).X, a.X, 1e-9);
    EXPECT_NEAR(Start(l).Y, a.Y, 1e-9);
    EXPECT_NEAR(End(l).X, b.X, 1e-9);
    EXPECT_NEAR(End(l).Y, b.Y, 1e-9);
}

} // namespace

TEST(ConcreteSidePressure, PressureOfTheWorkedExampleAndTheHeadFormulas)
{
    const TConcreteSidePressure p = CalculateConcreteSidePressure(Formwork(0, 5));
    EXPECT_NEAR(p.F1, 0.22 * 25 * 6 * 1.2 * 1.15 * 2, 1e-9); // 91.08
    EXPECT_NEAR(p.h, 2.29, 1e-12);
    EXPECT_NEAR(p.F2, 68.7, 1e-9);
    EXPECT_DOUBLE_EQ(p.P, 68.7);
    EXPECT_NEAR(p.Pmax, 1.2 * 68.7 + 1.4 * 2, 1e-9); // 85.24

    // V/T at 0.035 uses the second formula even where the quotient falls a
    // hair below 0.035 in floating point (0.7 / 20); the decimals as stored
    // decide, so 5e-13 below it is below.
    struct Case
    {
        const char* v;
        const char* t;
        double h;
    } cases[] = {{"0.7", "20", 1.53 + 3.8 * 0.035},
                 {"3.5", "100", 1.53 + 3.8 * 0.035},
                 {"0.00007", "0.002", 1.53 + 3.8 * 0.035},
                 {"3500", "100000", 1.53 + 3.8 * 0.035},
                 {"3499.99999995", "100000", 0.22 + 24.9 * 0.0349999999995},
                 {"0.69999999", "20", 0.22 + 24.9 * 0.0349999995},
                 {"0.5", "20", 0.22 + 24.9 * 0.025}};
    for (const Case& c : cases)
        EXPECT_NEAR(CalculateConcreteSidePressure(Formwork(0, 5, {{"V=", c.v}, {"T=", c.t}})).h, c.h, 1e-12)
            << c.v << "/" << c.t;
}

TEST(ConcreteSidePressure, TrapezoidTriangleDirectionMirrorAndCut)
{
    TOLines o;
    CreateConcreteSidePressureOlines(Formwork(5, 0), o); // drawn downward
    ASSERT_EQ(o.size(), 6);
    ExpectSegment(o[1], {0, 0}, {0, 5});
    ExpectSegment(o[2], {0, 0}, {-2, 0});
    ExpectSegment(o[3], {0, 5 - 2.29}, {-2, 5 - 2.29});
    ExpectSegment(o[4], {-2, 0}, {-2, 5 - 2.29});
    ExpectSegment(o[5], {-2, 5 - 2.29}, {0, 5});
    EXPECT_NEAR(GetLineValue(o[1], QStringLiteral("Pmax=")), 85.24, 1e-9);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("FUN=")), 2);
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, 7746);
        EXPECT_EQ(o[i].LineColor, 255);
    }
    TOLines up;
    CreateConcreteSidePressureOlines(Formwork(0, 5), up);
    ASSERT_EQ(up.size(), o.size());
    for (qsizetype i = 2; i < o.size(); ++i)
        ExpectSegment(up[i], Start(o[i]), End(o[i]));

    // H equal to h: the triangle.
    TOLines tri;
    CreateConcreteSidePressureOlines(Formwork(0, 2.29), tri);
    ASSERT_EQ(tri.size(), 4);
    ExpectSegment(tri[3], {-2, 0}, {0, 2.29});

    // "Left=" 1 on the positive X side.
    TOLines right;
    CreateConcreteSidePressureOlines(Formwork(0, 5, {{"Left=", "1"}}), right);
    ExpectSegment(right[2], {0, 0}, {2, 0});

    // The cut at depth TopH = 1 within the effective head: the pressure
    // there is Pmax · depth / h.
    TOLines cut;
    CreateConcreteSidePressureOlines(Formwork(0, 5, {{"TopH=", "1"}}), cut);
    ASSERT_EQ(cut.size(), 7);
    EXPECT_EQ(cut[6].tag1, 100);
    EXPECT_NEAR(Start(cut[6]).Y, 4, 1e-9);
    EXPECT_NEAR(GetLineValue(cut[6], QStringLiteral("topP=")), std::round(85.24 / 2.29 * 1000) / 1000, 1e-9);
    // TopH 0 gives no cut line in either case.
    TOLines none;
    CreateConcreteSidePressureOlines(Formwork(0, 2.29, {{"TopH=", "0"}}), none);
    EXPECT_EQ(none.size(), 4);
}

TEST(ConcreteSidePressure, InputsTheFormulasCannotTakeAreRefused)
{
    struct Case
    {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"RC=", "-", "模板水平荷载参数“混凝土重度”（RC=）为空或不是有效数值，计算失败"},
        {"V=", "nan", "模板水平荷载参数“浇筑速度”（V=）为空或不是有效数值，计算失败"},
        {"ceP=", "abc", "模板水平荷载参数“附加水平荷载”（ceP=）为空或不是有效数值，计算失败"},
        {"T=", "0", "混凝土温度T必须大于0，计算失败"},
        {"V=", "-1", "浇筑速度V不能小于0，计算失败"},
        {"showHeight=", "0", "显示宽度必须大于0，计算失败"},
    };
    for (const Case& c : cases) {
        TOLines kept{TLine(), TLine()};
        try {
            CreateConcreteSidePressureOlines(Formwork(0, 5, {{c.key, c.value}}), kept);
            ADD_FAILURE() << c.key << c.value;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(kept.size(), 2);
    }
}

TEST(ConcreteSidePressure, DrawnByTheRendererOfItsKindName)
{
    InstallStructure();
    TOLines o;
    CreateConcreteSidePressureOlines(Formwork(0, 5, {{"TopH=", "1"}}), o);
    TDrawContext c;
    c.X0 = -4;
    c.Y0 = -3;
    c.Scale = 0.025;
    c.Width = 320;
    c.Height = 400;
    DrawContextScope scope(c);
    QImage image = DrawInCurrentView({TOLines(), o}, 320, 400);
    auto count = [&](QRect r, auto pred) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pred(QColor(image.pixel(x, y)));
        return n;
    };
    const auto red = [](const QColor& q) { return q.red() > 200 && q.green() < 80 && q.blue() < 80; };
    const auto green = [](const QColor& q) { return q.green() > 90 && q.red() < 60 && q.blue() < 60; };
    // The outline in red: the vertical back at x = -2 (pixel 80) from y 0 to 2.71.
    EXPECT_GT(count(QRect(78, 400 - int((2.71 + 3) / 0.025), 5, int(2.71 / 0.025)), red), 80);
    // The caption in green below the bottom line.
    EXPECT_GT(count(QRect(0, 400 - int(3 / 0.025), 320, int(3 / 0.025)), green), 20);
}

// Within the effective head the diagram is the lateral pressure K·γ·z of a
// cohesionless fill (Rankine), the admixture factor standing for K; below the
// head it stays at K·γ·h. Checked for the active and at-rest coefficients of
// φ = 30° and for water (K = 1).
TEST(ConcreteSidePressure, OrdinatesFollowTheLateralPressureOfAFill)
{
    const double phi = 30 * M_PI / 180;
    struct Case
    {
        const char* name;
        double k, gamma;
    } cases[] = {{"active", std::pow(std::tan(M_PI / 4 - phi / 2), 2), 18},
                 {"at rest", 1 - std::sin(phi), 18},
                 {"water", 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray k = QByteArray::number(c.k, 'g', 15), g = QByteArray::number(c.gamma, 'g', 15);
        // V/T = 0.05: h = 1.53 + 3.8 · 0.05 = 1.72 m; F1 lies above K·γ·h.
        auto line = [&](const char* topH) {
            return Formwork(0, 5,
                            {{"RC=", g.constData()},
                             {"K1=", k.constData()},
                             {"K2=", "1"},
                             {"t0=", "10"},
                             {"V=", "1"},
                             {"T=", "20"},
                             {"U1=", "1"},
                             {"U2=", "0"},
                             {"ceP=", "0"},
                             {"TopH=", topH}});
        };
        const double h = 1.72;
        EXPECT_NEAR(CalculateConcreteSidePressure(line("0")).Pmax, c.k * c.gamma * h, 0.005);
        for (const char* z : {"0.5", "1", "1.5", "3"}) {
            TOLines o;
            CreateConcreteSidePressureOlines(line(z), o);
            ASSERT_EQ(o.size(), 7) << z;
            const double depth = std::atof(z);
            EXPECT_NEAR(GetLineValue(o[6], QStringLiteral("topP=")), c.k * c.gamma * std::min(depth, h), 0.006) << z;
        }
    }
}
