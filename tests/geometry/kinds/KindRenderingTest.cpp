#include "KindFixture.h"
#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LinePlotHook.h"
#include "kernel/PointMarks.h"
#include "kinds/BridgeRenderers.h"
#include "objects/GeoPrimitives.h"
#include "kinds/KindRenderers.h"
#include "kinds/RouteAndPictureRenderers.h"
#include "kinds/ObjectTypeName.h"
#include "kinds/ObjectRenderDispatch.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "kernel/LineConstruct.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {
// A 200 x 200 pixel window on the drawing square (0,0)-(20,20): 0.1 units a pixel.
class KindRenderingTest : public PluginKinds
{
protected:
    KindRenderingTest() : m_scope(View()), image(200, 200, QImage::Format_RGB32) { image.fill(Qt::white); }
    void SetUp() override
    {
        PluginKinds::SetUp();
        InstallKindRenderers();
        ClearMylinesStore();
        ActiveDimLine() = TLine();
    }
    void TearDown() override
    {
        ClearMylinesStore();
        PluginKinds::TearDown();
    }
    static TDrawContext View()
    {
        TDrawContext c;
        c.Scale = 0.1;
        c.Width = 200;
        c.Height = 200;
        return c;
    }
    void Draw(const TOLinesSet& set, const QString& review)
    {
        {
            QPainter p(&image);
            TCanvas canvas(&p);
            DrawOlinesSet(canvas, set, false);
        }
        // Reference pictures for review beside the test program.
        QDir().mkpath("review");
        image.save(QStringLiteral("review/%1.png").arg(review));
    }
    // Ink of the colour within one pixel of (x, y).
    bool InkNear(int x, int y, QRgb colour) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
    int Ink(const QRect& r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
    DrawContextScope m_scope;
    QImage image;
};

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

TOLines Dimension()
{
    TOLines o;
    CreateDimensionOlines(GetLineFromTwoPoint({5, 5}, {15, 5}), o, 5);
    return o;
}

TOLines Support(double type, TUserDefPoint s, TUserDefPoint e, double kj = 0, int kind = 10003)
{
    TOLines o = KindObjectWithValues(kind, {{"supportType=", type}, {"KJ=", kj}});
    o[1].Points[0] = {s.X, s.Y, 0};
    o[1].Points[1] = {e.X, e.Y, 0};
    o.resize(2);
    return o;
}
} // namespace

TEST_F(KindRenderingTest, DimensionShowsLinesTicksAndValue)
{
    Draw({TOLines(), Dimension()}, "dimension");
    // Dimension line at y = 10 (pixel row 100), extension lines at x = 5 and 15.
    EXPECT_TRUE(InkNear(100, 100, kBlue));
    EXPECT_TRUE(InkNear(50, 120, kBlue));
    EXPECT_TRUE(InkNear(150, 120, kBlue));
    // Nothing between the measured line and the extension lines' start.
    EXPECT_EQ(Ink(QRect(48, 147, 5, 3)), 0);
    // The value "10" stands above the dimension line, not below it.
    EXPECT_GT(Ink(QRect(80, 80, 40, 18)), 10);
    EXPECT_EQ(Ink(QRect(80, 103, 40, 15)), 0);
}

TEST_F(KindRenderingTest, DrawingADimensionChangesNoStoredLine)
{
    TOLines o = Dimension();
    SetLineValue(o[1], "arrowType=", 0);
    SetLineValue(o[1], "arrowSize=", 2.0); // 20 pixels: drawn at 6
    AppendOlinesToMylines(o);
    const TLines before = Mylines();
    Draw(GetMylinesOlinesSet(), "dimension-arrows");
    ASSERT_EQ(Mylines().Lines.size(), before.Lines.size());
    for (qsizetype i = 1; i < before.Lines.size(); ++i)
        EXPECT_TRUE(IsSameLineWithProperty(Mylines().Lines[i], before.Lines[i])) << i;
    EXPECT_EQ(GetLineValue(GetMylinesLine(1), "arrowSize="), 2.0);
    // Heads 6 pixels long at the ends: ink just inside, none 10 pixels in
    // above and below the line.
    EXPECT_TRUE(InkNear(53, 100, kBlue));
    EXPECT_EQ(Ink(QRect(58, 103, 6, 4)), 0);
}

