#include "../../core/persist/PersistTestSupport.h"

#include "persist/OlinesStream.h"
#include "project/LineDataBase.h"

#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>

namespace {

const QString kFormatError = "工程文件格式错误，请重新选择文件";

// Raw access to the file, as the sqlite3 shell would see it.
class RawDb
{
public:
    explicit RawDb(const QString& file) { sqlite3_open(file.toUtf8().constData(), &m_db); }
    ~RawDb() { sqlite3_close(m_db); }
    QStringList column(const QString& sql)
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
    void exec(const QString& sql)
    {
        ASSERT_EQ(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

private:
    sqlite3* m_db = nullptr;
};

QByteArray fileHash(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TLine line(double x1, double y1, double x2, double y2)
{
    TLine l;
    l.Points[0] = {x1, y1, 0};
    l.Points[1] = {x2, y2, 0};
    return l;
}

TWindowData windowData(const QString& name, double scale)
{
    TWindowData w;
    w.pageName = name;
    w.CharacteristicPointSnaped = w.isEndPointSnaped = true;
    w.isOrthoMode = true;
    w.du = 12.5;
    w.miao = -0.000123;
    w.isNeedClearVirtualLine = true;
    w.movePt = {3.25, -4};
    w.GridVisibled = true;
    w.CopyWidth = 210;
    w.PageType = 2;
    w.isShowLineWeight = true;
    w.fontSize = 1;
    w.arrowSize = 0.5;
    w.steelBundleCrossSize = 0.02;
    w.backColor = 0xFFFFFF;
    w.Line24 = line(-10, 5, 800, 600);
    w.Line24.Points[0].Z = scale;
    w.Line24.tag1 = 1024;
    w.Line24.tag2 = 768;
    w.Line24.lineStr = QString(QChar(4)) + "FileVer=" + QChar(3) + "2" + QChar(4);
    w.activeTextLine.tagD = 0.5;
    w.activeTextLine.LineStyle = psDashDot;
    w.activeTextLine.pageName = "文字";
    w.Line30.tag1 = 1000;
    return w;
}

// A project of three pages with arcs, texts, colours and attachments.
TPageOlinesSetData sampleProject()
{
    TPageOlinesSetData d;
    d.WindowDataSet = {TWindowData(), windowData("页面1", 0.5), windowData("页面2", 2), windowData("Other", 0)};
    d.pageOlinesSet.resize(4);
    for (int p = 1; p <= 3; ++p) {
        TOLinesSet page{TOLines()};
        for (int i = 1; i <= p + 1; ++i) {
            TOLines o{TLine()};
            for (int k = 0; k < 3; ++k) {
                TLine l = line(i, k, i + 1.5, k * 0.1);
                l.pageName = k == 0 ? QString() : QString("名称 %1  ").arg(k); // trailing blanks kept
                l.lineStr = QString("L=%1").arg(k) + QChar(4) + "桥" + QChar(3) + "v" + QChar(4);
                if (k == 2)
                    l.lineStr += QString(300, QChar(u'长')); // beyond the 255 characters of the numeric form
                l.LineColor = k == 1 ? 0x0000FF : 0x123456;
                l.LineStyle = TLineStyle(k + 1);
                l.LineWidth = 2;
                l.ControlValue = 5 + k;
                l.Points[1].Z = 0.75;
                l.po = {i + 0.5, 1};
                l.r = k == 2 ? -3.5 : 0;
                l.LineGroupXh = i;
                l.LineGroupUseType = 100 + p;
                l.tag1 = -k;
                l.tag2 = 42;
                l.tagD = 0.125;
                l.lsSelected = k == 1;
                l.lsDeleted = k == 2;
                o.append(l);
            }
            page.append(o);
        }
        d.pageOlinesSet[p] = page;
    }
    // A picture and a document attached to lines of pages 1 and 3.
    TLine& pic = d.pageOlinesSet[1][1][1];
    pic.LineGroupTag = kAttachmentLineTag;
    pic.tagD = 1;
    Parse(pic.lineStr, "LineStreamID=", "1");
    TLine& doc = d.pageOlinesSet[3][2][2];
    doc.LineGroupTag = kAttachmentLineTag;
    doc.tagD = 2;
    d.LineStreamList = {
        TLineStreamItem(), {1, true, true, QByteArray("\x89PNG\0\1\2", 7)}, {2, false, true, QByteArray(5000, 'd')}};
    return d;
}

// The sample project saved into a new file of the folder.
QString savedSample(const QTemporaryDir& dir, const QString& name, int fileVer)
{
    const QString file = dir.filePath(name);
    TLineFDBase db(file);
    db.SavePageOlinesSetData(sampleProject(), {}, fileVer);
    return file;
}

TPageOlinesSetData readAll(const QString& file)
{
    TLineFDBase db(file);
    TPageOlinesSetData d;
    db.ReadPageOlinesSetData(d);
    for (int p = 2; p < d.pageOlinesSet.size(); ++p)
        d.pageOlinesSet[p] = db.ReadOLinesSet(QString("Page%1").arg(p));
    return d;
}

void expectSameWindow(const TWindowData& a, const TWindowData& b)
{
    EXPECT_EQ(a.pageName, b.pageName);
    EXPECT_EQ(a.CharacteristicPointSnaped, b.CharacteristicPointSnaped);
    EXPECT_EQ(a.isOrthoMode, b.isOrthoMode);
    EXPECT_EQ(a.du, b.du);
    EXPECT_EQ(a.miao, b.miao);
    EXPECT_EQ(a.isNeedClearVirtualLine, b.isNeedClearVirtualLine);
    EXPECT_EQ(a.movePt.X, b.movePt.X);
    EXPECT_EQ(a.movePt.Y, b.movePt.Y);
    EXPECT_EQ(a.GridVisibled, b.GridVisibled);
    EXPECT_EQ(a.CopyWidth, b.CopyWidth);
    EXPECT_EQ(a.PageType, b.PageType);
    EXPECT_EQ(a.isShowLineWeight, b.isShowLineWeight);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.arrowSize, b.arrowSize);
    EXPECT_EQ(a.steelBundleCrossSize, b.steelBundleCrossSize);
    EXPECT_EQ(a.backColor, b.backColor);
    // Working lines keep everything but their object number and kind, which
    // the rows use for the page number and 717.
    for (auto m : {&TWindowData::Line24, &TWindowData::activeTextLine, &TWindowData::Line30}) {
        TLine x = a.*m, y = b.*m;
        x.LineGroupXh = y.LineGroupXh = 0;
        x.LineGroupUseType = y.LineGroupUseType = 0;
        EXPECT_TRUE(SameLine(x, y));
    }
}

const char* const kPageColumnList[] = {"LineNumber Integer PRIMARY KEY",
                                       "Pagename string",
                                       "Color string",
                                       "LineStyle string",
                                       "LineWidth Integer",
                                       "Dotsize Integer",
                                       "Point1X float",
                                       "Point1Y float",
                                       "Point1Pr float",
                                       "Point2X float",
                                       "Point2Y float",
                                       "Point2Pr float",
                                       "PointOX float",
                                       "PointOY float",
                                       "ArcR float",
                                       "LineGroupXh Integer",
                                       "LineGroupUseType Integer",
                                       "LineGroupTag Integer",
                                       "LineTag1 Integer",
                                       "LineTag2 Integer",
                                       "LineTagD Float",
                                       "LineString string",
                                       "lsSelected Boolean",
                                       "lsDeleted Boolean",
                                       "lsCopied Boolean"};

// Page n made again with the project's columns, one of them replaced by
// `replacement` (same name first), in reverse order when asked; rows kept.
void rebuildPage(const QString& file, int n, const QString& replacement, bool reversed = false)
{
    QStringList columns;
    for (const char* c : kPageColumnList) {
        const QString col = QString::fromLatin1(c);
        columns << (!replacement.isEmpty() && replacement.section(' ', 0, 0) == col.section(' ', 0, 0) ? replacement
                                                                                                       : col);
    }
    if (reversed)
        std::reverse(columns.begin(), columns.end());
    QStringList names;
    for (const QString& c : columns)
        names << c.section(' ', 0, 0);
    RawDb raw(file);
    raw.exec(QString("CREATE TABLE tmp (%1)").arg(columns.join(", ")));
    raw.exec(QString("INSERT INTO tmp (%1) SELECT %1 FROM Page%2").arg(names.join(", ")).arg(n));
    raw.exec(QString("DROP TABLE Page%1").arg(n));
    raw.exec(QString("ALTER TABLE tmp RENAME TO Page%1").arg(n));
}

} // namespace

TEST(ProjectFile, SaveAndReadBackIdentical)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("工程.zeri");
    TPageOlinesSetData d = sampleProject();
    d.pageOlinesSet[1][1][3].LineStyle = psDashDotDotations;
    QList<int> progress;
    {
        TLineFDBase db(file);
        db.SavePageOlinesSetData(
            d, [&](int pos, int max) { progress << pos << max; }, 3);
        EXPECT_EQ(db.ReadFileVer(), 3);
    }
    EXPECT_EQ(progress, (QList<int>{0, 3, 1, 3, 2, 3, 3, 3, 0, 3}));
    // psDashDotDotations has no name of its own and comes back solid.
    d.pageOlinesSet[1][1][3].LineStyle = psSolid;

