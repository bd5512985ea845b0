#include "BitmapFileRead.h"
#include "PageDrawPluginInf.h"
#include "ProjectFixture.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/JwExportFuncP.h"

#include <QLibrary>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace {
class HostServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterHostExportServices();
        ClearMylinesStore();
        TProjectShellHooks& h = project.Manager().Hooks();
        h.FillPageStore = [](const TOLinesSet& s) { SetMylinesOlinesSet(s); };
        h.GetPageStoreSet = [] { return GetMylinesOlinesSet(); };
        h.RedrawMainWindow = [this] { ++redraws; };
        TWindowData& w = project.Page();
        w.Line24.Points[0] = TUserDefPoint3D(0, 0, 1);
        w.Line24.tag1 = w.Line24.tag2 = 200;
    }
    void TearDown() override
    {
        project.Manager().Hooks() = TProjectShellHooks{};
        ClearMylinesStore();
        UnregisterHostExportServices();
    }
    template <class I>
    static std::shared_ptr<I> Service(const char* name)
    {
        return GetServiceByPathAndIID<I>(QStringLiteral("/Services/") + QString::fromLatin1(name));
    }
    static TOLines Square(double x, double y, double s, int kind)
    {
        TOLines o{TLine{}};
        const TUserDefPoint c[4] = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
        for (int i = 0; i < 4; ++i) {
            TLine l;
            l.SetPoint(0, c[i]);
            l.SetPoint(1, c[(i + 1) % 4]);
            l.LineGroupUseType = kind;
            o.append(l);
        }
        return o;
    }

    ProgramProjectScope project;
    int redraws = 0;
};

TEST_F(HostServicesTest, CommonHelpers)
{
    const auto common = Service<ICommonService>("CommonService");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->GetAppTitle(), QStringLiteral("TARVOLA 2017"));
    EXPECT_EQ(common->GetFloatArrayBySplitStr(QStringLiteral("1.5,,x,2"), QStringLiteral(",")),
              (QList<double>{1.5, 2}));
    EXPECT_EQ(common->GetIntegerArrayBySplitStr(QStringLiteral("3;a;4"), QStringLiteral(";")), (QList<int>{3, 4}));
    EXPECT_EQ(common->GetIntegerArrayBySplitStr(QStringLiteral("7<>8<9"), QStringLiteral("<>")), (QList<int>{7}));
    EXPECT_TRUE(common->GetFloatArrayBySplitStr(QString(), QStringLiteral(",")).isEmpty());
    EXPECT_EQ(common->GetValueOfPrecision(2.345, 2), 2.35); // the text "2.35" read back
    EXPECT_EQ(common->GetValueOfPrecision(-7.5, 0), -8);
    EXPECT_THROW(common->GetValueOfPrecision(std::numeric_limits<double>::quiet_NaN(), 2), TarvolaError);
    EXPECT_THROW(common->GetValueOfPrecision(std::numeric_limits<double>::infinity(), 2), TarvolaError);
    EXPECT_EQ(common->GetAbsolutePathEx(QStringLiteral("/base"), QStringLiteral("/abs/file.txt")),
              QStringLiteral("/abs/file.txt"));
    EXPECT_EQ(common->GetAbsolutePathEx(QStringLiteral("/base/"), QStringLiteral("sub\\file.txt")),
              QStringLiteral("/base/sub/file.txt"));
    EXPECT_TRUE(common->GetAppPath().endsWith(QLatin1Char('/')));
}

TEST_F(HostServicesTest, CommonGraphicsAndDrawingAreNewForEveryRequestPageDataIsOne)
{
    for (const char* name : {"CommonService", "GraphicsService", "DrawFuncService"}) {
        const TQServicePtr a = GetServiceByPath(QStringLiteral("/Services/") + QString::fromLatin1(name));
        ASSERT_TRUE(a) << name;
        EXPECT_NE(a->GetInstance(), a->GetInstance()) << name;
        EXPECT_EQ(a->GetInstance()->Name(), QString::fromLatin1(name));
    }
    EXPECT_EQ(Service<IPageDataManagerService>("PageDataManagerService").get(),
              Service<IPageDataManagerService>("PageDataManagerService").get());
}

