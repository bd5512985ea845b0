#pragma once
// The open project while the program runs: its pages (one object set each),
// one window data per page, the attachment streams of lines, the active
// page, the file name and the recent-file list. It creates, opens and saves
// projects through the project file and moves the active page in and out of
// the drawing window's page store. GUI-free: the page store, the page tree,
// the main window and the file dialog are reached through hooks the shell
// installs (without them the manager keeps a page store of its own).
#include "PageOlinesSetData.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include <pugixml.hpp>

enum TProjectDataAction
{
    pdaAdd,
    pdaRemove,
    pdaReplace,
};
// An auto-saved copy that is newer than its project file (or whose project
// file was never written): what a crash or kill left behind.
struct TAutoSaveCopy
{
    QString copy;     // the copy in the auto-save folder
    QString original; // the project file it copies
    QDateTime saved;  // when the copy was written
};

using TProjectDataChangeNotify = std::function<void(int pageId, TProjectDataAction action, const TOLinesSet& data)>;

// What the manager needs of the shell.
struct TProjectShellHooks
{
    // The drawing window's page store: fill it with a page, read it back.
    std::function<void(const TOLinesSet&)> FillPageStore;
    std::function<TOLinesSet()> GetPageStoreSet;
    // Page tree: rebuilt with these names and the given page selected (0: none);
    // the caption the user gave a page's node (empty: unchanged).
    std::function<void(const QStringList& names, int selected)> RebuildPageTree;
    std::function<QString(int page)> PageNodeName;
    std::function<void()> RedrawMainWindow;
    std::function<void(const QString&)> SetDocumentFile;
    // Size of the drawing area in pixels.
    std::function<QSize()> DrawingAreaSize;
    // Rebuilds the snap points of the current page.
    std::function<void()> RebuildSnapPoints;
    // Asks for a file name to save a new project as; empty when cancelled.
    std::function<QString(const QString& proposed)> AskSaveFileName;
    std::function<void(int position, int maximum)> Progress;
    // Recent files that still exist, the newest first.
    std::function<void(const QStringList& files)> UpdateRecentMenu;
};

class TProjectManager : public QObject
{
    Q_OBJECT
public:
    explicit TProjectManager(QObject* parent = nullptr);
    ~TProjectManager() override;

    TProjectShellHooks& Hooks() { return m_hooks; }

    // ---- project ----
    void Clear();
    // Counts the projects this manager has held (each Clear starts a new
    // one), so the shell tells a refilled page from another project's.
    int ProjectSerial() const { return m_projectSerial; }
    void CreateNewProject(const QString& zeriFile);
    // Raises "工程文件:"…"，不存在" for a missing file; other failures (an
    // empty file, a file without the project's tables, a damaged one) are
    // raised too and leave the open project and the recent list as they
    // were (the caller shows them).
    void OpenProject(const QString& zeriFile);
    // Opens a file as a new, unsaved project named copyName (a shipped
    // example): its attachments are read at once, saving asks for a name
    // (copyName proposed) and the file itself is never written nor listed
    // among the recent files. Failures as OpenProject.
    void OpenProjectAsCopy(const QString& zeriFile, const QString& copyName);
    // True when the file was written; false when there was nothing to write
    // or no name was chosen. A failed write raises and changes nothing.
    bool SaveProject();
    // A new project holding objects, or an opened or saved one whose pages,
    // page settings or attachments differ from the file (the view and the
    // selection are not changes).
    bool IsNeedSaveProject() const;
    // Page pageItemIndex of any project file, without touching the open project.
    void OpenOnePageDataToOlinesSet(const QString& zeriFile, int pageItemIndex, TOLinesSet& result) const;
    void SaveActivePageData();

    bool IsLoading() const { return m_isLoading; }
    bool IsNewProject() const { return m_isNewProject; }
    QString CurFileName() const { return m_curFileName; }
    void SetCurFileName(const QString& v) { m_curFileName = v; }
    int ZeriFileVer() const { return m_zeriFileVer; }
    TPageOlinesSetData& PageSetData() { return m_data; }
    const TLineStreamList& LineStreamList() const { return m_data.LineStreamList; }
    void SetDataChange(TProjectDataChangeNotify f) { m_dataChange = std::move(f); }