    const TPageOlinesSetData back = readAll(file);
    ASSERT_EQ(back.WindowDataSet.size(), 4);
    ASSERT_EQ(back.pageOlinesSet.size(), 4);
    for (int p = 1; p <= 3; ++p) {
        expectSameWindow(d.WindowDataSet[p], back.WindowDataSet[p]);
        EXPECT_TRUE(SameSet(d.pageOlinesSet[p], back.pageOlinesSet[p])) << "page " << p;
    }
    // Pictures are loaded at once, other attachments on demand.
    ASSERT_EQ(back.LineStreamList.size(), 3);
    EXPECT_TRUE(back.LineStreamList[1].IsHas);
    EXPECT_EQ(back.LineStreamList[1].LineStream, d.LineStreamList[1].LineStream);
    EXPECT_FALSE(back.LineStreamList[2].IsHas);
    TLineFDBase db(file);
    TLineStreamItem item;
    ASSERT_TRUE(db.GetSream(2, item));
    EXPECT_EQ(item.LineStream, QByteArray(5000, 'd'));
    EXPECT_FALSE(db.GetSream(3, item));
    EXPECT_TRUE(db.StreamExists(1));
}

TEST(ProjectFile, TablesAndRowsAsStored)
{
    QTemporaryDir dir;
    const QString file = savedSample(dir, "p.zeri", 3);
    RawDb raw(file);
    const QStringList sql = raw.column("SELECT sql FROM sqlite_master WHERE name IN ('Page1', 'WindowData', "
                                       "'FileInfo', 'LineStreamTable') ORDER BY name");
    EXPECT_EQ(sql, (QStringList{
                       "CREATE TABLE FileInfo (ID Integer PRIMARY KEY, Name Text, PropertyStr Text, PropertyData BLOB)",
                       "CREATE TABLE LineStreamTable (ID Integer PRIMARY KEY, IsPicture Boolean, LineStream Blob)",
                       "CREATE TABLE Page1 (LineNumber Integer PRIMARY KEY, Pagename string, Color string, "
                       "LineStyle string, LineWidth Integer, Dotsize Integer, Point1X float, Point1Y float, "
                       "Point1Pr float, Point2X float, Point2Y float, Point2Pr float, PointOX float, PointOY float, "
                       "ArcR float, LineGroupXh Integer, LineGroupUseType Integer, LineGroupTag Integer, "
                       "LineTag1 Integer, LineTag2 Integer, LineTagD Float, LineString string, lsSelected Boolean, "
                       "lsDeleted Boolean, lsCopied Boolean)",
                       "CREATE TABLE WindowData (ID Integer PRIMARY KEY, LineColor Integer, LineStyle Integer, "
                       "LineWidth Integer, ControlValue Integer, StartPointX float, StartPointY float, "
                       "StartPointZ float, EndPointX float, EndPointY float, EndPointZ float, CertenPointX float, "
                       "CertenPointY float, CertenPointZ float, R float, LineGroupXh Integer, LineType Integer, "
                       "LineGroupUseType Integer, LineGroupTag Integer, tag1 Integer, tag2 Integer, tagD float, "
                       "lsSelected Boolean, lsDeleted Boolean, lsCopied Boolean, LineStr Text, MinX float, "
                       "MinY float, MaxX float, MaxY float)"}));
    EXPECT_EQ(raw.column("SELECT Name || '=' || PropertyStr FROM FileInfo"), QStringList{"FileVer=3"});
    // Row 2 of object 1 on page 1.
    EXPECT_EQ(raw.column("SELECT Pagename || '|' || Color || '|' || LineStyle || '|' || LineWidth || '|' || Dotsize "
                         "|| '|' || LineGroupXh || '|' || lsSelected FROM Page1 WHERE LineNumber = 2"),
              QStringList{"名称 1  [?]|clRed|psDot|6|2|1|1"});
    EXPECT_EQ(raw.column("SELECT Color FROM Page1 WHERE LineNumber = 1"), QStringList{"$00123456"});
    EXPECT_TRUE(raw.column("SELECT LineString FROM Page1 WHERE LineNumber = 1")[0].endsWith("[?]"));
    // Window data: 32 rows of kind 717 per page, texts ending in ">".
    EXPECT_EQ(raw.column("SELECT LineGroupXh || ':' || count(*) FROM WindowData WHERE LineGroupUseType = 717 "
                         "GROUP BY LineGroupXh"),
              (QStringList{"1:32", "2:32", "3:32"}));
    const QString prop = raw.column("SELECT LineStr FROM WindowData ORDER BY ID LIMIT 1")[0];
    EXPECT_TRUE(prop.startsWith("pageName=<页面1>uwWidth=<0>"));
    EXPECT_TRUE(prop.contains("ScaleX=<1>ScaleY=<2>"));
    EXPECT_TRUE(prop.contains("isOrthoMode=<-1>"));
    EXPECT_TRUE(prop.contains("du=<12.500000000000000>"));
    EXPECT_TRUE(prop.endsWith("backColor=<16777215>>"));
    const QString text = raw.column("SELECT LineStr FROM WindowData WHERE LineGroupXh = 1 ORDER BY ID LIMIT 1 "
                                    "OFFSET 3")[0];
    EXPECT_EQ(text, QString("LineStr=") + QChar(5) + QChar(6) + "PageName=" + QChar(5) + "文字" + QChar(6) +
                        "LineStyle=" + QChar(5) + "psDashDot" + QChar(6) + ">");
}

TEST(ProjectFile, FewerPagesDropOldOnesAndUnusedAttachments)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.zeri");
    TPageOlinesSetData d = sampleProject();
    d.LineStreamList.append({7, false, false, {}}); // listed, referenced, never loaded
    d.pageOlinesSet[2][1][1].LineGroupTag = kAttachmentLineTag;
    d.pageOlinesSet[2][1][1].tagD = 7.9;
    {
        TLineFDBase db(file);
        db.PutStream({7, false, true, "seven"});
        db.SavePageOlinesSetData(d);
    }
    d.WindowDataSet.removeLast();
    d.pageOlinesSet.removeLast(); // page 3 held attachment 2
    {
        TLineFDBase db(file);
        db.SavePageOlinesSetData(d);
        EXPECT_FALSE(db.PageExists(3));
        EXPECT_TRUE(db.PageExists("page2"));
        EXPECT_FALSE(db.StreamExists(2));
        TLineStreamItem item;
        ASSERT_TRUE(db.GetSream(7, item));
        EXPECT_EQ(item.LineStream, "seven");
    }
    RawDb raw(file);
    EXPECT_EQ(raw.column("SELECT count(*) FROM WindowData WHERE LineGroupXh = 3"), QStringList{"0"});
    EXPECT_EQ(readAll(file).WindowDataSet.size(), 3);
}

