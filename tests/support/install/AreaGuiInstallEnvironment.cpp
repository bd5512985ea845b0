// An area's GUI half registers its editors and commands at start-up; a GUI
// test program does the same once, before the first test. Its test list
// names the area's install header and functions (tests/<area>.cmake).
#include TARVOLA_GUI_INSTALL_HEADER

#include <gtest/gtest.h>

namespace {
class AreaGuiInstall : public ::testing::Environment
{
public:
    void SetUp() override { TARVOLA_GUI_INSTALL(); }
    void TearDown() override { TARVOLA_GUI_UNINSTALL(); }
};
[[maybe_unused]] ::testing::Environment* const kInstall = ::testing::AddGlobalTestEnvironment(new AreaGuiInstall);
} // namespace
