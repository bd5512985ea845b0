#include "WindowHost.h"

namespace {
IWindowHost*& Host()
{
    static IWindowHost* host = nullptr;
    return host;
}
} // namespace

IWindowHost* ActiveWindowHost() { return Host(); }

void SetActiveWindowHost(IWindowHost* host) { Host() = host; }

void ReleaseActiveWindowHost(IWindowHost* host)
{
    if (Host() == host)
        Host() = nullptr;
}

QWidget* HostDialogParent() { return Host() ? Host()->DialogParent() : nullptr; }