TEST(ProjectFile, FailedSaveLeavesFileUnchanged)
{
    QTemporaryDir dir;
    const QString file = savedSample(dir, "p.zeri", 2);
    // Two ways to fail half-way: the database refuses the rows of page 2, or
    // page 2 holds a number that cannot be stored. The new project has fewer
    // pages, so a careless save would also drop page 3.
    rebuildPage(file, 2, "LineTag2 Integer CHECK (LineTag2 <> -99)");
    const QByteArray before = fileHash(file);
    for (int variant = 0; variant < 2; ++variant) {
        TPageOlinesSetData d = sampleProject();
        d.WindowDataSet.removeLast();
        d.pageOlinesSet.removeLast();
        d.WindowDataSet[1].pageName = "改名";
        if (variant == 0)
            d.pageOlinesSet[2][1][1].tag2 = -99;
        else
            d.pageOlinesSet[2][2][1].Points[0].X = std::numeric_limits<double>::quiet_NaN();
        TLineFDBase db(file);
        try {
            db.SavePageOlinesSetData(d, {}, 3);
            ADD_FAILURE() << "save reported success";
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().startsWith("保存工程文件失败")) << e.message().toStdString();
        }
        EXPECT_EQ(db.ReadFileVer(), 2);
    }
    EXPECT_EQ(fileHash(file), before);
    const TPageOlinesSetData back = readAll(file);
    ASSERT_EQ(back.WindowDataSet.size(), 4);
    EXPECT_EQ(back.WindowDataSet[1].pageName, "页面1");
    EXPECT_TRUE(SameSet(back.pageOlinesSet[3], sampleProject().pageOlinesSet[3]));
}

