#include "ProjectManagerEx.h"

#include "Datap.h"
#include "LineDataBase.h"
#include "ProjectUpgrades.h"
#include "services/SystemOptionP.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/ViewTransform.h"
#include "persist/OlinesStream.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <future>

namespace {
constexpr int kProjectVersion = 3;
constexpr int kZoomAllMark = 1000;
const char* const kRecentItem = "RecentItem";
// Beside each auto-saved copy: the full name of the project file it copies.
const QString kAutoSaveSourceSuffix = QStringLiteral(".source");

bool SameFileName(const QString& a, const QString& b)
{
    // ASCII letters compared without case, everything else exactly.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x.unicode() < 128)
            x = x.toLower();
        if (y.unicode() < 128)
            y = y.toLower();
        if (x != y)
            return false;
    }
    return true;
}

bool Extents(const TOLinesSet& set, TUserDefRect& box)
{
    bool any = false;
    for (qsizetype i = 1; i < set.size(); ++i)
        for (qsizetype j = 1; j < set[i].size(); ++j) {
            const TUserDefRect b = TLineHelper::GetLimit(set[i][j]);
            if (!any) {
                box = b;
                any = true;
            } else {
                box.Left = std::min(box.Left, b.Left);
                box.Bottom = std::min(box.Bottom, b.Bottom);
                box.Right = std::max(box.Right, b.Right);
                box.Top = std::max(box.Top, b.Top);
            }
        }
    return any;
}

void MarkPage(TOLinesSet& set, int page)
{
    for (qsizetype i = 1; i < set.size(); ++i)
        if (!set[i].isEmpty())
            set[i][0].ControlValue = page;
}
} // namespace

struct TProjectManager::AutoSaveState
{
    std::future<bool> running;
};

namespace {
// The kernel's dimension routines work on the active page's settings.
void LinkActivePageDimensions(TProjectManager* m)
{
    TActivePageDimensionLink link;
    link.ActiveDimLine = [m]() -> TLine* {
        TWindowData* w = m->GetActiveWindowData();
        return w ? &w->ActiveDimLine : nullptr;
    };
    link.ArrowSize = [m]() -> double* {
        TWindowData* w = m->GetActiveWindowData();
        return w ? &w->arrowSize : nullptr;
    };
    link.FontSize = [m]() -> double* {
        TWindowData* w = m->GetActiveWindowData();
        return w ? &w->fontSize : nullptr;
    };
    SetActivePageDimensionLink(link);
}
} // namespace

TProjectManager& ProjectManager()
{
    static TProjectManager* pm = [] {
        auto* m = new TProjectManager(QCoreApplication::instance());
        LinkActivePageDimensions(m);
        return m;
    }();
    return *pm;
}

void LinkActivePageDimensionsToProjectManager() { LinkActivePageDimensions(&ProjectManager()); }

TProjectManager::TProjectManager(QObject* parent) : QObject(parent), m_autoSave(std::make_shared<AutoSaveState>())
{
    m_snapTimer.setInterval(1000);
    connect(&m_snapTimer, &QTimer::timeout, this, &TProjectManager::RunSnapJob);
    connect(&m_autoSaveTimer, &QTimer::timeout, this, &TProjectManager::RunAutoSave);
    Clear();
    // Recent entries whose file is gone are dropped.
    pugi::xml_node list = RecentNode();
    for (pugi::xml_node item = list.child(kRecentItem); item;) {
        pugi::xml_node next = item.next_sibling(kRecentItem);
        if (!QFileInfo::exists(XmlAttrText(item, "File")))
            list.remove_child(item);
        item = next;
    }
    SetAutoSaveTime(10);
    m_updateCount = 0;
}

TProjectManager::~TProjectManager()
{
    m_autoSaveTimer.stop();
    WaitForAutoSave();
}

// ---- hooks with their defaults -----------------------------------------------------------------

void TProjectManager::FillPageStore(const TOLinesSet& set)
{
    if (m_hooks.FillPageStore)
        m_hooks.FillPageStore(set);
    else
        m_ownPageStore = set;
}

TOLinesSet TProjectManager::PageStoreSet() const
{
    return m_hooks.GetPageStoreSet ? m_hooks.GetPageStoreSet() : m_ownPageStore;
}

QSize TProjectManager::DrawingArea() const
{
    const QSize s = m_hooks.DrawingAreaSize ? m_hooks.DrawingAreaSize() : QSize();
    return s.isValid() && !s.isEmpty() ? s : QSize(800, 600);
}

void TProjectManager::RebuildPageTree(int selected)
{
    if (!m_hooks.RebuildPageTree)
        return;
    QStringList names;
    for (int i = 1; i <= PageCount(); ++i)
        names << m_data.WindowDataSet[i].pageName;
    m_hooks.RebuildPageTree(names, selected);
}

void TProjectManager::Redraw()
{
    if (m_hooks.RedrawMainWindow)
        m_hooks.RedrawMainWindow();
}

void TProjectManager::DoDataChange(int pageId, TProjectDataAction action, const TOLinesSet& data)
{
    if (m_dataChange)
        m_dataChange(pageId, action, data);
}

void TProjectManager::BeginLoad()
{
    m_isLoading = true;
    CancelSnapJob();
}

void TProjectManager::EndLoad()
{
    m_isLoading = false;
    ScheduleSnapJob();
    Redraw();
}

void TProjectManager::RunSnapJob()
{
    if (m_hooks.RebuildSnapPoints)
        m_hooks.RebuildSnapPoints();
}