    // ---- pages (numbers from 1; a bad number raises "无效的页面号") ----
    int PageCount() const { return int(std::max<qsizetype>(m_data.pageOlinesSet.size() - 1, 0)); }
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int value);
    TOLinesSet GetPageData(int index) const;
    void SetPageData(int index, const TOLinesSet& value);
    QString GetPageName(int index) const;
    void SetPageName(int index, const QString& value);
    TOLinesSet GetActivePageData() const;
    void SetActivePageData(const TOLinesSet& value);
    TOLinesSet* GetPActivePageData();
    QString GetActivePageName() const;
    void SetActivePageName(const QString& value);
    // The active page's window data, changed in place by the callers; null without a page.
    TWindowData* GetActiveWindowData();
    QString NextDefaultPageName() const;

    // New pages. Those given no window data and not opened tell the user,
    // through a warning (CalcWarning), to open the new page.
    int AppendOlinesSetToPageOlinesSet(const TOLinesSet& set, const TWindowData& windowData, bool zoomAll,
                                       bool isOpenPage);
    int AppendOlinesSetToPageOlinesSet(const TOLinesSet& set, const QString& pageName, bool isOpenPage);
    int AppendOlinesSetToPageOlinesSet(const TOLinesSet& set, bool isOpenPage);
    int AppendOlinesToPageOlinesSet(const TOLines& o, bool isOpenPage);
    int InsertOlinesSetToPageOlinesSet(const TOLinesSet& set, const TWindowData& windowData, bool zoomAll,
                                       bool isOpenPage, int pageIndex);
    int InsertOlinesSetToPageOlinesSet(const TOLinesSet& set, const QString& pageName, bool isOpenPage, int pageIndex);
    int InsertOlinesSetToPageOlinesSet(const TOLinesSet& set, bool isOpenPage, int pageIndex);
    void AppendOlinesSetToPageOlinesSetAtGivenPage(const TOLinesSet& set, int pageIndex);
    void AppendOlinesToPageOlinesSetAtGivenPage(const TOLines& o, int pageIndex);
    void AppendOlinesToPageOlinesSetAtGivenPageByLine(const TOLines& o, int pageIndex);
    void AppendOlinesToActivePage(const TOLines& o);
    void DeleteOlinesInActivePageByLine(const TLine& baseLine);
    void ReplaceOlinesInActivePageByLine(const TOLines& o, const TLine& baseLine);
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate();
    void ResetUpdate() { m_updateCount = 0; }
    void DeletePage(int index);
    void DeletePages(QList<int> indexes);
    void ExchagePage(int pageIndex1, int pageIndex2);
    void ZoomAllActiveWindowData();

    // ---- extraction (stored pages; objects carry their page in line 0's ControlValue) ----
    void ExtractOlinesSetFromAllPage(int funType, TOLinesSet& result) const;
    void ExtractOlinesSetFromAllPage(int funType, const QString& filterId, TOLinesSet& result, int filterValue) const;
    void ExtractOlinesSetFromAllPage(int funType, const QString& filterId, TOLinesSet& result, bool filterValue) const;
    void ExtractOlinesSetFromOnePage(int pageId, int funType, TOLinesSet& result, int filterValue,
                                     const QString& filterId) const;
    void ExtractOlinesSetFromOnePage(int pageId, int funType, TOLinesSet& result, bool filterValue,
                                     const QString& filterId) const;
    void ExtractOlinesSetFromOnePage(int pageId, int funType, TOLinesSet& result, const QString& filterValue,
                                     const QString& filterId) const;
    // The one object of the kind on all pages; with several, only those inside a
    // rectangle object (kind 3) of their own page count. Empty unless exactly one remains.
    void ExtractActiveOlinesFromAllPage(int funType, TOLines& result);
    void ExtractSelectedOlinesSetFromActivePage(TOLinesSet& result) const;
    void ExtractSelectedOlinesSetFromOnePage(int pageId, TOLinesSet& result) const;

    // ---- attachments ----
    void AppendStreamToLine(TLine& line, const QByteArray* stream, bool isPicture);
    bool GetStreamOfLine(const TLine& line, QByteArray& stream, bool& isPicture);

    // ---- recent files and jobs ----
    void AddRecentFile(const QString& path);
    QStringList RecentFiles() const;
    void UpdateReopenSubMenu();
    qint64 AutoSaveTime() const { return m_autoSaveTime; }
    void SetAutoSaveTime(qint64 minutes);
    bool IsSnapJobScheduled() const { return m_snapTimer.isActive(); }
    // One run of the snap-point job (the timer calls it every second).
    void RunSnapJob();
    // Folder of the auto-saved copies (the user's data folder).
    static QString AutoSaveFolder();
    // File that the auto-save job writes a complete copy of the project to;
    // beside it, "<copy>.source" names the project file.
    QString AutoSaveFileName() const;
    // The copies worth offering back, the newest first.
    static QList<TAutoSaveCopy> RecoverableAutoSaves();
    // Opens a copy as the unsaved project of its original name (the user
    // saves it deliberately); a copy that cannot be read raises, and the open
    // project stays as it was.
    bool RecoverAutoSave(const TAutoSaveCopy& copy);
    // Removes the current project's copy (a clean exit).
    void DiscardAutoSave();
    // One auto-save run: a snapshot taken here, written on a worker thread to
    // a temporary file that replaces the copy only when complete.
    void RunAutoSave();
    // Waits for a running auto-save write to end (false: it failed).
    bool WaitForAutoSave();

