// A project file from outside: opening it either reads the project or
// raises TarvolaError, in bounded time, and never changes the file.
#include "FuzzSupport.h"

#include "project/LineDataBase.h"
#include "records/TarvolaError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    // A fuzzing run tries many inputs: each may take only a small budget.
    static const bool budget = (TLineFDBase::SetOperationBudget(20'000'000), true);
    (void)budget;
    static const QString file = FuzzScratchFile(".zeri");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Nothing of the previous input may be taken for part of this one.
    for (const char* side : {"-journal", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(side));
    if (!FuzzWriteFile(file, bytes))
        return 0;
    try {
        TPageOlinesSetData project;
        LoadProjectFile(file, project);
        TLineFDBase db(file);
        for (const TLineStreamItem& item : db.ReadLineStreamList()) {
            TLineStreamItem copy;
            db.GetSream(item.ID, copy);
        }
        if (db.PageExists(1))
            db.SelectObject(7, 1, 1);
    } catch (const TarvolaError&) {}
    QFile f(file);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly) && f.readAll() == bytes);
    return 0;
}