// The snap points describe the page the store held: a page loaded anew or
// another project snaps to none until the snap job has found its own.
void TProjectManager::ForgetSnapPoints() { CharateristicPointsSet() = TCharateristicPointsSet(); }

void TProjectManager::ScheduleSnapJob()
{
    if (!m_snapTimer.isActive())
        m_snapTimer.start();
}

void TProjectManager::CancelSnapJob() { m_snapTimer.stop(); }

// ---- project ---------------------------------------------------------------------------------

void TProjectManager::Clear()
{
    ++m_projectSerial;
    ForgetSnapPoints();
    m_data = TPageOlinesSetData();
    m_savedData = TPageOlinesSetData();
    m_hasSavedData = false;
    m_curFileName.clear();
    m_isNewProject = false;
    CancelSnapJob();
    m_pageIndex = 0;
}

TWindowData TProjectManager::DefaultWindowData() const
{
    TWindowData w;
    w.CharacteristicPointSnaped = true;
    w.isEndPointSnaped = true;
    w.fontSize = 1.0;
    w.arrowSize = 0.5;
    w.jrSize = 0.4;
    w.surpportSize = 2.0;
    w.activeTextLine.tagD = 0.5;
    const QSize area = DrawingArea();
    TViewTransform view(w.Line24);
    view.SetView(0, 0, 1);
    view.SetSurface(area.width(), area.height());
    w.Line24.Points[1].X = area.width();
    w.Line24.Points[1].Y = area.height();
    w.Line24.po = {area.width() / 2.0, area.height() / 2.0};
    return w;
}

void TProjectManager::CreateNewProject(const QString& zeriFile)
{
    // The project left behind (after the save question) needs no copy.
    DiscardAutoSave();
    Clear();
    TWindowData w = DefaultWindowData();
    w.pageName = QStringLiteral("页面1");
    DrawContext().FontShowMode.Size = 0.8;
    DrawContext().FontShowMode.Height = 0.8;
    m_data.WindowDataSet = {TWindowData(), w};
    m_data.pageOlinesSet = {TOLinesSet(), TOLinesSet()};
    m_data.LineStreamList = {TLineStreamItem()};
    FillPageStore(TOLinesSet());
    RebuildPageTree(0);
    SetPageIndex(1);
    if (m_hooks.SetDocumentFile)
        m_hooks.SetDocumentFile(zeriFile);
    m_isNewProject = true;
    m_curFileName = zeriFile;
    ScheduleSnapJob();
}

void TProjectManager::OpenProject(const QString& zeriFile) { openProject(zeriFile, true); }

void TProjectManager::openProject(const QString& zeriFile, bool listAsRecent)
{
    if (!QFileInfo::exists(zeriFile))
        throw TarvolaError(QStringLiteral("工程文件:\"%1\"，不存在").arg(zeriFile));
    BeginLoad();
    TPageOlinesSetData data;
    int version = 0;
    try {
        version = ReadProjectData(zeriFile, data);
    } catch (const TarvolaError&) {
        // The open project stays as it was; the caller shows the failure.
        EndLoad();
        throw;
    }
    DiscardAutoSave();
    Clear();
    m_data = data;
    if (m_data.LineStreamList.isEmpty())
        m_data.LineStreamList.append(TLineStreamItem());
    m_zeriFileVer = version;
    // Objects of older files in the forms the editors read now.
    RunProjectUpgrades(version, m_data.pageOlinesSet);
    if (PageCount() >= 1 && m_data.WindowDataSet[1].Line24.Points[0].Z == 0)
        FitView(m_data.WindowDataSet[1], m_data.pageOlinesSet[1]);
    if (listAsRecent)
        AddRecentFile(zeriFile);
    m_curFileName = zeriFile;
    if (m_hooks.SetDocumentFile)
        m_hooks.SetDocumentFile(zeriFile);
    m_isNewProject = false;
    RebuildPageTree(0);
    if (PageCount() >= 1)
        SetPageIndex(1);
    m_savedData = m_data;
    m_hasSavedData = true;
    EndLoad();
}

void TProjectManager::OpenProjectAsCopy(const QString& zeriFile, const QString& copyName)
{
    openProject(zeriFile, false);
    // The copy holds everything of the file: nothing is read from it later.
    TLineFDBase src(zeriFile);
    for (qsizetype k = 1; k < m_data.LineStreamList.size(); ++k)
        if (!m_data.LineStreamList[k].IsHas)
            src.GetSream(m_data.LineStreamList[k].ID, m_data.LineStreamList[k]);
    // Unchanged, the copy needs no save question; saving it asks for a name.
    m_curFileName = copyName;
    m_isNewProject = true;
    m_savedData = m_data;
    m_hasSavedData = true;
    if (m_hooks.SetDocumentFile)
        m_hooks.SetDocumentFile(copyName);
}

int TProjectManager::ReadProjectData(const QString& zeriFile, TPageOlinesSetData& data)
{
    const QFileInfo info(zeriFile);
    if (!info.isFile())
        throw TarvolaError(
            QStringLiteral("\"%1\"不是工程文件，请重新选择文件").arg(QDir::toNativeSeparators(zeriFile)));
    if (info.size() == 0)
        throw TarvolaError(
            QStringLiteral("工程文件:\"%1\"是空文件（0字节），请重新选择文件").arg(QDir::toNativeSeparators(zeriFile)));
    const int version = LoadProjectFile(zeriFile, data);
    // A database without the project's tables holds no page: not a project.
    if (data.pageOlinesSet.size() < 2 || data.WindowDataSet.size() != data.pageOlinesSet.size())
        throw TarvolaError(QStringLiteral("工程文件格式错误，请重新选择文件"));
    return version;
}