TEST_F(KindRenderingTest, SupportSymbolsAndJointRings)
{
    // Clamped base from (5,5) to (15,5): strokes to the lower left.
    Draw({TOLines(), Support(3, {5, 5}, {15, 5}), Support(0, {10, 15}, {10, 17}, 1)}, "supports");
    EXPECT_TRUE(InkNear(100, 150, kBlack));
    EXPECT_TRUE(InkNear(41, 159, kBlack));
    EXPECT_TRUE(InkNear(91, 159, kBlack));
    EXPECT_EQ(Ink(QRect(40, 135, 100, 10)), 0);
    // Rings of 11 and 8 pixels about the joint (pixel 100, 50); type 0 has no symbol.
    EXPECT_TRUE(InkNear(111, 50, kRed));
    EXPECT_TRUE(InkNear(108, 50, kRed));
    EXPECT_EQ(Ink(QRect(99, 30, 3, 6)), 0);
}

TEST_F(KindRenderingTest, EverySupportKindDrawsItsSymbol)
{
    // The solver reads supports up to kind 10018; the drawer draws 10001 to 10027.
    for (const auto& [kind, drawn] : {std::pair{10001, true}, {10018, true}, {10027, true}, {10028, false}}) {
        image.fill(Qt::white);
        Draw({TOLines(), Support(3, {5, 5}, {15, 5}, 0, kind)}, QStringLiteral("support-%1").arg(kind));
        EXPECT_EQ(InkNear(41, 159, kBlack), drawn) << kind;
    }
}

TEST_F(KindRenderingTest, PointMarkersFollowTheZoom)
{
    {
        QPainter p(&image);
        TCanvas canvas(&p);
        DrawPointMarker(canvas, {5, 5}, clRed, 2, 7);
        EXPECT_EQ(Ink(image.rect()), 0);
        DrawPointMarker(canvas, {5, 5}, clRed, 2, 1);
        DrawPointMarker(canvas, {15, 15}, clBlue, 2, 2);
    }
    image.save("review/markers.png");
    // A plus 2 units (20 pixels) wide about pixel (50, 150).
    EXPECT_TRUE(InkNear(41, 150, kRed));
    EXPECT_TRUE(InkNear(50, 141, kRed));
    EXPECT_EQ(Ink(QRect(35, 135, 4, 4)), 0);
    EXPECT_EQ(image.pixel(145, 45), kBlue);
}

TEST_F(KindRenderingTest, LabelTexts)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {3, 4});
    EXPECT_EQ(GetElevationMarkText(l), QString());
    SetLineValue(l, "flag=", 1);
    SetLineValue(l, "GaoCheng=", 12.34567);
    EXPECT_EQ(GetElevationMarkText(l), "H=12.346");
    SetLineValue(l, "pt1y=", 2.5);
    EXPECT_EQ(GetElevationMarkText(l), "H=12.346");
    SetLineValue(l, "pt1x=", 1.25);
    EXPECT_EQ(GetElevationMarkText(l), "H=12.346(x=1.25,y=2.5)");

    SetLineValue(l, "ShDir=", 2);
    SetLineValue(l, "ShLen=", 1);
    EXPECT_EQ(GetLineInfoLabelText(l), "  5");
    SetLineValue(l, "ShDir=", 0);
    EXPECT_EQ(GetLineInfoLabelText(l), "5");
    TLine arc = CreateCircleLine({0, 0}, 3);
    SetLineValue(arc, "ShLen=", 1);
    EXPECT_EQ(GetLineInfoLabelText(arc), QString());

    TLine v = GetLineFromTwoPoint({0, 10}, {5, 0});
    v.tag2 = 2;
    const TLine up = GetVerticalMeasureLine(v);
    EXPECT_EQ(up.Points[0].Y, 0);
    EXPECT_EQ(up.Points[1].Y, 10);
    EXPECT_EQ(up.Points[1].X, 0);

    TLine d = GetLineFromTwoPoint({0, 0}, {12.3456, 0});
    SetLineValue(d, "precision=", 2);
    SetLineValue(d, "scale=", 1000);
    EXPECT_EQ(GetDimensionValueText(d), "12345.6");
}

