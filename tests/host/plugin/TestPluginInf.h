#pragma once
// Interfaces between the test modules and the tests.
#include "records/ObjectKinds.h" // kTestPluginKind

#include <QString>
#include <QUuid>

// Offered by the module of the "Plugins" folder at "/Services/Test/Echo".
class ITestEcho
{
public:
    static inline const QUuid IID{"{9B0C6E52-31A4-4F0B-8E2D-7A1C5D3E9F60}"};
    virtual ~ITestEcho() = default;
    virtual QString Echo(const QString& text) = 0;
};

// Offered by the lazily loaded module at "/Services/Test/Lazy".
class ITestProbe
{
public:
    static inline const QUuid IID{"{4F7E2A1B-8C3D-4E5F-9A6B-0C1D2E3F4A5B}"};
    virtual ~ITestProbe() = default;
    // Asks the echo service of the other module, from inside this one.
    virtual QString ProbeEcho(const QString& text) = 0;
    // How often this copy of the module has registered its services.
    virtual int RegisterCount() = 0;
};
