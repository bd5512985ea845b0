// The tempworks GUI half registers its editors and commands at start-up; this
// test program does the same once, before the first test.
#include "TempworksGuiInstall.h"

#include <gtest/gtest.h>

namespace {
class TempworksGuiInstall : public ::testing::Environment
{
public:
    void SetUp() override { InstallTempworksGui(); }
    void TearDown() override { UninstallTempworksGui(); }
};
[[maybe_unused]] ::testing::Environment* const kInstall = ::testing::AddGlobalTestEnvironment(new TempworksGuiInstall);
} // namespace