TEST_F(KindRenderingTest, SectionNamesOnlyWhereShown)
{
    auto section = [](double typeSec) {
        TOLines o = KindObjectWithValues(153, {{"typeSec=", typeSec}});
        o[1].Points[0] = {5, 5, 0};
        o[1].Points[1] = {15, 5, 0};
        o[2].Points[0] = {15, 5, 0};
        o[2].Points[1] = {15, 8, 0};
        o[1].pageName = "<截面A>";
        return o;
    };
    auto paint = [&](const TOLines& o) {
        image.fill(Qt::white);
        QPainter p(&image);
        TCanvas canvas(&p);
        DrawCompoundOlinesName(canvas, o);
    };
    ActivePageFontSize() = 1.5;
    // No page shows names here: only "typeSec=" 110 exactly draws one,
    // above the object's top (pixel row 120).
    paint(section(3));
    EXPECT_EQ(Ink(image.rect()), 0);
    paint(section(110.5));
    EXPECT_EQ(Ink(image.rect()), 0);
    paint(section(110));
    image.save("review/section-name.png");
    EXPECT_GT(Ink(QRect(0, 80, 200, 35)), 10);
    EXPECT_EQ(Ink(QRect(0, 121, 200, 79)), 0);
}

TEST_F(KindRenderingTest, TraverseShowsAzimuthLengthAndTurningAngleAsItsKeysAsk)
{
    // Two legs: east 15 units, then north 15 units; a station circle at the end.
    auto traverse = [](bool b1, bool b2, bool b3) {
        TOLines o{TLine{}};
        for (const auto& [a, b] : {std::pair<TUserDefPoint, TUserDefPoint>{{2, 2}, {17, 2}}, {{17, 2}, {17, 17}}}) {
            TLine l = GetLineFromTwoPoint(a, b);
            l.LineGroupUseType = 311;
            o.append(l);
        }
        TLine station = GetLineFromTwoPoint({18, 17}, {18, 17});
        station.po = {17, 17};
        station.r = 1;
        station.LineGroupUseType = 311;
        o.append(station);
        SetLineValue(o[1], QStringLiteral("MeasureAngN="), 2);
        if (b1)
            SetLineValue(o[1], QStringLiteral("B1="), 1);
        if (b2)
            SetLineValue(o[1], QStringLiteral("B2="), 1);
        if (b3)
            SetLineValue(o[1], QStringLiteral("B3="), 1);
        return TOLinesSet{TOLines{}, o};
    };
    ActivePageFontSize() = 1.2;
    Draw(traverse(false, false, false), QStringLiteral("traverse-plain"));
    const int legsOnly = Ink(image.rect());
    const QRect corner(130, 140, 60, 45); // around the station between the legs, pixel (170, 180)
    const int cornerPlain = Ink(corner);
    ASSERT_GT(legsOnly, 250); // the legs and the station are drawn

    image.fill(Qt::white);
    Draw(traverse(true, false, true), QStringLiteral("traverse-labels"));
    const int labelled = Ink(image.rect());
    EXPECT_GT(labelled, legsOnly + 100);
    image.fill(Qt::white);
    Draw(traverse(true, false, false), QStringLiteral("traverse-lengths"));
    const int lengthsOnly = Ink(image.rect());
    EXPECT_GT(lengthsOnly, legsOnly + 40);
    EXPECT_LT(lengthsOnly, labelled); // "α=" and the azimuth add to the length

    // The turning angle at the station between the legs: an arc and its value.
    image.fill(Qt::white);
    Draw(traverse(false, true, false), QStringLiteral("traverse-angle"));
    EXPECT_GT(Ink(corner), cornerPlain + 30);
}

