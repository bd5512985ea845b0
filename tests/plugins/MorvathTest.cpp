// The element feature model and its forms, against the tools plug-in's line
// format (the plug-in host started over the build's "Plugins" folder) and
// doubles of the route, page-data, element and AutoCAD export services.
#include "KestrinFixture.h"
#include "cad/ExportACAD3D.h"
#include "desktop/ExportFiles.h"
#include "export3d/EleBarEditFrm.h"
#include "DrawnExtent.h"
#include "export3d/Export3DForm.h"
#include "export3d/Export3DP.h"
#include "forms/JwGridP.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/JwSafeInf.h"
#include "services/JwSystemInf.h"
#include "services/KestrinInf.h"

#include <QApplication>
#include <QFile>
#include <QStringDecoder>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <random>

namespace {

// A straight route from the origin with the given bearing (clockwise from
// north, as the centre-line service measures it), chainage = distance.
class TStraightRoute : public TJwService, public ICenterLineCalculate
{
public:
    TStraightRoute() : TJwService(QUuid::createUuid(), QStringLiteral("CenterLineCalculate")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == ICenterLineCalculate::IID ? static_cast<ICenterLineCalculate*>(this)
                                                : TJwService::QueryInterface(iid);
    }
    static double& Bearing()
    {
        static double b = M_PI / 2;
        return b;
    }
    static bool& Active()
    {
        static bool a = true;
        return a;
    }
    bool GetFromCs1605Olines(const TOLines&) override { return true; }
    bool GetFromActiveCs1605Olines() override
    {
        if (!Active())
            throw TarvolaError(QStringLiteral("没有线路中线对象"));
        return true;
    }
    TLine GetStakeLineExFormOneStakeLine(const TLine& l) const override { return l; }
    TLine GetStakeLine(double s, double len, double a) const override { return GetStakeLineEx(s, len, a); }
    TLine GetStakeLineEx(double s, double len, double a) const override
    {
        TLine l;
        if (s < 0 || s > 1000) {
            l.lsDeleted = true;
            return l;
        }
        const double b = Bearing();
        const TUserDefPoint pc{s * std::sin(b), s * std::cos(b)};
        const TUserDefPoint out{pc.X + len * std::sin(b + a), pc.Y + len * std::cos(b + a)};
        l = TLineHelper::GetLineFromTwoPoint(out, pc);
        SetLineValue(l, QStringLiteral("DirAngle="), b);
        return l;
    }
    TLine GetStakeLineEx(const QString& k, double len, double a) const override
    {
        return GetStakeLineEx(RoutePosOf(TChainage(k)).Metres(), len, a);
    }
    int GetIsLeftRightOfLenDis(double) const override { return 0; }
    TLine GetOutSideStakeLine(double, double, double) const override { return {}; }
    TLine GetOutSideStakeLineEx(double, double) const override { return {}; }
    TLine GetInSideStakeLine(double, double) const override { return {}; }
    double GetTangentLineAngle(double) const override { return Bearing(); }
    TOLines GetStakeOlines1(const TOLines&) const override { return {}; }
    TOLines GetOutSideStakeOlines1(const TOLines&) const override { return {}; }
    TOLines GetStakeOlines2(const TOLines&) const override { return {}; }
    TUserDefPoint GetIntersectionPointOfLine(const TLine&) const override { return {}; }
    TLine GetStakeLineOfPoint(const TUserDefPoint&) const override { return {}; }
    TLine GetStakeLineOfPointEx(const TUserDefPoint&) const override { return {}; }
    TLine GetStakeLineOfPointToEleEndPoint(const TUserDefPoint&) const override { return {}; }
    TLine GetStakeLineOfPointToEleEndPointEx(const TUserDefPoint&) const override { return {}; }
    TLine GetStakeLineOfPointOnAngle(const TUserDefPoint&, double) const override { return {}; }
    TOLines GetStakeOLinesOfPoints(const TPointsSet&) const override { return {}; }
    TRoutePos RoutePosOf(const TChainage& k) const override { return TRoutePos(k.Text().toDouble()); }
    TChainage ChainageOf(TRoutePos s) const override { return TChainage(QString::number(s.Metres())); }
    double ChainageNumberOf(TRoutePos s) const override { return s.Metres(); }
    QString ChainageLabel(TRoutePos s, const QString&, const QString&) const override
    {
        return QString::number(s.Metres());
    }
    void GetLenDisFromKofOlines(TOLines&, const QString&, const QString&) const override {}
    void GetKFromLenDisofOlines(TOLines&, const QString&, const QString&) const override {}
};

// Design height 100 + 0.01 per metre of chainage.
class TSlope : public TJwService, public IVerticalSection
{
public:
    TSlope() : TJwService(QUuid::createUuid(), QStringLiteral("VerticalSec")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IVerticalSection::IID ? static_cast<IVerticalSection*>(this) : TJwService::QueryInterface(iid);
    }
    static bool& Active()
    {
        static bool a = true;
        return a;
    }
    bool LoadFromOlines(const TOLines&) override { return true; }
    bool LoadFromOlineAndExtractBrokenLink(const TOLines&) override { return true; }
    void GetDataFromActiveZdmOlines() override
    {
        if (!Active())
            throw TarvolaError(QStringLiteral("没有纵断面对象"));
    }
    TOLines SaveToOlines() override { return {}; }
    QString ChainageLabel(TProfilePos s, const QString&) const override { return QString::number(s.Metres()); }
    TChainage ChainageOf(TProfilePos s) const override { return TChainage(QString::number(s.Metres())); }
    TProfilePos ProfilePosOf(const TChainage& k) const override { return TProfilePos(k.Text().toDouble()); }
    double CalculateDesignHeight(const QString& k, bool) const override { return 100 + 0.01 * k.toDouble(); }
    double CalculateDesignHeightAndDMHeight(const QString& k, double&) const override
    {
        return CalculateDesignHeight(k, false);
    }
    double CalculateDesignHeight(double s, bool) const override { return 100 + 0.01 * s; }
    double CalculateDesignHeightAndDMHeight(double s, double&) const override
    {
        return CalculateDesignHeight(s, false);
    }
};

// Keeps what each export was given instead of writing files.
struct TSent
{
    QList<TExportACAD3D::TElement> Elements;
    QList<TExportACAD3D::TView> Views;
    QString Document;
    int Executed = 0;
};
TSent& Sent()
{
    static TSent s;
    return s;
}

class TRecordingExport : public TJwService, public TExportACAD3D
{
public:
    TRecordingExport() : TJwService(QUuid::createUuid(), QStringLiteral("ExportACAD3D")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IExportACAD3D::IID ? static_cast<IExportACAD3D*>(this) : TJwService::QueryInterface(iid);
    }
    bool Execute(const QString&) override
    {
        Sent().Elements = Elements();
        Sent().Views = Views();
        Sent().Document = DocumentText();
        ++Sent().Executed;
        return true;
    }
};

// The page: what the frame around the symbol holds, by kind, and the
// objects handed over for placing.
class TRecordingPage : public TJwService, public IPageDataManagerService
{
public:
    TRecordingPage() : TJwService(QUuid::createUuid(), QStringLiteral("PageDataManagerService")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IPageDataManagerService::IID ? static_cast<IPageDataManagerService*>(this)
                                                   : TJwService::QueryInterface(iid);
    }
    static QMap<int, TOLinesSet>& Framed()
    {
        static QMap<int, TOLinesSet> m;
        return m;
    }
    static QList<TOLines>& Placed()
    {
        static QList<TOLines> p;
        return p;
    }
    QStringList GetPageNameList(int&) override { return {}; }
    TOLinesSet ExtractOlinesSetFromOnePage(int, int, const QString&, int) override { return {}; }
    TOLinesSet ExtractOlinesSetFromOnePage(int, int, const QString&, bool) override { return {}; }
    TOLinesSet ExtractOlinesSetFromOnePage(int, int, const QString&, const QString&) override { return {}; }
    TOLinesSet ExtractOlinesSetFromAllPage(int, const QString&, int) override { return {}; }
    TOLinesSet ExtractOlinesSetFromAllPage(int, const QString&, bool) override { return {}; }
    TOLinesSet ExtractOlinesSetFromAllPage(int) override { return {}; }
    TOLinesSet ExtractOlinesSetOfNearestContainerRectangleOlines(const TOLines&, int kind) override
    {
        return Framed().value(kind, TOLinesSet{TOLines{}});
    }
    TOLines ExtractActiveCenterLine() override { return {}; }
    TOLines ExtractActiveVerticalSection() override { return {}; }
    TOLines ExtractActiveOlinesFromAllPage(int) override { return {}; }
    bool ExtractLineStream(const TLine&, QByteArray&, bool&) override { return false; }
    TOLinesSet ExtractSelectedOlinesSetFromActivePage() override { return {}; }
    TOLinesSet ExtractSelectedOlinesSetFromOnePage(int) override { return {}; }
    void BeginUpdate() override {}
    void EndUpdate() override {}
    void AppendOlinesToActivePage(const TOLines&) override {}
    void ReplaceOlinesInActivePageByLine(const TOLines&, const TLine&) override {}
    void DeleteOlinesInActivePageByLine(const TLine&) override {}
    void AppendOlinesToActivePageOfDraw(const TOLines& o, const TUserDefPoint&) override { Placed().append(o); }
    int GetActivePageID() override { return 1; }
};

TLine Seg(double x1, double y1, double x2, double y2) { return TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

// A closed rectangle as an object of the kind.
TOLines Rect(double l, double b, double r, double t, int kind)
{
    TOLines o{TLine(), Seg(l, b, r, b), Seg(r, b, r, t), Seg(r, t, l, t), Seg(l, t, l, b)};
    TOlinesHelper::SetOlinesFunction(o, kind);
    return o;
}

void ExpectPoint3D(const TUserDefPoint3D& p, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(p.X, x, tol);
    EXPECT_NEAR(p.Y, y, tol);
    EXPECT_NEAR(p.Z, z, tol);
}

double Dist(const TUserDefPoint3D& a, const TUserDefPoint3D& b)
{
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

class MorvathTest : public KestrinTest
{
protected:
    void SetUp() override
    {
        KestrinTest::SetUp();
        if (m_recordExport) {
            UnregisterServiceNames(QStringLiteral("Services/Tools/AutoCAD"), {QStringLiteral("ExportACAD3D")});
            RegisterServiceClass(QStringLiteral("/Services/Tools/AutoCAD"), QStringLiteral("ExportACAD3D"),
                                 JwServiceClass<TRecordingExport>());
        }
        RegisterServiceClass(QStringLiteral("/Services/Survey"), QStringLiteral("CenterLineCalculate"),
                             JwServiceClass<TStraightRoute>());
        RegisterServiceClass(QStringLiteral("/Services/Survey"), QStringLiteral("VerticalSec"),
                             JwServiceClass<TSlope>());
        RegisterServiceObjects(QStringLiteral("/Services"), {std::make_shared<TRecordingPage>()});
        Sent() = {};
        TStraightRoute::Bearing() = M_PI / 2;
        TStraightRoute::Active() = TSlope::Active() = true;
        TRecordingPage::Framed().clear();
        TRecordingPage::Placed().clear();
        MessageRecorder::current()->clear();
    }
    void TearDown() override
    {
        UnregisterServiceNames(QStringLiteral("/Services/Survey"),
                               {QStringLiteral("CenterLineCalculate"), QStringLiteral("VerticalSec")});
        UnregisterServiceNames(QStringLiteral("/Services"), {QStringLiteral("PageDataManagerService")});
        KestrinTest::TearDown();
    }
    std::unique_ptr<TExport3D> Make() { return std::make_unique<TExport3D>(QUuid::createUuid(), "Morvath"); }
    // The recording exporter stands in for the tools plug-in's own.
    bool m_recordExport = true;
};

} // namespace

TEST_F(MorvathTest, SymbolDrawsItsAxesAndKeepsItsBasePoint)
{
    struct Case
    {
        int plane;
        bool reversed;
        bool upRight;
    };
    for (const Case c : {Case{1, false, false}, Case{3, true, false}, Case{1, true, true}, Case{3, false, true}}) {
        const TOLines o = TExport3D::GenerateOlines({10, 20}, 3, c.plane, c.reversed);
        ASSERT_EQ(o.size(), 8);
        for (qsizetype i = 1; i < o.size(); ++i)
            EXPECT_EQ(o[i].LineGroupUseType, kFeatureBaseKind);
        const TLine& third = o[6];
        EXPECT_EQ(GetString(third.lineStr, "LineType="), "2");
        EXPECT_EQ(third.LineColor, 0xFF0000);
        const double d = c.upRight ? 3 / 2.5 : -3 / 2.5;
        EXPECT_NEAR(third.Points[1].X, 10 + d, 1e-12) << c.plane << c.reversed;
        EXPECT_NEAR(third.Points[1].Y, 20 + d, 1e-12);
        EXPECT_EQ(GetString(o[7].lineStr, "TextAlign="), c.upRight ? "1" : "3");
        EXPECT_EQ(GetString(o[1].lineStr, "Plane="), QString::number(c.plane));
    }
    const TOLines yoz = TExport3D::GenerateOlines({0, 0}, 1, 2, false);
    EXPECT_EQ(yoz[2].pageName, "Y");
    EXPECT_EQ(yoz[5].pageName, "Z");
    EXPECT_EQ(yoz[7].pageName, "X");
    EXPECT_EQ(yoz[3].pageName, "O");

    // Saved, moved on the page and loaded again: the base point moves with it.
    auto e = Make();
    e->BasePt = {12.5, -3};
    e->Size = 2;
    e->Plane = 3;
    e->IsUsePoint3D = false;
    e->RoadBasePt = {"K1+200", 2.5, 1.25, -0.5};
    e->SectionLen = 7;
    TOLines saved = e->SaveToOlines();
    TOlinesHelper::MoveBy(saved, 5, 5);
    auto back = Make();
    back->LoadFromOlines(saved);
    EXPECT_NEAR(back->BasePt.X, 17.5, 1e-9);
    EXPECT_NEAR(back->BasePt.Y, 2, 1e-9);
    EXPECT_NEAR(back->Size, 2, 1e-9);
    EXPECT_EQ(back->Plane, 3);
    EXPECT_FALSE(back->IsUsePoint3D);
    EXPECT_EQ(back->RoadBasePt.K, "K1+200");
    EXPECT_DOUBLE_EQ(back->RoadBasePt.A, 1.25);
    EXPECT_DOUBLE_EQ(back->SectionLen, 7);
    EXPECT_TRUE(back->HasCenterLine());
}

TEST_F(MorvathTest, SymbolWithoutKeysLoadsDefaultsAndStopsASectionExport)
{
    auto e = Make();
    TOLines bare{TLine(), Seg(0, 0, 1, 0)};
    e->LoadFromOlines(bare);
    EXPECT_TRUE(e->IsUsePoint3D);
    EXPECT_EQ(e->Plane, 1);
    ExpectPoint3D(e->ACADBasePt, 0, 0, 0);
    EXPECT_EQ(e->SectionLen, 0);
    const TOLinesSet set{TOLines{}, Rect(0, 0, 1, 1, kSectionKind)};
    try {
        e->ExportACAD(set, 0);
        FAIL() << "exported";
    } catch (const TarvolaError& err) {
        EXPECT_STREQ(err.what(), "截面拉伸长度为0，无法输出.");
    }
    EXPECT_EQ(Sent().Executed, 0);
}

TEST_F(MorvathTest, CoordinateAndRouteModesMapThePlane)
{
    auto e = Make();
    e->ACADBasePt = {100, 200, 300};
    const TExport3D::TPlacement at = e->CalculatePlacement(e->RoadBasePt);
    struct Case
    {
        int plane;
        double x, y, z;
    };
    for (const Case c : {Case{1, 102, 203, 300}, Case{2, 100, 202, 303}, Case{3, 102, 200, 303}}) {
        e->Plane = c.plane;
        ExpectPoint3D(e->MapPoint(at, {2, 3}), c.x, c.y, c.z);
    }

    // On an east-going straight, at the stake point with angle 0, the route
    // mode equals the coordinate mode there.
    auto r = Make();
    r->LoadFromOlines(TExport3D::GenerateOlines({0, 0}, 1, 1, false));
    r->IsUsePoint3D = false;
    r->RoadBasePt = {"100", 0, 0, 1.5};
    const TExport3D::TPlacement rat = r->CalculatePlacement(r->RoadBasePt);
    ExpectPoint3D(rat.Base, 100, 0, 101 + 1.5, 1e-9);
    auto c = Make();
    c->ACADBasePt = rat.Base;
    const TExport3D::TPlacement cat = c->CalculatePlacement(c->RoadBasePt);
    for (int plane = 1; plane <= 3; ++plane) {
        r->Plane = c->Plane = plane;
        const TUserDefPoint3D a = r->MapPoint(rat, {2.25, -3.5}), b = c->MapPoint(cat, {2.25, -3.5});
        // Within the stored direction of the stake line (8 decimals).
        ExpectPoint3D(a, b.X, b.Y, b.Z, 1e-7);
    }

    // In planes 2 and 3 the page's u is taken in single precision.
    r->Plane = 2;
    const double u = 0.1 + 1e-9;
    const TUserDefPoint3D p = r->MapPoint(rat, {u, 0});
    EXPECT_EQ(p.Y - rat.Base.Y, double(float(u)));

    // Without a centre line the route mode stops with its message, and a
    // chainage off the route names the chainage.
    TStraightRoute::Active() = false;
    auto none = Make();
    none->LoadFromOlines(TExport3D::GenerateOlines({0, 0}, 1, 1, false));
    none->IsUsePoint3D = false;
    EXPECT_THROW(
        {
            try {
                none->CalculatePlacement(none->RoadBasePt);
            } catch (const TarvolaError& err) {
                EXPECT_STREQ(err.what(), "未找到当前线路中线，无法进行线路计算");
                throw;
            }
        },
        TarvolaError);
    try {
        r->CalculatePlacement({"2000", 0, 0, 0});
        FAIL();
    } catch (const TarvolaError& err) {
        EXPECT_STREQ(err.what(), "在里程：2000处，桩线计算失败.");
    }
}

TEST_F(MorvathTest, RouteModeKeepsEveryDistanceFromTheBasePoint)
{
    std::mt19937 gen(98);
    std::uniform_real_distribution<double> any(-50, 50), angle(0, 2 * M_PI);
    auto r = Make();
    r->LoadFromOlines(TExport3D::GenerateOlines({0, 0}, 1, 1, false));
    r->IsUsePoint3D = false;
    for (int trial = 0; trial < 200; ++trial) {
        TStraightRoute::Bearing() = angle(gen);
        r->Plane = 1 + trial % 3;
        r->RoadBasePt = {QString::number(100 + trial), any(gen) / 10, angle(gen), any(gen) / 10};
        const TExport3D::TPlacement at = r->CalculatePlacement(r->RoadBasePt);
        const TUserDefPoint rel{any(gen), any(gen)};
        const TUserDefPoint3D p = r->MapPoint(at, rel);
        // Planes 2 and 3 take u in single precision: within its rounding.
        const double tol = r->Plane == 1 ? 1e-9 : 1e-5;
        EXPECT_NEAR(Dist(p, at.Base), std::hypot(rel.X, rel.Y), tol) << trial;
        // Plane 1 keeps the height, planes 2 and 3 add v to it.
        EXPECT_NEAR(p.Z - at.Base.Z, r->Plane == 1 ? 0 : rel.Y, 1e-9);
    }
}

TEST_F(MorvathTest, OffsetsRepeatThePlacementAndSectionsExtrude)
{
    auto e = Make();
    e->LoadFromOlines(TExport3D::GenerateOlines({0, 0}, 1, 1, false));
    e->SectionLen = 2;
    e->ACADBasePt = {1, 2, 3};
    const TOLinesSet set{TOLines{}, Rect(4, 6, 6, 10, kSectionKind)};
    QJsonArray offsets;
    for (int i = 0; i < 2; ++i)
        offsets.append(QJsonObject{{"Arg2", 0}, {"Arg1", 0}, {"Arg3", 5}});
    e->ExportACAD(set, offsets, 0);
    ASSERT_EQ(Sent().Executed, 1);
    ASSERT_EQ(Sent().Elements.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const TExportACAD3D::TElement& el = Sent().Elements[i];
        EXPECT_EQ(el.Name, "截面:1");
        ExpectPoint3D(el.StartPoint, 1 + 5, 2 + 8, 3 + 5 * i);
        ExpectPoint3D(el.EndPoint, 1 + 5, 2 + 8, 3 + 5 * i + 2);
        // The outline comes with its centre on the origin.
        const TUserDefRect box = TOlinesHelper::GetLimit(el.LeftSection);
        EXPECT_NEAR(box.Left, -1, 1e-12);
        EXPECT_NEAR(box.Top, 2, 1e-12);
    }
    ASSERT_EQ(Sent().Views.size(), 2);
    EXPECT_EQ(Sent().Views[0].Name, "设置西南视口");
    EXPECT_EQ(Sent().Views[1].Action, "ZoomExtents");
    EXPECT_EQ(e->ACADBasePt.Z, 3); // the symbol's own base stays

    // Reversed plane 1: the lower point becomes the start.
    e->AxisReverse = true;
    e->ExportACAD(set, 0);
    ASSERT_EQ(Sent().Elements.size(), 1);
    EXPECT_NEAR(Sent().Elements[0].StartPoint.Z, 1, 1e-12);
    EXPECT_NEAR(Sent().Elements[0].EndPoint.Z, 3, 1e-12);

    // Route mode, plane 1: the outline turns with the plane, so each of its
    // corners sits where the plane maps it.
    e->AxisReverse = false;
    e->IsUsePoint3D = false;
    TStraightRoute::Bearing() = 0.7;
    e->RoadBasePt = {"50", 1, 1.1, 0};
    e->ExportACAD(set, 0);
    ASSERT_EQ(Sent().Elements.size(), 1);
    const TExport3D::TPlacement at = e->CalculatePlacement(e->RoadBasePt);
    const TExportACAD3D::TElement& el = Sent().Elements[0];
    for (int k = 1; k <= 4; ++k) {
        const TUserDefPoint corner = set[1][k].ExtractPoint(0);
        const TUserDefPoint3D want = e->MapPoint(at, corner);
        const TUserDefPoint got = el.LeftSection[k].ExtractPoint(0);
        EXPECT_NEAR(el.StartPoint.X + got.X, want.X, 1e-9) << k;
        EXPECT_NEAR(el.StartPoint.Y + got.Y, want.Y, 1e-9) << k;
    }
}

TEST_F(MorvathTest, MembersSweepTheirSectionsFromTheirAnchor)
{
    auto e = Make();
    e->LoadFromOlines(TExport3D::GenerateOlines({0, 0}, 1, 1, false));
    const auto fmt = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatJson);
    ASSERT_TRUE(fmt);
    TLine member = Seg(0, 0, 10, 0);
    member.lineStr = GetMemberLineStr(Rect(-1, -2, 3, 4, kSectionKind));
    EXPECT_EQ(GetString(member.lineStr, "LeftSecBase="), "1");
    Parse(member.lineStr, "LeftSecBase=", "6");
    Parse(member.lineStr, "LeftSecOffsetX=", "0.5");
    TOLines object{TLine(), member};
    TOlinesHelper::SetOlinesFunction(object, kFeatureMemberKind);
    e->ExportACAD(TOLinesSet{TOLines{}, object}, 1);
    ASSERT_EQ(Sent().Elements.size(), 1);
    const TExportACAD3D::TElement& el = Sent().Elements[0];
    EXPECT_EQ(el.Name, "杆件:1-1");
    ExpectPoint3D(el.StartPoint, 0, 0, 0);
    ExpectPoint3D(el.EndPoint, 10, 0, 0);
    EXPECT_EQ(el.ProjectionPlane, 1);
    // Bottom-left corner plus the offset on the member axis.
    const TUserDefRect box = TOlinesHelper::GetLimit(el.LeftSection);
    EXPECT_NEAR(box.Left, -0.5, 1e-12);
    EXPECT_NEAR(box.Bottom, 0, 1e-12);

    // Without a section the writer gives the 0.1 square.
    TOLines square;
    fmt->LoadFromStr(square, GetString(GetMemberLineStr({}), "LeftSec="));
    ASSERT_EQ(square.size(), 5);
    EXPECT_EQ(square[1].LineGroupUseType, kSectionKind);
    EXPECT_EQ(square[1].LineColor, 0xFF0000);
    EXPECT_NEAR(TOlinesHelper::GetLimit(square).Width(), 0.1, 1e-12);

    // An anchor outside 1 to 9 is refused and nothing is sent.
    for (const char* bad : {"0", "10", "-3"}) {
        Sent() = {};
        Parse(object[1].lineStr, "LeftSecBase=", bad);
        try {
            e->ExportACAD(TOLinesSet{TOLines{}, object}, 1);
            FAIL() << bad;
        } catch (const TarvolaError& err) {
            EXPECT_TRUE(QString::fromUtf8(err.what()).contains("不在1到9之间")) << err.what();
        }
        EXPECT_EQ(Sent().Executed, 0);
    }
}

TEST_F(MorvathTest, MissingServicesAreCheckedErrors)
{
    UnregisterServiceNames(QStringLiteral("Services/Tools/AutoCAD"), {QStringLiteral("ExportACAD3D")});
    auto e = Make();
    e->SectionLen = 1;
    try {
        e->ExportACAD(TOLinesSet{TOLines{}, Rect(0, 0, 1, 1, kSectionKind)}, 0);
        FAIL();
    } catch (const TarvolaError& err) {
        EXPECT_STREQ(err.what(), "未找到服务/Services/Tools/AutoCAD/ExportACAD3D");
    }
    UnregisterServiceNames(QStringLiteral("/Services/Tools/LineFormat"), {QStringLiteral("LineFormatJson")});
    try {
        GetMemberLineStr({});
        FAIL();
    } catch (const TarvolaError& err) {
        EXPECT_STREQ(err.what(), "未找到服务/Services/Tools/LineFormat/LineFormatJson");
    }
    UnregisterServiceNames(QStringLiteral("/Services/Survey"), {QStringLiteral("VerticalSec")});
    try {
        Make();
        FAIL();
    } catch (const TarvolaError& err) {
        EXPECT_STREQ(err.what(), "未找到服务IVerticalSection");
    }
    EXPECT_THROW(TfrmExport3D(), TarvolaError); // the form cannot open
}

TEST_F(MorvathTest, FormExportsTheFramedSectionsBeforeElements)
{
    TRecordingPage::Framed()[kSectionKind] = {TOLines{}, Rect(0, 0, 2, 2, kSectionKind)};
    TRecordingPage::Framed()[kEleObjectKind] = {TOLines{}, Rect(5, 5, 6, 6, kEleObjectKind)};
    TfrmExport3D form;
    TOLines symbol = TExport3D::GenerateOlines({0, 0}, 1, 1, false);
    form.InitOlines(symbol);
    EXPECT_EQ(form.FMode, 0);
    EXPECT_EQ(form.windowTitle(), "基于特征三维建模——截面");
    form.edSectionLen->setText("3");
    form.seOffsetCount->setValue(2);
    EXPECT_EQ(form.grid->rowCount(), 3);
    form.grid->SetCell(3, 1, "4"); // Z of the first row; the rest stay empty
    ASSERT_TRUE(form.ExportClick());
    ASSERT_EQ(Sent().Elements.size(), 3);
    for (const auto& el : Sent().Elements)
        EXPECT_EQ(el.Name, "截面:1");
    EXPECT_NEAR(Sent().Elements[1].StartPoint.Z, 4, 1e-12);
    EXPECT_NEAR(Sent().Elements[2].StartPoint.Z, 4, 1e-12); // the empty row is a spacing of 0
    EXPECT_EQ(form.grid->Cell(1, 2), "0");

    // The spin edit's count limits the rows taken; saving keeps the list.
    form.seOffsetCount->setValue(1);
    form.ApplyFields();
    EXPECT_EQ(form.FOffsetList.size(), 1);
    const TOLines saved = form.GetSaveOlines();
    const QString text = GetString(saved[1].lineStr, "OffsetList=");
    EXPECT_EQ(text, "[{\"Arg2\":0,\"Arg1\":0,\"Arg3\":4}]");
    EXPECT_EQ(GetString(saved[1].lineStr, "SectionLen="), "3.000000000000000");

    // Route mode: the empty angle cell is 90 degrees.
    form.rbRoute->setChecked(true);
    EXPECT_EQ(form.grid->columnCount(), 5);
    form.seOffsetCount->setValue(1);
    form.grid->SetCell(1, 1, "120");
    form.grid->SetCell(3, 1, "");
    form.ApplyFields();
    EXPECT_EQ(form.grid->Cell(3, 1), "90");
    EXPECT_NEAR(form.FOffsetList[0].toObject()["Arg3"].toDouble(), M_PI / 2, 1e-12);
    EXPECT_EQ(form.FOffsetList[0].toObject()["Arg1"].toString(), "120");
}

namespace {
// The program's own exporter of the tools plug-in left in place: the form
// writes the .xml, .dxf and .scr files.
class MorvathFilesTest : public MorvathTest
{
protected:
    MorvathFilesTest() { m_recordExport = false; }
    void SetUp() override
    {
        MorvathTest::SetUp();
        ASSERT_TRUE(m_out.isValid());
        SetExportFolder(m_out.path());
    }
    void TearDown() override
    {
        SetExportFolder({});
        MorvathTest::TearDown();
    }
    QTemporaryDir m_out;
};

struct TFace
{
    QString Layer;
    std::array<TUserDefPoint3D, 4> P;
};

// The 3DFACE entities of a DXF file, read from its group codes.
QList<TFace> ReadFaces(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    auto dec = QStringDecoder("GB18030");
    const QStringList lines = QString(dec.decode(f.readAll())).split(QLatin1Char('\n'));
    QList<TFace> faces;
    bool inFace = false;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const QString v = lines[i + 1];
        if (code == 0) {
            inFace = v == QLatin1String("3DFACE");
            if (inFace)
                faces.append(TFace{});
        } else if (inFace && code == 8)
            faces.last().Layer = v;
        else if (inFace && code >= 10 && code <= 33) {
            TUserDefPoint3D& p = faces.last().P[code % 10];
            (code < 20 ? p.X : code < 30 ? p.Y : p.Z) = v.toDouble();
        }
    }
    return faces;
}

TUserDefPoint3D Minus(const TUserDefPoint3D& a, const TUserDefPoint3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

// Area of a plane quadrilateral: half the cross product of its diagonals.
double QuadArea(const TFace& f)
{
    const TUserDefPoint3D d1 = Minus(f.P[2], f.P[0]), d2 = Minus(f.P[3], f.P[1]);
    return std::sqrt(std::pow(d1.Y * d2.Z - d1.Z * d2.Y, 2) + std::pow(d1.Z * d2.X - d1.X * d2.Z, 2) +
                     std::pow(d1.X * d2.Y - d1.Y * d2.X, 2)) /
           2;
}
} // namespace

// A 2 m square section drawn in the plane X-Y, 3 m high, placed twice 4 m
// apart: the written DXF holds the four sides of each piece as upright faces
// of 2 m x 3 m.
TEST_F(MorvathFilesTest, FormWritesTheFacesOfTheFramedSection)
{
    TRecordingPage::Framed()[kSectionKind] = {TOLines{}, Rect(0, 0, 2, 2, kSectionKind)};
    TfrmExport3D form;
    form.InitOlines(TExport3D::GenerateOlines({0, 0}, 1, 1, false));
    form.edSectionLen->setText("3");
    form.seOffsetCount->setValue(1);
    form.grid->SetCell(3, 1, "4");
    ASSERT_TRUE(form.ExportClick()) << MessageRecorder::current()->lastText().toStdString();

    // Success, with the files' paths; no AutoCAD here.
    const QString told = MessageRecorder::current()->lastText();
    EXPECT_TRUE(told.startsWith(QStringLiteral("已写入AutoCAD三维导出文件。"))) << told.toStdString();
    QString dxf;
    for (const QString& line : told.split(QLatin1Char('\n')))
        if (line.endsWith(QLatin1String(".dxf")))
            dxf = QDir::fromNativeSeparators(line);
    ASSERT_TRUE(dxf.startsWith(m_out.path())) << told.toStdString();
    const QString base = dxf.chopped(4);
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".xml")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".scr")));

    const QList<TFace> faces = ReadFaces(dxf);
    ASSERT_EQ(faces.size(), 8);
    // The first piece stands on the section as drawn (the symbol's origin at
    // the page's origin) from Z = 0 to 3.
    TUserDefPoint3D lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (int k = 0; k < 4; ++k)
        for (const TUserDefPoint3D& p : faces[k].P) {
            lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
            hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
        }
    ExpectPoint3D(lo, 0, 0, 0);
    ExpectPoint3D(hi, 2, 2, 3);
    for (const TFace& f : faces) {
        EXPECT_EQ(f.Layer, QStringLiteral("截面:1"));
        EXPECT_NEAR(QuadArea(f), 2.0 * 3.0, 1e-9);
        const double a = Dist(f.P[0], f.P[1]), b = Dist(f.P[1], f.P[2]);
        EXPECT_NEAR(std::min(a, b), 2, 1e-9);
        EXPECT_NEAR(std::max(a, b), 3, 1e-9);
    }
    // The second piece is the first moved 4 m up.
    for (int k = 0; k < 4; ++k)
        for (int v = 0; v < 4; ++v) {
            const TUserDefPoint3D d = Minus(faces[k + 4].P[v], faces[k].P[v]);
            EXPECT_NEAR(d.X, 0, 1e-9);
            EXPECT_NEAR(d.Y, 0, 1e-9);
            EXPECT_NEAR(d.Z, 4, 1e-9);
        }
}

