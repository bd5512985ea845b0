// Bridge and culvert structures: forced conversion with point objects, the
// axis frame, the placement on straight and circular routes checked against
// offsets computed here, and the drawing.
#include "../../route/RouteFixture.h"

#include "RailwayInstall.h"
#include "piers/QHJGWClass.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TLine Circle(double cx, double cy, double r) { return Arc(cx + r, cy, cx + r, cy, cx, cy, r); }

// A 4 × 2 rectangle from (0, 0) with two piles.
TOLines Drawn(bool piles = true)
{
    TOLines o{TLine(), Segment(0, 0, 4, 0), Segment(4, 0, 4, 2), Segment(4, 2, 0, 2), Segment(0, 2, 0, 0)};
    if (piles) {
        o.append(Circle(1, 1, 0.3));
        o.append(Circle(3, 1, 0.3));
    }
    return o;
}

TOLines PointObject(double x, double y, const QString& name = QString())
{
    TLine l = Segment(x, y, x + 1, y);
    l.LineGroupUseType = kPointAnnotationKind;
    if (!name.isEmpty())
        Parse(l.lineStr, QStringLiteral("PtName="), name);
    return {TLine(), l};
}

QString Text(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }

#define EXPECT_POINT(a, b)                                                                                             \
    do {                                                                                                               \
        EXPECT_NEAR((a).X, (b).X, 1e-6);                                                                               \
        EXPECT_NEAR((a).Y, (b).Y, 1e-6);                                                                               \
    } while (0)

QList<const TLine*> NamedPoints(const TOLines& o)
{
    QList<const TLine*> out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].tag1 == 100 && o[i].lsDeleted)
            out.append(&o[i]);
    return out;
}

} // namespace

TEST(QHJGWClass, ForcedConversionWithZeroOneAndThreePointObjects)
{
    // No point object: the box centre is the base point, the piles are numbered.
    const TOLines plain = TQHJGWClass::ForceOlinesToQHJGWOlines(Drawn(), {});
    ASSERT_EQ(plain.size(), 7);
    for (qsizetype i = 1; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].LineGroupUseType, kBridgeCulvertStructureKind);
        EXPECT_EQ(plain[i].LineColor, 0xFF0000);
        EXPECT_EQ(Text(plain[i], "org="), QStringLiteral("1"));
    }
    EXPECT_EQ(Text(plain[1], "MBName="), QStringLiteral("桥涵1"));
    EXPECT_EQ(Text(plain[1], "TextH="), QStringLiteral("0.60"));
    EXPECT_EQ(Text(plain[1], "Force="), QStringLiteral("1"));
    EXPECT_EQ(Text(plain[1], "IsCalculateCircle="), QStringLiteral("-1"));
    EXPECT_EQ(Text(plain[1], "cenPtX="), QStringLiteral("2.000000000000000"));
    EXPECT_EQ(Text(plain[1], "cenPtY="), QStringLiteral("-1.000000000000000"));
    EXPECT_POINT(TQHJGWClass::GetBasePtOfQHJGWOLines(plain), (TUserDefPoint{2, 1}));
    EXPECT_TRUE(NamedPoints(plain).isEmpty());
    // Without circles the object does not number any.
    EXPECT_EQ(Text(TQHJGWClass::ForceOlinesToQHJGWOlines(Drawn(false), {})[1], "IsCalculateCircle="),
              QStringLiteral("0"));

    // One point object: its start is the base point, no named point.
    const TOLines one = TQHJGWClass::ForceOlinesToQHJGWOlines(Drawn(), {TOLines(), PointObject(0.5, 0.5)});
    EXPECT_POINT(TQHJGWClass::GetBasePtOfQHJGWOLines(one), (TUserDefPoint{0.5, 0.5}));
    EXPECT_TRUE(NamedPoints(one).isEmpty());

    // Three: named hidden circles, one skipped as it lies on a pile centre.
    const TOLines three = TQHJGWClass::ForceOlinesToQHJGWOlines(
        Drawn(), {TOLines(), PointObject(0, 0, QStringLiteral("A")), PointObject(1, 1), PointObject(4, 2)});
    EXPECT_POINT(TQHJGWClass::GetBasePtOfQHJGWOLines(three), (TUserDefPoint{2, 1}));
    const auto named = NamedPoints(three);
    ASSERT_EQ(named.size(), 2);
    EXPECT_EQ(Text(*named[0], "PtName="), QStringLiteral("A"));
    EXPECT_EQ(Text(*named[1], "PtName="), QStringLiteral("P2"));
    EXPECT_NEAR(named[1]->r, 0.04, 1e-12);
    EXPECT_POINT(named[1]->po, (TUserDefPoint{4, 2}));
}