TEST_F(KindRenderingTest, RouteCurvesAsChordsOnlyWhereVisible)
{
    // 0.1 units a pixel: an arc of 30 units is 300 px, one of 80 units 800 px.
    auto arc = [](double r, double sweep, TUserDefPoint c = {10, 10}) {
        TLine l;
        l.SetPoint(0, {c.X + r, c.Y});
        l.SetPoint(1, {c.X + r * std::cos(sweep), c.Y + r * std::sin(sweep)});
        l.po = c;
        l.r = r;
        l.LineColor = clBlue;
        l.LineGroupUseType = kRouteCentreLineKind;
        return l;
    };
    EXPECT_EQ(RouteChordCount(arc(100, 0.3)), 60);
    EXPECT_EQ(RouteChordCount(arc(20000, 0.004)), 160);
    EXPECT_EQ(RouteChordCount(arc(1000, 1.2)), 1200); // cut into pieces of 0.2 rad first
    EXPECT_EQ(SplitCurvedLine(arc(1000, 1.2), 6).size(), 7);
    EXPECT_EQ(RouteChordCount(arc(1, 0.001)), 2);
    // The pieces of a clockwise arc run from its start to its end on the circle.
    TLine cw = arc(5, 1.0);
    cw = GetReverseLine(cw);
    const TOLines pieces = SplitCurvedLine(cw, 4);
    ASSERT_EQ(pieces.size(), 5);
    EXPECT_NEAR(pieces[4].Points[1].X, cw.Points[1].X, 1e-12);
    for (qsizetype i = 1; i < pieces.size(); ++i)
        EXPECT_NEAR(std::hypot(pieces[i].Points[1].X - 10, pieces[i].Points[1].Y - 10), 5, 1e-12);

    // A quarter circle of radius 8 about the window's middle is drawn; one far away is not.
    Draw({TOLines{}, {TLine(), arc(8, std::numbers::pi / 2)}}, QStringLiteral("route-arc"));
    EXPECT_GT(Ink(image.rect()), 100);
    image.fill(Qt::white);
    Draw({TOLines{}, {TLine(), arc(8, std::numbers::pi / 2, {5000, 5000})}}, QStringLiteral("route-arc-away"));
    EXPECT_EQ(Ink(image.rect()), 0);
}

