// The structure GUI half registers its editors and commands at start-up; this
// test program does the same once, before the first test.
#include "StructureGuiInstall.h"

#include <gtest/gtest.h>

namespace {
class StructureGuiInstall : public ::testing::Environment
{
public:
    void SetUp() override { InstallStructureGui(); }
    void TearDown() override { UninstallStructureGui(); }
};
[[maybe_unused]] ::testing::Environment* const kInstall = ::testing::AddGlobalTestEnvironment(new StructureGuiInstall);
} // namespace
