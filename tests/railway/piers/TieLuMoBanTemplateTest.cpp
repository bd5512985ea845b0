// Railway templates: conversion of drawn lines into foundation, pier-body and
// top-cap templates (names, parts, elevation, batter), their drawing, the
// pier-body sections at a depth and the service that offers them.
#include "../../route/RouteFixture.h"

#include "RailwayInstall.h"
#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"

#include "canvas/Canvas.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "services/QPluginsEx.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TLine Circle(double cx, double cy, double r) { return Arc(cx + r, cy, cx + r, cy, cx, cy, r); }

// A 10 × 6 pile cap about (0, 0) with two rows of three piles.
TOLines DrawnFoundation()
{
    TOLines o = CreateRectOlines({-5, -3}, 10, 6);
    for (double x : {-3.0, 0.0, 3.0})
        for (double y : {-1.5, 1.5})
            o.append(Circle(x, y, 0.5));
    return o;
}

QString Key(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }

TOLines Part(const TOLines& o, int lineType)
{
    TOLines p{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetDouble(o[i].lineStr, QStringLiteral("LineType="), 0) == lineType)
            p.append(o[i]);
    return p;
}

// The argument line the elevation was drawn from.
QString ElevationArgs(const TOLines& o)
{
    const TOLines e = Part(o, 2);
    return e.size() > 1 ? e[1].pageName : QString();
}

// Objects of a kind "in the project" for the name lookups.
class ProjectObjects
{
public:
    ProjectObjects()
    {
        SetAllPagesObjectsSource([this](int kind) {
            TOLinesSet s{TOLines()};
            for (const TOLines& o : objects)
                if (o.size() > 1 && o[1].LineGroupUseType == kind)
                    s.append(o);
            return s;
        });
    }
    ~ProjectObjects() { SetAllPagesObjectsSource({}); }
    QList<TOLines> objects;
};

// A parametric pier-body template as the creation dialog and the ribbon
// make it, placed by its axes (its plan with the two axis lines).
TOLines PlacedPier(double w, double h, int mode, double turn = 0, TUserDefPoint to = {})
{
    TLine arg = GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : {std::pair{"IsForce=", QStringLiteral("0")},
                               {"W=", FormatFixed(w, 15)},
                               {"H=", FormatFixed(h, 15)},
                               {"Mode=", QString::number(mode)},
                               {"IsCreatePt=", QStringLiteral("-1")}})
        Parse(arg.lineStr, QString::fromLatin1(k), v);
    const TOLines built = TQHJGWClass::GetQHJGWOlines({0, 0}, arg, 2);
    TOLines lines{TLine()};
    TOLinesSet points{TOLines()};
    for (qsizetype i = 1; i < built.size(); ++i) {
        if (GetDouble(built[i].lineStr, QStringLiteral("IsPt="), 0) == 1) {
            TLine p = built[i];
            p.lineStr.clear();
            p.LineGroupUseType = kPointAnnotationKind;
            points.append({TLine(), p});
        } else {
            lines.append(built[i]);
        }
    }
    Parse(lines[1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
    TOLines t = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(lines, points, 2, 1);
    EXPECT_GT(t.size(), 1);
    t[1].pageName = built[1].pageName;
    TOLines plan = Part(t, 1);
    TUserDefPoint base;
    const TOLines axes = TQHJGWClass::GetZhouLineOfQHJGWOLines(plan, base);
    plan.append(axes[1]);
    plan.append(axes[2]);
    if (turn != 0)
        RotateOlinesAboutPoint(base, plan, turn);
    return MoveOlinesByOffset(plan, to.X - base.X, to.Y - base.Y);
}

TOLines Outline(const TOLines& o)
{
    TOLines d{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetDouble(o[i].lineStr, QStringLiteral("DunJing="), 0) == 1)
            d.append(o[i]);
    return d;
}

const TLine* Axis(const TOLines& o, bool longitudinal)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetDouble(o[i].lineStr, QStringLiteral("IsArrow="), 0) == 1 &&
            (GetDouble(o[i].lineStr, QStringLiteral("IsZongZhou="), 0) == 1) == longitudinal)
            return &o[i];
    return nullptr;
}

