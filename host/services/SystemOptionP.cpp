#include "SystemOptionP.h"

#include "HostPaths.h"
#include "QPluginsEx.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>
#include <string>

namespace {
std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// "/x" and "C:\x" count as absolute names.
bool IsAbsoluteName(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool drive = name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter();
    return drive || QDir::isAbsolutePath(name);
}

struct StringWriter : pugi::xml_writer
{
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};
} // namespace

QString XmlAttrText(const pugi::xml_node& node, const char* attr, const QString& defaultValue)
{
    const pugi::xml_attribute a = node.attribute(attr);
    return a ? QString::fromUtf8(a.value()) : defaultValue;
}

bool XmlAttrBool(const pugi::xml_node& node, const char* attr, bool defaultValue)
{
    const pugi::xml_attribute a = node.attribute(attr);
    bool value = defaultValue;
    if (!a || !TryStrToBool(QString::fromUtf8(a.value()), value))
        return defaultValue;
    return value;
}

int XmlAttrInt(const pugi::xml_node& node, const char* attr, int defaultValue)
{
    const pugi::xml_attribute a = node.attribute(attr);
    int64_t value = 0;
    if (!a || !TryStrToInt(QString::fromUtf8(a.value()), value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return defaultValue;
    return static_cast<int>(value);
}

// -------------------------------------------------------------- TBaseOption

TBaseOption::TBaseOption(const QString& fileName, const QString& name, bool userFileFirst)
    : TQService(QUuid::createUuid(), name), m_optionFileName(fileName), m_userFileFirst(userFileFirst)
{
    Load();
}

TBaseOption::~TBaseOption() { Save(); }

QString TBaseOption::GetAppPath() const { return HostAppPath(); }

QString TBaseOption::SaveFileName() const
{
    if (IsAbsoluteName(m_optionFileName))
        return CombinePath(QString(), m_optionFileName);
    return FindFileNoCase(UserConfigPath(), m_optionFileName);
}

void TBaseOption::SetOptionFileName(const QString& value)
{
    if (value.compare(m_optionFileName, Qt::CaseInsensitive) == 0)
        return;
    Save();
    m_optionFileName = value;
    Load();
}

void TBaseOption::Load()
{
    QString file;
    if (IsAbsoluteName(m_optionFileName)) {
        file = CombinePath(QString(), m_optionFileName);
    } else {
        if (m_userFileFirst)
            file = FindFileNoCase(UserConfigPath(), m_optionFileName);
        if (file.isEmpty() || !QFileInfo(file).isFile())
            file = FindFileNoCase(GetAppPath(), m_optionFileName);
    }
    m_loadedFile.clear();
    if (QFileInfo(file).isFile()) {
        m_xml.reset();
        QFile f(file);
        QByteArray data;
        QString error;
        if (f.open(QIODevice::ReadOnly))
            data = f.readAll();
        else
            error = f.errorString();
        if (error.isEmpty()) {
            const pugi::xml_parse_result r =
                m_xml.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default, pugi::encoding_auto);
            if (!r) {
                m_xml.reset();
                error = QStringLiteral("%1（位置%2）").arg(QString::fromUtf8(r.description())).arg(r.offset);
                m_malformedFile = file;
            }
        }
        if (error.isEmpty())
            m_loadedFile = file;
        else
            CalcWarning(
                QStringLiteral("配置文件“%1”无法读取，将使用默认设置：%2").arg(QDir::toNativeSeparators(file), error));
    }
    m_root = m_xml.child(Utf8(Name()).c_str());
    if (!m_root)
        m_root = m_xml.append_child(Utf8(Name()).c_str());
}

bool TBaseOption::Save()
{
    const QString file = SaveFileName();
    StringWriter w;
    w.text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    m_root.print(w, "  ", pugi::format_indent, pugi::encoding_utf8);

    QString error;
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!m_malformedFile.isEmpty() && QFileInfo(m_malformedFile) == QFileInfo(file)) {
        // Keep the unreadable file for the user before it is replaced.
        QFile::remove(file + QStringLiteral(".bak"));
        QFile::copy(file, file + QStringLiteral(".bak"));
        m_malformedFile.clear();
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(w.text.data(), qint64(w.text.size())) != qint64(w.text.size()) ||
        !out.commit())
        error = out.errorString();
    if (!error.isEmpty()) {
        CalcWarning(QStringLiteral("配置文件“%1”保存失败：%2").arg(QDir::toNativeSeparators(file), error));
        return false;
    }
    return true;
}

