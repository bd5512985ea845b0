// The railway GUI half registers its editors and commands at start-up; this
// test program does the same once, before the first test.
#include "RailwayGuiInstall.h"

#include <gtest/gtest.h>

namespace {
class RailwayGuiInstall : public ::testing::Environment
{
public:
    void SetUp() override { InstallRailwayGui(); }
    void TearDown() override { UninstallRailwayGui(); }
};
[[maybe_unused]] ::testing::Environment* const kInstall = ::testing::AddGlobalTestEnvironment(new RailwayGuiInstall);
} // namespace