TEST(QHJGWClass, ConvertingAnObjectOfAnotherKindAsksFirst)
{
    TOLines typed = Drawn();
    for (qsizetype i = 1; i < typed.size(); ++i)
        typed[i].LineGroupUseType = kTextKind + 1;
    QString asked;
    int answer = IDCANCEL;
    const TCalcQuestions questions([&](const QString& text, unsigned short, const QString& caption) {
        asked = caption + QLatin1Char('|') + text;
        return answer;
    });
    EXPECT_TRUE(TQHJGWClass::ForceOlinesToQHJGWOlines(typed, {}).isEmpty());
    EXPECT_TRUE(asked.startsWith(QStringLiteral("定义桥涵结构物|选择的对象是：")));
    EXPECT_TRUE(asked.endsWith(QStringLiteral(",要继续吗")));
    answer = IDOK;
    EXPECT_EQ(TQHJGWClass::ForceOlinesToQHJGWOlines(typed, {}).size(), 7);
}

TEST(QHJGWClass, AxisFrameOfBothModes)
{
    TOLines o = TQHJGWClass::ForceOlinesToQHJGWOlines(Drawn(), {});
    TUserDefPoint base;
    // Mode 0 and 90°: the longitudinal axis is horizontal, across the frame.
    TOLines axes = TQHJGWClass::GetZhouLineOfQHJGWOLines(o, base);
    ASSERT_EQ(axes.size(), 3);
    EXPECT_POINT(base, (TUserDefPoint{2, 1}));
    EXPECT_POINT(GetLineStartPoint(axes[1]), (TUserDefPoint{-1.2, 1}));
    EXPECT_POINT(GetLineEndPoint(axes[1]), (TUserDefPoint{5.2, 1}));
    EXPECT_EQ(Text(axes[1], "IsZongZhou="), QStringLiteral("1"));
    EXPECT_EQ(Text(axes[2], "IsArrow="), QStringLiteral("1"));
    EXPECT_NEAR(axes[2].Points[0].X, 2, 1e-12);
    EXPECT_GT(axes[2].Points[0].Y, axes[2].Points[1].Y);
    // Mode 1: vertical, from the bottom of the frame up.
    Parse(o[1].lineStr, QStringLiteral("Mode="), QStringLiteral("1"));
    axes = TQHJGWClass::GetZhouLineOfQHJGWOLines(o, base);
    EXPECT_POINT(GetLineStartPoint(axes[1]), (TUserDefPoint{2, -1.4}));
    EXPECT_POINT(GetLineEndPoint(axes[1]), (TUserDefPoint{2, 3.4}));
    EXPECT_TRUE(TQHJGWClass::GetZhouLineOfQHJGWOLines({}, base).isEmpty());
}