TEST(ProjectFile, DamagedAndForeignFiles)
{
    QTemporaryDir dir;
    const QString good = savedSample(dir, "good.zeri", 3);
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray bytes = g.readAll();
    g.close();
    const QByteArray variants[] = {QByteArray("this is not a project file, just text\n").repeated(50), bytes.left(100),
                                   bytes.left(bytes.size() / 2)};
    int n = 0;
    for (const QByteArray& v : variants) {
        const QString file = dir.filePath(QString("bad%1.zeri").arg(n++));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(v);
        f.close();
        try {
            TLineFDBase db(file);
            TPageOlinesSetData d;
            db.ReadPageOlinesSetData(d);
            for (int p = 1; p < d.pageOlinesSet.size(); ++p)
                db.ReadOLinesSet(QString("Page%1").arg(p));
            ADD_FAILURE() << "damaged file " << n << " was read";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), kFormatError) << n;
        }
        QFile again(file);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), v) << n;
    }
}

TEST(ProjectFile, VersionsPageNamesAndObjectRebuild)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("v.zeri");
    {
        RawDb raw(file);
        raw.exec("CREATE TABLE Other (a)");
        // A foreign writer's page: objects 0, 2 and 5, one of zero length.
        raw.exec("CREATE TABLE Page1 (LineNumber Integer PRIMARY KEY, Pagename string, Color string, LineStyle "
                 "string, LineWidth Integer, Dotsize Integer, Point1X float, Point1Y float, Point1Pr float, Point2X "
                 "float, Point2Y float, Point2Pr float, PointOX float, PointOY float, ArcR float, LineGroupXh Integer, "
                 "LineGroupUseType Integer, LineGroupTag Integer, LineTag1 Integer, LineTag2 Integer, LineTagD Float, "
                 "LineString string, lsSelected Boolean, lsDeleted Boolean, lsCopied Boolean)");
        raw.exec("INSERT INTO Page1 (Pagename, Color, LineStyle, Point2X, LineGroupXh, LineString) VALUES "
                 "('a', 'clRed', 'psDot', 1, 0, 'x[?]y[?]'), ('b', '255', 'nonsense', 1, 5, ''), "
                 "('c[?]', '$0000FF00', 'psS', 0, 2, 'p[?]'), ('d', 'clBlack', 'psSolid', 2, 0, '')");
    }
    const QByteArray before = fileHash(file);
    TLineFDBase db(file);
    EXPECT_EQ(db.ReadFileVer(), 0);
    TPageOlinesSetData untouched;
    untouched.pageOlinesSet.resize(5);
    db.ReadPageOlinesSetData(untouched); // no window data: nothing read
    EXPECT_EQ(untouched.pageOlinesSet.size(), 5);
    const TOLinesSet set = db.ReadOLinesSet("page1");
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[1].size(), 3); // index 0 first, both its rows
    EXPECT_EQ(set[1][1].lineStr, "x");
    EXPECT_EQ(set[1][1].LineStyle, psDot);
    EXPECT_EQ(set[2][1].pageName, "c"); // the zero-length object is kept
    EXPECT_EQ(set[2][1].LineColor, 0x00FF00);
    EXPECT_EQ(set[3][1].LineColor, 255);
    EXPECT_EQ(set[3][1].LineStyle, psSolid);

    // Page names come from data: quoted, and unknown names read nothing.
    EXPECT_TRUE(db.ReadOlines("Page1\"; DROP TABLE Other; --").isEmpty());
    EXPECT_TRUE(db.PageExists("other"));
    EXPECT_TRUE(db.ReadOLinesSet("Page9").size() == 1);
    EXPECT_EQ(fileHash(file), before); // reading a foreign file changed nothing
    db.SaveFileVer(4);
    EXPECT_EQ(db.ReadFileVer(), 4);
}