namespace {
// Two lines as the project file stores them, leaving out what reading a page
// into the drawing window renumbers (ControlValue, LineGroupXh) and the
// selection.
bool SameStoredLine(const TLine& a, const TLine& b)
{
    return a.pageName == b.pageName && a.LineColor == b.LineColor && a.LineStyle == b.LineStyle &&
           a.LineWidth == b.LineWidth && a.Points[0].X == b.Points[0].X && a.Points[0].Y == b.Points[0].Y &&
           a.Points[0].Z == b.Points[0].Z && a.Points[1].X == b.Points[1].X && a.Points[1].Y == b.Points[1].Y &&
           a.Points[1].Z == b.Points[1].Z && a.po.X == b.po.X && a.po.Y == b.po.Y && a.r == b.r &&
           a.LineGroupUseType == b.LineGroupUseType && a.LineGroupTag == b.LineGroupTag && a.tag1 == b.tag1 &&
           a.tag2 == b.tag2 && a.tagD == b.tagD && a.lineStr == b.lineStr && a.lsDeleted == b.lsDeleted &&
           a.lsCopied == b.lsCopied;
}

// Two pages with the same objects; objects without lines count for nothing.
bool SamePage(const TOLinesSet& a, const TOLinesSet& b)
{
    if (a.size() == b.size() && a.constData() == b.constData())
        return true;
    qsizetype i = 1, j = 1;
    for (;;) {
        while (i < a.size() && a[i].size() < 2)
            ++i;
        while (j < b.size() && b[j].size() < 2)
            ++j;
        if (i >= a.size() || j >= b.size())
            return i >= a.size() && j >= b.size();
        const TOLines &x = a[i++], &y = b[j++];
        if (x.size() != y.size())
            return false;
        for (qsizetype k = 1; k < x.size(); ++k)
            if (!SameStoredLine(x[k], y[k]))
                return false;
    }
}

// The page settings as the file stores them, without the view and the sizes
// that follow it.
QByteArray StoredSettings(TWindowData w)
{
    w.Line24 = TLine();
    w.fontSize = w.arrowSize = w.jrSize = 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WindowDataToOLines(w).SaveToStream(&buffer);
    return bytes;
}
} // namespace

bool TProjectManager::IsChangedSinceSaved() const
{
    const TPageOlinesSetData& a = m_data;
    const TPageOlinesSetData& b = m_savedData;
    if (a.pageOlinesSet.size() != b.pageOlinesSet.size() || a.WindowDataSet.size() != b.WindowDataSet.size() ||
        a.LineStreamList.size() != b.LineStreamList.size())
        return true;
    for (qsizetype k = 1; k < a.LineStreamList.size(); ++k) {
        const TLineStreamItem &x = a.LineStreamList[k], &y = b.LineStreamList[k];
        // An attachment read from the file since is not a change.
        if (x.ID != y.ID || x.IsPicture != y.IsPicture || (x.IsHas && y.IsHas && x.LineStream != y.LineStream))
            return true;
    }
    for (int i = 1; i < a.WindowDataSet.size(); ++i)
        if (StoredSettings(a.WindowDataSet[i]) != StoredSettings(b.WindowDataSet[i]))
            return true;
    for (int i = 1; i < a.pageOlinesSet.size(); ++i) {
        // The active page lives in the drawing window's page store.
        if (i == m_pageIndex ? !SamePage(PageStoreSet(), b.pageOlinesSet[i])
                             : !SamePage(a.pageOlinesSet[i], b.pageOlinesSet[i]))
            return true;
    }
    return false;
}

bool TProjectManager::IsNeedSaveProject() const
{
    if (!m_isNewProject && PageCount() > 0)
        return !m_hasSavedData || IsChangedSinceSaved();
    if (m_hasSavedData) // a copy of a file, not yet saved
        return IsChangedSinceSaved();
    for (int i = 1; i <= PageCount(); ++i)
        if (m_data.pageOlinesSet[i].size() > 1)
            return true;
    // The page store of the active page may hold objects not yet stored.
    return m_pageIndex > 0 && PageStoreSet().size() > 1;
}

bool TProjectManager::SaveProject()
{
    // An opened project is written whenever it is saved, changed or not; a
    // new one when it holds objects.
    const bool opened = !m_isNewProject && PageCount() > 0;
    if (!opened && !m_hasSavedData && !IsNeedSaveProject())
        return false;
    QString file = m_curFileName;
    if (m_isNewProject) {
        file = m_hooks.AskSaveFileName ? m_hooks.AskSaveFileName(m_curFileName) : QString();
        if (file.isEmpty())
            return false;
    }
    SaveActivePageData();
    // A failure raises before anything is changed: the file and the
    // project's name stay as they were.
    // Attachments not yet read from the current file travel with the save.
    if (!m_curFileName.isEmpty() && !SameFileName(file, m_curFileName) && QFileInfo::exists(m_curFileName)) {
        TLineFDBase src(m_curFileName);
        for (qsizetype k = 1; k < m_data.LineStreamList.size(); ++k)
            if (!m_data.LineStreamList[k].IsHas)
                src.GetSream(m_data.LineStreamList[k].ID, m_data.LineStreamList[k]);
    }
    TLineFDBase db(file);
    db.SavePageOlinesSetData(m_data, m_hooks.Progress, kProjectVersion);
    // A copy kept under the name the project had before is not needed again.
    const QString oldCopy = AutoSaveFileName();
    m_curFileName = file;
    if (AutoSaveFileName() != oldCopy) {
        WaitForAutoSave();
        QFile::remove(oldCopy);
        QFile::remove(oldCopy + kAutoSaveSourceSuffix);
    }
    m_isNewProject = false;
    m_savedData = m_data;
    m_hasSavedData = true;
    if (m_hooks.SetDocumentFile)
        m_hooks.SetDocumentFile(file);
    AddRecentFile(file);
    return true;
}