protected:
    virtual void DoDataChange(int pageId, TProjectDataAction action, const TOLinesSet& data);
    virtual void BeginLoad();
    virtual void EndLoad();

private:
    void CheckPage(int index) const;
    // The pages of a project file; raises a Chinese message for a file that
    // is not a project.
    static int ReadProjectData(const QString& zeriFile, TPageOlinesSetData& data);
    void RefreshActivePage();
    void RebuildPageTree(int selected);
    void Redraw();
    void FillPageStore(const TOLinesSet& set);
    TOLinesSet PageStoreSet() const;
    QSize DrawingArea() const;
    void ScheduleSnapJob();
    void CancelSnapJob();
    void ForgetSnapPoints();
    pugi::xml_node RecentNode() const;
    void openProject(const QString& zeriFile, bool listAsRecent);
    void FitView(TWindowData& w, const TOLinesSet& set);
    TWindowData DefaultWindowData() const;
    int InsertPage(const TOLinesSet& set, const TWindowData& windowData, bool zoomAll, bool isOpenPage, int at);

    TProjectShellHooks m_hooks;
    QString m_curFileName;
    int m_zeriFileVer = 0;
    bool m_isNewProject = false;
    TPageOlinesSetData m_data;
    // The project as the file holds it after opening or saving (shares its
    // pages with m_data until they change).
    TPageOlinesSetData m_savedData;
    bool m_hasSavedData = false;
    bool IsChangedSinceSaved() const;
    int m_pageIndex = 0;
    TProjectDataChangeNotify m_dataChange;
    qint64 m_autoSaveTime = 0;
    int m_updateCount = 0;
    bool m_isLoading = false;
    int m_projectSerial = 0;
    TOLinesSet m_ownPageStore;
    QTimer m_snapTimer;
    QTimer m_autoSaveTimer;
    struct AutoSaveState;
    std::shared_ptr<AutoSaveState> m_autoSave;
    mutable pugi::xml_document m_ownRecent;
};

// The program's one project manager. Made on first use, it links the
// kernel's dimension settings to its active page.
TProjectManager& ProjectManager();
// Links them again, in the current session (the host's install does).
void LinkActivePageDimensionsToProjectManager();