// The objects of a page from its rows' object indexes, in row order: runs
// in rising order (as saved) and rows of one object apart come out the same,
// ordered by index; index 0 only when the first row has it, indexes below
// 0 never.
TEST(ProjectFile, ObjectsAreGroupedByTheirIndexInAnyRowOrder)
{
    struct Case
    {
        QList<int> rows;
        QList<QList<int>> objects; // the row numbers (from 1) of each object
    };
    const QList<Case> cases{
        {{1, 1, 2, 3, 3, 3}, {{1, 2}, {3}, {4, 5, 6}}},
        {{0, 0, 1, 4}, {{1, 2}, {3}, {4}}},
        {{-1, 0, 1, 2}, {{3}, {4}}},
        {{1, 2, 1, 0, 2}, {{1, 3}, {2, 5}}},
        {{3, 0, 1, 3}, {{3}, {1, 4}}},
        {{0, -2, 0, 2, 1}, {{1, 3}, {5}, {4}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::PrintToString(k.rows));
        QTemporaryDir dir;
        const QString file = dir.filePath("g.zeri");
        {
            RawDb raw(file);
            raw.exec("CREATE TABLE Page1 (LineNumber Integer PRIMARY KEY, Pagename string, Color string, LineStyle "
                     "string, LineWidth Integer, Dotsize Integer, Point1X float, Point1Y float, Point1Pr float, "
                     "Point2X float, Point2Y float, Point2Pr float, PointOX float, PointOY float, ArcR float, "
                     "LineGroupXh Integer, LineGroupUseType Integer, LineGroupTag Integer, LineTag1 Integer, "
                     "LineTag2 Integer, LineTagD Float, LineString string, lsSelected Boolean, lsDeleted Boolean, "
                     "lsCopied Boolean)");
            for (qsizetype r = 0; r < k.rows.size(); ++r)
                raw.exec(QString("INSERT INTO Page1 (Pagename, Color, LineStyle, Point1X, LineGroupXh, LineString) "
                                 "VALUES ('[?]', 'clRed', 'psSolid', %1, %2, 'n%1[?]')")
                             .arg(r + 1)
                             .arg(k.rows[r]));
        }
        TLineFDBase db(file);
        const TOLinesSet set = db.ReadOLinesSet("Page1");
        QList<QList<int>> objects;
        for (qsizetype i = 1; i < set.size(); ++i) {
            QList<int> rows;
            for (qsizetype j = 1; j < set[i].size(); ++j) {
                rows.append(int(set[i][j].Points[0].X));
                EXPECT_EQ(set[i][j].lineStr, QString("n%1").arg(rows.last()));
            }
            objects.append(rows);
        }
        EXPECT_EQ(objects, k.objects);
    }
}

TEST(ProjectFile, WindowDataReadingStopsAtFirstMissingEntry)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("w.zeri");
    TPageOlinesSetData d = sampleProject();
    {
        TLineFDBase db(file);
        db.SavePageOlinesSetData(d);
    }
    {
        RawDb raw(file);
        raw.exec("UPDATE WindowData SET LineStr = replace(LineStr, 'miao=', 'gone=') WHERE ID = 1");
        raw.exec("DELETE FROM WindowData WHERE LineGroupXh = 2 AND ID > (SELECT min(ID) + 20 FROM WindowData "
                 "WHERE LineGroupXh = 2)");
    }
    const TPageOlinesSetData back = readAll(file);
    const TWindowData& w1 = back.WindowDataSet[1];
    EXPECT_EQ(w1.du, 12.5);        // read before the gap
    EXPECT_EQ(w1.miao, 0);         // the missing entry
    EXPECT_FALSE(w1.GridVisibled); // and everything after it
    EXPECT_EQ(w1.movePt.X, 0);
    EXPECT_EQ(w1.backColor, 0);
    EXPECT_EQ(w1.Line24.tag1, 1024); // working lines are separate rows
    const TWindowData& w2 = back.WindowDataSet[2];
    EXPECT_EQ(w2.backColor, 0xFFFFFF);
    EXPECT_EQ(w2.Line24.tag1, 0); // row 25 is gone: an empty line
    EXPECT_EQ(w2.Line24.Points[1].X, 0);
}