TEST_F(MorvathTest, FormKeepsItsEditsOnABadNumberAndSaysWhenNothingIsFramed)
{
    TfrmExport3D form;
    form.InitOlines(TExport3D::GenerateOlines({0, 0}, 1, 1, false));
    EXPECT_EQ(form.FMode, -1);
    EXPECT_FALSE(form.ExportClick());
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].text, "未找到需要输出的对象，请用矩形框将需要输出的对象框选！");

    // A base point that is no number, or none a drawing can hold, is refused
    // by its field with the text kept.
    form.show();
    for (const char* typed : {"1x", "1e308"}) {
        form.edPos[0]->setText(typed);
        MessageRecorder::current()->clear();
        form.btnOk->click();
        EXPECT_TRUE(form.isVisible()) << typed;
        EXPECT_EQ(form.edPos[0]->text(), typed);
        EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("“X:”的值“%1”").arg(typed)))
            << MessageRecorder::current()->lastText().toStdString();
    }
    form.edPos[0]->setText("7.5");
    form.btnOk->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(GetString(form.GetSaveOlines()[1].lineStr, "ACADBasePtX="), "7.500000000000000");

    // "当前位置" copies the symbol's page position into the plane's axes.
    TfrmExport3D f2;
    f2.InitOlines(TExport3D::GenerateOlines({3.25, -8}, 1, 2, false));
    f2.CurrentPositionClick();
    EXPECT_EQ(f2.edPos[1]->text(), "3.25");
    EXPECT_EQ(f2.edPos[2]->text(), "-8");
    EXPECT_EQ(f2.cbReverse->text(), "X轴反向");
}

