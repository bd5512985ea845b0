#pragma once
#include <QString>
#include <cstdlib>

// Folder of files that the tests read (tests/data).
inline QString TestDataPath(const QString& name)
{
    const char* dir = std::getenv("TARVOLA_TEST_DATA");
    return QString::fromLocal8Bit(dir ? dir : ".") + "/" + name;
}