TEST(ProjectFile, LoadWholeProjectAndRefuseNewerVersions)
{
    QTemporaryDir dir;
    const QString file = savedSample(dir, "l.zeri", 0);
    TPageOlinesSetData d;
    // No version row: the version kept in page 1's view line.
    EXPECT_EQ(LoadProjectFile(file, d), 2);
    ASSERT_EQ(d.pageOlinesSet.size(), 4);
    EXPECT_TRUE(SameSet(d.pageOlinesSet[3], sampleProject().pageOlinesSet[3]));

    for (int v : {4, 17}) {
        TLineFDBase(file).SaveFileVer(v);
        TPageOlinesSetData kept = d;
        try {
            LoadProjectFile(file, kept);
            ADD_FAILURE() << "version " << v << " was opened";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), "当前软件版本低于工程文件要求的版本，请更新软件后打开！");
        }
        EXPECT_EQ(kept.pageOlinesSet.size(), 4);
    }
    TLineFDBase(file).SaveFileVer(3);
    EXPECT_EQ(LoadProjectFile(file, d), 3);
    try {
        LoadProjectFile(dir.filePath("missing.zeri"), d);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QString("工程文件:\"%1\"，不存在").arg(dir.filePath("missing.zeri")));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.zeri")));
}

// ---- project files from outside --------------------------------------------

