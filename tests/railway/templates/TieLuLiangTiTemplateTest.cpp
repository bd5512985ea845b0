// The beam-body template object: forced conversion of a drawn girder
// profile with its name, the renderer's title and picture, the profile and
// section pulled out side by side, the joint lines of a placed girder and the
// template and section of the reference project.
#include "BeamBodyFixture.h"

#include "tempsupport/BeamZDM.h"

#include "kernel/CanvasDraw.h"
#include "kinds/BeamBodyRenderers.h"
#include "kinds/ObjectRenderDispatch.h"
#include "plot/PlotLine.h"
#include "objects/ObjectUtils.h"
#include "project/GouJianLookup.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "sections/ClosedOutlines.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace beambody;

namespace {
// A drawn girder profile: joints at 0, 10, 20, 2 high, with slabs.
TOLines DrawnProfile()
{
    const auto L = [](double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); };
    return {TLine(),
            L(0, 1, 0, -4),
            L(10, 1, 10, -4),
            L(20, 1, 20, -4),
            L(0, 0, 20, 0),
            L(0, -0.25, 10, -0.25),
            L(0, -1.7, 10, -1.7),
            L(0, -2, 10, -2),
            L(10, -0.25, 20, -0.5),
            L(10, -1.7, 20, -2.4),
            L(10, -2, 20, -3)};
}

TOLines BoxSection()
{
    TOLines outline = CreateRectOlines({-3.5, -2.8}, 7, 2.8);
    outline.append(CreateRectOlines({-2, -2.5}, 4, 2).mid(1));
    return CreateSectionOlinesFromOutline(outline, true);
}

TOLines Named(const QString& name)
{
    TOLines o{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0})};
    o[1].LineGroupUseType = kBeamBodyTemplateKind;
    Parse(o[1].lineStr, QStringLiteral("MBName="), name);
    return o;
}

class ProjectTemplates
{
public:
    explicit ProjectTemplates(TOLinesSet set)
    {
        SetAllPagesObjectsSource(
            [set](int kind) { return kind == kBeamBodyTemplateKind ? set : TOLinesSet{TOLines()}; });
    }
    ~ProjectTemplates() { SetAllPagesObjectsSource({}); }
};
} // namespace

TEST(TieLuLiangTiTemplate, ForcedConversionNamesAndGroupsTheTemplate)
{
    {
        ProjectTemplates none({TOLines()});
        const TOLines t = TTieLuLiangTi::CreateTieLuLiangTiMoBan(DrawnProfile(), BoxSection());
        EXPECT_EQ(GetString(t[1].lineStr, QStringLiteral("MBName=")), QStringLiteral("梁体模板1"));
        const TOLines profile = ExtractOlinesByIntValue(t, QStringLiteral("LineType="), 1);
        const TOLines section = ExtractOlinesByIntValue(t, QStringLiteral("LineType="), 2);
        EXPECT_EQ(profile.size() + section.size() - 2, t.size() - 1);
        EXPECT_EQ(TBeamZDM::GetSegOlinesSet(profile).size() - 1, 2);
        ASSERT_GT(section.size(), 1);
        for (qsizetype i = 1; i < section.size(); ++i)
            EXPECT_TRUE(section[i].lsDeleted);
        for (qsizetype i = 1; i < t.size(); ++i)
            EXPECT_EQ(t[i].LineGroupUseType, kBeamBodyTemplateKind);
        // Profile first: line 1 of the template is line 1 of the profile.
        EXPECT_EQ(K(t[1], "LineType="), 1);
        // Not a profile: refused with the profile calculator's message.
        EXPECT_EQ(
            ErrorOf([] {
                TTieLuLiangTi::CreateTieLuLiangTiMoBan({TLine(), GetLineFromTwoPoint({0, 0}, {10, 0})}, BoxSection());
            }),
            QStringLiteral("不符合主梁纵断面对象规则：至少需要两条铅直的节段端线，转换操作失败"));
    }
    ProjectTemplates present({TOLines(), Named(QStringLiteral("梁体模板1")), Named(QStringLiteral("梁体模板3"))});
    const TOLines second = TTieLuLiangTi::CreateTieLuLiangTiMoBan(DrawnProfile(), {TLine()});
    EXPECT_EQ(GetString(second[1].lineStr, QStringLiteral("MBName=")), QStringLiteral("梁体模板2"));
    // Without the reference section the template has no section group.
    EXPECT_LE(ExtractOlinesByIntValue(second, QStringLiteral("LineType="), 2).size(), 1);
}

