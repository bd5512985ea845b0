// The 3D hand-over of placed girders and of a whole laid-out bridge: the
// arranged section (outer outline first, cells left to right), bulges on the
// outer outline only, "bridge.xml" in GB2312, and what a recording exporter
// receives for piles, caps, necks and girders.
#include "BridgeLayoutFixture.h"

#include "piers/TieLuMoBan.h"
#include "templates/TieLuQiaoLiangBuZhi.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoP.h"

#include "alignment/RouteProject.h"
#include "cad/ExportACAD3D.h"
#include "kernel/LineConstruct.h"
#include "objects/ObjectUtils.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace beambody;

namespace {

using bridgelayout::OfKind;

// A 7 × 2 box whose top is an arc, with two rectangular cells; the right cell's
// top is an arc too.
TOLines CellSection()
{
    TOLines s{TLine()};
    TLine topArc = GetLineFromTwoPoint({3.5, 0}, {-3.5, 0});
    const double r = 20, c = std::sqrt(r * r - 3.5 * 3.5);
    topArc.po = {0, -c};
    topArc.r = r;
    s.append(topArc);
    s.append(GetLineFromTwoPoint({-3.5, 0}, {-3.5, -2}));
    s.append(GetLineFromTwoPoint({-3.5, -2}, {3.5, -2}));
    s.append(GetLineFromTwoPoint({3.5, -2}, {3.5, 0}));
    s.append(CreateRectOlines({-3, -1.7}, 2.5, 1.4).mid(1));
    TOLines right = CreateRectOlines({0.5, -1.7}, 2.5, 1.4);
    s.append(right.mid(1));
    return s;
}

struct Recorder : IExportACAD3D
{
    QStringList names;
    QList<double> h1, h2;
    QStringList views;
    bool GetRealTimeUpdate() const override { return true; }
    void SetRealTimeUpdate(bool) override {}
    void AppendSingleSectionElement(const TUserDefPoint3D&, const TUserDefPoint3D&, const TOLines&, int, double,
                                    const QString& n, bool) override
    {
        names << n;
    }
    void AppendSingleSectionElement(const TOLines&, double a, double b, const QString& n, bool) override
    {
        names << n;
        h1 << a;
        h2 << b;
    }
    void AppendDoubleSectionElement(const TUserDefPoint3D&, const TUserDefPoint3D&, const TOLines&, const TOLines&, int,
                                    double, const QString& n, bool) override
    {
        names << n;
    }
    void AppendDoubleSectionElement(const TUserDefPoint3D&, const TUserDefPoint3D&, const TOLines&, const TOLines&,
                                    const QString& n, bool) override
    {
        names << n;
    }
    void AppendDoubleSectionElement(const TOLines&, const TOLines&, double a, double b, const QString& n, bool) override
    {
        names << QStringLiteral("double:") + n;
        h1 << a;
        h2 << b;
    }
    void AppendSetView(const QString&, const QString& n) override { views << n; }
    void AppendSetView(double, double, double, const QString& n) override { views << n; }
    bool Execute(const QString&) override { return true; }
};

class Bridge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto t = bridgelayout::TemplateObjects();
        jc = t[0];
        ds = t[1];
        dm = t[2];
        lt = t[3];
        // The cell section in place of the plain box.
        TOLines withCells{TLine()};
        for (qsizetype i = 1; i < lt.size(); ++i)
            if (GetDouble(lt[i].lineStr, QStringLiteral("LineType="), 0) == 1)
                withCells.append(lt[i]);
        for (TLine l : CellSection().mid(1)) {
            Put(l, "LineType=", 2);
            l.lsDeleted = true;
            l.LineGroupUseType = kBeamBodyTemplateKind;
            withCells.append(l);
        }
        Put(withCells[1], "LTType=", 1);
        lt = withCells;
    }

    TOLinesSet Calculate(double zhuangH)
    {
        const TOlinesSetSet t = bridgelayout::TemplateSets({jc, ds, dm, lt});
        TOLines sup{TLine()};
        for (const auto& [type, dk] : {std::pair{kQLAbutment, 100.0}, {kQLPier, 133.0}, {kQLAbutment, 165.0}}) {
            TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
            l.lsDeleted = true;
            l.tag1 = type;
            Parse(l.lineStr, QStringLiteral("DTName="), FloatToStr(dk));
            Parse(l.lineStr, QStringLiteral("DK="), FloatToStr(dk));
            Parse(l.lineStr, QStringLiteral("DK1="), FloatToStr(dk + 1));
            Put(l, "ZhuangJiH=", zhuangH);
            Put(l, "DSH=", 8);
            for (const auto& [key, v] :
                 {std::pair{"JCMBName=", "J"}, {"DSMBName=", "D"}, {"DMMBName=", "M"}, {"LTMBName=", "L"}})
                Parse(l.lineStr, QString::fromLatin1(key), QString::fromLatin1(v));
            sup.append(l);
        }
        int page = 0;
        return TTLQLBuZhi::CaculateQL(sup, t, 0.7, page);
    }
    static TOlinesSetSet Supports(const TOLinesSet& r)
    {
        TOlinesSetSet s{TOLinesSet()};
        for (qsizetype i = 3; i < r.size(); ++i)
            s.append(TTLQLJSCG::SupportParts(r[i]));
        return s;
    }
    bridgelayout::StraightRoutePages route;
    TOLines jc, ds, dm, lt;
};

} // namespace