// Same lines: points, radius and property texts.
bool Same(const TOLines& a, const TOLines& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 1; i < a.size(); ++i)
        if (GetLineStartPoint(a[i]) != GetLineStartPoint(b[i]) || GetLineEndPoint(a[i]) != GetLineEndPoint(b[i]) ||
            a[i].r != b[i].r || a[i].lineStr != b[i].lineStr || a[i].pageName != b[i].pageName)
            return false;
    return true;
}

int CountColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace

TEST(TieLuMoBanTemplate, FoundationFromDrawnLinesHasPlanElevationAndFreeNames)
{
    ProjectObjects project;
    const TOLines t = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(DrawnFoundation(), {}, 1, 0);
    ASSERT_GT(t.size(), 1);
    EXPECT_EQ(Key(t[1], "MBName="), QStringLiteral("基础模板1"));
    EXPECT_EQ(Key(t[1], "MBMode="), QStringLiteral("1"));
    EXPECT_EQ(Key(t[1], "ShowMBName="), QStringLiteral("0"));
    const TOLines plan = Part(t, 1), elevation = Part(t, 2);
    EXPECT_EQ(plan.size() + elevation.size() - 2, t.size() - 1); // every line is in one part
    EXPECT_GT(elevation.size(), 10);
    for (qsizetype i = 1; i < t.size(); ++i) {
        EXPECT_EQ(t[i].LineColor, 0xFF0000);
        EXPECT_EQ(t[i].LineGroupUseType, kRailwayFoundationTemplateKind);
    }
    // The elevation comes from the measured plan: one 10 wide layer on two pile rows.
    const QString args = ElevationArgs(t);
    EXPECT_EQ(GetString(args, QStringLiteral("ChengTaiCount=")), QStringLiteral("1"));
    EXPECT_NEAR(GetDouble(args, QStringLiteral("ChengTaiW1="), 0), 10, 1e-9);
    EXPECT_EQ(GetString(args, QStringLiteral("ZhuangCount=")), QStringLiteral("3"));
    // The elevation stands to the right of the plan.
    EXPECT_GT(TOlinesHelper::GetLimit(elevation).Left, TOlinesHelper::GetLimit(plan).Right);

    // The next template of the kind takes the next free number; another kind starts at 1.
    project.objects << t;
    const TOLines second = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(DrawnFoundation(), {}, 1, 0);
    EXPECT_EQ(Key(second[1], "MBName="), QStringLiteral("基础模板2"));
    TOLines cap = CreateRectOlines({-5, -1}, 10, 2);
    cap.append(CreateRectOlines({-4, -0.5}, 1, 1).mid(1));
    const TOLines top = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(cap, {}, 3, 0);
    ASSERT_GT(top.size(), 1);
    EXPECT_EQ(Key(top[1], "MBName="), QStringLiteral("顶帽模板1"));
    EXPECT_EQ(top[1].LineGroupUseType, kRailwayTopCapTemplateKind);
    EXPECT_EQ(GetString(ElevationArgs(top), QStringLiteral("DianShiCount=")), QStringLiteral("1"));

    // The beam-body type and an empty drawing give nothing.
    EXPECT_TRUE(TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(DrawnFoundation(), {}, 4, 0).isEmpty());
    EXPECT_TRUE(TTieLuMoBan::ForceOlinesToTieLuMoBanOLines({}, {}, 1, 0).isEmpty());
}