TEST_F(HostServicesTest, PicturesKeepTheSizeTheViewAndThePagesStoredObjects)
{
    const auto graphics = Service<IGraphicsService>("GraphicsService");
    const auto pages = Service<IPageDataManagerService>("PageDataManagerService");
    AppendOlinesToMylines(Square(0, 0, 10, kRectangleKind));
    const TLine viewBefore = project.Page().Line24;

    // A wide drawing: the picture keeps W x H, or shrinks in height with isClip.
    const TOLinesSet wide{TOLines{}, Square(0, 0, 40, kPolyLineKind), Square(60, 0, 40, kPolyLineKind)};
    QImage full, clipped;
    TLine used;
    graphics->GetBmpOfOLinesSet(full, wide, 300, 200, used, false, 1, 0, 0, 0, 0);
    EXPECT_EQ(full.size(), QSize(300, 200));
    graphics->GetBmpOfOLinesSet(clipped, wide, 300, 200, used, true, 1, 0, 0, 0, 0);
    EXPECT_EQ(clipped.width(), 300);
    EXPECT_LT(clipped.height(), 200);
    EXPECT_EQ(used.tag1, 300);
    EXPECT_EQ(used.tag2, clipped.height());
    EXPECT_NEAR(used.Points[0].Z, 100.0 / 300, 1e-12);
    graphics->GetBmpOfOLinesSetEx(clipped, wide, 300, 200, used, true, 1, 10, 10, 10, 10);
    EXPECT_NEAR(used.Points[0].X, -10 * used.Points[0].Z, 1e-12);

    // The page's own view and its stored objects are what they were.
    EXPECT_EQ(project.Page().Line24.Points[0].Z, viewBefore.Points[0].Z);
    EXPECT_EQ(project.Page().Line24.tag1, viewBefore.tag1);
    const TOLinesSet rects = pages->ExtractOlinesSetFromOnePage(-1, kRectangleKind, QString(), 0);
    ASSERT_EQ(rects.size(), 2);
    EXPECT_TRUE(pages->ExtractOlinesSetFromOnePage(-1, kPolyLineKind, QString(), 0).size() < 2);

    // An empty set leaves the target and the file untouched.
    QImage target(5, 5, QImage::Format_RGB32);
    target.fill(Qt::green);
    graphics->GetBmpOfOLinesSet(target, TOLinesSet{TOLines{}}, 300, 200, used, false, 1, 0, 0, 0, 0);
    EXPECT_EQ(target.pixelColor(2, 2), QColor(Qt::green));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.png"));
    graphics->GetBmpToFile(file, TOLinesSet{TOLines{}}, 300, 200, used, false, 1, 0, 0, 0, 0);
    EXPECT_FALSE(QFile::exists(file));
    graphics->GetBmpToFile(file, wide, 300, 200, used, false, 1, 0, 0, 0, 0);
    // A bitmap whatever the extension, of the size asked, the drawing on it.
    const TBitmapFileFacts bmp = ReadBitmapFileFacts(file);
    ASSERT_TRUE(bmp.Valid);
    EXPECT_EQ(bmp.Width, 300);
    EXPECT_EQ(bmp.Height, 200);
    EXPECT_GT(bmp.PixelsOffBackground, 0);
}

TEST_F(HostServicesTest, PageExtractionsFiltersAndUpdates)
{
    const auto pages = Service<IPageDataManagerService>("PageDataManagerService");
    TOLines flagged = Square(0, 0, 10, kRectangleKind);
    Parse(flagged[1].lineStr, QStringLiteral("N="), QStringLiteral("2"));
    AppendOlinesToMylines(flagged);
    AppendOlinesToMylines(Square(20, 0, 10, kRectangleKind)); // without "N="

    EXPECT_EQ(pages->ExtractOlinesSetFromOnePage(-1, kRectangleKind, QString(), 0).size(), 3);
    EXPECT_EQ(pages->ExtractOlinesSetFromOnePage(-1, kRectangleKind, QStringLiteral("N="), 2).size(), 2);
    EXPECT_EQ(pages->ExtractOlinesSetFromOnePage(-1, kRectangleKind, QStringLiteral("N="), 0).size(), 2);
    EXPECT_EQ(pages->ExtractOlinesSetFromOnePage(-1, kRectangleKind, QStringLiteral("N="), true).size(), 3);
    EXPECT_LT(pages->ExtractOlinesSetFromOnePage(2, kRectangleKind, QString(), 0).size(), 2); // one page only
    const TOLinesSet all = pages->ExtractOlinesSetFromAllPage(kRectangleKind, QStringLiteral("N="), true);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1][0].ControlValue, 1);
    EXPECT_THROW(pages->ExtractSelectedOlinesSetFromOnePage(2), TarvolaError);

    // Between BeginUpdate and EndUpdate nothing is redrawn; the last EndUpdate redraws once.
    redraws = 0;
    pages->BeginUpdate();
    pages->AppendOlinesToActivePage(Square(50, 50, 5, kPolyLineKind));
    pages->AppendOlinesToActivePage(TOLines{}); // nothing
    EXPECT_EQ(redraws, 0);
    pages->EndUpdate();
    EXPECT_EQ(redraws, 1);
    pages->EndUpdate(); // one too many: the count stays at 0
    pages->AppendOlinesToActivePage(Square(60, 60, 5, kPolyLineKind));
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(GetMylinesGroupCount(), 4);

    pages->DeleteOlinesInActivePageByLine(flagged[1]);
    EXPECT_EQ(GetMylinesGroupCount(), 3);
}

