#pragma once
// The project file (".zeri", an SQLite database) and the small object store
// kept in files of the same layout. TLineFDBase is the only code that touches
// such a file; it lives for one open, save or read.
#include "PageOlinesSetData.h"
#include "records/ObjectKinds.h"

#include "persist/MyLines.h"

#include <QStringList>
#include <cstdint>
#include <functional>

struct sqlite3;

// Kind and serial number of the window-data objects in table WindowData.
inline constexpr int kWindowDataLines = 32;

class TLineFDBase
{
public:
    // Opens (or creates) the file. A file that is not a database, or holds
    // views, triggers or tables the program reads whose columns are not the
    // project's, raises "工程文件格式错误，请重新选择文件". Nothing stored in the
    // file runs: triggers and views are off and the schema is not trusted.
    // A statement that runs longer than the operation budget is given up with
    // the same message. The tables WindowData, FileInfo, LineStreamTable and
    // ObjectType are made when first written. A read-only store opens an
    // existing file only and never writes to it.
    explicit TLineFDBase(const QString& fileName, bool readOnly = false);
    virtual ~TLineFDBase();
    TLineFDBase(const TLineFDBase&) = delete;
    TLineFDBase& operator=(const TLineFDBase&) = delete;

    QString FileName() const { return m_fileName; }
    // Checks the whole file (PRAGMA quick_check); a damaged file raises
    // "工程文件格式错误，请重新选择文件".
    void CheckFile();
    // Virtual-machine steps one statement may take (tests lower it); returns
    // the previous budget.
    static int64_t SetOperationBudget(int64_t steps);
    // Both reopen on another file.
    void SetFileName(const QString& value);
    void OpenDataBase(const QString& fileName);
    void CloseDataBase();

    // Names of all tables and views.
    QStringList PageNames();
    bool PageExists(int pageID);
    bool PageExists(const QString& pageName);

    // ---- project store ----
    int ReadFileVer();
    void SaveFileVer(int fileVer);
    // The lines of a table in row order (element 0 empty); empty when missing.
    TOLines ReadOlines(const QString& pageName);
    // The page's objects, grouped by their stored object index.
    TOLinesSet ReadOLinesSet(const QString& pageName);
    // Window data of every page, the objects of page 1 and the attachment list.
    void ReadPageOlinesSetData(TPageOlinesSetData& result);

    using TProgress = std::function<void(int position, int maximum)>;
    // Writes the whole project in one transaction: window data, page tables,
    // dropping of surplus pages and attachment clean-up; with fileVer > 0 the
    // file version too. A damaged file is not written to. On any failure
    // nothing in the file changes and TarvolaError is raised. The file is
    // compacted afterwards and read back through a new connection: a file
    // that does not hold what was saved raises TarvolaError.
    void SavePageOlinesSetData(const TPageOlinesSetData& data, const TProgress& progress = {}, int fileVer = 0);

    TLineStreamList ReadLineStreamList();
    bool GetSream(int id, TLineStreamItem& item);
    int PutStream(const TLineStreamItem& item);
    bool StreamExists(int id);

    // ---- object store ----
    virtual int AddPage();
    int GetPageID();
    QList<TMyLine> SelectObject(int objType, int pageID, int objNumber);
    bool ObjectExists(int objType, int pageID, int objNumber);
    bool ObjectExists(int objType, int objNumber);
    int GetObjectNumber(int objType, int pageID);
    bool CheckObjectType(const TMyLine& obj, int objType);
    bool CheckObjectType(const TMyOLines& obj, int objType);
    bool CheckObjectType(const TMyOLinesSet& obj, int objType);
    virtual int PutObject(TMyLine& obj, int objType, int objNumber, int pageID);
    virtual int PutObject(TMyOLines& obj, int objType, int objNumber, int pageID);
    virtual int PutObject(TMyOLinesSet& obj, int objType, int objNumber, int pageID);
    // False (object unchanged) when the object has no rows.
    virtual bool GetObject(TMyLine& obj, int objType, int objNumber, int pageID);
    virtual bool GetObject(TMyOLines& obj, int objType, int objNumber, int pageID);
    virtual bool GetObject(TMyOLinesSet& obj, int objType, int objNumber, int pageID);
    virtual void DeleteObject(int objType, int pageID, int objNumber);
    virtual void DeleteObject(int objType, const QString& pageName, int objNumber);
    virtual void DeleteAllObject(int pageID);
    virtual void DeletePage(int pageID);
    virtual void DeleteAllPage();

private:
    void open(const QString& fileName);
    void checkSchema();
    // Rows written into a page table and a checksum of their integer
    // columns, computed while writing and compared with the table's.
    struct PageSum
    {
        int64_t rows = 0;
        int64_t check = 0;
    };
    struct SavedProject
    {
        QList<PageSum> pages;   // slot 0 unused
        QList<int> attachments; // attachments in use that were stored
    };
    void verifySaved(const SavedProject& saved, int fileVer);
    // Window data of every page, no page beyond the last, and the
    // attachments in use.
    bool holdsFrame(const SavedProject& saved);
    // Page n holds as many rows as were written (and their checksum when
    // asked).
    bool holdsPage(const SavedProject& saved, int n, bool withChecksum);
    void exec(const QString& sql);
    void ensureWindowTables();
    void ensureObjectType();
    void checkPage(int pageID);
    bool checkClass(int objType, int classCode);
    int putRows(TMyOLines& flat, int objType, int objNumber, int pageID);
    void writeObjectRows(const QString& table, int kind, int number, const TMyOLines& o);
    PageSum writePage(int n, const TOLinesSet& page);

    sqlite3* m_db = nullptr;
    QString m_fileName;
    bool m_readOnly = false;
};

// Reads a whole project file (window data, every page, the attachment list)
// and returns its version; a version of 0 is taken from page 1's view line
// ("FileVer="). A missing file raises "工程文件:"…"，不存在", a file of a newer
// version (4 or more) "当前软件版本低于工程文件要求的版本，请更新软件后打开！";
// on any error `result` is left as it was.
int LoadProjectFile(const QString& fileName, TPageOlinesSetData& result);

// Window data and its 32 persistent lines (row 1 the property line).
TMyOLines WindowDataToOLines(const TWindowData& w);
TWindowData OLinesToWindowData(const TMyOLines& o);
// Line-style names of the page tables.
QString LineStyleToName(TLineStyle style);
TLineStyle LineStyleFromName(const QString& name);