TEST(TieLuLiangTiCAD3D, ArrangedSectionOuterFirstThenCellsLeftToRight)
{
    const TOLinesSet a = TTieLuLiangTi::GetArrangedSectionAndCell(CellSection());
    ASSERT_EQ(a.size(), 4);
    EXPECT_NEAR(TOlinesHelper::GetLimit(a[1]).Right - TOlinesHelper::GetLimit(a[1]).Left, 7, 1e-9);
    EXPECT_LT(GetDouble(a[2][1].lineStr, QStringLiteral("X="), 0), GetDouble(a[3][1].lineStr, QStringLiteral("X="), 0));
}

namespace {

// The fixed dimensions of a type-10 box with vertical webs (B = (−3, −0.5)):
// top 10 wide, cantilever 2 with steps (1, 0.1) and (1, 0.2) under a 0.2 tip,
// bottom 6 wide, top haunch 0.6 × 0.2, bottom haunch 0.3 × 0.3.
TLine Type10(double slope14 = 0, double slope15 = 0)
{
    TLine l;
    const double v[] = {0, 10, 1, 1, 1, 1, 0.6, 0.2, 0.3, 0.3, 6, 0.2, 0.1, 0.2, slope14, slope15};
    for (int k = 1; k <= 15; ++k)
        Parse(l.lineStr, QStringLiteral("(%1)=").arg(k), QString::number(v[k], 'g', 17));
    return l;
}

void SetVarying(QString& text, const char* suffix, double h, double tt, double tw, double tb)
{
    const char* names[] = {"JieMianH", "DingBanH", "FuBanH", "DiBanH"};
    const double values[] = {h, tt, tw, tb};
    for (int k = 0; k < 4; ++k)
        Parse(text, QString::fromLatin1(names[k]) + QLatin1String(suffix) + QLatin1Char('='),
              QString::number(values[k], 'g', 17));
}

// Outer and cell areas of a section, by the arranged outlines.
std::pair<double, double> Areas(const TOLines& section)
{
    const TOLinesSet a = TTieLuLiangTi::GetArrangedSectionAndCell(section);
    EXPECT_EQ(a.size(), 3);
    if (a.size() != 3)
        return {0, 0};
    return {std::abs(GetArrangedClosedOlinesArea(a[1])), std::abs(GetArrangedClosedOlinesArea(a[2]))};
}

} // namespace

