// The program wires the libraries at start-up (the install functions); this
// test program wires what its tests rely on in the same way, once, before
// the first test.
#include "GeometryInstall.h"

#include <gtest/gtest.h>

namespace {
class LibraryInstall : public ::testing::Environment
{
public:
    void SetUp() override
    {
        InstallPageLineStore();
        InstallLinePlotter();
    }
};
[[maybe_unused]] ::testing::Environment* const kInstall = ::testing::AddGlobalTestEnvironment(new LibraryInstall);
} // namespace
