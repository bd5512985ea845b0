#pragma once
// The two configuration files and the option services over them:
// "SystemConfig.xml" (what the installation offers) and "LocalConfig.xml"
// (the user's own settings), registered as "SysOption" and "LocalOption"
// under "/Services/Option".
#include "QPlugins.h"

#include <pugixml.hpp>

class ISysOption
{
public:
    static inline const QUuid IID{"{2827AE9C-2597-4E06-93AA-C0B7B3C6D23F}"};
    virtual ~ISysOption() = default;
    virtual pugi::xml_node GetElementExample() = 0;   // "SafeExample"
    virtual pugi::xml_node GetMeasuringExample() = 0; // "SurveyExample"
    virtual pugi::xml_node GetObjectTypeList() = 0;   // "ObjectTypeList"
    virtual pugi::xml_node GetPluginList() = 0;       // "PluginList"
};

class ILocalOption
{
public:
    static inline const QUuid IID{"{4EB4B962-369D-4B5A-833C-31251BDACDDD}"};
    virtual ~ILocalOption() = default;
    virtual QString GetMidasVer() = 0;
    virtual void SetMidasVer(const QString& value) = 0;
    virtual int GetBmpBackgroundColor() = 0;
    virtual void SetBmpBackgroundColor(int value) = 0;
    // "RecentList": children "RecentItem" with "File", most recent last.
    virtual pugi::xml_node GetRecentList() = 0;
    // Writes the file now (it is also written when the service goes).
    virtual bool Save() = 0;
};

// One XML configuration file. A relative file name is read from the user's
// configuration folder (when the option looks there) and else from the
// installation folder, names matched without regard to case, and written
// to the user's configuration folder as UTF-8; an absolute one is read and
// written where it is. A missing file starts as an empty root; a file that
// is not well-formed is reported (CalcWarning, as is a failed save) and read
// as empty, and kept as ".bak"
// before it is overwritten.
class TBaseOption : public TQService
{
public:
    TBaseOption(const QString& fileName, const QString& name, bool userFileFirst = true);
    ~TBaseOption() override; // saves

    const QString& OptionFileName() const { return m_optionFileName; }
    void SetOptionFileName(const QString& value);
    virtual void Load();
    virtual bool Save();
    // The file read by the last Load (empty when none was found).
    const QString& LoadedFile() const { return m_loadedFile; }
    // The file Save writes.
    QString SaveFileName() const;
    QString GetAppPath() const;

    pugi::xml_node RootNode() const { return m_root; }
    // The element at the path below the root ("/" separated), or an empty node.
    pugi::xml_node GetNodeByPath(const QString& path) const;
    // The element at the path, created with any missing ancestors.
    pugi::xml_node ForceNodeByPath(const QString& path);
    int GetIntAttr(const QString& path, const char* attr, int defaultValue);
    QString GetStrAttr(const QString& path, const char* attr, const QString& defaultValue);
    void SetIntAttr(const QString& path, const char* attr, int value);
    void SetStrAttr(const QString& path, const char* attr, const QString& value);

private:
    QString m_optionFileName;
    bool m_userFileFirst;
    pugi::xml_document m_xml;
    pugi::xml_node m_root;
    QString m_loadedFile;
    QString m_malformedFile;
};

class TSysOption : public TBaseOption, public ISysOption
{
public:
    explicit TSysOption(const QString& fileName = QStringLiteral("SystemConfig.xml"));
    void* QueryInterface(const QUuid& iid) override;
    pugi::xml_node GetElementExample() override;
    pugi::xml_node GetMeasuringExample() override;
    pugi::xml_node GetObjectTypeList() override;
    pugi::xml_node GetPluginList() override;
};

class TLocalOption : public TBaseOption, public ILocalOption
{
public:
    explicit TLocalOption(const QString& fileName = QStringLiteral("LocalConfig.xml"));
    void* QueryInterface(const QUuid& iid) override;
    QString GetMidasVer() override;
    void SetMidasVer(const QString& value) override;
    int GetBmpBackgroundColor() override;
    void SetBmpBackgroundColor(int value) override;
    pugi::xml_node GetRecentList() override;
    bool Save() override { return TBaseOption::Save(); }
};

// Creates both services (reading the files) and registers them; the
// unregistration destroys them, which writes the files.
void RegisterOptionServices();
void UnregisterOptionServices();

std::shared_ptr<ISysOption> GetSysOptionService();
std::shared_ptr<ILocalOption> GetLocalOptionService();

// Element and attribute texts of the configuration files.
QString XmlAttrText(const pugi::xml_node& node, const char* attr, const QString& defaultValue = QString());
bool XmlAttrBool(const pugi::xml_node& node, const char* attr, bool defaultValue);
int XmlAttrInt(const pugi::xml_node& node, const char* attr, int defaultValue);