// Areas by hand: half outer = 3 × H + cantilever 0.25 + 0.4; half cell =
// 2.5 × (H − 0.6) − 0.06 − 0.045.
TEST(TieLuLiangTiCAD3D, Type10BoxAndItsEndSectionsMatchHandAreas)
{
    TLine arg = Type10();
    Parse(arg.pageName, QStringLiteral("(1)="), QStringLiteral("3"));
    Parse(arg.pageName, QStringLiteral("(2)="), QStringLiteral("0.3"));
    Parse(arg.pageName, QStringLiteral("(3)="), QStringLiteral("0.5"));
    Parse(arg.pageName, QStringLiteral("(4)="), QStringLiteral("0.3"));
    const TOLines box = TTieLuLiangTi::GetBoxsectionOlinesForType10(arg);
    ASSERT_GT(box.size(), 2);
    EXPECT_EQ(box[1].pageName, arg.lineStr);
    const TUserDefRect r = TOlinesHelper::GetLimit(box);
    EXPECT_NEAR(r.Left, -5, 1e-12);
    EXPECT_NEAR(r.Right, 5, 1e-12);
    EXPECT_NEAR(r.Bottom, -3, 1e-12);
    auto [outer, cell] = Areas(box);
    EXPECT_NEAR(outer, 2 * 9.65, 1e-9);
    EXPECT_NEAR(cell, 2 * 5.895, 1e-9);

    // The end sections take their heights and thicknesses from the segment.
    TOLines seg{TLine(), TLine()};
    SetVarying(seg[1].pageName, "1", 3, 0.3, 0.5, 0.3);
    SetVarying(seg[1].pageName, "2", 4, 0.3, 0.5, 0.3);
    std::tie(outer, cell) = Areas(TTieLuLiangTi::ExtractLeftSecOlines(seg, Type10()));
    EXPECT_NEAR(outer, 2 * 9.65, 1e-9);
    EXPECT_NEAR(cell, 2 * 5.895, 1e-9);
    std::tie(outer, cell) = Areas(TTieLuLiangTi::ExtractRightSecOlines(seg, Type10()));
    EXPECT_NEAR(outer, 2 * 12.65, 1e-9);
    EXPECT_NEAR(cell, 2 * (2.5 * 3.4 - 0.105), 1e-9);

    // The top's inner part falls outward by "(14)=" %, its sloped part rises by "(15)=" %.
    const TOLines sloped = TTieLuLiangTi::GetBoxsectionOlinesForType10([&] {
        TLine a = Type10(2, 5);
        a.pageName = arg.pageName;
        return a;
    }());
    EXPECT_NEAR(sloped[1].Points[1].X, -3, 1e-12);
    EXPECT_NEAR(sloped[1].Points[1].Y, -0.06, 1e-12);
    EXPECT_NEAR(sloped[2].Points[1].Y, -0.01, 1e-12);

    // A segment without its keys has no web to draw.
    EXPECT_THROW(TTieLuLiangTi::GetBoxsectionOlinesForType10(TLine()), TarvolaError);
}

TEST_F(Bridge, GirderHandOverHasAxisAndOutlinesWithBulgesOnTheOuterOnly)
{
    const TOLinesSet r = Calculate(20);
    const TOlinesSetSet s = Supports(r);
    ASSERT_EQ(s[1].size(), 9);
    const TOLines& girder = s[1][7];
    const TOLinesSet set = TTieLuLiangTi::GetCAD3dOlinesSetFromLTOlines(girder);
    ASSERT_EQ(set.size(), 1 + 1 + 2); // axis object and one object per segment
    EXPECT_EQ(set[1].size(), 3);
    const TOLines& seg = set[2];
    EXPECT_EQ(seg[1].tagD, 3);
    int arcs = 0;
    for (qsizetype i = 1; i < seg.size(); ++i) {
        const bool hasB = seg[i].lineStr.contains(QStringLiteral("B<"));
        if (seg[i].tag1 == 1 && seg[i].IsArc()) {
            ++arcs;
            ASSERT_TRUE(hasB);
            // The arc rebuilt from its chord and bulge is the source arc.
            const double bulge = GetDouble(seg[i].lineStr, QStringLiteral("B"), 0);
            (void)bulge;
            const QString text = seg[i].lineStr;
            const qsizetype at = text.indexOf(QStringLiteral("B<")) + 2;
            const double b = text.mid(at, text.indexOf(QLatin1Char('>'), at) - at).toDouble() + 1e-6;
            const double chord =
                std::hypot(seg[i].Points[1].X - seg[i].Points[0].X, seg[i].Points[1].Y - seg[i].Points[0].Y);
            const double radius = chord * (1 + b * b) / (4 * b);
            EXPECT_NEAR(std::fabs(radius), std::fabs(seg[i].r), 1e-6);
            const double sweep = 2 * std::asin(chord / (2 * std::fabs(seg[i].r)));
            EXPECT_NEAR(4 * std::atan(std::fabs(b)), sweep, 1e-6);
        } else {
            EXPECT_FALSE(hasB) << i;
        }
    }
    EXPECT_EQ(arcs, 2); // the top arc at both ends
    // Outer outline first, then the cells left to right.
    EXPECT_EQ(seg[1].tag1, 1);
    EXPECT_EQ(seg[1].tag2, 1);

    QTemporaryDir dir;
    const QString xml = TTieLuLiangTi::CreateAutoCad3dLT(girder, dir.path());
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    QStringDecoder gb("GB2312");
    const QString text = gb.decode(bytes);
    EXPECT_FALSE(gb.hasError());
    EXPECT_TRUE(text.contains(QStringLiteral("OLines")));
    QFile scr(dir.filePath(QStringLiteral("CreateBridge.scr")));
    ASSERT_TRUE(scr.open(QIODevice::ReadOnly));
    EXPECT_TRUE(scr.readAll().startsWith("CreateBridge\n"));

    Recorder rec;
    TTieLuLiangTi::CreateAutoCAD3DLTEx(girder, &rec);
    EXPECT_EQ(rec.names, (QStringList{QStringLiteral("梁体节段"), QStringLiteral("梁体节段")}));
}

