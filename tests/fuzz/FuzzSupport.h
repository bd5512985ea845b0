#pragma once
// Shared pieces of the fuzz targets: a quiet message routine, a Qt core
// application for code that needs one, and a scratch file per process.
#include "records/MessageBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Messages are answered with OK/Yes and not shown.
inline void FuzzSetUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    SetMessageBoxHandler([](const QString&, unsigned short flags, const QString&) {
        return (flags & 0x000F) == MB_YESNO || (flags & 0x000F) == MB_YESNOCANCEL ? IDYES : IDOK;
    });
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tarvola-fuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
}

// As FuzzSetUp, with a GUI application on the off-screen platform, for code
// that measures texts with the fonts (drawn tables).
inline void FuzzSetUpGui()
{
    if (!QCoreApplication::instance()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "tarvola-fuzz";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    FuzzSetUp();
}

// A file in the temporary folder named for this process.
inline QString FuzzScratchFile(const char* suffix)
{
    return QDir::temp().filePath(QStringLiteral("tarvola-fuzz-%1%2").arg(getpid()).arg(QLatin1String(suffix)));
}

inline bool FuzzWriteFile(const QString& file, const QByteArray& bytes)
{
    QFile::remove(file);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size();
}

// A broken promise of a reader: reported and fatal, so both the fuzzer and
// the corpus replay stop on it.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                              \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// As FUZZ_CHECK(a == b) for two texts, printing both when they differ.
#define FUZZ_CHECK_SAME_TEXT(a, b)                                                                                     \
    do {                                                                                                               \
        const QString fuzzA = (a), fuzzB = (b);                                                                        \
        if (fuzzA != fuzzB)                                                                                            \
            std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", qUtf8Printable(fuzzA), qUtf8Printable(fuzzB));           \
        FUZZ_CHECK(fuzzA == fuzzB);                                                                                    \
    } while (0)