TEST(HostileProjectFile, StoredCodeAndForeignTablesAreRefused)
{
    QTemporaryDir dir;
    const QString good = savedSample(dir, "good.zeri", 3);
    const struct
    {
        const char* what;
        const char* sql;
    } cases[] = {
        {"trigger deleting the page just saved", "CREATE TRIGGER t AFTER INSERT ON Page1 BEGIN DELETE FROM Page1; END"},
        {"trigger on the window data", "CREATE TRIGGER t BEFORE DELETE ON WindowData BEGIN SELECT 1; END"},
        {"view named like a page", "CREATE VIEW Page4 AS SELECT * FROM Page1"},
        {"endless recursive view",
         "CREATE VIEW Page4 AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x AS "
         "LineNumber FROM c"},
        {"page without a column", "ALTER TABLE Page2 DROP COLUMN lsCopied"},
        {"page with a column more", "ALTER TABLE Page2 ADD COLUMN Extra Integer"},
        {"page with a computed column",
         "ALTER TABLE Page3 ADD COLUMN Extra Integer GENERATED ALWAYS AS (LineGroupXh + 1) VIRTUAL"},
        {"window data with another column", "ALTER TABLE WindowData RENAME COLUMN LineStr TO Other"},
        {"attachments of another layout", "DROP TABLE LineStreamTable; CREATE TABLE LineStreamTable (ID, Bytes)"},
        {"virtual table", "CREATE VIRTUAL TABLE Page5 USING fts5(LineString)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QString::fromUtf8(c.what) + ".zeri");
        ASSERT_TRUE(QFile::copy(good, file));
        RawDb(file).exec(QString::fromUtf8(c.sql));
        const QByteArray before = fileHash(file);
        TPageOlinesSetData d;
        d.pageOlinesSet.resize(2);
        try {
            LoadProjectFile(file, d);
            ADD_FAILURE() << "opened";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), kFormatError);
        }
        EXPECT_EQ(d.pageOlinesSet.size(), 2); // the caller's project untouched
        // Nor can a save into the file be made to run what it holds.
        EXPECT_THROW(TLineFDBase(file).SavePageOlinesSetData(sampleProject()), TarvolaError);
        EXPECT_EQ(fileHash(file), before);
    }
    // Tables the program does not read, and indexes, are left alone.
    RawDb(good).exec("CREATE TABLE Notes (a, b); CREATE INDEX ix ON Page1 (LineGroupXh)");
    TPageOlinesSetData d;
    EXPECT_EQ(LoadProjectFile(good, d), 3);
    EXPECT_TRUE(SameSet(d.pageOlinesSet[2], sampleProject().pageOlinesSet[2]));
}

TEST(HostileProjectFile, ColumnsAreReadByName)
{
    QTemporaryDir dir;
    const QString file = savedSample(dir, "r.zeri", 3);
    // Pages and window data whose columns are stored in another order.
    rebuildPage(file, 2, {}, true);
    {
        RawDb raw(file);
        raw.exec("CREATE TABLE w2 (MaxY float, MaxX float, MinY float, MinX float, LineStr Text, lsCopied Boolean, "
                 "lsDeleted Boolean, lsSelected Boolean, tagD float, tag2 Integer, tag1 Integer, LineGroupTag "
                 "Integer, LineGroupUseType Integer, LineType Integer, LineGroupXh Integer, R float, CertenPointZ "
                 "float, CertenPointY float, CertenPointX float, EndPointZ float, EndPointY float, EndPointX float, "
                 "StartPointZ float, StartPointY float, StartPointX float, ControlValue Integer, LineWidth Integer, "
                 "LineStyle Integer, LineColor Integer, ID Integer PRIMARY KEY)");
        raw.exec("INSERT INTO w2 SELECT MaxY, MaxX, MinY, MinX, LineStr, lsCopied, lsDeleted, lsSelected, tagD, "
                 "tag2, tag1, LineGroupTag, LineGroupUseType, LineType, LineGroupXh, R, CertenPointZ, CertenPointY, "
                 "CertenPointX, EndPointZ, EndPointY, EndPointX, StartPointZ, StartPointY, StartPointX, "
                 "ControlValue, LineWidth, LineStyle, LineColor, ID FROM WindowData");
        raw.exec("DROP TABLE WindowData; ALTER TABLE w2 RENAME TO WindowData");
    }
    TPageOlinesSetData d;
    EXPECT_EQ(LoadProjectFile(file, d), 3);
    const TPageOlinesSetData sample = sampleProject();
    ASSERT_EQ(d.pageOlinesSet.size(), 4);
    for (int p = 1; p <= 3; ++p) {
        expectSameWindow(sample.WindowDataSet[p], d.WindowDataSet[p]);
        EXPECT_TRUE(SameSet(sample.pageOlinesSet[p], d.pageOlinesSet[p])) << p;
    }
    // Saved into the same tables (written by name) and read back whole.
    TPageOlinesSetData more = sample;
    more.pageOlinesSet[2].append(more.pageOlinesSet[2][1]);
    TOLines& added = more.pageOlinesSet[2].last();
    for (qsizetype j = 1; j < added.size(); ++j)
        added[j].LineGroupXh = int(more.pageOlinesSet[2].size() - 1); // the store numbers objects by position
    TLineFDBase(file).SavePageOlinesSetData(more, {}, 3);
    EXPECT_EQ(LoadProjectFile(file, d), 3);
    EXPECT_EQ(d.pageOlinesSet[2].size(), more.pageOlinesSet[2].size());
    EXPECT_TRUE(SameSet(more.pageOlinesSet[2], d.pageOlinesSet[2]));
}

