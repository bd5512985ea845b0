#pragma once
// AutoCAD's registry keys in a folder of their own, for the AutoCAD export
// and its installer: the current user's release and product keys, the
// machine's product key with AutoCAD's folder and, when asked, the add-in's
// registration.
#include "cad/AcadRegistry.h"

#include <QSettings>
#include <QString>

struct TAcadRegistryContent
{
    QString Release = QStringLiteral("R19.1");
    QString Product = QStringLiteral("ACAD-D001:804");
    QString AcadLocation;
    bool AddIn = true;
};

inline QString AcadProductKey(const TAcadRegistryContent& c)
{
    return QStringLiteral("Software/Autodesk/AutoCAD/") + c.Release + QLatin1Char('/') + c.Product;
}

inline void WriteAcadRegistry(const QString& folder, const TAcadRegistryContent& c)
{
    QSettings user(folder + QStringLiteral("/HKEY_CURRENT_USER.ini"), QSettings::IniFormat);
    user.setValue(QStringLiteral("Software/Autodesk/AutoCAD/CurVer"), c.Release);
    user.setValue(QStringLiteral("Software/Autodesk/AutoCAD/") + c.Release + QStringLiteral("/CurVer"), c.Product);
    user.setValue(AcadProductKey(c) + QStringLiteral("/Language"), QStringLiteral("zh-CN"));
    QSettings machine(folder + QStringLiteral("/HKEY_LOCAL_MACHINE.ini"), QSettings::IniFormat);
    machine.setValue(AcadProductKey(c) + QStringLiteral("/ProductName"), QStringLiteral("AutoCAD 2014"));
    machine.setValue(AcadProductKey(c) + QStringLiteral("/AcadLocation"), c.AcadLocation);
    if (c.AddIn)
        machine.setValue(AcadProductKey(c) + QStringLiteral("/Applications/TarvolaAddNew/MANAGED"), 1);
}

// Points the export at a registry of its own for the scope's lifetime.
class TAcadRegistryScope
{
public:
    TAcadRegistryScope(const QString& folder, const TAcadRegistryContent& c = {})
    {
        WriteAcadRegistry(folder, c);
        SetAcadRegistryFolder(folder);
    }
    ~TAcadRegistryScope() { SetAcadRegistryFolder(QString()); }
    TAcadRegistryScope(const TAcadRegistryScope&) = delete;
    TAcadRegistryScope& operator=(const TAcadRegistryScope&) = delete;
};
