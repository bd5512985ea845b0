// The drawn parts of a vertical section: the curve bracket, the chainage
// equation marks (also on a route high above sea level), the profile sheet
// with its grid and five rows, and the kind renderer on an offscreen image.
#include "PageRender.h"
#include "GradeFixture.h"
#include "RouteFixture.h"
#include "alignment/VerticalSectionP.h"

#include "canvas/Canvas.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Three grade points with a crest curve at 1300 and one equation K1+500=K1+480.
void ThreePointSection(TVerticalSection& v, double base, bool ground = true)
{
    v.SetByIndex(TVerticalSection::kHZRatio, 0.1);
    v.SetByIndex(TVerticalSection::kGridDisX, 5);
    v.SetByIndex(TVerticalSection::kGridDisY, 5);
    v.SetByIndex(TVerticalSection::kTextH, 0.4);
    v.BrokenLink() = TBrokenLink::CreateFromDuanLianObject(EquationTable(1, QStringLiteral("断链1"), {{1500, 1480}}));
    v.SetTurningData(GradePoints({{1000, base, 0}, {1300, base + 6, 4000}, {1600, base + 3, 0}}));
    if (ground) {
        TOLines g{TLine()};
        for (const auto& [d, h] : {std::pair{1000.0, base - 1}, {1250.0, base + 2}, {1450.0, base + 7}}) {
            TLine l = Segment(0, 0, 10, 0);
            SetDelimited(l, {{"LenDis=", FloatToStr(d)}, {"H=", FloatToStr(h)}});
            g.append(l);
        }
        v.SetDMLineData(g);
    }
}

QStringList Texts(const TOLines& o)
{
    QStringList out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetBoolean(o[i].lineStr, QStringLiteral("IsText=")))
            out << o[i].pageName;
    return out;
}

int Count(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == colour;
    return n;
}

} // namespace

TEST(VerticalSectionDrawing, CurveBracketAndEquationMark)
{
    TVerticalSection v;
    ThreePointSection(v, 100);
    const TOLines& flags = v.FlagLine();
    ASSERT_EQ(flags.size() - 1, 8 + 2);
    // The crest bracket: A, B, C, D plain, then the three end texts and the label.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(GetBoolean(flags[i].lineStr, QStringLiteral("IsText="))) << i;
    const QString data = v.TurningLine()[1].lineStr;
    EXPECT_EQ(flags[8].pageName,
              FormatText(QStringLiteral("E=%.3f T=%.3f R=%.3f"),
                         {GetDouble(data, QStringLiteral("E=")), GetDouble(data, QStringLiteral("T=")), 4000.0}));
    EXPECT_FALSE(GetString(flags[8].lineStr, QStringLiteral("TextVAlign="), QString()).isEmpty() == false);
    EXPECT_TRUE(flags[5].pageName.contains(QChar(13)));
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(flags[i].LineColor, 0xFF0000) << i;
    // Line C joins the tops of A and B for a crest; D runs upwards.
    EXPECT_NEAR(flags[3].Points[0].Y, flags[1].Points[1].Y, 1e-9);
    EXPECT_GT(flags[4].Points[1].Y, flags[4].Points[0].Y);

    // The equation mark rises 9 text heights from the design line; its label is red.
    const TLine& mark = flags[9];
    EXPECT_NEAR(mark.Points[1].Y - mark.Points[0].Y, 9 * 0.4, 1e-9);
    EXPECT_NEAR(mark.Points[0].Y, v.CalculateDesignHeight(1500, true), 1e-3);
    EXPECT_EQ(flags[10].pageName, QStringLiteral("K1+500=K1+480"));
    EXPECT_EQ(flags[10].LineColor, 255);
    EXPECT_DOUBLE_EQ(GetDouble(flags[10].lineStr, QStringLiteral("TextH="), 0), 1.2);
}

TEST(VerticalSectionDrawing, EquationMarksAtAnyElevation)
{
    // A route at 1500 m above the datum gets its mark as well.
    TVerticalSection high;
    ThreePointSection(high, 1500);
    EXPECT_TRUE(Texts(high.FlagLine()).contains(QStringLiteral("K1+500=K1+480")));

    // An equation beyond the design line has no mark.
    TVerticalSection v;
    v.SetByIndex(TVerticalSection::kTextH, 1);
    v.BrokenLink() = TBrokenLink::CreateFromDuanLianObject(EquationTable(1, QStringLiteral("断链1"), {{2500, 2480}}));
    v.SetTurningData(GradePoints({{1000, 100, 0}, {1600, 103, 0}}));
    EXPECT_EQ(v.FlagLine().size(), 0);
}