namespace {
// A structure at "DK1=" with the eccentricity and placement keys.
TOLines Placed(std::initializer_list<std::pair<const char*, QString>> keys, int* page = nullptr,
               TOLines* stakes = nullptr)
{
    TOLines o = TQHJGWClass::ForceOlinesToQHJGWOlines(Drawn(), {});
    Parse(o[1].lineStr, QStringLiteral("Mode="), QStringLiteral("1"));
    for (const auto& [k, v] : keys)
        Parse(o[1].lineStr, QString::fromLatin1(k), v);
    int p = 0;
    TOLines s;
    const TOLines c = TQHJGWClass::CaculateQHJGW(o, page ? *page : p, stakes ? *stakes : s, 8);
    return c;
}

// Base point (centre of the box) of a placed copy: its rectangle's centre.
TUserDefPoint PlacedBase(const TOLines& c)
{
    const TOLines rect{TLine(), c[1], c[2], c[3], c[4]};
    return TOlinesHelper::GetCenterPoint(rect);
}

// The longitudinal axis of the copy as a unit vector.
TUserDefPoint AxisDirection(const TOLines& c)
{
    for (qsizetype i = 1; i < c.size(); ++i)
        if (GetString(c[i].lineStr, QStringLiteral("IsZongZhou=")) == QStringLiteral("1")) {
            const TUserDefPoint d = GetLineEndPoint(c[i]) - GetLineStartPoint(c[i]);
            const double n = std::hypot(d.X, d.Y);
            return {d.X / n, d.Y / n};
        }
    return {};
}
} // namespace

TEST(QHJGWClass, PlacementByEccentricityOnStraightAndCircularRoutes)
{
    constexpr double R = 100;
    TLine arc = Arc(R, 0, -R, 0, 0, 0, R);
    SetKeys(arc, {{"tcType=", 50}, {"segCount=", 1}});
    struct Route
    {
        TOLines route;
        // Position, direction and right-hand normal at s, by hand.
        std::function<void(double, TUserDefPoint&, TUserDefPoint&, TUserDefPoint&)> at;
    } routes[] = {
        {NorthStraight(200),
         [](double s, TUserDefPoint& p, TUserDefPoint& t, TUserDefPoint& n) {
             p = {0, s};
             t = {0, 1};
             n = {1, 0};
         }},
        {Object({arc}), [&](double s, TUserDefPoint& p, TUserDefPoint& t, TUserDefPoint& n) {
             const double phi = s / R;
             p = {R * std::cos(phi), R * std::sin(phi)};
             t = {-std::sin(phi), std::cos(phi)};
             n = {std::cos(phi), std::sin(phi)}; // right of a left-hand curve: outwards, R + d from the centre
         }}};
    for (const Route& r : routes) {
        PagesScope pages({TOLinesSet(), {TOLines(), r.route}});
        TUserDefPoint p, t, n;
        r.at(50, p, t, n);
        for (double e : {5.0, -5.0, 0.0}) {
            SCOPED_TRACE(e);
            int page = -1;
            TOLines stakes;
            const TOLines c = Placed({{"DK1=", QStringLiteral("50")}, {"E1=", FormatFixed(e, 15)}}, &page, &stakes);
            ASSERT_GT(c.size(), 8);
            EXPECT_EQ(stakes.size(), 2);
            EXPECT_EQ(GetString(c[1].lineStr, QStringLiteral("TYP=")), QStringLiteral("100"));
            EXPECT_EQ(c[2].LineColor, 0x8000);
            EXPECT_POINT(PlacedBase(c), (TUserDefPoint{p.X + e * n.X, p.Y + e * n.Y}));
            if (r.route[1].r != 0) {
                EXPECT_NEAR(std::hypot(PlacedBase(c).X, PlacedBase(c).Y), R + e, 1e-6);
            }
            // The longitudinal axis runs along the route.
            EXPECT_POINT(AxisDirection(c), t);
        }
        // Between two points: the chord midpoint, the second point.
        TUserDefPoint p2, t2, n2;
        r.at(60, p2, t2, n2);
        const TUserDefPoint a{p.X + 2 * n.X, p.Y + 2 * n.Y}, b{p2.X + 2 * n2.X, p2.Y + 2 * n2.Y};
        auto two = [&](const char* bz) {
            return Placed({{"DK1=", QStringLiteral("50")},
                           {"DK2=", QStringLiteral("60")},
                           {"E1=", QStringLiteral("2")},
                           {"E2=", QStringLiteral("2")},
                           {"IsShuangPianXin=", QStringLiteral("-1")},
                           {"ShuangPianXinBZ=", QString::fromLatin1(bz)}});
        };
        EXPECT_POINT(PlacedBase(two("1")), (TUserDefPoint{(a.X + b.X) / 2, (a.Y + b.Y) / 2}));
        EXPECT_POINT(PlacedBase(two("2")), b);
        EXPECT_POINT(PlacedBase(two("0")), a);
        // An alignment of no meaning is refused, not returned unplaced.
        EXPECT_THROW(two("3"), TarvolaError);
    }
}

