#pragma once
#include <QString>
#include <cstdlib>

// Folder of files that the tests read (tests/data): TARVOLA_TEST_DATA when
// set, else the folder beside the test sources the program was built from.
inline QString TestDataPath(const QString& name)
{
    if (const char* dir = std::getenv("TARVOLA_TEST_DATA"))
        return QString::fromLocal8Bit(dir) + "/" + name;
#ifdef QT_TESTCASE_SOURCEDIR
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/") + name;
#else
    return QStringLiteral("./") + name;
#endif
}