void TProjectManager::OpenOnePageDataToOlinesSet(const QString& zeriFile, int pageItemIndex, TOLinesSet& result) const
{
    TLineFDBase db(zeriFile);
    result = db.ReadOLinesSet(QStringLiteral("Page%1").arg(pageItemIndex));
}

void TProjectManager::SaveActivePageData()
{
    if (m_pageIndex < 1 || m_pageIndex > PageCount())
        return;
    if (m_hooks.PageNodeName) {
        const QString name = m_hooks.PageNodeName(m_pageIndex);
        if (!name.isEmpty())
            m_data.WindowDataSet[m_pageIndex].pageName = name;
    }
    m_data.pageOlinesSet[m_pageIndex] = PageStoreSet();
}

// ---- pages ---------------------------------------------------------------------------------

void TProjectManager::CheckPage(int index) const
{
    if (index < 1 || index > PageCount())
        throw TarvolaError(QStringLiteral("无效的页面号"));
}

void TProjectManager::RefreshActivePage()
{
    if (m_pageIndex < 1)
        return;
    ForgetSnapPoints();
    FillPageStore(m_data.pageOlinesSet[m_pageIndex]);
    RebuildPageTree(m_pageIndex);
    TWindowData& w = m_data.WindowDataSet[m_pageIndex];
    if (w.Line30.tag1 == kZoomAllMark) {
        ZoomAllActiveWindowData();
        w.Line30.tag1 = 0;
    }
    Redraw();
}

void TProjectManager::SetPageIndex(int value)
{
    if (value == m_pageIndex && value > 0) {
        if (m_hooks.PageNodeName) {
            const QString name = m_hooks.PageNodeName(value);
            if (!name.isEmpty())
                m_data.WindowDataSet[value].pageName = name;
        }
        return;
    }
    CheckPage(value);
    SaveActivePageData();
    m_pageIndex = value;
    RefreshActivePage();
}

TOLinesSet TProjectManager::GetPageData(int index) const
{
    CheckPage(index);
    return m_data.pageOlinesSet[index];
}

void TProjectManager::SetPageData(int index, const TOLinesSet& value)
{
    CheckPage(index);
    m_data.pageOlinesSet[index] = value;
    if (index == m_pageIndex)
        RefreshActivePage();
}

QString TProjectManager::GetPageName(int index) const
{
    CheckPage(index);
    return m_data.WindowDataSet[index].pageName;
}

void TProjectManager::SetPageName(int index, const QString& value)
{
    CheckPage(index);
    if (m_data.WindowDataSet[index].pageName == value)
        return;
    m_data.WindowDataSet[index].pageName = value;
    RebuildPageTree(m_pageIndex);
}

TOLinesSet TProjectManager::GetActivePageData() const
{
    return m_pageIndex > 0 ? m_data.pageOlinesSet[m_pageIndex] : TOLinesSet();
}

void TProjectManager::SetActivePageData(const TOLinesSet& value)
{
    if (m_pageIndex > 0)
        SetPageData(m_pageIndex, value);
}

TOLinesSet* TProjectManager::GetPActivePageData()
{
    return m_pageIndex > 0 ? &m_data.pageOlinesSet[m_pageIndex] : nullptr;
}

QString TProjectManager::GetActivePageName() const
{
    return m_pageIndex > 0 ? m_data.WindowDataSet[m_pageIndex].pageName : QString();
}

void TProjectManager::SetActivePageName(const QString& value)
{
    if (m_pageIndex > 0)
        SetPageName(m_pageIndex, value);
}

TWindowData* TProjectManager::GetActiveWindowData()
{
    return m_pageIndex > 0 && m_pageIndex <= PageCount() ? &m_data.WindowDataSet[m_pageIndex] : nullptr;
}

QString TProjectManager::NextDefaultPageName() const
{
    static const QRegularExpression re(QStringLiteral("页面(\\d+)$"));
    qint64 n = 0;
    for (int i = 1; i <= PageCount(); ++i) {
        const QRegularExpressionMatch m = re.match(m_data.WindowDataSet[i].pageName);
        if (m.hasMatch())
            n = std::max(n, m.captured(1).toLongLong());
    }
    return QStringLiteral("页面%1").arg(n + 1);
}

int TProjectManager::InsertPage(const TOLinesSet& set, const TWindowData& windowData, bool zoomAll, bool isOpenPage,
                                int at)
{
    TWindowData w = windowData;
    if (zoomAll)
        w.Line30.tag1 = kZoomAllMark;
    if (m_data.pageOlinesSet.isEmpty()) {
        m_data.pageOlinesSet = {TOLinesSet(), set};
        m_data.WindowDataSet = {TWindowData(), w};
        return 1;
    }
    if (at < 1 || at > PageCount() + 1)
        throw TarvolaError(QStringLiteral("无效的页面号"));
    m_data.pageOlinesSet.insert(at, set);
    m_data.WindowDataSet.insert(at, w);
    if (m_pageIndex >= at)
        ++m_pageIndex;
    RebuildPageTree(m_pageIndex);
    if (isOpenPage)
        SetPageIndex(at);
    DoDataChange(at, pdaAdd, set);
    return at;
}