TEST(TieLuLiangTiTemplate, TitleAndPicture)
{
    TLine first;
    EXPECT_EQ(BeamBodyTemplateTitle(first), QStringLiteral("铁路桥梁梁体模板——连续梁"));
    Put(first, "LTType=", 1);
    EXPECT_EQ(BeamBodyTemplateTitle(first), QStringLiteral("铁路桥梁梁体模板——简支梁"));
    Put(first, "LTType=", 1.7);
    EXPECT_EQ(BeamBodyTemplateTitle(first), QStringLiteral("铁路桥梁梁体模板——简支梁"));

    TDrawContext view;
    view.Scale = 0.1;
    view.Width = 300;
    view.Height = 200;
    view.X0 = -2;
    view.Y0 = -8;
    DrawContextScope scope(view);
    ProjectTemplates none({TOLines()});
    const TOLines t = TTieLuLiangTi::CreateTieLuLiangTiMoBan(DrawnProfile(), BoxSection());
    const auto draw = [&](const TOLines& o, const QString& name) {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TCanvas canvas(&p);
            TTieLuLiangTi::ShowTieLuLiangTiMoBanOlines(canvas, o);
        }
        QDir().mkpath("review");
        image.save(QStringLiteral("review/%1.png").arg(name));
        return image;
    };
    const auto ink = [](const QImage& image, const QRect& r, QRgb colour) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    // The dispatch draws kind 7656 with this renderer.
    InstallBeamBodyRenderers();
    EXPECT_EQ(RendererOfKindName(QStringLiteral("铁路桥梁梁体模板")), QStringLiteral("ShowTieLuLiangTiMoBanOlines"));
    EXPECT_TRUE(HasObjectRenderer(QStringLiteral("ShowTieLuLiangTiMoBanOlines")));
    const QImage shown = draw(t, QStringLiteral("beam-body-template"));
    // Profile lines in their colour below y = 8 (drawing y 0), name and title above.
    const int top = 200 - int((0 - view.Y0) / view.Scale);
    EXPECT_GT(ink(shown, QRect(0, top - 20, 300, 18), qRgb(255, 0, 255)), 20); // name, magenta
    EXPECT_GT(ink(shown, QRect(0, top - 50, 300, 26), qRgb(0, 0, 255)), 20);   // title, blue
    int profileInk = 0;
    for (int y = top; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            profileInk += shown.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(profileInk, 300);

    // Every line hidden: the texts still stand over the lines' top edge, no lines.
    TOLines hidden = t;
    for (qsizetype i = 1; i < hidden.size(); ++i)
        hidden[i].lsDeleted = true;
    const QImage texts = draw(hidden, QStringLiteral("beam-body-template-hidden"));
    EXPECT_GT(ink(texts, QRect(0, 0, 300, 200), qRgb(255, 0, 255)), 20);
    int below = 0;
    for (int y = top + 3; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            below += texts.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(below, 0);
    // An empty object draws nothing.
    const QImage empty = draw({TLine()}, QStringLiteral("beam-body-template-empty"));
    EXPECT_EQ(ink(empty, QRect(0, 0, 300, 200), qRgb(255, 255, 255)), 300 * 200);
}

TEST(TieLuLiangTiTemplate, ProfileAndSectionSideBySide)
{
    ProjectTemplates none({TOLines()});
    const TOLines t = TTieLuLiangTi::CreateTieLuLiangTiMoBan(DrawnProfile(), BoxSection());
    const TOLinesSet set = TTieLuLiangTi::GetBeamZdmOlinesSetOfLTMBLine(t);
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[1][1].LineGroupUseType, kGirderProfileKind);
    EXPECT_FALSE(GetString(set[1][1].lineStr, QStringLiteral("SegCount=")).isEmpty());
    EXPECT_EQ(set[2][1].LineGroupUseType, kSectionKind);
    EXPECT_EQ(set[2][1].LineColor, clBlue);
    EXPECT_FALSE(set[2][1].lsDeleted);
    EXPECT_EQ(set[3][1].LineGroupUseType, kRectangleKind);
    const TUserDefRect profile = TOlinesHelper::GetLimit(set[1]), section = TOlinesHelper::GetLimit(set[2]);
    const TUserDefRect frame = TOlinesHelper::GetLimit(set[3]);
    EXPECT_NEAR(section.Left, profile.Right + 5, 1e-9);
    EXPECT_NEAR(section.Top, profile.Top, 1e-9);
    EXPECT_NEAR(frame.Left, profile.Left - 2, 1e-9);
    EXPECT_NEAR(frame.Right, section.Right + 2, 1e-9);
    // A template without a section cannot give the girder model.
    const TOLines bare = TTieLuLiangTi::CreateTieLuLiangTiMoBan(DrawnProfile(), {TLine()});
    EXPECT_EQ(ErrorOf([&] { TTieLuLiangTi::GetBeamZdmOlinesSetOfLTMBLine(bare); }),
              QStringLiteral("梁体模板没有截面，提取主梁模型失败！"));
}