TEST_F(MorvathTest, ModuleRegistersKindsFormsAndTheGalleryItemThatPlacesASymbol)
{
    // The module, loaded by the fixture, registered its kinds' forms.
    for (int kind : {kFeatureBaseKind, kFeatureMemberKind})
        EXPECT_TRUE(GetServiceByPathAndIID<IQFormService>(QStringLiteral("/Services/ObjectType/%1/Form").arg(kind)))
            << kind;
    const auto kinds = GetObjectTypesService();
    ASSERT_TRUE(kinds);
    ASSERT_TRUE(kinds->ByFunType(kFeatureBaseKind));
    EXPECT_EQ(kinds->ByFunType(kFeatureBaseKind)->GetName(), "特征建模基准");
    ASSERT_TRUE(kinds->ByFunType(kFeatureMemberKind));
    EXPECT_EQ(kinds->ByFunType(kFeatureMemberKind)->GetName(), "特征建模杆件");

    Export3DGalleryClick(133, "三维特征建模基准", 2, "");
    EXPECT_TRUE(TRecordingPage::Placed().isEmpty());
    Export3DGalleryClick(133, "三维特征建模基准", 1, "");
    ASSERT_EQ(TRecordingPage::Placed().size(), 1);
    const TOLines placed = TRecordingPage::Placed()[0];
    EXPECT_EQ(placed[1].LineGroupUseType, kFeatureBaseKind);
    EXPECT_EQ(GetString(placed[1].lineStr, "Plane="), "1");
}

