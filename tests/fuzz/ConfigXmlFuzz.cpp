// A configuration file from outside: a file that is not well-formed is
// reported and read as empty; any well-formed one is read without crashing.
#include "FuzzSupport.h"

#include "services/SystemOptionP.h"

namespace {

void visit(const pugi::xml_node& node, int depth)
{
    if (depth > 64)
        return;
    for (const pugi::xml_attribute& a : node.attributes()) {
        XmlAttrText(node, a.name());
        XmlAttrBool(node, a.name(), false);
        XmlAttrInt(node, a.name(), 0);
    }
    for (const pugi::xml_node& child : node.children())
        visit(child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    static const QString file = FuzzScratchFile(".xml");
    if (!FuzzWriteFile(file, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    {
        TLocalOption local(file);
        local.GetMidasVer();
        local.GetBmpBackgroundColor();
        visit(local.GetRecentList(), 0);
        visit(local.RootNode(), 0);
    }
    if (!FuzzWriteFile(file, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    {
        TSysOption sys(file);
        visit(sys.GetObjectTypeList(), 0);
        visit(sys.GetPluginList(), 0);
        visit(sys.GetElementExample(), 0);
        visit(sys.GetMeasuringExample(), 0);
    }
    QFile::remove(file);
    QFile::remove(file + QStringLiteral(".bak"));
    return 0;
}