int TProjectManager::AppendOlinesSetToPageOlinesSet(const TOLinesSet& set, const TWindowData& windowData, bool zoomAll,
                                                    bool isOpenPage)
{
    return InsertPage(set, windowData, zoomAll, isOpenPage, PageCount() + 1);
}

int TProjectManager::AppendOlinesSetToPageOlinesSet(const TOLinesSet& set, const QString& pageName, bool isOpenPage)
{
    return InsertOlinesSetToPageOlinesSet(set, pageName, isOpenPage, PageCount() + 1);
}

int TProjectManager::AppendOlinesSetToPageOlinesSet(const TOLinesSet& set, bool isOpenPage)
{
    return InsertOlinesSetToPageOlinesSet(set, isOpenPage, PageCount() + 1);
}

int TProjectManager::AppendOlinesToPageOlinesSet(const TOLines& o, bool isOpenPage)
{
    TOLinesSet set;
    if (!o.isEmpty())
        set = {TOLines(), o};
    return AppendOlinesSetToPageOlinesSet(set, isOpenPage);
}

int TProjectManager::InsertOlinesSetToPageOlinesSet(const TOLinesSet& set, const TWindowData& windowData, bool zoomAll,
                                                    bool isOpenPage, int pageIndex)
{
    return InsertPage(set, windowData, zoomAll, isOpenPage, pageIndex);
}

int TProjectManager::InsertOlinesSetToPageOlinesSet(const TOLinesSet& set, const QString& pageName, bool isOpenPage,
                                                    int pageIndex)
{
    const TWindowData* active = GetActiveWindowData();
    TWindowData w = active ? *active : DefaultWindowData();
    w.pageName = pageName;
    const int n = InsertPage(set, w, true, isOpenPage, pageIndex);
    Redraw();
    return n;
}

int TProjectManager::InsertOlinesSetToPageOlinesSet(const TOLinesSet& set, bool isOpenPage, int pageIndex)
{
    const int n = InsertOlinesSetToPageOlinesSet(set, NextDefaultPageName(), isOpenPage, pageIndex);
    if (!isOpenPage)
        CalcWarning(QStringLiteral("请打开新建图形页面查询！"), MB_OK | MB_ICONINFORMATION, kAppCaption);
    return n;
}

void TProjectManager::AppendOlinesSetToPageOlinesSetAtGivenPage(const TOLinesSet& set, int pageIndex)
{
    CheckPage(pageIndex);
    if (pageIndex == m_pageIndex)
        SaveActivePageData();
    TOLinesSet& page = m_data.pageOlinesSet[pageIndex];
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1)
            TOlinesSetHelper::AppendOlines(page, set[i]);
    if (pageIndex == m_pageIndex)
        RefreshActivePage();
    DoDataChange(pageIndex, pdaAdd, set);
}

void TProjectManager::AppendOlinesToPageOlinesSetAtGivenPage(const TOLines& o, int pageIndex)
{
    CheckPage(pageIndex);
    if (pageIndex == m_pageIndex)
        SaveActivePageData();
    TOlinesSetHelper::AppendOlines(m_data.pageOlinesSet[pageIndex], o);
    if (pageIndex == m_pageIndex)
        RefreshActivePage();
}

void TProjectManager::AppendOlinesToPageOlinesSetAtGivenPageByLine(const TOLines& o, int pageIndex)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        AppendOlinesToPageOlinesSetAtGivenPage(TOLines{TLine(), o[i]}, pageIndex);
}

void TProjectManager::AppendOlinesToActivePage(const TOLines& o)
{
    TOLinesSet store = PageStoreSet();
    TOlinesSetHelper::AppendOlines(store, o);
    FillPageStore(store);
    if (m_updateCount == 0)
        Redraw();
}

namespace {
int FindObjectWithLine(const TOLinesSet& set, const TLine& baseLine)
{
    for (qsizetype i = 1; i < set.size(); ++i)
        for (qsizetype j = 1; j < set[i].size(); ++j)
            if (IsGeometricSameLine(set[i][j], baseLine) && set[i][j].LineGroupUseType == baseLine.LineGroupUseType)
                return int(i);
    return 0;
}
} // namespace

void TProjectManager::DeleteOlinesInActivePageByLine(const TLine& baseLine)
{
    TOLinesSet store = PageStoreSet();
    const int i = FindObjectWithLine(store, baseLine);
    if (i > 0) {
        store.removeAt(i);
        FillPageStore(store);
    }
    if (m_updateCount == 0)
        Redraw();
}

void TProjectManager::ReplaceOlinesInActivePageByLine(const TOLines& o, const TLine& baseLine)
{
    TOLinesSet store = PageStoreSet();
    const int i = FindObjectWithLine(store, baseLine);
    if (i > 0)
        store[i] = o;
    else
        TOlinesSetHelper::AppendOlines(store, o);
    FillPageStore(store);
    if (m_updateCount == 0)
        Redraw();
}

void TProjectManager::EndUpdate()
{
    m_updateCount = std::max(0, m_updateCount - 1);
    if (m_updateCount == 0)
        Redraw();
}

