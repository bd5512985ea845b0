#pragma once
// The lazy router: when a service is not found, it loads the module that
// the plug-in list names for that path or interface id, once, and looks
// again.
#include "QPlugins.h"

#include <pugixml.hpp>

class TJwXmlRouter : public TQRouter
{
public:
    TJwXmlRouter(); // id {3A0804A9-DA7D-4FF0-AFFC-44E7245EB4CD}, name "MyServiceLoader"
    TJwXmlRouter(const QUuid& id, const QString& name);

    // Takes a copy of a "PluginList" node; the "IsLoaded" marks are kept in
    // the copy only.
    void SetConfig(const pugi::xml_node& node);
    pugi::xml_node Config() const { return m_config.first_child(); }

    TQServicePtr ByPath(const QString& path) override;
    TQServicePtr ById(const QUuid& id) override;

private:
    // Loads the first not yet loaded module with a service element whose
    // attribute matches; false when none matches or the load fails.
    bool LazyLoad(const char* attr, const std::function<bool(const QString&)>& matches);
    pugi::xml_document m_config;
};
