#include "JwExportFuncP.h"

#include "frames/OlinesFrames.h"
#include "kernel/ScreenDrawHelpers.h"
#include "kernel/ViewTransform.h"
#include "pictures/OlinesPictures.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"
#include "session/Session.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

namespace {
const QString kServices = QStringLiteral("/Services");
constexpr int kAttachmentTag = 88888888;

struct TPagePlacementHandlerSlot
{
    TPagePlacementHandler Value;
};

TPagePlacementHandler& PlacementHandler() { return SessionSlot<TPagePlacementHandlerSlot>().Value; }

QStringList SplitParts(const QString& str, const QString& splitStr)
{
    if (splitStr.isEmpty())
        return {str};
    return str.split(splitStr);
}

// The view of the active page installed for the length of one drawing.
template <class F>
void InActivePageView(F draw)
{
    TDrawContext ctx = DrawContext();
    if (TWindowData* w = ProjectManager().GetActiveWindowData()) {
        TLine view = w->Line24;
        TViewTransform(view).ApplyTo(ctx);
    }
    DrawContextScope scope(ctx);
    draw();
}

void SaveBitmap(const QImage& image, const QString& fileName)
{
    if (!image.save(fileName, "BMP"))
        throw TarvolaError(QStringLiteral("无法写入文件:\"%1\"").arg(fileName));
}

// The page store holds the active page as the user edits it: the stored
// pages are brought up to date before they are read.
TProjectManager& SyncedManager()
{
    TProjectManager& m = ProjectManager();
    m.SaveActivePageData();
    return m;
}
} // namespace

// ---- common ------------------------------------------------------------------------------------

TCommonService::TCommonService() : TJwService(QUuid::createUuid(), QStringLiteral("CommonService")) {}

TQServicePtr TCommonService::GetInstance() { return std::make_shared<TCommonService>(); }

void* TCommonService::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ICommonService>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

QString TCommonService::GetAppPath() { return HostAppPath(); }

QString TCommonService::GetAbsolutePathEx(const QString& basePath, const QString& relativePath)
{
    // Paths kept in configuration and project files may use "\" as separator.
    QString rel = relativePath;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir::isRelativePath(rel))
        return relativePath;
    QString base = basePath;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(base).filePath(rel));
}

QString TCommonService::GetAppTitle() { return kAppCaption; }

QList<double> TCommonService::GetFloatArrayBySplitStr(const QString& str, const QString& splitStr)
{
    QList<double> values;
    for (const QString& part : SplitParts(str, splitStr)) {
        double v = 0;
        if (TryStrToFloat(part, v))
            values.append(v);
    }
    return values;
}

QList<int> TCommonService::GetIntegerArrayBySplitStr(const QString& str, const QString& splitStr)
{
    QList<int> values;
    for (const QString& part : SplitParts(str, splitStr)) {
        bool ok = false;
        const int v = part.toInt(&ok);
        if (ok)
            values.append(v);
    }
    return values;
}

double TCommonService::GetValueOfPrecision(double value, int precision)
{
    return StrToFloat(FormatFixed(value, std::max(precision, 0)));
}

// ---- graphics -----------------------------------------------------------------------------------

TGraphicsService::TGraphicsService() : TJwService(QUuid::createUuid(), QStringLiteral("GraphicsService")) {}

TQServicePtr TGraphicsService::GetInstance() { return std::make_shared<TGraphicsService>(); }

void* TGraphicsService::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IGraphicsService>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