namespace {
// Members: three horizontal lines, each with its own section.
TOLines Members()
{
    TOLines o{TLine()};
    for (int i = 0; i < 3; ++i) {
        TLine l = Seg(0, 10.0 * i, 40, 10.0 * i);
        l.lineStr = GetMemberLineStr(Rect(0, 0, 1 + i, 1, kSectionKind));
        l.LineGroupUseType = kFeatureMemberKind;
        o.append(l);
    }
    return o;
}
} // namespace

TEST_F(MorvathTest, MemberFormOpensWithBothDrawingsFittedToTheirShownSize)
{
    // As the host opens it: the members handed over first, then shown.
    TfrmEleBarEdit form;
    form.InitOlines(Members());
    form.show();
    QApplication::processEvents();
    const auto fits = [](TJwDraw* d) {
        const QRect drawn = DrawnExtent(d->GetCanvas());
        return ::testing::AssertionResult(FillsPicture(drawn, d->size(), 20))
               << "drawn " << drawn.width() << "x" << drawn.height() << " in " << d->width() << "x" << d->height();
    };
    EXPECT_TRUE(fits(form.MemberDraw));
    const auto axis = form.MemberDraw->ObjectsManger()->GetAxis();
    QTest::mouseClick(form.MemberDraw, Qt::LeftButton, {}, axis->GetViewerIntPoint({20, 10}));
    ASSERT_TRUE(form.FIsSingleLine);
    EXPECT_TRUE(fits(form.SectionDraw));
}