TEST_F(Bridge, BridgeModelSendsPilesAboveAMillimetreAndNeckSlices)
{
    for (const double zh : {0.001, 0.0011}) {
        const TOlinesSetSet s = Supports(Calculate(zh));
        Recorder rec;
        CreateAutoCad3DQL(s, TOLines(), rec);
        EXPECT_EQ(rec.names.count(QStringLiteral("桩基")), zh > 0.001 ? 9 : 0) << zh;
        EXPECT_EQ(rec.names.count(QStringLiteral("承台")), 3);
        EXPECT_EQ(rec.names.count(QStringLiteral("墩身")), 3);
        EXPECT_EQ(rec.names.count(QStringLiteral("梁体节段")), 4);
        EXPECT_EQ(rec.views, (QStringList{QStringLiteral("设置西南视口"), QStringLiteral("全显")}));
    }
    // Cap levels and cap groups that disagree stop the whole model.
    TOlinesSetSet s = Supports(Calculate(20));
    TOLines& p4 = s[2][4];
    for (qsizetype i = 1; i < p4.size(); ++i)
        if (p4[i].IsCircle()) {
            p4.remove(i);
            break;
        }
    Recorder rec;
    EXPECT_EQ(ErrorOf([&] { CreateAutoCad3DQL(s, TOLines(), rec); }).contains(QStringLiteral("承台分层")), true);
    EXPECT_TRUE(rec.names.isEmpty());
}

TEST_F(Bridge, NeckSlicesFollowTheCapDepth)
{
    const auto necksOf = [](const Recorder& rec) {
        int n = 0;
        for (const QString& name : rec.names)
            n += name == QStringLiteral("double:");
        return n;
    };
    Recorder plain;
    CreateAutoCad3DQL(Supports(Calculate(20)), TOLines(), plain);
    const int others = necksOf(plain) - 1; // the necks of the two unchanged supports
    for (const bool twin : {false, true}) {
        TOlinesSetSet s = Supports(Calculate(20));
        TOLinesSet& p = s[2];
        Parse(p[3][1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
        Parse(p[2][1].pageName, QStringLiteral("W="), QStringLiteral("6"));
        Parse(p[2][1].pageName, QStringLiteral("H="), QStringLiteral("2"));
        Parse(p[3][1].pageName, QStringLiteral("W1="), QStringLiteral("7"));
        Parse(p[3][1].pageName, QStringLiteral("W2="), QStringLiteral("3"));
        Parse(p[6][1].pageName, QStringLiteral("DingMaoH="), QStringLiteral("1.2"));
        // Fillets in range but too small to narrow the slices.
        Parse(p[6][1].pageName, QStringLiteral("R1="), QStringLiteral("0.002"));
        Parse(p[6][1].pageName, QStringLiteral("R2="), QStringLiteral("0.002"));
        Parse(p[6][1].pageName, QStringLiteral("IsDoubleDingMao="), twin ? QStringLiteral("-1") : QStringLiteral("0"));
        // The cap bottom 1 m above the pier neck.
        for (qsizetype i = 1; i < p[6].size(); ++i)
            if (p[6][i].IsCircle()) {
                p[6][i].po.Y += 1;
                break;
            }
        Recorder rec;
        CreateAutoCad3DQL(s, TOLines(), rec);
        // Slices at 0.5 (and 1.0 for twin caps), then the neck from the pier.
        EXPECT_EQ(necksOf(rec) - others, twin ? 3 : 2) << twin;
    }
}