TEST(TieLuLiangTiTemplate, JointsOfAPlacedGirderCarryTheRouteChainage)
{
    // A north straight whose chainage starts at K1+000: the placed girder's X
    // is its position along the route, the joints' "DK=" the chainage; the
    // vertical section is kept by chainage.
    TOLines route = NorthRoute(500);
    SetLineValue(route[1], QStringLiteral("lich0="), 1);
    SetLineValue(route[1], QStringLiteral("m0="), 0);
    const TLine l = Axis({0, 0}, {1, 0}, 1100, 0), r = Axis({0, 0}, {1, 0}, 1130, 0);
    TOLines t = Template({10, 8, 12}, 0);
    const TOLines placed =
        TTieLuLiangTi::GetLiangTiZongDuanMianOlines(t, 100, 1, Grades({{1000, 100}, {1500, 105}}), route, l, r);
    const TOLines joints = TTieLuLiangTi::GetJieDuanDKHOlinesOfLTOlines(placed, route);
    ASSERT_EQ(joints.size() - 1, 4);
    const double dk[] = {1100, 1110, 1118, 1130};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(K(joints[i + 1], "DK="), dk[i], 1e-6) << i;
        EXPECT_NEAR(K(joints[i + 1], "H="), 100 + 0.01 * (dk[i] - 1000) - 1, 1e-9) << i;
        EXPECT_EQ(K(joints[i + 1], "LH="), 2);
    }
    EXPECT_EQ(GetString(joints[4].lineStr, QStringLiteral("H=")), FormatFixed(101.3 - 1, 15));
    // Nothing placed: no joints.
    EXPECT_EQ(TTieLuLiangTi::GetJieDuanDKHOlinesOfLTOlines(Template({}, 0), route).size(), 1);
}