namespace {
void CopyOnto(QImage& target, const QImage& image)
{
    if (image.isNull())
        return;
    if (target.isNull()) {
        target = image;
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
}
} // namespace

void TGraphicsService::GetBmpOfOLinesSet(QImage& target, const TOLinesSet& set, int w, int h, TLine& theLine24,
                                         bool isClip, double scale, double leftDis, double rightDis, double topDis,
                                         double bottomDis)
{
    CopyOnto(target, GetOlinesSetBitmap(set, w, h, leftDis, rightDis, topDis, bottomDis, scale, isClip, theLine24));
}

void TGraphicsService::GetBmpOfOLinesSetEx(QImage& target, const TOLinesSet& set, int w, int h, TLine& theLine24,
                                           bool isClip, double scale, int leftDis, int rightDis, int topDis,
                                           int bottomDis)
{
    CopyOnto(target, DrawOlinesSetBitmap(set, w, h, leftDis, rightDis, topDis, bottomDis, scale, isClip, theLine24));
}

void TGraphicsService::GetBmpToClipBoardOfOlinesSet(const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip,
                                                    double scale, double leftDis, double rightDis, double topDis,
                                                    double bottomDis)
{
    const QImage image = GetOlinesSetBitmap(set, w, h, leftDis, rightDis, topDis, bottomDis, scale, isClip, theLine24);
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

void TGraphicsService::GetBmpToFile(const QString& fileName, const TOLinesSet& set, int w, int h, TLine& theLine24,
                                    bool isClip, double scale, double leftDis, double rightDis, double topDis,
                                    double bottomDis)
{
    const QImage image = GetOlinesSetBitmap(set, w, h, leftDis, rightDis, topDis, bottomDis, scale, isClip, theLine24);
    if (!image.isNull())
        SaveBitmap(image, fileName);
}

void TGraphicsService::GetBmpToFileEx(const QString& fileName, const TOLinesSet& set, int w, int h, TLine& theLine24,
                                      bool isClip, double scale, int leftDis, int rightDis, int topDis, int bottomDis)
{
    const QImage image = DrawOlinesSetBitmap(set, w, h, leftDis, rightDis, topDis, bottomDis, scale, isClip, theLine24);
    if (!image.isNull())
        SaveBitmap(image, fileName);
}

// ---- draw functions ------------------------------------------------------------------------------

TDrawFuncService::TDrawFuncService() : TJwService(QUuid::createUuid(), QStringLiteral("DrawFuncService")) {}

TQServicePtr TDrawFuncService::GetInstance() { return std::make_shared<TDrawFuncService>(); }

void* TDrawFuncService::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IDrawFuncService>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

void TDrawFuncService::DrawPlotLine(TCanvas& canvas, const TLine& line)
{
    InActivePageView([&] { PlotLine(canvas, TLine(line)); });
}

void TDrawFuncService::DrawTextOnLine(TCanvas& canvas, const TLine& line)
{
    InActivePageView([&] { DrawLineText(canvas, TLine(line)); });
}

void TDrawFuncService::DrawArrowLine(TCanvas& canvas, const TLine& line)
{
    InActivePageView([&] { DrawArrowObjectLine(canvas, TLine(line)); });
}

void TDrawFuncService::DrawFillCircle(TCanvas& canvas, const TLine& line)
{
    InActivePageView([&] { DrawFilledCircleLine(canvas, TLine(line)); });
}

void TDrawFuncService::DrawFillRect(TCanvas& canvas, const TLine& line)
{
    InActivePageView([&] { DrawWideLine(canvas, TLine(line)); });
}

// ---- page data --------------------------------------------------------------------------------------

TPageDataManagerService::TPageDataManagerService()
    : TJwService(QUuid::createUuid(), QStringLiteral("PageDataManagerService"))
{}

void* TPageDataManagerService::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IPageDataManagerService>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

QStringList TPageDataManagerService::GetPageNameList(int& activeId)
{
    TProjectManager& m = ProjectManager();
    activeId = m.PageIndex();
    QStringList names;
    for (int i = 1; i <= m.PageCount(); ++i)
        names << m.GetPageName(i);
    return names;
}

TOLinesSet TPageDataManagerService::ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId,
                                                                int filterValue)
{
    TOLinesSet result;
    SyncedManager().ExtractOlinesSetFromOnePage(pageId, funType, result, filterValue, filterId);
    return result;
}

TOLinesSet TPageDataManagerService::ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId,
                                                                bool filterValue)
{
    TOLinesSet result;
    SyncedManager().ExtractOlinesSetFromOnePage(pageId, funType, result, filterValue, filterId);
    return result;
}

TOLinesSet TPageDataManagerService::ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId,
                                                                const QString& filterValue)
{
    TOLinesSet result;
    SyncedManager().ExtractOlinesSetFromOnePage(pageId, funType, result, filterValue, filterId);
    return result;
}

TOLinesSet TPageDataManagerService::ExtractOlinesSetFromAllPage(int funType, const QString& filterId, int filterValue)
{
    TOLinesSet result;
    SyncedManager().ExtractOlinesSetFromAllPage(funType, filterId, result, filterValue);
    return result;
}

TOLinesSet TPageDataManagerService::ExtractOlinesSetFromAllPage(int funType, const QString& filterId, bool filterValue)
{
    TOLinesSet result;
    SyncedManager().ExtractOlinesSetFromAllPage(funType, filterId, result, filterValue);
    return result;
}

