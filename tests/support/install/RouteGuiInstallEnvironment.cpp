// The route GUI half registers its editors and commands at start-up; this
// test program does the same once, before the first test.
#include "RouteGuiInstall.h"

#include <gtest/gtest.h>

namespace {
class RouteGuiInstall : public ::testing::Environment
{
public:
    void SetUp() override { InstallRouteGui(); }
    void TearDown() override { UninstallRouteGui(); }
};
[[maybe_unused]] ::testing::Environment* const kInstall = ::testing::AddGlobalTestEnvironment(new RouteGuiInstall);
} // namespace