TEST_F(MorvathTest, MemberFormShowsTheSectionOfASinglePickedMember)
{
    TfrmEleBarEdit form;
    form.resize(900, 560);
    form.show();
    QApplication::processEvents();
    form.InitOlines(Members());
    TJwDraw* d = form.MemberDraw;
    ASSERT_EQ(d->ActiveAction(), form.FActMulitSelect);
    const auto axis = d->ObjectsManger()->GetAxis();
    const auto screen = [&](double x, double y) { return axis->GetViewerIntPoint({x, y}); };
    const auto click = [&](const QPoint& p) { QTest::mouseClick(d, Qt::LeftButton, {}, p); };

    click(screen(20, 10));
    ASSERT_EQ(form.FSelectHandle.size(), 1);
    EXPECT_TRUE(form.FIsSingleLine);
    EXPECT_EQ(form.FActiveLine.Points[0].Y, 10);
    const QList<TJwDrawObject>& shownSection = form.SectionDraw->Objects().ObjectList();
    ASSERT_EQ(shownSection.size(), 1);
    EXPECT_NEAR(TOlinesHelper::GetLimit(shownSection[0].Data).Width(), 2, 1e-9);

    // Several members: no section.
    form.SetMultiSelect(true);
    click(screen(30, 0));
    EXPECT_EQ(form.FSelectHandle.size(), 2);
    EXPECT_FALSE(form.FIsSingleLine);
    EXPECT_TRUE(form.SectionDraw->Objects().ObjectList().isEmpty());
    form.ClearSelection();
    EXPECT_TRUE(form.FSelectHandle.isEmpty());

    // A window dragged from left to right takes only what it encloses; from
    // right to left everything it crosses. The rubber rectangle is drawn
    // over the picture in red while dragging.
    d->ZoomOut();
    d->ZoomOut();
    const QPoint a = screen(-2, -2), b = screen(42, 12);
    ASSERT_TRUE(d->rect().contains(a) && d->rect().contains(b))
        << a.x() << "," << a.y() << " " << b.x() << "," << b.y() << " " << d->width() << "x" << d->height();
    QTest::mouseClick(d, Qt::LeftButton, {}, a);
    ASSERT_TRUE(form.FActMulitSelect->IsDragging());
    QTest::mouseMove(d, b);
    EXPECT_FALSE(form.FActMulitSelect->IsCrossing());
    const QImage pic = d->GetCanvas();
    const QRect rubber = form.FActMulitSelect->RubberRect();
    EXPECT_EQ(pic.pixelColor(rubber.left(), (rubber.top() + rubber.bottom()) / 2), QColor(Qt::red));
    QTest::mouseClick(d, Qt::LeftButton, {}, b);
    EXPECT_FALSE(form.FActMulitSelect->IsDragging());
    EXPECT_EQ(form.FSelectHandle.size(), 2); // members at 0 and 10 lie inside

    form.ClearSelection();
    const QPoint c = screen(30, 15), e = screen(20, 5);
    QTest::mouseClick(d, Qt::LeftButton, {}, c);
    QTest::mouseMove(d, e);
    EXPECT_TRUE(form.FActMulitSelect->IsCrossing());
    QTest::mouseClick(d, Qt::LeftButton, {}, e);
    ASSERT_EQ(form.FSelectHandle.size(), 1); // the member at 10 crosses it
    EXPECT_EQ(d->ObjectsManger()->GetDrawObject(form.FSelectHandle[0]).Data[1].Points[0].Y, 10);

    // Escape clears the selection; the form gives the object back unchanged.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.FSelectHandle.isEmpty());
    EXPECT_EQ(form.GetSaveOlines().size(), 4);
}