TEST(QHJGWClass, PlacementWithoutRouteOrOutsideItWarnsAndGivesNothing)
{
    MessageRecorder::current()->clear();
    {
        PagesScope none({TOLinesSet(), {TOLines()}});
        RunShowingMessages([] { EXPECT_TRUE(Placed({{"DK1=", QStringLiteral("50")}}).isEmpty()); });
    }
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("当前工程没有路线中线对象")));
    {
        PagesScope pages({TOLinesSet(), {TOLines(), NorthStraight(100)}});
        RunShowingMessages([] { EXPECT_TRUE(Placed({{"DK1=", QStringLiteral("150")}}).isEmpty()); });
    }
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("给定桩号超出路线范围！"));
}

TEST(QHJGWClass, DrawingShowsLabelAxesAndPointsOnlyOnTheStructure)
{
    const TOLines o = TQHJGWClass::ForceOlinesToQHJGWOlines(
        Drawn(), {TOLines(), PointObject(0, 0), PointObject(4, 2), PointObject(0, 2)});
    auto render = [](const TOLines& obj, const QString& name) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TCanvas canvas(&painter);
            TDrawContext ctx = DrawContext();
            ctx.X0 = -3;
            ctx.Y0 = -2.5;
            ctx.Scale = 1.0 / 40;
            ctx.Width = 400;
            ctx.Height = 300;
            const DrawContextScope scope(ctx);
            const TCanvasPen before = canvas.Pen;
            TQHJGWClass::Show7649Olines(canvas, obj);
            EXPECT_EQ(canvas.Pen.Color, before.Color);
        }
        image.save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
        return image;
    };
    const QImage structure = render(o, QStringLiteral("review_7649_structure.png"));
    auto count = [](const QImage& img, QRgb colour) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    };
    // Red: the axis arrows and named points; blue: the outline.
    EXPECT_GT(count(structure, qRgb(255, 0, 0)), 100);
    EXPECT_GT(count(structure, qRgb(0, 0, 255)), 100);
    // A placed copy keeps its own green lines and no frame arrows of its own.
    TOLines copy = o;
    Parse(copy[1].lineStr, QStringLiteral("TYP="), QStringLiteral("100"));
    for (qsizetype i = 1; i < copy.size(); ++i)
        copy[i].LineColor = 0x8000;
    const QImage placed = render(copy, QStringLiteral("review_7649_placed.png"));
    EXPECT_EQ(count(placed, qRgb(0, 0, 255)), 0);
    EXPECT_GT(count(placed, qRgb(0, 128, 0)), 100);
}

TEST(QHJGWClass, ThePageDrawingUsesTheStructureRendererOnceInstalled)
{
    InstallRailway();
    EXPECT_TRUE(HasObjectRenderer(QStringLiteral("Show7649Olines")));
    const TOLines o = TQHJGWClass::ForceOlinesToQHJGWOlines(Drawn(), {});
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TDrawContext ctx = DrawContext();
        ctx.X0 = -3;
        ctx.Y0 = -2.5;
        ctx.Scale = 1.0 / 40;
        ctx.Width = 400;
        ctx.Height = 300;
        const DrawContextScope scope(ctx);
        DrawOlinesSet(canvas, {TOLines(), o}, false);
    }
    // The red axis arrows are the renderer's, not the object's lines.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_GT(red, 100);
    UninstallRailway();
    EXPECT_FALSE(HasObjectRenderer(QStringLiteral("Show7649Olines")));
}