TEST_F(HostServicesTest, ActiveCentreLineIsTheOnlyOneOrTheFramedOne)
{
    const auto pages = Service<IPageDataManagerService>("PageDataManagerService");
    TLine route = GetLineFromTwoPoint({0, 0}, {10, 0});
    route.LineGroupUseType = kRouteCentreLineKind;
    AppendOlinesToMylines({TLine{}, route});
    EXPECT_LT(pages->ExtractActiveCenterLine().size(), 2); // no area has said which kind is a centre line
    SetActiveCentreLineKind(kRouteCentreLineKind);
    struct TReset
    {
        ~TReset() { SetActiveCentreLineKind(0); }
    } reset;
    EXPECT_EQ(pages->ExtractActiveCenterLine().size(), 2);
    route.SetPoint(0, {0, 50});
    route.SetPoint(1, {10, 50});
    AppendOlinesToMylines({TLine{}, route});
    EXPECT_LT(pages->ExtractActiveCenterLine().size(), 2); // two, none framed
    AppendOlinesToMylines(Square(-5, -5, 20, kRectangleKind));
    const TOLines active = pages->ExtractActiveCenterLine();
    ASSERT_EQ(active.size(), 2);
    EXPECT_EQ(active[1].Points[0].Y, 0);
}

// The draw functions draw in the view of the active page (one unit a pixel,
// 200 pixels high).
TEST_F(HostServicesTest, DrawFunctionsDrawInTheActivePagesView)
{
    const auto draw = Service<IDrawFuncService>("DrawFuncService");
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TLine line = GetLineFromTwoPoint({20, 100}, {180, 100});
        line.LineColor = 0x0000FF;
        draw->DrawPlotLine(canvas, line);
        TLine disc = GetLineFromTwoPoint({60, 50}, {60, 50});
        disc.po = {50, 50};
        disc.r = 10;
        disc.LineColor = 0xFF0000;
        draw->DrawFillCircle(canvas, disc);
    }
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 150), QColor(Qt::blue)); // the disc's centre is filled
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white));
}

// A plug-in draws into the active page through the page service; the object
// shows in the picture of the page.
TEST_F(HostServicesTest, TestPluginsObjectAppearsInThePicture)
{
    QLibrary module(QStringLiteral(TEST_PageDraw_PLUGIN));
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    using Entry = bool (*)();
    using Exit = void (*)();
    const auto registerServices = reinterpret_cast<Entry>(module.resolve("TarvolaRegisterServices"));
    const auto unregisterServices = reinterpret_cast<Exit>(module.resolve("TarvolaUnregisterServices"));
    ASSERT_TRUE(registerServices && unregisterServices);
    ASSERT_TRUE(registerServices());
    const auto draw = GetServiceByPathAndIID<ITestPageDraw>(QStringLiteral("/Services/Test/PageDraw"));
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->DrawSquare(20, 20, 60), 1);
    unregisterServices();

    const auto pages = Service<IPageDataManagerService>("PageDataManagerService");
    const TOLinesSet page = pages->ExtractOlinesSetFromOnePage(-1, kPolyLineKind, QString(), 0);
    ASSERT_EQ(page.size(), 2);
    QImage picture;
    TLine view;
    Service<IGraphicsService>("GraphicsService")
        ->GetBmpOfOLinesSetEx(picture, page, 100, 100, view, false, 1, 10, 10, 10, 10);
    ASSERT_EQ(picture.size(), QSize(100, 100));
    picture.save(QStringLiteral("plugin-page-square.png"));
    // The square spans pixels 10..90: its left edge is red, its middle white.
    bool redEdge = false;
    for (int x = 8; x <= 12; ++x) {
        const QColor c = picture.pixelColor(x, 50);
        redEdge = redEdge || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
    }
    EXPECT_TRUE(redEdge);
    EXPECT_EQ(picture.pixelColor(50, 50), QColor(Qt::white));
}
} // namespace
