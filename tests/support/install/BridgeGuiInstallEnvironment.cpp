// The bridge GUI half registers its editors and commands at start-up; this
// test program does the same once, before the first test.
#include "BridgeGuiInstall.h"

#include <gtest/gtest.h>

namespace {
class BridgeGuiInstall : public ::testing::Environment
{
public:
    void SetUp() override { InstallBridgeGui(); }
    void TearDown() override { UninstallBridgeGui(); }
};
[[maybe_unused]] ::testing::Environment* const kInstall = ::testing::AddGlobalTestEnvironment(new BridgeGuiInstall);
} // namespace
