#pragma once
// Small readers shared by the bar-workbench tests.
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <functional>

namespace barstest {

inline double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// The message of the TarvolaError the call throws; empty when it throws none.
inline QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

} // namespace barstest