TEST_F(MorvathTest, TwoPointPositioningExtrudesToTheSecondStakePoint)
{
    auto e = Make();
    e->LoadFromOlines(TExport3D::GenerateOlines({0, 0}, 1, 3, false));
    e->IsUsePoint3D = false;
    e->IsDoubleK = true;
    e->SectionLen = 10;
    e->RoadBasePt = {"100", 0, M_PI / 2, 0.5};
    TStraightRoute::Bearing() = M_PI / 2; // east
    const TOLinesSet set{TOLines{}, Rect(-1, -1, 1, 1, kSectionKind)};
    e->ExportACAD(set, 0);
    ASSERT_EQ(Sent().Elements.size(), 1);
    const TExportACAD3D::TElement& el = Sent().Elements[0];
    ExpectPoint3D(el.StartPoint, 100, 0, 101 + 0.5, 1e-6);
    ExpectPoint3D(el.EndPoint, 110, 0, 101.1 + 0.5, 1e-6);
    EXPECT_NEAR(el.YAngle, M_PI / 2, 1e-12);

    // The second stake point off the route stops the export with its chainage.
    e->RoadBasePt.K = "995";
    try {
        e->ExportACAD(set, 0);
        FAIL();
    } catch (const TarvolaError& err) {
        EXPECT_STREQ(err.what(), "在里程：1005处，桩线计算失败.");
    }
}