void TProjectManager::DeletePage(int index)
{
    if (PageCount() <= 1)
        return;
    CheckPage(index);
    m_data.pageOlinesSet.removeAt(index);
    m_data.WindowDataSet.removeAt(index);
    RebuildPageTree(0);
    if (index == m_pageIndex) {
        // The page store still shows the removed page: load the new active one.
        m_pageIndex = std::max(1, index - 1);
        RefreshActivePage();
    } else if (index < m_pageIndex) {
        --m_pageIndex;
    }
}

void TProjectManager::DeletePages(QList<int> indexes)
{
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (int i : indexes)
        CheckPage(i);
    // A project keeps at least one page.
    if (indexes.isEmpty() || indexes.size() >= PageCount())
        return;
    SaveActivePageData();
    int removed = 0;
    int active = m_pageIndex;
    for (int i : indexes) {
        m_data.pageOlinesSet.removeAt(i - removed);
        m_data.WindowDataSet.removeAt(i - removed);
        ++removed;
        if (i <= m_pageIndex)
            --active;
    }
    m_pageIndex = std::clamp(active, 1, PageCount());
    RebuildPageTree(m_pageIndex);
    RefreshActivePage();
}

void TProjectManager::ExchagePage(int pageIndex1, int pageIndex2)
{
    CheckPage(pageIndex1);
    CheckPage(pageIndex2);
    // The active page's edits are stored before the pages change places.
    SaveActivePageData();
    m_data.pageOlinesSet.swapItemsAt(pageIndex1, pageIndex2);
    m_data.WindowDataSet.swapItemsAt(pageIndex1, pageIndex2);
    RebuildPageTree(0);
    if (m_pageIndex == pageIndex1 || m_pageIndex == pageIndex2)
        RefreshActivePage();
}

void TProjectManager::FitView(TWindowData& w, const TOLinesSet& set)
{
    const QSize area = DrawingArea();
    TViewTransform view(w.Line24);
    TUserDefRect box;
    view.ZoomAll(Extents(set, box) ? &box : nullptr, area.width(), area.height());
    w.fontSize = view.PixelsToUser(17);
    w.arrowSize = view.PixelsToUser(6);
    w.jrSize = view.PixelsToUser(5);
}

void TProjectManager::ZoomAllActiveWindowData()
{
    if (TWindowData* w = GetActiveWindowData())
        FitView(*w, PageStoreSet());
}

// ---- extraction ---------------------------------------------------------------------------------

namespace {
// The objects that `extract` picks from each page, marked with their page, one
// page after the other.
template <typename Extract>
void CollectFromAllPages(int pageCount, const TPageOlinesSetData& data, TOLinesSet& result, Extract extract)
{
    result.clear();
    for (int p = 1; p <= pageCount; ++p) {
        TOLinesSet part = extract(data.pageOlinesSet[p]);
        MarkPage(part, p);
        for (qsizetype i = 1; i < part.size(); ++i)
            TOlinesSetHelper::AppendOlines(result, part[i]);
    }
}
} // namespace

void TProjectManager::ExtractOlinesSetFromAllPage(int funType, TOLinesSet& result) const
{
    CollectFromAllPages(PageCount(), m_data, result, [&](const TOLinesSet& page) {
        return TOlinesSetHelper::ExtractOlinesSetByFunctionType(page, funType);
    });
}

void TProjectManager::ExtractOlinesSetFromAllPage(int funType, const QString& filterId, TOLinesSet& result,
                                                  int filterValue) const
{
    CollectFromAllPages(PageCount(), m_data, result, [&](const TOLinesSet& page) {
        return TOlinesSetHelper::ExtractOlinesSetByFunctionType(page, funType, filterId, filterValue);
    });
}

void TProjectManager::ExtractOlinesSetFromAllPage(int funType, const QString& filterId, TOLinesSet& result,
                                                  bool filterValue) const
{
    CollectFromAllPages(PageCount(), m_data, result, [&](const TOLinesSet& page) {
        return TOlinesSetHelper::ExtractOlinesSetByFunctionType(page, funType, filterId, filterValue);
    });
}

namespace {
template <typename V>
void ExtractOne(const TPageOlinesSetData& data, int pageIndex, int pageId, int funType, TOLinesSet& result,
                const V& value, const QString& filterId)
{
    result.clear();
    const int page = pageId == -1 ? pageIndex : pageId;
    if (page < 1 || page >= data.pageOlinesSet.size())
        return;
    result = TOlinesSetHelper::ExtractOlinesSetByFunctionType(data.pageOlinesSet[page], funType, filterId, value);
}
} // namespace

void TProjectManager::ExtractOlinesSetFromOnePage(int pageId, int funType, TOLinesSet& result, int filterValue,
                                                  const QString& filterId) const
{
    ExtractOne(m_data, m_pageIndex, pageId, funType, result, filterValue, filterId);
}

void TProjectManager::ExtractOlinesSetFromOnePage(int pageId, int funType, TOLinesSet& result, bool filterValue,
                                                  const QString& filterId) const
{
    ExtractOne(m_data, m_pageIndex, pageId, funType, result, filterValue, filterId);
}

void TProjectManager::ExtractOlinesSetFromOnePage(int pageId, int funType, TOLinesSet& result,
                                                  const QString& filterValue, const QString& filterId) const
{
    ExtractOne(m_data, m_pageIndex, pageId, funType, result, filterValue, filterId);
}

