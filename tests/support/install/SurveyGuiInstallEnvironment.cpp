// The survey GUI half registers its editors and commands at start-up; this
// test program does the same once, before the first test.
#include "SurveyGuiInstall.h"

#include <gtest/gtest.h>

namespace {
class SurveyGuiInstall : public ::testing::Environment
{
public:
    void SetUp() override { InstallSurveyGui(); }
    void TearDown() override { UninstallSurveyGui(); }
};
[[maybe_unused]] ::testing::Environment* const kInstall = ::testing::AddGlobalTestEnvironment(new SurveyGuiInstall);
} // namespace