TEST(VerticalSectionDrawing, ProfileSheetRowsAndGrid)
{
    TVerticalSection v;
    ThreePointSection(v, 100);
    const TOLines saved = v.SaveToOlines();
    const TOLines& sheet = v.ShowGrid();
    const QStringList texts = Texts(sheet);
    for (const char* title : {"坡度坡长", "设计高程", "地面高程", "填挖高度", "里程桩号"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(title))) << title;
    // Grade row: start point, grade and length of each segment, end point.
    EXPECT_TRUE(texts.contains(QStringLiteral("100.000") + QChar(13) + QStringLiteral("K1+0.000")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2.000%") + QChar(13) + QStringLiteral("300.000")));
    EXPECT_TRUE(texts.contains(QStringLiteral("-1.000%") + QChar(13) + QStringLiteral("300.000")));
    EXPECT_TRUE(texts.contains(QStringLiteral("103.000") + QChar(13) + QStringLiteral("K1+580.000")));
    // Columns every 50: design, ground (up to 1450 only), fill and chainage
    // (displayed through the equation: 1550 is K1+530).
    EXPECT_TRUE(texts.contains(QStringLiteral("101.000"))); // design at 1050
    EXPECT_TRUE(texts.contains(QStringLiteral("-1.400")));  // ground 99.6 less design 101 at 1050
    EXPECT_TRUE(texts.contains(QStringLiteral("K1+530.000")));
    // The grid starts one step below the lowest line: minY 99 with a 5 m step gives 90.
    double bottom = 1e30;
    for (qsizetype i = 1; i < sheet.size(); ++i)
        if (sheet[i].LineColor == 0xC0C0C0)
            bottom = std::min(bottom, std::min(sheet[i].Points[0].Y, sheet[i].Points[1].Y));
    EXPECT_NEAR(bottom, 90, 1e-9);
    EXPECT_FALSE(GetBoolean(saved[1].lineStr, QStringLiteral("IsText=")));

    // Loading the saved object gives the same sheet back.
    TVerticalSection back;
    back.LoadFromOlines(saved);
    EXPECT_EQ(back.ShowGrid().size(), sheet.size());
    EXPECT_EQ(back.FlagLine().size(), v.FlagLine().size());

    // Without a ground line the ground and fill rows stay empty; a grid step
    // of 0 draws every 25.
    TVerticalSection dry;
    ThreePointSection(dry, 100, false);
    dry.SetByIndex(TVerticalSection::kGridDisX, 0);
    dry.SaveToOlines();
    const QStringList dryTexts = Texts(dry.ShowGrid());
    EXPECT_FALSE(dryTexts.contains(QStringLiteral("-1.400")));
    EXPECT_TRUE(dryTexts.contains(QStringLiteral("K1+250.000"))); // 25 drawing units at 1:10
    EXPECT_FALSE(dryTexts.contains(QStringLiteral("K1+50.000")));
}

TEST(VerticalSectionDrawing, RendererPaintsTheSheet)
{
    if (!HasObjectRenderer(QStringLiteral("ShowVerticalSection")))
        RegisterObjectRenderer(QStringLiteral("ShowVerticalSection"), &TVerticalSection::ShowVerticalSection);
    TVerticalSection v;
    ThreePointSection(v, 100);
    const TOLines o = v.SaveToOlines();
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    TDrawContext c;
    c.Width = 1000;
    c.Height = 700;
    const double w = std::fabs(box.Right - box.Left), h = std::fabs(box.Top - box.Bottom);
    c.Scale = std::max(w / 960, h / 660);
    c.X0 = std::min(box.Left, box.Right) - 20 * c.Scale;
    c.Y0 = std::min(box.Top, box.Bottom) - 20 * c.Scale;
    DrawContextScope scope(c);
    QImage image = DrawInCurrentView({TOLines(), o}, c.Width, c.Height);
    image.save(QStringLiteral("/tmp/vertical-section-sheet.png"));
    EXPECT_GT(Count(image, qRgb(255, 0, 0)), 50); // design line and equation label
    EXPECT_GT(Count(image, qRgb(0, 0, 255)), 50); // grade line, bracket and mark
    EXPECT_GT(Count(image, qRgb(0, 0, 0)), 500);  // table rows and their texts
    EXPECT_GT(Count(image, qRgb(192, 192, 192)), 200);
}
