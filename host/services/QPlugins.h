#pragma once
// The process's service tree: services registered under slash-separated
// paths, found by path or by id and asked for interfaces identified by
// GUIDs; the module loaders that bring plug-in modules into the process; the
// routers asked when a lookup fails; and the notification service. The tree
// lives in this shared library, which the program and every plug-in link, so
// all of them see the same one.
#include <QHash>
#include <QLibrary>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>

class TQServices;

// Base of every object in the tree. An interface is a plain abstract class
// with a static IID; a service hands it out from QueryInterface.
class TQService : public std::enable_shared_from_this<TQService>
{
public:
    TQService(const QUuid& id, const QString& name);
    virtual ~TQService();
    TQService(const TQService&) = delete;
    TQService& operator=(const TQService&) = delete;

    const QUuid& Id() const { return m_id; }
    const QString& Name() const { return m_name; }
    TQServices* Parent() const { return m_parent; }
    // Full path, "/Services/Option/SysOption".
    QString Path() const;

    // The object that answers a request for this service: the service
    // itself, or a new object for services that stand for a class.
    virtual std::shared_ptr<TQService> GetInstance();
    // Pointer to the interface IID implemented by this object, or nullptr.
    virtual void* QueryInterface(const QUuid& iid);
    // The generic call with named parameters; a service that answers it may
    // add named results. False for a service that does not answer it.
    virtual bool Execute(const QVariantMap& params, QVariantMap& results);

private:
    friend class TQServices;
    QUuid m_id;
    QString m_name;
    TQServices* m_parent = nullptr;
};

using TQServicePtr = std::shared_ptr<TQService>;

// QueryInterface of an object that implements the interfaces Is...:
//   if (void* p = QueryInterfaceOf<IMine, IOther>(this, iid)) return p;
//   return Base::QueryInterface(iid);
template <class... Is, class T>
void* QueryInterfaceOf(T* self, const QUuid& iid)
{
    void* p = nullptr;
    ((p == nullptr && iid == Is::IID ? (p = static_cast<Is*>(self)) : nullptr), ...);
    return p;
}

// The interface IID of a service's instance, owned through the returned
// pointer (which keeps the instance alive); empty when the service is
// missing or does not offer it.
template <class I>
std::shared_ptr<I> Supports(const TQServicePtr& service)
{
    if (!service)
        return {};
    TQServicePtr instance = service->GetInstance();
    if (!instance)
        return {};
    void* p = instance->QueryInterface(I::IID);
    if (!p)
        return {};
    return std::shared_ptr<I>(instance, static_cast<I*>(p));
}

// A folder of services.
class TQServices : public TQService
{
public:
    TQServices(const QUuid& id, const QString& name);
    ~TQServices() override;

    void Add(const TQServicePtr& service);
    // Removes every child of that name; returns how many went.
    int RemoveByName(const QString& name);
    void Clear();
    int Count() const { return m_items.size(); }
    TQServicePtr Item(int index) const { return m_items.value(index); }
    TQServicePtr ByName(const QString& name) const;
    // The service at the path below this folder; a leading "/" is optional.
    TQServicePtr FindByPath(const QString& path) const;
    // The folder at the path, created with every missing ancestor.
    TQServices* ForcePath(const QString& path);
    // The first service below this folder whose id is Id, or that offers the
    // interface Id.
    TQServicePtr FindById(const QUuid& id) const;

private:
    QList<TQServicePtr> m_items;
};

// Brings modules into the process and takes them out again.
class TQLoader : public TQService
{
public:
    TQLoader(const QString& name, const QString& folder, const QString& extension);
    ~TQLoader() override;