namespace {
// Records which draw function each line went to.
class TRecordingDraw : public TJwService, public IDrawFuncService
{
public:
    TRecordingDraw() : TJwService(QUuid::createUuid(), QStringLiteral("DrawFuncService")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IDrawFuncService::IID ? static_cast<IDrawFuncService*>(this) : TJwService::QueryInterface(iid);
    }
    static QStringList& Calls()
    {
        static QStringList c;
        return c;
    }
    void DrawPlotLine(TCanvas&, const TLine&) override { Calls() << "plot"; }
    void DrawTextOnLine(TCanvas&, const TLine& l) override { Calls() << "text " + l.pageName; }
    void DrawArrowLine(TCanvas&, const TLine&) override { Calls() << "arrow"; }
    void DrawFillCircle(TCanvas&, const TLine&) override { Calls() << "circle"; }
    void DrawFillRect(TCanvas&, const TLine&) override { Calls() << "rect"; }
};
} // namespace

TEST_F(MorvathTest, SymbolDrawRoutineDrawsEachLineByItsLineType)
{
    TOLines symbol = TExport3D::GenerateOlines({0, 0}, 1, 1, false);
    symbol.append(Seg(0, 0, 1, 1)); // a plain line
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    TRecordingDraw::Calls().clear();
    DrawExport3DSymbol(&painter, symbol); // no draw functions: nothing drawn
    EXPECT_TRUE(TRecordingDraw::Calls().isEmpty());
    RegisterServiceObjects(QStringLiteral("/Services"), {std::make_shared<TRecordingDraw>()});
    DrawExport3DSymbol(&painter, symbol);
    UnregisterServiceNames(QStringLiteral("/Services"), {QStringLiteral("DrawFuncService")});
    EXPECT_EQ(TRecordingDraw::Calls(),
              (QStringList{"arrow", "text X", "text O", "arrow", "text Y", "arrow", "text Z", "plot"}));
}

