#include "QPlugins.h"

#include "HostPaths.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {
QStringList PathParts(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString ModuleKey(const QString& fileName) { return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()); }
} // namespace

// ---------------------------------------------------------------- TQService

TQService::TQService(const QUuid& id, const QString& name) : m_id(id), m_name(name) {}

TQService::~TQService() = default;

QString TQService::Path() const
{
    if (!m_parent)
        return QString();
    return m_parent->Path() + QLatin1Char('/') + m_name;
}

std::shared_ptr<TQService> TQService::GetInstance() { return shared_from_this(); }

void* TQService::QueryInterface(const QUuid&) { return nullptr; }

bool TQService::Execute(const QVariantMap&, QVariantMap&) { return false; }

// --------------------------------------------------------------- TQServices

TQServices::TQServices(const QUuid& id, const QString& name) : TQService(id, name) {}

TQServices::~TQServices() { Clear(); }

void TQServices::Add(const TQServicePtr& service)
{
    if (!service)
        return;
    if (service->m_parent && service->m_parent != this)
        service->m_parent->m_items.removeAll(service);
    service->m_parent = this;
    if (!m_items.contains(service))
        m_items.append(service);
}

int TQServices::RemoveByName(const QString& name)
{
    int removed = 0;
    for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
        if (m_items[i]->Name().compare(name, Qt::CaseInsensitive) == 0) {
            TQServicePtr s = m_items.takeAt(i);
            s->m_parent = nullptr;
            ++removed;
        }
    }
    return removed;
}

void TQServices::Clear()
{
    // Last registered first, as modules are taken down.
    while (!m_items.isEmpty()) {
        TQServicePtr s = m_items.takeLast();
        s->m_parent = nullptr;
    }
}

TQServicePtr TQServices::ByName(const QString& name) const
{
    // Names compare without regard to case, as the plug-in list's paths do.
    for (const TQServicePtr& s : m_items)
        if (s->Name().compare(name, Qt::CaseInsensitive) == 0)
            return s;
    return {};
}

TQServicePtr TQServices::FindByPath(const QString& path) const
{
    const QStringList parts = PathParts(path);
    if (parts.isEmpty())
        return {};
    const TQServices* folder = this;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        TQServicePtr s = folder->ByName(parts[i]);
        if (!s)
            return {};
        if (i == parts.size() - 1)
            return s;
        folder = dynamic_cast<const TQServices*>(s.get());
        if (!folder)
            return {};
    }
    return {};
}

TQServices* TQServices::ForcePath(const QString& path)
{
    TQServices* folder = this;
    for (const QString& part : PathParts(path)) {
        TQServicePtr s = folder->ByName(part);
        auto* sub = dynamic_cast<TQServices*>(s.get());
        if (!sub) {
            auto created = std::make_shared<TQServices>(QUuid::createUuid(), part);
            folder->Add(created);
            sub = created.get();
        }
        folder = sub;
    }
    return folder;
}

TQServicePtr TQServices::FindById(const QUuid& id) const
{
    for (const TQServicePtr& s : m_items) {
        if (s->Id() == id || s->QueryInterface(id))
            return s;
        if (auto* sub = dynamic_cast<const TQServices*>(s.get()))
            if (TQServicePtr found = sub->FindById(id))
                return found;
    }
    return {};
}

// ----------------------------------------------------------------- TQLoader

TQLoader::TQLoader(const QString& name, const QString& folder, const QString& extension)
    : TQService(QUuid::createUuid(), name), m_folder(folder), m_extension(extension)
{}

TQLoader::~TQLoader() = default;

int TQLoader::Start()
{
    m_errors.clear();
    TQNotifyManager& notifies = TQPluginsManager::Instance().Notifies();
    notifies.Send(TQNotifyManager::NID_LOADING);
    const QDir dir(m_folder);
    if (!dir.exists())
        return 0;
    QString pattern = m_extension;
    if (!pattern.startsWith(QLatin1Char('.')))
        pattern.prepend(QLatin1Char('.'));
    int count = 0;
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*") + pattern}, QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        notifies.Send(TQNotifyManager::NID_LOADING, {{QStringLiteral("File"), f.fileName()}});
        if (IsModuleLoaded(f.absoluteFilePath()))
            continue;
        if (LoadServices(f.absoluteFilePath()))
            ++count;
        else
            m_errors.append(m_lastError);
    }
    return count;
}

void TQLoader::UnloadAll()
{
    while (!m_loaded.isEmpty())
        if (!UnloadServices(m_loaded.last()))
            m_loaded.removeLast();
}

