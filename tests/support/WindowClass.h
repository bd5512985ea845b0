#pragma once
// What a window is, as the code has it: the name of its class and the file
// of the module (library or plug-in) that defines that class.
#include <QFileInfo>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <typeinfo>

namespace windowclass {

// The class of the window, as the code names it.
inline QString ClassOf(const QWidget* w)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 ? name : typeid(*w).name());
    std::free(name);
    return result;
}

// The module file that defines the window's class (found through its vtable);
// empty where none is found.
inline QFileInfo ModuleOf(const QWidget* w)
{
    Dl_info info{};
    if (dladdr(*reinterpret_cast<void* const*>(w), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname));
}

} // namespace windowclass