namespace {
// Gives every element line a 0.2 by 0.4 rectangle as its section.
class TRectElements : public TJwService, public IElement
{
public:
    TRectElements() : TJwService(QUuid::createUuid(), QStringLiteral("Element")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IElement::IID ? static_cast<IElement*>(this) : TJwService::QueryInterface(iid);
    }
    TOLines ExtractVerSupReactionForceOlines(const TOLinesSet&, double) override { return {}; }
    TOLines ExtractSupReactionForceOlines(const TOLinesSet&, double) override { return {}; }
    TSectionData ExtractSectionData(const TOLines&) override { return {}; }
    int GetSecLxOfSecLxName(const QString&) override { return 0; }
    QString GetXingGangName(int, const QList<double>&) override { return {}; }
    void AppendDimVerLineToBeamMode(TOLinesSet&) override {}
    void ExtractAllSecOlinesSetInTarvola() override {}
    TOLines ExtractSectionOlinesOfEleLine(const TLine&) override { return Rect(0, 0, 0.2, 0.4, kSectionKind); }
    bool TwoELeLineSectionIsSame(const TLine&, const TLine&) override { return true; }
    TOLinesSet ExtractELENoSameSectionList(const TOLines&) override { return {}; }
    TOLinesSet ExtractELeOlinesAssignOlinesSet(const TOLines&) override { return {}; }
};
} // namespace

TEST_F(MorvathTest, FormTurnsFramedElementsIntoMembersThroughTheElementService)
{
    TOLines beam{TLine(), Seg(0, 0, 6, 0), Seg(6, 0, 6, 3)};
    TOlinesHelper::SetOlinesFunction(beam, kEleObjectKind);
    beam[1].lineStr = QStringLiteral("E=3.45E10");
    TRecordingPage::Framed()[kEleObjectKind] = {TOLines{}, beam};
    TfrmExport3D form;
    form.InitOlines(TExport3D::GenerateOlines({0, 0}, 1, 1, false));
    EXPECT_EQ(form.FMode, 2);
    EXPECT_EQ(form.windowTitle(), "基于特征三维建模——有限元");

    // Without the element service the export says so and sends nothing.
    EXPECT_FALSE(form.ExportClick());
    EXPECT_EQ(MessageRecorder::current()->lastText(), "未找到服务/Services/Safe/Element");
    EXPECT_EQ(Sent().Executed, 0);

    RegisterServiceClass(QStringLiteral("/Services/Safe"), QStringLiteral("Element"), JwServiceClass<TRectElements>());
    EXPECT_TRUE(form.ExportClick());
    UnregisterServiceNames(QStringLiteral("/Services/Safe"), {QStringLiteral("Element")});
    ASSERT_EQ(Sent().Elements.size(), 2);
    EXPECT_EQ(Sent().Elements[0].Name, "杆件:1-1");
    EXPECT_EQ(Sent().Elements[1].Name, "杆件:1-2");
    ExpectPoint3D(Sent().Elements[1].StartPoint, 6, 0, 0);
    ExpectPoint3D(Sent().Elements[1].EndPoint, 6, 3, 0);
    // The section comes centred on the element (anchor 1).
    const TUserDefRect box = TOlinesHelper::GetLimit(Sent().Elements[0].LeftSection);
    EXPECT_NEAR(box.Left, -0.1, 1e-12);
    EXPECT_NEAR(box.Top, 0.2, 1e-12);
    // The page's element keeps its own keys: only the exported copy changed.
    EXPECT_EQ(form.FAssignOlinesSet[1][1].lineStr, "E=3.45E10");
}

namespace {
QString Document(const QString& element)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          "<Tarvola_ACAD Version=\"1.0.0.1\" Tarvola_Ver=\"1.0.0.1\" UpdateScreen=\"False\">\n"
                          " <View Name=\"设置西南视口\">\n"
                          "  <Direction X=\"-1\" Y=\"-1\" Z=\"1\"/>\n"
                          " </View>\n") +
           element +
           QStringLiteral(" <View Name=\"全显\" Action=\"ZoomExtents\"/>\n"
                          "</Tarvola_ACAD>\n");
}
QString Ring(double x, double y)
{
    return QStringLiteral("  <Section>\n   <Part>\n    <PloyLine Operate=\"Union\">\n"
                          "     <Point X=\"%1\" Y=\"%3\" B=\"0\"/>\n     <Point X=\"%2\" Y=\"%3\" B=\"0\"/>\n"
                          "     <Point X=\"%2\" Y=\"%4\" B=\"0\"/>\n     <Point X=\"%1\" Y=\"%4\" B=\"0\"/>\n"
                          "    </PloyLine>\n   </Part>\n  </Section>\n")
        .arg(x)
        .arg(-x)
        .arg(-y)
        .arg(y);
}
} // namespace

TEST_F(MorvathTest, SectionAndMemberExportsGiveTheDocument)
{
    // Plane YOZ at (10, 20, 30), the symbol at (1, 1) on the page.
    auto e = Make();
    e->LoadFromOlines(TExport3D::GenerateOlines({1, 1}, 1, 2, false));
    e->ACADBasePt = {10, 20, 30};
    e->SectionLen = 2;
    e->RealTimeUpdate = false;
    e->ExportACAD(TOLinesSet{TOLines{}, Rect(2, 1, 3, 3, kSectionKind)}, 0);
    EXPECT_EQ(Sent().Document.toStdString(),
              Document(QStringLiteral(" <Element Name=\"截面:1\" ElementType=\"1\" SecIsFrontToBack=\"True\" "
                                      "ProjectionPlane=\"1\" YAngle=\"1.5707963267949\" StartPointX=\"10\" "
                                      "StartPointY=\"21.5\" StartPointZ=\"31\" EndPointX=\"12\" EndPointY=\"21.5\" "
                                      "EndPointZ=\"31\">\n") +
                       Ring(0.5, 1) + QStringLiteral(" </Element>\n"))
                  .toStdString());

    TLine member = Seg(1, 1, 1, 5);
    member.lineStr = GetMemberLineStr({});
    e->ExportACAD(TOLinesSet{TOLines{}, TOLines{TLine(), member}}, 2);
    EXPECT_EQ(Sent().Document.toStdString(),
              Document(QStringLiteral(" <Element Name=\"杆件:1-1\" ElementType=\"1\" SecIsFrontToBack=\"True\" "
                                      "ProjectionPlane=\"2\" YAngle=\"0\" StartPointX=\"10\" StartPointY=\"20\" "
                                      "StartPointZ=\"30\" EndPointX=\"10\" EndPointY=\"20\" EndPointZ=\"34\">\n") +
                       Ring(0.05, 0.05) + QStringLiteral(" </Element>\n"))
                  .toStdString());
}