    const QString& Folder() const { return m_folder; }
    // Loads every module of the folder (no subfolders); returns how many
    // loaded. Failures are collected in Errors().
    int Start();
    // Loads one module file; false with LastError() when it fails.
    virtual bool LoadServices(const QString& fileName) = 0;
    // Unregisters the services of a loaded module.
    virtual bool UnloadServices(const QString& fileName) = 0;
    void UnloadAll();
    bool IsModuleLoaded(const QString& fileName) const;
    QStringList LoadedModules() const { return m_loaded; }
    const QString& LastError() const { return m_lastError; }
    const QStringList& Errors() const { return m_errors; }

protected:
    QString m_lastError;
    QStringList m_loaded; // absolute paths, in load order

private:
    QString m_folder;
    QString m_extension;
    QStringList m_errors;
};

// Loads shared-library modules. A module exports two C entries:
// TarvolaRegisterServices (registers its services; false when it cannot)
// and TarvolaUnregisterServices (removes them). The code of a module stays
// mapped after it is unloaded, so an interface reference still held by a
// caller never points into unmapped code.
class TQDLLLoader : public TQLoader
{
public:
    TQDLLLoader(const QString& folder, const QString& extension, const QString& name = QStringLiteral("Loader_DLL"));
    ~TQDLLLoader() override;
    bool LoadServices(const QString& fileName) override;
    bool UnloadServices(const QString& fileName) override;

private:
    QList<std::shared_ptr<QLibrary>> m_libraries; // parallel to m_loaded
};

inline constexpr const char* kPluginRegisterEntry = "TarvolaRegisterServices";
inline constexpr const char* kPluginUnregisterEntry = "TarvolaUnregisterServices";

// Asked by the manager when a lookup finds nothing; a router that brings in
// the service returns it.
class TQRouter : public TQService
{
public:
    using TQService::TQService;
    virtual TQServicePtr ByPath(const QString& path) = 0;
    virtual TQServicePtr ById(const QUuid& id) = 0;
};

// Notifications by id with named parameters, delivered at once on the
// sender's thread.
class TQNotifyManager
{
public:
    using Receiver = std::function<void(int id, const QVariantMap& params)>;
    // Sent by a loader: once without parameters when it starts, then once per
    // module with "File".
    static constexpr int NID_LOADING = 8;
    static constexpr int NID_LOADED = 2;

    int IdByName(const QString& name);
    int Subscribe(int id, Receiver receiver); // returns a handle
    void Unsubscribe(int handle);
    void Send(int id, const QVariantMap& params = {});

private:
    struct Subscription
    {
        int handle;
        int id;
        Receiver receiver;
    };
    QHash<QString, int> m_ids;
    QList<Subscription> m_subscriptions;
    int m_nextId = 100;
    int m_nextHandle = 1;
};

// Root of the tree, with its loaders and routers; one per process.
class TQPluginsManager : public TQServices
{
public:
    static TQPluginsManager& Instance();

    // The service at the path; on a miss each router has its chance.
    TQServicePtr ByPath(const QString& path);
    TQServicePtr ById(const QUuid& id);

    void AddLoader(const std::shared_ptr<TQLoader>& loader);
    void AddRouter(const std::shared_ptr<TQRouter>& router);
    std::shared_ptr<TQLoader> LoaderByName(const QString& name) const;
    const QList<std::shared_ptr<TQLoader>>& Loaders() const { return m_loaders; }
    // Loads the modules of every loader; returns the failures' texts.
    QStringList Start();
    // Unloads every module (last loaded first) and drops loaders and routers.
    void Stop();

    // Loads one module through the named loader, the way lazy loads do:
    // fails on an empty or unknown loader name, an empty module name, or a
    // module the loader has already loaded. Module is made absolute against
    // the installation folder.
    bool LoadModule(const QString& loaderName, const QString& module);

    std::recursive_mutex& Locker() { return m_locker; }
    TQNotifyManager& Notifies() { return m_notifies; }

private:
    TQPluginsManager();
    QList<std::shared_ptr<TQLoader>> m_loaders;
    QList<std::shared_ptr<TQRouter>> m_routers;
    std::recursive_mutex m_locker;
    TQNotifyManager m_notifies;
};