bool TQLoader::IsModuleLoaded(const QString& fileName) const
{
    const QString key = ModuleKey(fileName);
    for (const QString& m : m_loaded)
        if (m.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// -------------------------------------------------------------- TQDLLLoader

TQDLLLoader::TQDLLLoader(const QString& folder, const QString& extension, const QString& name)
    : TQLoader(name, folder, extension)
{}

TQDLLLoader::~TQDLLLoader() { UnloadAll(); }

bool TQDLLLoader::LoadServices(const QString& fileName)
{
    const QString key = ModuleKey(fileName);
    m_lastError.clear();
    if (!QFileInfo(key).isFile()) {
        m_lastError = QStringLiteral("插件模块%1不存在").arg(QDir::toNativeSeparators(key));
        return false;
    }
    auto lib = std::make_shared<QLibrary>(key);
    lib->setLoadHints(QLibrary::PreventUnloadHint);
    if (!lib->load()) {
        m_lastError = QStringLiteral("插件模块%1载入失败：%2").arg(QDir::toNativeSeparators(key), lib->errorString());
        return false;
    }
    using RegisterFn = bool (*)();
    using UnregisterFn = void (*)();
    auto reg = reinterpret_cast<RegisterFn>(lib->resolve(kPluginRegisterEntry));
    if (!reg) {
        m_lastError = QStringLiteral("插件模块%1没有注册入口%2")
                          .arg(QDir::toNativeSeparators(key), QString::fromLatin1(kPluginRegisterEntry));
        lib->unload();
        return false;
    }
    bool ok = false;
    QString reason;
    try {
        ok = reg();
    } catch (const std::exception& e) {
        reason = QString::fromUtf8(e.what());
    } catch (...) {
        reason = QStringLiteral("未知错误");
    }
    if (!ok) {
        // Take back whatever the module registered before it gave up.
        if (auto unreg = reinterpret_cast<UnregisterFn>(lib->resolve(kPluginUnregisterEntry))) {
            try {
                unreg();
            } catch (...) {}
        }
        lib->unload();
        m_lastError = QStringLiteral("插件模块%1注册服务失败").arg(QDir::toNativeSeparators(key));
        if (!reason.isEmpty())
            m_lastError += QStringLiteral("：") + reason;
        return false;
    }
    m_loaded.append(key);
    m_libraries.append(lib);
    return true;
}

bool TQDLLLoader::UnloadServices(const QString& fileName)
{
    const QString key = ModuleKey(fileName);
    for (qsizetype i = m_loaded.size() - 1; i >= 0; --i) {
        if (m_loaded[i].compare(key, Qt::CaseInsensitive) != 0)
            continue;
        std::shared_ptr<QLibrary> lib = m_libraries.takeAt(i);
        m_loaded.removeAt(i);
        using UnregisterFn = void (*)();
        if (auto unreg = reinterpret_cast<UnregisterFn>(lib->resolve(kPluginUnregisterEntry))) {
            try {
                unreg();
            } catch (...) {}
        }
        lib->unload();
        return true;
    }
    return false;
}

// ----------------------------------------------------------- TQNotifyManager

int TQNotifyManager::IdByName(const QString& name)
{
    auto it = m_ids.constFind(name);
    if (it != m_ids.constEnd())
        return *it;
    const int id = m_nextId++;
    m_ids.insert(name, id);
    return id;
}

int TQNotifyManager::Subscribe(int id, Receiver receiver)
{
    const int handle = m_nextHandle++;
    m_subscriptions.append({handle, id, std::move(receiver)});
    return handle;
}

void TQNotifyManager::Unsubscribe(int handle)
{
    m_subscriptions.removeIf([handle](const Subscription& s) { return s.handle == handle; });
}

void TQNotifyManager::Send(int id, const QVariantMap& params)
{
    // A copy, so a receiver may unsubscribe while it is called.
    const QList<Subscription> subs = m_subscriptions;
    for (const Subscription& s : subs)
        if (s.id == id && s.receiver)
            s.receiver(id, params);
}

// ---------------------------------------------------------- TQPluginsManager

TQPluginsManager::TQPluginsManager() : TQServices(QUuid::createUuid(), QString()) {}

TQPluginsManager& TQPluginsManager::Instance()
{
    // Never destroyed: services of modules may still be registered when the
    // process ends, and their code must not run after the runtime is gone.
    static TQPluginsManager* manager = new TQPluginsManager();
    return *manager;
}

TQServicePtr TQPluginsManager::ByPath(const QString& path)
{
    if (TQServicePtr s = FindByPath(path))
        return s;
    const QList<std::shared_ptr<TQRouter>> routers = m_routers;
    for (const auto& r : routers)
        if (TQServicePtr s = r->ByPath(path))
            return s;
    return {};
}

TQServicePtr TQPluginsManager::ById(const QUuid& id)
{
    if (TQServicePtr s = FindById(id))
        return s;
    const QList<std::shared_ptr<TQRouter>> routers = m_routers;
    for (const auto& r : routers)
        if (TQServicePtr s = r->ById(id))
            return s;
    return {};
}

void TQPluginsManager::AddLoader(const std::shared_ptr<TQLoader>& loader)
{
    std::lock_guard lock(m_locker);
    if (loader && !m_loaders.contains(loader))
        m_loaders.append(loader);
}

void TQPluginsManager::AddRouter(const std::shared_ptr<TQRouter>& router)
{
    if (router && !m_routers.contains(router))
        m_routers.append(router);
}

std::shared_ptr<TQLoader> TQPluginsManager::LoaderByName(const QString& name) const
{
    for (const auto& l : m_loaders)
        if (l->Name().compare(name, Qt::CaseInsensitive) == 0)
            return l;
    return {};
}

QStringList TQPluginsManager::Start()
{
    std::lock_guard lock(m_locker);
    QStringList errors;
    const auto loaders = m_loaders;
    for (const auto& l : loaders) {
        l->Start();
        errors += l->Errors();
    }
    return errors;
}

void TQPluginsManager::Stop()
{
    std::lock_guard lock(m_locker);
    for (qsizetype i = m_loaders.size() - 1; i >= 0; --i)
        m_loaders[i]->UnloadAll();
    m_loaders.clear();
    m_routers.clear();
}

bool TQPluginsManager::LoadModule(const QString& loaderName, const QString& module)
{
    if (loaderName.isEmpty())
        return false;
    std::lock_guard lock(m_locker);
    std::shared_ptr<TQLoader> loader = LoaderByName(loaderName);
    if (!loader || module.isEmpty())
        return false;
    const QString file = FindFileNoCase(HostAppPath(), module);
    if (loader->IsModuleLoaded(file))
        return false;
    return loader->LoadServices(file);
}