TEST(HostileProjectFile, SaveThatTheFileDoesNotHoldIsAFailure)
{
    QTemporaryDir dir;
    // A constraint of the file quietly drops every line but one per object,
    // or replaces the earlier lines of an object by its later ones.
    for (const char* column :
         {"LineGroupXh Integer UNIQUE ON CONFLICT IGNORE", "LineGroupXh Integer UNIQUE ON CONFLICT REPLACE"}) {
        const QString file = savedSample(dir, "u.zeri", 3);
        rebuildPage(file, 1, column);
        const QByteArray before = fileHash(file);
        TPageOlinesSetData d = sampleProject();
        d.pageOlinesSet[1][1][1].tag2 = 7;
        try {
            TLineFDBase(file).SavePageOlinesSetData(d, {}, 3);
            ADD_FAILURE() << "save reported success: " << column;
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().startsWith("保存工程文件失败，文件未作改动")) << e.message().toStdString();
        }
        EXPECT_EQ(fileHash(file), before) << column;
        QFile::remove(file);
    }
}

TEST(HostileProjectFile, DamagedFileIsNeitherOpenedNorSavedInPlace)
{
    QTemporaryDir dir;
    const QString file = savedSample(dir, "d.zeri", 3);
    int64_t pageSize = 0, root = 0;
    {
        RawDb raw(file);
        pageSize = raw.column("PRAGMA page_size")[0].toLongLong();
        root = raw.column("SELECT rootpage FROM sqlite_master WHERE name = 'Page3'")[0].toLongLong();
    }
    {
        // Page 3's table: its page header no longer names a page kind.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek((root - 1) * pageSize));
        f.write(QByteArray(8, '\x7f'));
    }
    const QByteArray before = fileHash(file);
    {
        TLineFDBase opens(file); // the file still opens
    }
    TPageOlinesSetData d;
    try {
        LoadProjectFile(file, d);
        ADD_FAILURE() << "damaged file opened";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), kFormatError);
    }
    try {
        TLineFDBase(file).SavePageOlinesSetData(sampleProject(), {}, 3);
        ADD_FAILURE() << "saved into a damaged file";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), "保存工程文件失败，文件未作改动：工程文件已损坏，不能在原文件上保存，请另存为新的文件");
    }
    EXPECT_EQ(fileHash(file), before);
}

TEST(HostileProjectFile, ReadingIsBounded)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("b.zeri");
    TPageOlinesSetData big = sampleProject();
    for (int k = 0; k < 500; ++k)
        big.pageOlinesSet[1][1].append(line(k, 0, k, 1));
    TLineFDBase(file).SavePageOlinesSetData(big, {}, 3);
    TPageOlinesSetData d;
    const int64_t old = TLineFDBase::SetOperationBudget(2000);
    try {
        LoadProjectFile(file, d);
        ADD_FAILURE() << "read beyond the budget";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), kFormatError);
    }
    TLineFDBase::SetOperationBudget(old);
    EXPECT_EQ(LoadProjectFile(file, d), 3);
    EXPECT_EQ(d.pageOlinesSet[1][1].size(), big.pageOlinesSet[1][1].size());
}