TEST_F(KindRenderingTest, PictureAttachmentShowsItsPictureUnlessHidden)
{
    const TLinePictureLoader previous = LinePictureLoader();
    LinePictureLoader() = [](const TLine&, QImage& image) {
        image = QImage(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        return true;
    };
    TLine picture;
    picture.SetPoint(0, {2, 18});
    picture.SetPoint(1, {8, 12});
    picture.LineGroupUseType = 888;
    TLine frame;
    frame.SetPoint(0, {12, 2});
    frame.SetPoint(1, {18, 2});
    frame.LineColor = clBlue;
    frame.ControlValue = 1;
    const TOLinesSet set{TOLines{}, {TLine(), picture, frame}};
    Draw(set, QStringLiteral("picture-shown"));
    int red = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            red += image.pixel(x, y) == kRed;
    EXPECT_GT(red, 2000);                        // about 60 x 60 px of picture
    EXPECT_GT(Ink(QRect(115, 170, 70, 20)), 20); // the frame line below, as its own object

    image.fill(Qt::white);
    Parse(picture.lineStr, QStringLiteral("IsShowPic="), QStringLiteral("0"));
    Draw({TOLines{}, {TLine(), picture, frame}}, QStringLiteral("picture-hidden"));
    red = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            red += image.pixel(x, y) == kRed;
    EXPECT_EQ(red, 0);
    LinePictureLoader() = previous;
}

namespace {
TLine Circle(double x, double y, double r, const QString& name = {}, bool unused = false)
{
    TLine c;
    c.SetPoint(0, {x + r, y});
    c.SetPoint(1, {x + r, y});
    c.po = {x, y};
    c.r = r;
    c.ControlValue = 1;
    if (!name.isEmpty())
        SetLineAngleBracketText(c, name);
    if (unused)
        SetLineValue(c, QStringLiteral("unUSE="), 1);
    return c;
}

TLine Edge(double x1, double y1, double x2, double y2, int kind)
{
    TLine l;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    l.ControlValue = 1;
    l.LineGroupUseType = kind;
    return l;
}

TOLines Box(int kind, double x1, double y1, double x2, double y2)
{
    return {TLine(), Edge(x1, y1, x2, y1, kind), Edge(x2, y1, x2, y2, kind), Edge(x2, y2, x1, y2, kind),
            Edge(x1, y2, x1, y1, kind)};
}
} // namespace

TEST_F(KindRenderingTest, BridgeTitlesAndCircleLabels)
{
    TOLines s = Box(0, 0, 0, 10, 5);
    SetLineBraceText(s[1], QStringLiteral("1号桥"));
    SetLineValue(s[1], QStringLiteral("Lich="), 12);
    SetLineValue(s[1], QStringLiteral("Mi="), 345.5);
    EXPECT_EQ(BridgeStructureTitle(s), QStringLiteral("1号桥K12+345.5"));
    SetLineValue(s[1], QStringLiteral("PianXin="), 0.25);
    EXPECT_EQ(BridgeStructureTitle(s), QStringLiteral("1号桥K12+345.5 (偏心E=0.25)"));
    SetLineValue(s[1], QStringLiteral("QQZZ="), 1);
    for (const auto& [k, v] : {std::pair{"lich1=", 1.0}, {"m1=", 20.0}, {"lich2=", 1.0}, {"m2=", 80.0}})
        SetLineValue(s[1], QString::fromLatin1(k), v);
    // Only the first stake of the range carries the letter.
    EXPECT_EQ(BridgeStructureTitle(s), QStringLiteral("曲桥直做 K1+20~1+80"));
    SetLineValue(s[1], QStringLiteral("QQZZ="), 2);
    for (const auto& [k, v] : {std::pair{"mi1=", 10.0}, {"mi2=", 50.0}, {"lich3=", 2.0}, {"mi3=", 5.5}})
        SetLineValue(s[1], QString::fromLatin1(k), v);
    EXPECT_EQ(BridgeStructureTitle(s), QStringLiteral("平分线桥墩 K1+10~1+50~2+5.5"));

    // Every circle numbered; railway piers skip unused circles and stay consecutive;
    // a pier elevation shows a circle's own name.
    const TOLines piles{TLine(),
                        Circle(1, 1, 0.5),
                        Edge(0, 0, 1, 0, 0),
                        Circle(3, 1, 0.5, {}, true),
                        Circle(5, 1, 0.5, QStringLiteral("Z3")),
                        Circle(7, 1, 0.5)};
    EXPECT_EQ(CircleLabels(piles, false, false), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(CircleLabels(piles, true, false), (QStringList{"1", "", "2", "3"}));
    EXPECT_EQ(CircleLabels(piles, true, true), (QStringList{"1", "", "Z3", "3"}));
}

TEST_F(KindRenderingTest, BridgeAndPierRenderersDrawTheirAnnotations)
{
    ActivePageFontSize() = 1.2;
    // A bridge structure 10 x 5 with the axes shown and a skew left empty (upright).
    TOLines s = Box(0, 5, 8, 15, 13);
    SetLineValue(s[1], QStringLiteral("STRUCTURE="), 1);
    SetLineValue(s[1], QStringLiteral("ShZ1="), 1);
    s.append(Edge(5, 10.5, 15, 10.5, 0)); // last line: its middle (10, 10.5) is the axes' origin
    Draw({TOLinesSet{TOLines{}, s}}, QStringLiteral("bridge-structure"));
    // The upright axis through x = 10 above the box (y 13 .. 14 → rows 60 .. 70).
    EXPECT_GT(Ink(QRect(99, 61, 3, 8)), 5);
    const int withTitle = Ink(QRect(0, 122, 200, 28)); // the title below the box
    EXPECT_GT(withTitle, 10);

    // "TYP=" 100: neither title nor axes.
    image.fill(Qt::white);
    SetLineValue(s[1], QStringLiteral("TYP="), 100);
    Draw({TOLinesSet{TOLines{}, s}}, QStringLiteral("bridge-structure-typ100"));
    EXPECT_EQ(Ink(QRect(99, 61, 3, 8)), 0);
    EXPECT_EQ(Ink(QRect(0, 122, 200, 28)), 0);

    // The seven renderers on small fixtures, each drawing its lines and labels in blue or red.
    struct Case
    {
        int kind;
        const char* review;
    };
    for (const Case c : {Case{1221, "double-eccentric"}, Case{1639, "beam-joint"}, Case{1640, "bearing-line"},
                         Case{1220, "simple-beam-pier"}, Case{1619, "pier-elevation"}, Case{1218, "railway-pier"},
                         Case{1638, "railway-curve-plan"}}) {
        image.fill(Qt::white);
        TOLines o = Box(c.kind, 6, 6, 14, 12);
        for (double x : {8.0, 10.0, 12.0})
            o.append([&] {
                TLine k = Circle(x, 9, 0.4);
                k.LineGroupUseType = c.kind;
                return k;
            }());
        if (c.kind == 1619)
            SetLineValue(o[1], QStringLiteral("SHAXIS="), 1);
        if (c.kind == 1221)
            SetLineValue(o[1], QStringLiteral("ShZ1="), 1); // red axes
        if (c.kind == 1639)
            for (qsizetype i = 1; i < o.size(); ++i)
                o[i].LineColor = clBlue; // joint labels take their line's colour
        Draw({TOLinesSet{TOLines{}, o}}, QString::fromLatin1(c.review));
        int coloured = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                coloured += image.pixel(x, y) == kBlue || image.pixel(x, y) == kRed;
        EXPECT_GT(coloured, 10) << c.review;
        EXPECT_GT(Ink(QRect(55, 75, 90, 70)), 100) << c.review; // the object's own lines
    }

    // One beam joint with its keys: position, eccentricity and skew along
    // the line and its parallels to the left, the joint widths at both ends.
    image.fill(Qt::white);
    TOLines joint{TLine(), Edge(10, 3, 10, 17, 1639)};
    joint[1].LineColor = clBlue;
    for (const auto& [k, v] : {std::pair{"XE=", 12.5},
                               {"PianXin=", 0.02},
                               {"ALFA=", std::numbers::pi / 2},
                               {"LF1=", 0.04},
                               {"LF2=", 0.06},
                               {"LF1Y=", 0.05},
                               {"LF2Y=", 0.07}})
        SetLineValue(joint[1], QString::fromLatin1(k), v);
    Draw({TOLinesSet{TOLines{}, joint}}, QStringLiteral("beam-joint-keys"));
    int left = 0, right = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.pixel(x, y) == kBlue)
                (x < 100 ? left : right)++;
    EXPECT_GT(left, 100); // the three labels on the line and its parallels to the left
    EXPECT_GT(right, 10); // the second joint width at each end
}
