// Saving and re-opening a project of 1,000,000 lines on 100 pages, beside
// plain SQLite calls writing the same rows in one transaction and reading
// them back into objects; each also alone (saving, opening).
#include "persist/ColorText.h"
#include "project/LineDataBase.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kPages = 100;
constexpr int kObjectsPerPage = 2500;
constexpr int kLinesPerObject = 4;

const TPageOlinesSetData& project()
{
    static const TPageOlinesSetData d = [] {
        TPageOlinesSetData p;
        p.WindowDataSet.resize(kPages + 1);
        p.pageOlinesSet.resize(kPages + 1);
        p.LineStreamList.append(TLineStreamItem());
        for (int n = 1; n <= kPages; ++n) {
            p.WindowDataSet[n].pageName = QString("页面%1").arg(n);
            TOLinesSet& page = p.pageOlinesSet[n];
            page.append(TOLines());
            for (int i = 1; i <= kObjectsPerPage; ++i) {
                TOLines o{TLine()};
                for (int k = 0; k < kLinesPerObject; ++k) {
                    TLine l;
                    l.Points[0] = {i * 1.5, k * 2.25, 0};
                    l.Points[1] = {i * 1.5 + 1, k * 2.25 + 1, 0};
                    l.LineColor = k == 0 ? 0x0000FF : 0;
                    l.LineStyle = TLineStyle(k);
                    l.LineWidth = 1;
                    l.ControlValue = 1;
                    l.LineGroupXh = i;
                    l.LineGroupUseType = 31;
                    l.lineStr = k == 0 ? QString("H=1.5W=2.25NAM=桥墩%1").arg(i) : QString();
                    o.append(l);
                }
                page.append(o);
            }
        }
        return p;
    }();
    return d;
}

void SaveProject(const QString& file)
{
    TLineFDBase db(file);
    db.SavePageOlinesSetData(project(), {}, 3);
}

TPageOlinesSetData OpenProject(const QString& file)
{
    TLineFDBase db(file);
    TPageOlinesSetData back;
    db.ReadPageOlinesSetData(back);
    for (int n = 2; n < back.pageOlinesSet.size(); ++n)
        back.pageOlinesSet[n] = db.ReadOLinesSet(QString("Page%1").arg(n));
    return back;
}

