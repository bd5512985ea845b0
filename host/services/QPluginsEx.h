#pragma once
// The program's own service base classes and the helper routines over the
// service tree that every module uses to offer and find services; and the
// program-wide date and time text forms.
#include "QPlugins.h"

#include <QDateTime>
#include <functional>

// Base of the program's own service objects: every instance gets a new
// GUID as id and the name "JwService".
class TJwService : public TQService
{
public:
    TJwService();
    using TQService::TQService;
};

using TJwServiceClass = std::function<std::shared_ptr<TJwService>()>;

// A service standing for a class: each request constructs a new object of
// the class, owned by whoever asked.
class TJwRegisterService : public TQService
{
public:
    TJwRegisterService(const QUuid& id, TJwServiceClass servicesClass, const QString& name);
    TQServicePtr GetInstance() override;

private:
    TJwServiceClass m_servicesClass;
};

// Makes a class reference of T for RegisterServiceClass.
template <class T>
TJwServiceClass JwServiceClass()
{
    return [] { return std::make_shared<T>(); };
}

TQPluginsManager& GetPluginsManagerServices();
// Adds the services under the folder path (created when missing).
void RegisterServiceObjects(const QString& path, const QList<TQServicePtr>& services);
// Registers a class service that answers at Path + "/" + Name.
void RegisterServiceClass(const QString& path, const QString& name, TJwServiceClass servicesClass);
// Removes the named services from the folder path.
void UnregisterServiceNames(const QString& path, const QStringList& names);
// The service at the path (the routers may load its module), or nullptr.
TQServicePtr GetServiceByPath(const QString& path);
// The interface IID of the service at the path; false when either is missing.
bool GetServiceByPathAndIID(const QString& path, const QUuid& iid, std::shared_ptr<void>& intf);
template <class I>
std::shared_ptr<I> GetServiceByPathAndIID(const QString& path)
{
    return Supports<I>(GetServiceByPath(path));
}

// Date and time texts of the whole system, whatever the locale:
// "yyyy/MM/dd" and "hh:nn:ss" (24-hour clock).
inline constexpr const char* kShortDateFormat = "yyyy/MM/dd";
inline constexpr const char* kLongTimeFormat = "HH:mm:ss";
QString DateToStr(const QDate& date);
QString TimeToStr(const QTime& time);
// Date and time separated by a space; the time is left out at midnight.
QString DateTimeToStr(const QDateTime& dateTime);
