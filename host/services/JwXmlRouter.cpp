#include "JwXmlRouter.h"

#include "SystemOptionP.h"

namespace {
// Paths compare without regard to ASCII case and with or without a leading "/".
QString PathKey(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path.toLower();
}
} // namespace

TJwXmlRouter::TJwXmlRouter()
    : TJwXmlRouter(QUuid("{3A0804A9-DA7D-4FF0-AFFC-44E7245EB4CD}"), QStringLiteral("MyServiceLoader"))
{}

TJwXmlRouter::TJwXmlRouter(const QUuid& id, const QString& name) : TQRouter(id, name)
{
    m_config.append_child("PluginList");
}

void TJwXmlRouter::SetConfig(const pugi::xml_node& node)
{
    m_config.reset();
    if (node)
        m_config.append_copy(node);
    else
        m_config.append_child("PluginList");
}

TQServicePtr TJwXmlRouter::ByPath(const QString& path)
{
    TQPluginsManager& manager = TQPluginsManager::Instance();
    if (TQServicePtr s = manager.FindByPath(path))
        return s;
    const QString key = PathKey(path);
    if (!LazyLoad("Path", [&key](const QString& v) { return PathKey(v) == key; }))
        return {};
    return manager.FindByPath(path);
}

TQServicePtr TJwXmlRouter::ById(const QUuid& id)
{
    TQPluginsManager& manager = TQPluginsManager::Instance();
    if (TQServicePtr s = manager.FindById(id))
        return s;
    if (id.isNull() || !LazyLoad("Id", [&id](const QString& v) { return QUuid(v) == id; }))
        return {};
    return manager.FindById(id);
}

bool TJwXmlRouter::LazyLoad(const char* attr, const std::function<bool(const QString&)>& matches)
{
    for (pugi::xml_node module = Config().first_child(); module; module = module.next_sibling()) {
        if (module.type() != pugi::node_element || XmlAttrBool(module, "IsLoaded", false))
            continue;
        for (pugi::xml_node service = module.first_child(); service; service = service.next_sibling()) {
            if (service.type() != pugi::node_element || !service.attribute(attr))
                continue;
            if (!matches(XmlAttrText(service, attr)))
                continue;
            // The first match decides.
            const bool ok = TQPluginsManager::Instance().LoadModule(
                XmlAttrText(module, "Loader", QStringLiteral("Loader_DLL")), XmlAttrText(module, "Module"));
            if (ok) {
                pugi::xml_attribute loaded = module.attribute("IsLoaded");
                if (!loaded)
                    loaded = module.append_attribute("IsLoaded");
                loaded.set_value("true");
            }
            return ok;
        }
    }
    return false;
}