pugi::xml_node TBaseOption::GetNodeByPath(const QString& path) const
{
    pugi::xml_node node = m_root;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        node = node.child(Utf8(part).c_str());
        if (!node)
            return {};
    }
    return node;
}

pugi::xml_node TBaseOption::ForceNodeByPath(const QString& path)
{
    pugi::xml_node node = m_root;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const std::string name = Utf8(part);
        pugi::xml_node child = node.child(name.c_str());
        if (!child)
            child = node.append_child(name.c_str());
        node = child;
    }
    return node;
}

int TBaseOption::GetIntAttr(const QString& path, const char* attr, int defaultValue)
{
    pugi::xml_node node = ForceNodeByPath(path);
    if (!node.attribute(attr)) {
        node.append_attribute(attr).set_value(defaultValue);
        return defaultValue;
    }
    return XmlAttrInt(node, attr, defaultValue);
}

QString TBaseOption::GetStrAttr(const QString& path, const char* attr, const QString& defaultValue)
{
    pugi::xml_node node = ForceNodeByPath(path);
    if (!node.attribute(attr)) {
        node.append_attribute(attr).set_value(Utf8(defaultValue).c_str());
        return defaultValue;
    }
    return XmlAttrText(node, attr);
}

void TBaseOption::SetIntAttr(const QString& path, const char* attr, int value)
{
    pugi::xml_node node = ForceNodeByPath(path);
    pugi::xml_attribute a = node.attribute(attr);
    if (!a)
        a = node.append_attribute(attr);
    a.set_value(value);
}

void TBaseOption::SetStrAttr(const QString& path, const char* attr, const QString& value)
{
    pugi::xml_node node = ForceNodeByPath(path);
    pugi::xml_attribute a = node.attribute(attr);
    if (!a)
        a = node.append_attribute(attr);
    a.set_value(Utf8(value).c_str());
}

// --------------------------------------------------------------- TSysOption

// The installation's file is read where it ships; a user copy is never read
// in its place.
TSysOption::TSysOption(const QString& fileName) : TBaseOption(fileName, QStringLiteral("SysOption"), false) {}

void* TSysOption::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ISysOption>(this, iid))
        return p;
    return TBaseOption::QueryInterface(iid);
}

pugi::xml_node TSysOption::GetElementExample() { return ForceNodeByPath(QStringLiteral("SafeExample")); }

pugi::xml_node TSysOption::GetMeasuringExample() { return ForceNodeByPath(QStringLiteral("SurveyExample")); }

pugi::xml_node TSysOption::GetObjectTypeList() { return ForceNodeByPath(QStringLiteral("ObjectTypeList")); }

pugi::xml_node TSysOption::GetPluginList() { return ForceNodeByPath(QStringLiteral("PluginList")); }

// ------------------------------------------------------------- TLocalOption

TLocalOption::TLocalOption(const QString& fileName) : TBaseOption(fileName, QStringLiteral("LocalOption"), true) {}

void* TLocalOption::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ILocalOption>(this, iid))
        return p;
    return TBaseOption::QueryInterface(iid);
}

QString TLocalOption::GetMidasVer() { return GetStrAttr(QStringLiteral("Midas"), "Version", QStringLiteral("8.2.1")); }

void TLocalOption::SetMidasVer(const QString& value) { SetStrAttr(QStringLiteral("Midas"), "Version", value); }

int TLocalOption::GetBmpBackgroundColor()
{
    return GetIntAttr(QStringLiteral("Graphics"), "BmpBackgroundColor", 0xFFFFFF);
}

void TLocalOption::SetBmpBackgroundColor(int value)
{
    SetIntAttr(QStringLiteral("Graphics"), "BmpBackgroundColor", value);
}

pugi::xml_node TLocalOption::GetRecentList() { return ForceNodeByPath(QStringLiteral("RecentList")); }

// ------------------------------------------------------------------ services

namespace {
const QString kOptionPath = QStringLiteral("/Services/Option");
}

void RegisterOptionServices()
{
    RegisterServiceObjects(kOptionPath, {std::make_shared<TSysOption>(), std::make_shared<TLocalOption>()});
}

void UnregisterOptionServices()
{
    UnregisterServiceNames(kOptionPath, {QStringLiteral("SysOption"), QStringLiteral("LocalOption")});
}

std::shared_ptr<ISysOption> GetSysOptionService()
{
    return Supports<ISysOption>(GetPluginsManagerServices().FindByPath(kOptionPath + QStringLiteral("/SysOption")));
}

std::shared_ptr<ILocalOption> GetLocalOptionService()
{
    return Supports<ILocalOption>(GetPluginsManagerServices().FindByPath(kOptionPath + QStringLiteral("/LocalOption")));
}
