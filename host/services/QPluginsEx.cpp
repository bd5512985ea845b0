#include "QPluginsEx.h"

TJwService::TJwService() : TQService(QUuid::createUuid(), QStringLiteral("JwService")) {}

TJwRegisterService::TJwRegisterService(const QUuid& id, TJwServiceClass servicesClass, const QString& name)
    : TQService(id, name), m_servicesClass(std::move(servicesClass))
{}

TQServicePtr TJwRegisterService::GetInstance()
{
    if (!m_servicesClass)
        return TQService::GetInstance();
    return m_servicesClass();
}

TQPluginsManager& GetPluginsManagerServices() { return TQPluginsManager::Instance(); }

void RegisterServiceObjects(const QString& path, const QList<TQServicePtr>& services)
{
    TQServices* folder = GetPluginsManagerServices().ForcePath(path);
    for (const TQServicePtr& s : services)
        folder->Add(s);
}

void RegisterServiceClass(const QString& path, const QString& name, TJwServiceClass servicesClass)
{
    RegisterServiceObjects(path,
                           {std::make_shared<TJwRegisterService>(QUuid::createUuid(), std::move(servicesClass), name)});
}

void UnregisterServiceNames(const QString& path, const QStringList& names)
{
    auto* folder = dynamic_cast<TQServices*>(GetPluginsManagerServices().FindByPath(path).get());
    if (path.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty())
        folder = &GetPluginsManagerServices();
    if (!folder)
        return;
    for (const QString& n : names)
        folder->RemoveByName(n);
}

TQServicePtr GetServiceByPath(const QString& path) { return GetPluginsManagerServices().ByPath(path); }

bool GetServiceByPathAndIID(const QString& path, const QUuid& iid, std::shared_ptr<void>& intf)
{
    intf.reset();
    TQServicePtr service = GetServiceByPath(path);
    if (!service)
        return false;
    TQServicePtr instance = service->GetInstance();
    if (!instance)
        return false;
    void* p = instance->QueryInterface(iid);
    if (!p)
        return false;
    intf = std::shared_ptr<void>(instance, p);
    return true;
}

QString DateToStr(const QDate& date) { return date.toString(QLatin1String(kShortDateFormat)); }

QString TimeToStr(const QTime& time) { return time.toString(QLatin1String(kLongTimeFormat)); }

QString DateTimeToStr(const QDateTime& dateTime)
{
    const QString date = DateToStr(dateTime.date());
    if (dateTime.time() == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + TimeToStr(dateTime.time());
}