TEST(TieLuMoBanTemplate, ConvertingATemplateAgainAsksKeepsItsNameAndItsMeasure)
{
    ProjectObjects project;
    const TOLines t = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(DrawnFoundation(), {}, 1, 0);
    project.objects << t;
    QStringList asked;
    int answer = IDOK;
    const TCalcQuestions questions([&](const QString& text, unsigned short, const QString& caption) {
        asked << caption + QLatin1Char('|') + text;
        return answer;
    });
    const TOLines again = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(t, {}, 1, 0);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("定义铁路桥梁基础模板|选择的对象是：铁路桥梁基础模板,要继续吗"));
    ASSERT_GT(again.size(), 1);
    EXPECT_EQ(Key(again[1], "MBName="), QStringLiteral("基础模板1"));
    // Its elevation and hidden markers are drawn anew, not measured as plan.
    EXPECT_EQ(ElevationArgs(again), ElevationArgs(t));
    EXPECT_EQ(again.size(), t.size());
    // As another type: asked with that type's caption, a name of the new kind.
    const TOLines asPier = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(t, {}, 2, 0);
    EXPECT_TRUE(asked.last().startsWith(QStringLiteral("定义铁路桥梁墩身模板|")));
    ASSERT_GT(asPier.size(), 1);
    EXPECT_EQ(Key(asPier[1], "MBName="), QStringLiteral("墩身模板1"));
    answer = IDCANCEL;
    EXPECT_TRUE(TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(t, {}, 1, 0).isEmpty());
}

