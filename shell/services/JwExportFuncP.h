#pragma once
// The host's services for plug-ins (interfaces in services/JwSystemInf.h):
// common helpers, pictures of object sets, single-line drawing and the pages
// of the open project, registered under "/Services".
#include "services/JwSystemInf.h"
#include "services/QPluginsEx.h"

#include <functional>

class TCommonService : public TJwService, public ICommonService
{
public:
    TCommonService();
    // A new object for every request, owned by the caller.
    TQServicePtr GetInstance() override;
    void* QueryInterface(const QUuid& iid) override;

    QString GetAppPath() override;
    QString GetAbsolutePathEx(const QString& basePath, const QString& relativePath) override;
    QString GetAppTitle() override;
    QList<double> GetFloatArrayBySplitStr(const QString& str, const QString& splitStr) override;
    QList<int> GetIntegerArrayBySplitStr(const QString& str, const QString& splitStr) override;
    double GetValueOfPrecision(double value, int precision) override;
};

class TGraphicsService : public TJwService, public IGraphicsService
{
public:
    TGraphicsService();
    TQServicePtr GetInstance() override;
    void* QueryInterface(const QUuid& iid) override;

    void GetBmpOfOLinesSet(QImage& target, const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip,
                           double scale, double leftDis, double rightDis, double topDis, double bottomDis) override;
    void GetBmpOfOLinesSetEx(QImage& target, const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip,
                             double scale, int leftDis, int rightDis, int topDis, int bottomDis) override;
    void GetBmpToClipBoardOfOlinesSet(const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip, double scale,
                                      double leftDis, double rightDis, double topDis, double bottomDis) override;
    void GetBmpToFile(const QString& fileName, const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip,
                      double scale, double leftDis, double rightDis, double topDis, double bottomDis) override;
    void GetBmpToFileEx(const QString& fileName, const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip,
                        double scale, int leftDis, int rightDis, int topDis, int bottomDis) override;
};

class TDrawFuncService : public TJwService, public IDrawFuncService
{
public:
    TDrawFuncService();
    TQServicePtr GetInstance() override;
    void* QueryInterface(const QUuid& iid) override;

    void DrawPlotLine(TCanvas& canvas, const TLine& line) override;
    void DrawTextOnLine(TCanvas& canvas, const TLine& line) override;
    void DrawArrowLine(TCanvas& canvas, const TLine& line) override;
    void DrawFillCircle(TCanvas& canvas, const TLine& line) override;
    void DrawFillRect(TCanvas& canvas, const TLine& line) override;
};

class TPageDataManagerService : public TJwService, public IPageDataManagerService
{
public:
    TPageDataManagerService();
    void* QueryInterface(const QUuid& iid) override;

    QStringList GetPageNameList(int& activeId) override;
    TOLinesSet ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId, int filterValue) override;
    TOLinesSet ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId, bool filterValue) override;
    TOLinesSet ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId,
                                           const QString& filterValue) override;
    TOLinesSet ExtractOlinesSetFromAllPage(int funType, const QString& filterId, int filterValue) override;
    TOLinesSet ExtractOlinesSetFromAllPage(int funType, const QString& filterId, bool filterValue) override;
    TOLinesSet ExtractOlinesSetFromAllPage(int funType) override;
    TOLinesSet ExtractOlinesSetOfNearestContainerRectangleOlines(const TOLines& orgOlines, int funType) override;
    TOLines ExtractActiveCenterLine() override;
    TOLines ExtractActiveVerticalSection() override;
    TOLines ExtractActiveOlinesFromAllPage(int funType) override;
    bool ExtractLineStream(const TLine& line, QByteArray& stream, bool& isPicture) override;
    TOLinesSet ExtractSelectedOlinesSetFromActivePage() override;
    TOLinesSet ExtractSelectedOlinesSetFromOnePage(int pageId) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void AppendOlinesToActivePage(const TOLines& olines) override;
    void ReplaceOlinesInActivePageByLine(const TOLines& olines, const TLine& baseLine) override;
    void DeleteOlinesInActivePageByLine(const TLine& baseLine) override;
    void AppendOlinesToActivePageOfDraw(const TOLines& olines, const TUserDefPoint& basePt) override;
    int GetActivePageID() override;
};

// How the drawing window takes an object for the user to place with the
// mouse (its modes reset first); installed by the window's editing wiring.
using TPagePlacementHandler = std::function<void(const TOLines& olines, const TUserDefPoint& basePt)>;
TPagePlacementHandler SetPagePlacementHandler(TPagePlacementHandler handler);

// The kind of object ExtractActiveCenterLine hands the plug-ins, set by the
// area that draws centre lines when its GUI is installed (0: none).
void SetActiveCentreLineKind(int kind);

// Registers the four services under "/Services", and takes them out again.
void RegisterHostExportServices();
void UnregisterHostExportServices();
