#pragma once
// Interfaces of the services the host offers to plug-ins: common helpers,
// pictures of object sets, drawing single lines with the host's renderers,
// and the pages of the open project. Plug-ins compile against this header
// only and find the services in the service tree:
//   "/Services/CommonService", "/Services/GraphicsService",
//   "/Services/DrawFuncService" (a new object for every request) and
//   "/Services/PageDataManagerService" (one object for the process).
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

class QBuffer;

class ICommonService
{
public:
    static inline const QUuid IID{"{09CF6386-F542-4C71-80D3-077FFE8C672C}"};
    virtual ~ICommonService() = default;
    // The executable's folder with a trailing separator.
    virtual QString GetAppPath() = 0;
    // relativePath joined to basePath when it is relative, else unchanged.
    virtual QString GetAbsolutePathEx(const QString& basePath, const QString& relativePath) = 0;
    virtual QString GetAppTitle() = 0;
    // The parts between the separators that read as numbers, in order; the
    // others are skipped.
    virtual QList<double> GetFloatArrayBySplitStr(const QString& str, const QString& splitStr) = 0;
    virtual QList<int> GetIntegerArrayBySplitStr(const QString& str, const QString& splitStr) = 0;
    // The value written with `precision` decimals ("%.nf") and read back.
    virtual double GetValueOfPrecision(double value, int precision) = 0;
};

// Pictures of object sets drawn by the host's page renderer. Margins in
// drawing units (fit to margins) or, in the Ex forms, in pixels; with isClip
// the picture shrinks to the drawing on its free side. theLine24 receives the
// view the set was drawn in (origin and units per pixel in Points[0], size in
// tag1, tag2). An empty set draws nothing and leaves every target untouched.
class IGraphicsService
{
public:
    static inline const QUuid IID{"{80BB66E8-888C-4C14-BB84-97F72DAB1BA4}"};
    virtual ~IGraphicsService() = default;
    // Copies the picture onto `target` at (0, 0); a null target becomes the picture.
    virtual void GetBmpOfOLinesSet(QImage& target, const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip,
                                   double scale, double leftDis, double rightDis, double topDis, double bottomDis) = 0;
    virtual void GetBmpOfOLinesSetEx(QImage& target, const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip,
                                     double scale, int leftDis, int rightDis, int topDis, int bottomDis) = 0;
    virtual void GetBmpToClipBoardOfOlinesSet(const TOLinesSet& set, int w, int h, TLine& theLine24, bool isClip,
                                              double scale, double leftDis, double rightDis, double topDis,
                                              double bottomDis) = 0;
    // Saved as a Windows bitmap whatever the extension; raises TarvolaError
    // when the file cannot be written.
    virtual void GetBmpToFile(const QString& fileName, const TOLinesSet& set, int w, int h, TLine& theLine24,
                              bool isClip, double scale, double leftDis, double rightDis, double topDis,
                              double bottomDis) = 0;
    virtual void GetBmpToFileEx(const QString& fileName, const TOLinesSet& set, int w, int h, TLine& theLine24,
                                bool isClip, double scale, int leftDis, int rightDis, int topDis, int bottomDis) = 0;
};

// One line drawn on the caller's canvas in the view of the active page,
// exactly as the drawing window draws it.
class IDrawFuncService
{
public:
    static inline const QUuid IID{"{E1053480-C07C-4799-B3E2-121CB3D4A45C}"};
    virtual ~IDrawFuncService() = default;
    virtual void DrawPlotLine(TCanvas& canvas, const TLine& line) = 0;
    virtual void DrawTextOnLine(TCanvas& canvas, const TLine& line) = 0;
    virtual void DrawArrowLine(TCanvas& canvas, const TLine& line) = 0;
    virtual void DrawFillCircle(TCanvas& canvas, const TLine& line) = 0;
    virtual void DrawFillRect(TCanvas& canvas, const TLine& line) = 0;
};

// The pages of the open project. Pages are numbered from 1; results are
// copies; objects from several pages carry their page number in the
// ControlValue of their element 0.
class IPageDataManagerService
{
public:
    static inline const QUuid IID{"{D79B5DFB-CE08-4ECD-A499-FDDBC590A993}"};
    virtual ~IPageDataManagerService() = default;
    virtual QStringList GetPageNameList(int& activeId) = 0;
    // pageId -1 is the active page; a page that does not exist gives an empty set.
    virtual TOLinesSet ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId,
                                                   int filterValue) = 0;
    virtual TOLinesSet ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId,
                                                   bool filterValue) = 0;
    virtual TOLinesSet ExtractOlinesSetFromOnePage(int pageId, int funType, const QString& filterId,
                                                   const QString& filterValue) = 0;
    virtual TOLinesSet ExtractOlinesSetFromAllPage(int funType, const QString& filterId, int filterValue) = 0;
    virtual TOLinesSet ExtractOlinesSetFromAllPage(int funType, const QString& filterId, bool filterValue) = 0;
    virtual TOLinesSet ExtractOlinesSetFromAllPage(int funType) = 0;
    virtual TOLinesSet ExtractOlinesSetOfNearestContainerRectangleOlines(const TOLines& orgOlines, int funType) = 0;
    virtual TOLines ExtractActiveCenterLine() = 0;
    virtual TOLines ExtractActiveVerticalSection() = 0;
    virtual TOLines ExtractActiveOlinesFromAllPage(int funType) = 0;
    // The attachment of the line into `stream` (replacing its contents);
    // false, isPicture unchanged, when the line has none.
    virtual bool ExtractLineStream(const TLine& line, QByteArray& stream, bool& isPicture) = 0;
    virtual TOLinesSet ExtractSelectedOlinesSetFromActivePage() = 0;
    // Raises TarvolaError "无效的页面号" for a page that does not exist.
    virtual TOLinesSet ExtractSelectedOlinesSetFromOnePage(int pageId) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void AppendOlinesToActivePage(const TOLines& olines) = 0;
    virtual void ReplaceOlinesInActivePageByLine(const TOLines& olines, const TLine& baseLine) = 0;
    virtual void DeleteOlinesInActivePageByLine(const TLine& baseLine) = 0;
    // The object follows the mouse from basePt until a click places it on the active page.
    virtual void AppendOlinesToActivePageOfDraw(const TOLines& olines, const TUserDefPoint& basePt) = 0;
    virtual int GetActivePageID() = 0;
};