// The same rows written with plain SQLite calls: one transaction, one
// prepared insert per table.
void PlainSave(const QByteArray& file)
{
    const TPageOlinesSetData& d = project();
    const QString suffix = "[?]";
    sqlite3* db = nullptr;
    sqlite3_open(file.constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int n = 1; n <= kPages; ++n) {
        const QByteArray create = QString("CREATE TABLE Page%1 (LineNumber Integer PRIMARY KEY, Pagename string, "
                                          "Color string, LineStyle string, LineWidth Integer, Dotsize Integer, "
                                          "Point1X float, Point1Y float, Point1Pr float, Point2X float, Point2Y "
                                          "float, Point2Pr float, PointOX float, PointOY float, ArcR float, "
                                          "LineGroupXh Integer, LineGroupUseType Integer, LineGroupTag Integer, "
                                          "LineTag1 Integer, LineTag2 Integer, LineTagD Float, LineString string, "
                                          "lsSelected Boolean, lsDeleted Boolean, lsCopied Boolean)")
                                      .arg(n)
                                      .toUtf8();
        sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr);
        const QByteArray ins = QString("INSERT INTO Page%1 VALUES (NULL,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
                                       "?,?)")
                                   .arg(n)
                                   .toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ins.constData(), -1, &st, nullptr);
        const TOLinesSet& page = d.pageOlinesSet[n];
        for (qsizetype i = 1; i < page.size(); ++i)
            for (qsizetype j = 1; j < page[i].size(); ++j) {
                const TLine& l = page[i][j];
                // The texts in UTF-8, the file's own encoding.
                const QByteArray name = (l.pageName + suffix).toUtf8(), str = (l.lineStr + suffix).toUtf8();
                const QByteArray color = ColorToString(l.LineColor).toUtf8(),
                                 style = LineStyleToName(l.LineStyle).toUtf8();
                sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_STATIC);
                sqlite3_bind_text(st, 2, color.constData(), int(color.size()), SQLITE_STATIC);
                sqlite3_bind_text(st, 3, style.constData(), int(style.size()), SQLITE_STATIC);
                sqlite3_bind_int(st, 4, l.ControlValue);
                sqlite3_bind_int(st, 5, l.LineWidth);
                int c = 6;
                for (double v : {l.Points[0].X, l.Points[0].Y, l.Points[0].Z, l.Points[1].X, l.Points[1].Y,
                                 l.Points[1].Z, l.po.X, l.po.Y, l.r})
                    sqlite3_bind_double(st, c++, v);
                sqlite3_bind_int(st, 15, int(i));
                sqlite3_bind_int(st, 16, l.LineGroupUseType);
                sqlite3_bind_int(st, 17, l.LineGroupTag);
                sqlite3_bind_int(st, 18, l.tag1);
                sqlite3_bind_int(st, 19, l.tag2);
                sqlite3_bind_double(st, 20, l.tagD);
                sqlite3_bind_text(st, 21, str.constData(), int(str.size()), SQLITE_STATIC);
                sqlite3_bind_int(st, 22, l.lsSelected);
                sqlite3_bind_int(st, 23, l.lsDeleted);
                sqlite3_bind_int(st, 24, l.lsCopied);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
        sqlite3_finalize(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The rows read back with plain SQLite calls, one select per table, into
// the lines, each run of lines of one object index an object.
TPageOlinesSet PlainOpen(const QByteArray& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.constData(), &db);
    TPageOlinesSet pages(kPages + 1);
    for (int n = 1; n <= kPages; ++n) {
        const QByteArray sel = QString("SELECT * FROM Page%1 ORDER BY LineNumber").arg(n).toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sel.constData(), -1, &st, nullptr);
        TOLinesSet& page = pages[n];
        page.append(TOLines());
        int object = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            TLine l;
            auto text = [&](int c) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c));
            };
            l.pageName = text(1);
            l.pageName.chop(3);
            l.LineColor = StringToColor(text(2));
            l.LineStyle = LineStyleFromName(text(3));
            l.ControlValue = sqlite3_column_int(st, 4);
            l.LineWidth = sqlite3_column_int(st, 5);
            l.Points[0] = {sqlite3_column_double(st, 6), sqlite3_column_double(st, 7), sqlite3_column_double(st, 8)};
            l.Points[1] = {sqlite3_column_double(st, 9), sqlite3_column_double(st, 10), sqlite3_column_double(st, 11)};
            l.po = {sqlite3_column_double(st, 12), sqlite3_column_double(st, 13)};
            l.r = sqlite3_column_double(st, 14);
            l.LineGroupXh = sqlite3_column_int(st, 15);
            l.LineGroupUseType = sqlite3_column_int(st, 16);
            l.LineGroupTag = sqlite3_column_int(st, 17);
            l.tag1 = sqlite3_column_int(st, 18);
            l.tag2 = sqlite3_column_int(st, 19);
            l.tagD = sqlite3_column_double(st, 20);
            l.lineStr = text(21);
            l.lineStr.chop(3);
            l.lsSelected = sqlite3_column_int(st, 22);
            l.lsDeleted = sqlite3_column_int(st, 23);
            l.lsCopied = sqlite3_column_int(st, 24);
            if (page.size() == 1 || l.LineGroupXh != object) {
                object = l.LineGroupXh;
                page.append(TOLines{TLine()});
            }
            page.last().append(std::move(l));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return pages;
}

// The data are built before the timed loop.
void BM_SaveAndOpenProject(benchmark::State& state)
{
    project();
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString file = dir.filePath("bench.zeri");
        SaveProject(file);
        benchmark::DoNotOptimize(OpenProject(file));
    }
}

void BM_PlainSqliteSameRows(benchmark::State& state)
{
    project();
    for (auto _ : state) {
        QTemporaryDir dir;
        const QByteArray file = dir.filePath("plain.db").toUtf8();
        PlainSave(file);
        benchmark::DoNotOptimize(PlainOpen(file));
    }
}

void BM_SaveProject(benchmark::State& state)
{
    project();
    for (auto _ : state) {
        QTemporaryDir dir;
        SaveProject(dir.filePath("bench.zeri"));
    }
}

void BM_PlainSqliteSave(benchmark::State& state)
{
    project();
    for (auto _ : state) {
        QTemporaryDir dir;
        PlainSave(dir.filePath("plain.db").toUtf8());
    }
}

// Opening alone: the file is saved once before the timed loop.
void BM_OpenProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("bench.zeri");
    SaveProject(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenProject(file));
}

void BM_PlainSqliteOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray file = dir.filePath("plain.db").toUtf8();
    PlainSave(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainOpen(file));
}

} // namespace

BENCHMARK(BM_PlainSqliteSameRows)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveAndOpenProject)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainSqliteSave)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainSqliteOpen)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(2);