TEST(TieLuMoBanTemplate, APierBodyFromDrawnLinesHasNoBatterOneFromParametersKeepsIt)
{
    ProjectObjects project;
    TOLines drawn = CreateRectOlines({-3, -1}, 6, 2);
    const TOLines plain = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(drawn, {}, 2, 0);
    ASSERT_GT(plain.size(), 1);
    EXPECT_EQ(GetString(ElevationArgs(plain), QStringLiteral("N=")), QStringLiteral("0"));
    Parse(drawn[1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
    const TOLines parametric = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(drawn, {}, 2, 1);
    ASSERT_GT(parametric.size(), 1);
    EXPECT_EQ(GetString(ElevationArgs(parametric), QStringLiteral("N=")), QStringLiteral("25"));
    EXPECT_EQ(Key(parametric[1], "Mode="), QStringLiteral("1"));
    // With batter the elevation's bottom is wider than its top by 2 × 5/25.
    const TOLines e = Part(parametric, 2);
    const TUserDefPoint base = TTieLuMoBan::GetBasePtOfLiMianOlines(e);
    double low = 1e9, high = -1e9;
    for (qsizetype i = 1; i < e.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(e[i]), GetLineEndPoint(e[i])})
            if (std::fabs(p.Y - (base.Y - 5)) < 1e-9 && GetDouble(e[i].lineStr, QStringLiteral("org="), 0) == 1 &&
                std::fabs(e[i].Points[0].X - e[i].Points[1].X) > 1e-9 &&
                std::fabs(e[i].Points[0].Y - e[i].Points[1].Y) > 1e-9) {
                low = std::min(low, p.X);
                high = std::max(high, p.X);
            }
    EXPECT_NEAR(high - low, GetDouble(ElevationArgs(parametric), QStringLiteral("W="), 0) + 0.4, 1e-9);
}

TEST(TieLuMoBanTemplate, DrawingShowsTitleNameAndElevationCrossExceptOnSections)
{
    InstallRailway();
    EXPECT_TRUE(HasObjectRenderer(QStringLiteral("ShowMoBanOlines")));
    ProjectObjects project;
    const TOLines t = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(DrawnFoundation(), {}, 1, 0);
    const TUserDefRect box = TOlinesHelper::GetLimit(t);
    auto render = [&](const TOLines& obj, const QString& name) {
        QImage image(600, 360, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TCanvas canvas(&painter);
            TDrawContext ctx = DrawContext();
            ctx.Scale = (box.Right - box.Left + 8) / 600;
            ctx.X0 = box.Left - 4;
            ctx.Y0 = box.Top + 6 - 360 * ctx.Scale;
            ctx.Width = 600;
            ctx.Height = 360;
            const DrawContextScope scope(ctx);
            DrawOlinesSet(canvas, {TOLines(), obj}, false);
        }
        image.save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
        return image;
    };
    const QImage shown = render(t, QStringLiteral("review_7653_template.png"));
    // Magenta: the name; red: the axis arrows of plan and elevation; green: the base marker.
    EXPECT_GT(CountColour(shown, qRgb(255, 0, 255)), 30);
    EXPECT_GT(CountColour(shown, qRgb(255, 0, 0)), 100);
    EXPECT_GT(CountColour(shown, qRgb(0, 128, 0)), 0);
    TOLines section = t;
    Parse(section[1].lineStr, QStringLiteral("TYP="), QStringLiteral("100"));
    const QImage plain = render(section, QStringLiteral("review_7653_section.png"));
    EXPECT_EQ(CountColour(plain, qRgb(255, 0, 255)), 0);
    UninstallRailway();
    EXPECT_FALSE(HasObjectRenderer(QStringLiteral("ShowMoBanOlines")));
}

TEST(TieLuMoBanSection, RoundEndedAndRectangularPiersAtADepth)
{
    // A section names nothing: the project's templates are not looked through.
    int scans = 0;
    SetAllPagesObjectsSource([&](int) {
        ++scans;
        return TOLinesSet{TOLines()};
    });
    // Round-ended 5.8 × 3.7 at depth 10 with N 25: the width grows by 0.8 to 4.5.
    const TOLines round = PlacedPier(5.8, 3.7, 0);
    const TOLines s = TTieLuMoBan::GetDunShenJieMianOfH(round, 10, 25, 50);
    ASSERT_GT(s.size(), 1);
    EXPECT_NEAR(GetDouble(s[1].pageName, QStringLiteral("H="), 0), 4.5, 1e-12);
    EXPECT_NEAR(GetDouble(s[1].pageName, QStringLiteral("W="), 0), 5.8, 1e-12);
    EXPECT_EQ(Key(s[1], "TYP="), QStringLiteral("100"));
    EXPECT_TRUE(Key(s[1], "MBName=").isEmpty());
    EXPECT_EQ(Key(s[1], "Force="), QStringLiteral("0"));
    for (qsizetype i = 1; i < s.size(); ++i)
        EXPECT_EQ(Key(s[i], "LineType="), QStringLiteral("1"));
    // The outline: straight part 5.8 with half circles of diameter 4.5 across.
    const TUserDefRect r = TOlinesHelper::GetLimit(Outline(s));
    EXPECT_NEAR(r.Right - r.Left, 5.8 + 4.5, 1e-9);
    EXPECT_NEAR(r.Top - r.Bottom, 4.5, 1e-9);

    // Rectangular with N 25 and N1 50: H + 0.8 and W + 0.4; N 0 leaves "H=".
    const TOLines rect = PlacedPier(6, 3, 1);
    const TOLines s2 = TTieLuMoBan::GetDunShenJieMianOfH(rect, 10, 25, 50);
    const TUserDefRect r2 = TOlinesHelper::GetLimit(Outline(s2));
    EXPECT_NEAR(r2.Right - r2.Left, 6.4, 1e-9);
    EXPECT_NEAR(r2.Top - r2.Bottom, 3.8, 1e-9);
    const TOLines s3 = TTieLuMoBan::GetDunShenJieMianOfH(rect, 10, 0, 25);
    EXPECT_NEAR(GetDouble(s3[1].pageName, QStringLiteral("H="), 0), 3, 1e-12);
    EXPECT_NEAR(GetDouble(s3[1].pageName, QStringLiteral("W="), 0), 6.8, 1e-12);
    // Depth 0 still rebuilds and marks the section.
    const TOLines s0 = TTieLuMoBan::GetDunShenJieMianOfH(rect, 0, 25, 25);
    EXPECT_EQ(Key(s0[1], "TYP="), QStringLiteral("100"));
    EXPECT_NEAR(GetDouble(s0[1].pageName, QStringLiteral("W="), 0), 6, 1e-12);
    // No batter at all: the template as it is.
    EXPECT_TRUE(Same(TTieLuMoBan::GetDunShenJieMianOfH(rect, 10, 0, 0), rect));
    EXPECT_TRUE(Same(TTieLuMoBan::GetDunShenJieMianOfH(round, 10, 0, 25), round));
    EXPECT_EQ(scans, 2); // the two templates made above, none for the sections
    SetAllPagesObjectsSource({});
}

TEST(TieLuMoBanSection, ASectionLiesOnTheTurnedAxisFromTheAxesCrossing)
{
    const double turn = std::numbers::pi / 6;
    const TOLines placed = PlacedPier(5.8, 3.7, 0, turn, {100, 200});
    const TLine* along = Axis(placed, true);
    ASSERT_NE(along, nullptr);
    const TOLines s = TTieLuMoBan::GetDunShenJieMianOfNewWH(placed, 5.8, 4.5);
    ASSERT_GT(s.size(), 1);
    const TLine* sAlong = Axis(s, true);
    ASSERT_NE(sAlong, nullptr);
    const double a0 = std::atan2(along->Points[1].Y - along->Points[0].Y, along->Points[1].X - along->Points[0].X);
    const double a1 = std::atan2(sAlong->Points[1].Y - sAlong->Points[0].Y, sAlong->Points[1].X - sAlong->Points[0].X);
    EXPECT_NEAR(std::remainder(a1 - a0, 2 * std::numbers::pi), 0, 1e-9);
    // The section is centred on the crossing of the input's axes, (100, 200),
    // and its width lies along the turned axis: its extent along it is 4.5.
    const TOLines outline = Outline(s);
    ASSERT_EQ(outline.size(), 5);
    TUserDefPoint sum;
    for (qsizetype i = 1; i < outline.size(); ++i)
        sum = {sum.X + GetLineStartPoint(outline[i]).X / 4, sum.Y + GetLineStartPoint(outline[i]).Y / 4};
    EXPECT_NEAR(sum.X, 100, 1e-9);
    EXPECT_NEAR(sum.Y, 200, 1e-9);
    double lo = 1e9, hi = -1e9;
    for (qsizetype i = 1; i < outline.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(outline[i]), GetLineEndPoint(outline[i])}) {
            const double t = (p.X - 100) * std::cos(a0) + (p.Y - 200) * std::sin(a0);
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
    EXPECT_NEAR(hi - lo, 4.5, 1e-6);

    // Without two axis lines there is no section; a converted template stays as it is.
    TOLines noAxes = Part(placed, 1);
    for (qsizetype i = noAxes.size() - 1; i >= 1; --i)
        if (GetDouble(noAxes[i].lineStr, QStringLiteral("IsArrow="), 0) == 1)
            noAxes.removeAt(i);
    EXPECT_TRUE(TTieLuMoBan::GetDunShenJieMianOfNewWH(noAxes, 5, 4).isEmpty());
    TOLines converted = placed;
    converted[1].pageName.clear();
    EXPECT_TRUE(Same(TTieLuMoBan::GetDunShenJieMianOfH(converted, 10, 25, 25), converted));
    // "IsForce=" is a Boolean: "-1" (as the dialog writes true) is no parametric pier either.
    Parse(converted[1].pageName, QStringLiteral("IsForce="), QStringLiteral("-1"));
    Parse(converted[1].pageName, QStringLiteral("W="), QStringLiteral("5.8"));
    Parse(converted[1].pageName, QStringLiteral("H="), QStringLiteral("3.7"));
    EXPECT_TRUE(Same(TTieLuMoBan::GetDunShenJieMianOfH(converted, 10, 25, 25), converted));
    EXPECT_TRUE(Same(TTieLuMoBan::GetDunShenJieMianOfNewWH(converted, 6, 4), converted));
}

TEST(TieLuMoBanSection, TheServiceHandsOutTheSameSectionsAndIsRegisteredOnce)
{
    InstallRailway();
    RegisterTieLuMoBanService(); // a second registration changes nothing
    const auto service = GetServiceByPathAndIID<ITieLuMoBan>(QStringLiteral("/Services/Survey/TieLuMoBan"));
    ASSERT_TRUE(service);
    const TOLines placed = PlacedPier(5.8, 3.7, 0);
    const TOLines s = service->ExtractDunShenJieMianOfH(placed, 10, 25, 25);
    EXPECT_GT(s.size(), 1);
    EXPECT_TRUE(Same(s, TTieLuMoBan::GetDunShenJieMianOfH(placed, 10, 25, 25)));
    EXPECT_TRUE(
        Same(service->ExtractDunShenJieMianOfNewWH(placed, 6, 4), TTieLuMoBan::GetDunShenJieMianOfNewWH(placed, 6, 4)));
    UninstallRailway();
    EXPECT_FALSE(GetServiceByPathAndIID<ITieLuMoBan>(QStringLiteral("/Services/Survey/TieLuMoBan")));
}
