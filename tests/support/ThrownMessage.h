#pragma once
// The message of the TarvolaError that a call throws; empty when it throws
// none (so a test can compare it with the expected text in one line).
#include "records/TarvolaError.h"

#include <QString>

template <typename F>
QString ThrownMessage(F&& call)
{
    try {
        call();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}