void TProjectManager::ExtractActiveOlinesFromAllPage(int funType, TOLines& result)
{
    result.clear();
    SaveActivePageData();
    TOLinesSet all;
    ExtractOlinesSetFromAllPage(funType, all);
    if (all.size() > 2) {
        TOLinesSet framed{TOLines()};
        for (qsizetype i = 1; i < all.size(); ++i) {
            const TUserDefRect box = TOlinesHelper::GetLimit(all[i]);
            const TOLinesSet frames =
                TOlinesSetHelper::ExtractOlinesSetByFunctionType(m_data.pageOlinesSet[all[i][0].ControlValue], 3);
            for (qsizetype f = 1; f < frames.size(); ++f) {
                const TUserDefRect r = TOlinesHelper::GetLimit(frames[f]);
                if (box.Left >= r.Left && box.Right <= r.Right && box.Bottom >= r.Bottom && box.Top <= r.Top) {
                    framed << all[i];
                    break;
                }
            }
        }
        all = framed;
    }
    if (all.size() == 2)
        result = all[1];
}

void TProjectManager::ExtractSelectedOlinesSetFromOnePage(int pageId, TOLinesSet& result) const
{
    CheckPage(pageId);
    result.clear();
    const TOLinesSet& page = m_data.pageOlinesSet[pageId];
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].lsSelected)
            TOlinesSetHelper::AppendOlines(result, page[i]);
}

void TProjectManager::ExtractSelectedOlinesSetFromActivePage(TOLinesSet& result) const
{
    result.clear();
    if (m_pageIndex > 0)
        ExtractSelectedOlinesSetFromOnePage(m_pageIndex, result);
}

// ---- attachments --------------------------------------------------------------------------

void TProjectManager::AppendStreamToLine(TLine& line, const QByteArray* stream, bool isPicture)
{
    if (!stream)
        return;
    if (m_data.LineStreamList.isEmpty())
        m_data.LineStreamList.append(TLineStreamItem());
    // A number that is no attachment number (beyond the int range, not a
    // number) gets a new one.
    int id = 0;
    if (line.LineGroupTag != kAttachmentLineTag || !TryTruncToInt(line.tagD, id))
        id = 0;
    TLineStreamItem* item = nullptr;
    for (qsizetype k = 1; k < m_data.LineStreamList.size(); ++k)
        if (id > 0 && m_data.LineStreamList[k].ID == id)
            item = &m_data.LineStreamList[k];
    if (!item) {
        if (id <= 0) {
            id = 1;
            bool used = true;
            while (used) {
                used = false;
                for (qsizetype k = 1; k < m_data.LineStreamList.size(); ++k)
                    if (m_data.LineStreamList[k].ID == id) {
                        used = true;
                        ++id;
                        break;
                    }
            }
        }
        TLineStreamItem n;
        n.ID = id;
        m_data.LineStreamList.append(n);
        item = &m_data.LineStreamList.last();
    }
    item->LineStream = *stream;
    item->IsPicture = isPicture;
    item->IsHas = true;
    Parse(line.lineStr, QStringLiteral("LineStreamID="), QString::number(id));
    line.LineGroupTag = kAttachmentLineTag;
    line.tagD = id;
}

bool TProjectManager::GetStreamOfLine(const TLine& line, QByteArray& stream, bool& isPicture)
{
    int id = 0;
    if (line.LineGroupTag != kAttachmentLineTag || !TryTruncToInt(line.tagD, id) || id < 1)
        return false;
    for (qsizetype k = 1; k < m_data.LineStreamList.size(); ++k) {
        TLineStreamItem& item = m_data.LineStreamList[k];
        if (item.ID != id)
            continue;
        if (!item.IsHas) {
            if (m_curFileName.isEmpty() || !QFileInfo::exists(m_curFileName))
                return false;
            try {
                TLineFDBase db(m_curFileName);
                if (!db.GetSream(id, item))
                    return false;
            } catch (const TarvolaError&) {
                return false;
            }
        }
        stream = item.LineStream;
        isPicture = item.IsPicture;
        return !stream.isEmpty() || item.IsHas;
    }
    return false;
}

// ---- recent files -------------------------------------------------------------------------------

pugi::xml_node TProjectManager::RecentNode() const
{
    if (auto option = GetLocalOptionService())
        return option->GetRecentList();
    pugi::xml_node list = m_ownRecent.child("RecentList");
    return list ? list : m_ownRecent.append_child("RecentList");
}

void TProjectManager::AddRecentFile(const QString& path)
{
    pugi::xml_node list = RecentNode();
    for (pugi::xml_node item = list.child(kRecentItem); item; item = item.next_sibling(kRecentItem))
        if (SameFileName(XmlAttrText(item, "File"), path)) {
            list.remove_child(item);
            break;
        }
    list.append_child(kRecentItem).append_attribute("File").set_value(path.toUtf8().constData());
    UpdateReopenSubMenu();
}

QStringList TProjectManager::RecentFiles() const
{
    QStringList files;
    const pugi::xml_node list = RecentNode();
    for (pugi::xml_node item = list.child(kRecentItem); item; item = item.next_sibling(kRecentItem))
        files << XmlAttrText(item, "File");
    return files;
}

void TProjectManager::UpdateReopenSubMenu()
{
    if (!m_hooks.UpdateRecentMenu)
        return;
    QStringList shown;
    const QStringList files = RecentFiles();
    for (qsizetype i = files.size() - 1; i >= 0; --i)
        if (QFileInfo::exists(files[i]))
            shown << files[i];
    m_hooks.UpdateRecentMenu(shown);
}

// ---- auto-save ----------------------------------------------------------------------------------