TOLinesSet TPageDataManagerService::ExtractOlinesSetFromAllPage(int funType)
{
    TOLinesSet result;
    SyncedManager().ExtractOlinesSetFromAllPage(funType, result);
    return result;
}

TOLinesSet TPageDataManagerService::ExtractOlinesSetOfNearestContainerRectangleOlines(const TOLines& orgOlines,
                                                                                      int funType)
{
    return GetOlinesSetOfUseTypeInFrame(orgOlines, funType);
}

namespace {
// The kind of the centre lines the plug-ins ask for; 0 (none) until the area
// that draws them is installed.
struct TCentreLineKind
{
    int Kind = 0;
};
} // namespace

void SetActiveCentreLineKind(int kind) { SessionSlot<TCentreLineKind>().Kind = kind; }

TOLines TPageDataManagerService::ExtractActiveCenterLine()
{
    const int kind = SessionSlot<TCentreLineKind>().Kind;
    return kind == 0 ? TOLines{} : ExtractActiveOlinesFromAllPage(kind);
}

TOLines TPageDataManagerService::ExtractActiveVerticalSection()
{
    return ExtractActiveOlinesFromAllPage(kVerticalSectionKind);
}

TOLines TPageDataManagerService::ExtractActiveOlinesFromAllPage(int funType)
{
    TOLines result;
    SyncedManager().ExtractActiveOlinesFromAllPage(funType, result);
    return result;
}

bool TPageDataManagerService::ExtractLineStream(const TLine& line, QByteArray& stream, bool& isPicture)
{
    if (line.LineGroupTag != kAttachmentTag)
        return false;
    QByteArray bytes;
    bool picture = false;
    if (!ProjectManager().GetStreamOfLine(line, bytes, picture))
        return false;
    stream = bytes;
    isPicture = picture;
    return true;
}

TOLinesSet TPageDataManagerService::ExtractSelectedOlinesSetFromActivePage()
{
    TOLinesSet result;
    SyncedManager().ExtractSelectedOlinesSetFromActivePage(result);
    return result;
}

TOLinesSet TPageDataManagerService::ExtractSelectedOlinesSetFromOnePage(int pageId)
{
    TOLinesSet result;
    SyncedManager().ExtractSelectedOlinesSetFromOnePage(pageId, result);
    return result;
}

void TPageDataManagerService::BeginUpdate() { ProjectManager().BeginUpdate(); }

void TPageDataManagerService::EndUpdate() { ProjectManager().EndUpdate(); }

void TPageDataManagerService::AppendOlinesToActivePage(const TOLines& olines)
{
    if (olines.size() > 1)
        ProjectManager().AppendOlinesToActivePage(olines);
}

void TPageDataManagerService::ReplaceOlinesInActivePageByLine(const TOLines& olines, const TLine& baseLine)
{
    if (olines.size() > 1)
        ProjectManager().ReplaceOlinesInActivePageByLine(olines, baseLine);
}

void TPageDataManagerService::DeleteOlinesInActivePageByLine(const TLine& baseLine)
{
    ProjectManager().DeleteOlinesInActivePageByLine(baseLine);
}

void TPageDataManagerService::AppendOlinesToActivePageOfDraw(const TOLines& olines, const TUserDefPoint& basePt)
{
    if (olines.size() > 1 && PlacementHandler())
        PlacementHandler()(olines, basePt);
}

int TPageDataManagerService::GetActivePageID() { return ProjectManager().PageIndex(); }

// ---- registration -------------------------------------------------------------------------------------

TPagePlacementHandler SetPagePlacementHandler(TPagePlacementHandler handler)
{
    TPagePlacementHandler previous = PlacementHandler();
    PlacementHandler() = std::move(handler);
    return previous;
}

void RegisterHostExportServices()
{
    RegisterServiceObjects(kServices,
                           {std::make_shared<TCommonService>(), std::make_shared<TGraphicsService>(),
                            std::make_shared<TDrawFuncService>(), std::make_shared<TPageDataManagerService>()});
}

void UnregisterHostExportServices()
{
    UnregisterServiceNames(kServices, {QStringLiteral("CommonService"), QStringLiteral("GraphicsService"),
                                       QStringLiteral("PageDataManagerService"), QStringLiteral("DrawFuncService")});
}