TEST(TieLuLiangTiTemplate, ReferenceProjectHoldsTheDefaultTemplateAndSection)
{
    const TOLines section = LoadGouJianOlinesFromPage(10, kSectionKind);
    ASSERT_GT(section.size(), 1);
    EXPECT_EQ(section[1].LineGroupUseType, kSectionKind);
    EXPECT_EQ(GetOlinesClosedLoops(section).size() - 1, 2); // a single-cell box
    const TOLines t = LoadGouJianOlinesFromPage(10, kBeamBodyTemplateKind);
    ASSERT_GT(t.size(), 1);
    for (qsizetype i = 1; i < t.size(); ++i)
        EXPECT_EQ(t[i].LineGroupUseType, kBeamBodyTemplateKind) << i;
    EXPECT_EQ(GetString(t[1].lineStr, QStringLiteral("LTType=")), QStringLiteral("1"));
    EXPECT_EQ(BeamBodyTemplateTitle(t[1]), QStringLiteral("铁路桥梁梁体模板——简支梁"));
    const TOLines profile = ExtractOlinesByIntValue(t, QStringLiteral("LineType="), 1);
    const TOLinesSet segs = TBeamZDM::GetSegOlinesSet(profile);
    ASSERT_EQ(segs.size() - 1, 6);
    double total = 0;
    for (qsizetype i = 1; i < segs.size(); ++i)
        total += K(segs[i][1], "SegL=");
    EXPECT_NEAR(total, 31.5, 1e-9);
    // The section group is hidden and its top-left corner is the profile's.
    const TOLines sec = ExtractOlinesByIntValue(t, QStringLiteral("LineType="), 2);
    ASSERT_GT(sec.size(), 1);
    for (qsizetype i = 1; i < sec.size(); ++i)
        EXPECT_TRUE(sec[i].lsDeleted);
    EXPECT_NEAR(TOlinesHelper::GetLimit(sec).Left, TOlinesHelper::GetLimit(profile).Left, 1e-9);
    EXPECT_NEAR(TOlinesHelper::GetLimit(sec).Top, TOlinesHelper::GetLimit(profile).Top, 1e-9);
    // The girder model and the plan come out of it.
    EXPECT_EQ(TTieLuLiangTi::GetBeamZdmOlinesSetOfLTMBLine(t).size(), 4);
    const TLine l = Axis({0, 100}, {0, 99}, 100, 0, 0.25), r = Axis({0, 132}, {0, 133}, 132, 0);
    EXPECT_EQ(TTieLuLiangTi::GetLiangTiPMOlinesOlines(t, 100.25, NorthRoute(500), l, r).size() - 1, 40);
    // The layout of the same page is still there.
    EXPECT_GT(LoadGouJianOlinesFromPage(10, 7650).size(), 1);
}

TEST(TieLuLiangTiTemplate, PictureOfAPlacedGirderPlan)
{
    // The plan of a three-segment girder on the circle, drawn line by line.
    const TLine l = Axis({0, 0}, {1, 0}, 100, 0), r = Axis({0, 0}, {1, 0}, 130, 0);
    const TOLines plan = TTieLuLiangTi::GetLiangTiPMOlinesOlines(Template({10, 10, 10}, 0), 100, CircleRoute(), l, r);
    TDrawContext view;
    view.Scale = 0.125;
    view.Width = 320;
    view.Height = 320;
    const TUserDefPoint start = CirclePoint(100, 0);
    view.X0 = start.X - 10;
    view.Y0 = start.Y - 5;
    DrawContextScope scope(view);
    QImage image(320, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvas canvas(&p);
        for (qsizetype i = 1; i < plan.size(); ++i) {
            TLine line = plan[i];
            line.lsDeleted = false; // the bearing centres and holes too
            SetCanvasPenStyleOfLine(canvas, line);
            PlotLine(canvas, line);
        }
    }
    QDir().mkpath("review");
    image.save(QStringLiteral("review/beam-body-placed-plan.png"));
    // Ink at the start edge's middle (the centre line) and at the far joint.
    const auto inkNear = [&](const TUserDefPoint& w) {
        const int x = int((w.X - view.X0) / view.Scale), y = 320 - int((w.Y - view.Y0) / view.Scale);
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (x + dx >= 0 && x + dx < 320 && y + dy >= 0 && y + dy < 320)
                    n += image.pixel(x + dx, y + dy) != qRgb(255, 255, 255);
        return n;
    };
    EXPECT_GT(inkNear(CirclePoint(100, 0)), 0);
    EXPECT_GT(inkNear(CirclePoint(130, 3)), 0);
    EXPECT_EQ(inkNear(CirclePoint(115, 0)), 0); // inside the girder between its edges
}