void TProjectManager::SetAutoSaveTime(qint64 minutes)
{
    if (minutes == m_autoSaveTime)
        return;
    m_autoSaveTimer.stop();
    m_autoSaveTime = minutes;
    if (minutes > 0) {
        m_autoSaveTimer.setInterval(std::chrono::minutes(minutes));
        m_autoSaveTimer.start();
        QTimer::singleShot(0, this, &TProjectManager::RunAutoSave);
    }
}

QString TProjectManager::AutoSaveFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/autosave");
}

QString TProjectManager::AutoSaveFileName() const
{
    // One copy per project file: projects of the same name in different
    // folders do not share a copy.
    const QString original = m_curFileName.isEmpty() ? QStringLiteral("工程1.zeri") : m_curFileName;
    const QFileInfo info(original);
    const QByteArray key =
        QCryptographicHash::hash(info.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(10);
    return AutoSaveFolder() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') + QString::fromLatin1(key) +
           QStringLiteral(".zeri");
}

QList<TAutoSaveCopy> TProjectManager::RecoverableAutoSaves()
{
    QList<TAutoSaveCopy> copies;
    const QDir dir(AutoSaveFolder());
    for (const QFileInfo& copy : dir.entryInfoList({QStringLiteral("*.zeri")}, QDir::Files)) {
        QFile source(copy.absoluteFilePath() + kAutoSaveSourceSuffix);
        if (!source.open(QIODevice::ReadOnly))
            continue; // a copy without its origin is not offered
        const QString original = QString::fromUtf8(source.readAll()).trimmed();
        if (original.isEmpty())
            continue;
        const QFileInfo info(original);
        if (info.exists() && info.lastModified() >= copy.lastModified())
            continue; // the project was saved after the copy was written
        copies.append({copy.absoluteFilePath(), original, copy.lastModified()});
    }
    std::sort(copies.begin(), copies.end(),
              [](const TAutoSaveCopy& a, const TAutoSaveCopy& b) { return a.saved > b.saved; });
    return copies;
}

bool TProjectManager::RecoverAutoSave(const TAutoSaveCopy& copy)
{
    BeginLoad();
    TPageOlinesSetData data;
    int version = 0;
    try {
        version = ReadProjectData(copy.copy, data);
        // The project file may hold other attachments: every one is taken from the copy now.
        TLineFDBase src(copy.copy);
        for (qsizetype k = 1; k < data.LineStreamList.size(); ++k)
            if (!data.LineStreamList[k].IsHas)
                src.GetSream(data.LineStreamList[k].ID, data.LineStreamList[k]);
    } catch (const TarvolaError&) {
        // The open project stays as it was; the caller shows the failure.
        EndLoad();
        throw;
    }
    Clear();
    m_data = data;
    if (m_data.LineStreamList.isEmpty())
        m_data.LineStreamList.append(TLineStreamItem());
    m_zeriFileVer = version;
    // Under the original name and not yet saved there: a project file that
    // never existed is a new project, which asks for its name when saved.
    m_curFileName = copy.original;
    m_isNewProject = !QFileInfo::exists(copy.original);
    if (m_hooks.SetDocumentFile)
        m_hooks.SetDocumentFile(copy.original);
    RebuildPageTree(0);
    SetPageIndex(1);
    EndLoad();
    return true;
}

void TProjectManager::DiscardAutoSave()
{
    WaitForAutoSave();
    const QString copy = AutoSaveFileName();
    QFile::remove(copy);
    QFile::remove(copy + kAutoSaveSourceSuffix);
}

void TProjectManager::RunAutoSave()
{
    if (m_isLoading || m_pageIndex < 1 || !IsNeedSaveProject())
        return;
    if (m_autoSave->running.valid() &&
        m_autoSave->running.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return; // the previous copy is still being written
    SaveActivePageData();
    TPageOlinesSetData snapshot = m_data;
    // A complete copy carries every attachment, also those not read yet.
    if (!m_curFileName.isEmpty() && QFileInfo::exists(m_curFileName)) {
        try {
            TLineFDBase src(m_curFileName);
            for (qsizetype k = 1; k < snapshot.LineStreamList.size(); ++k)
                if (!snapshot.LineStreamList[k].IsHas)
                    src.GetSream(snapshot.LineStreamList[k].ID, snapshot.LineStreamList[k]);
        } catch (const TarvolaError&) {}
    }
    const QString target = AutoSaveFileName();
    const QString original = QFileInfo(m_curFileName).absoluteFilePath();
    auto task = std::make_shared<std::packaged_task<bool()>>([snapshot, target, original] {
        QDir().mkpath(QFileInfo(target).absolutePath());
        const QString temp = target + QStringLiteral(".part");
        QFile::remove(temp);
        try {
            {
                TLineFDBase db(temp);
                db.SavePageOlinesSetData(snapshot, {}, kProjectVersion);
            }
            // Replaces the previous copy in one step: there is always a whole copy.
            std::error_code ec;
            std::filesystem::rename(std::filesystem::path(temp.toStdString()),
                                    std::filesystem::path(target.toStdString()), ec);
            if (ec)
                return false;
            // Which project the copy belongs to, for the offer after a crash.
            QSaveFile source(target + kAutoSaveSourceSuffix);
            return source.open(QIODevice::WriteOnly) && source.write(original.toUtf8()) >= 0 && source.commit();
        } catch (const TarvolaError&) {
            QFile::remove(temp);
            return false;
        }
    });
    m_autoSave->running = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

bool TProjectManager::WaitForAutoSave()
{
    if (!m_autoSave->running.valid())
        return true;
    return m_autoSave->running.get();
}
