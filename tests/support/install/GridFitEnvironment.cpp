// The program keeps every grid's columns fitted to their texts from start-up
// on; a GUI test program does the same once, before the first test, so that
// its forms are tested as the program shows them.
#include "forms/GridWidgetAdapter.h"

#include <gtest/gtest.h>

namespace {
class GridFit : public ::testing::Environment
{
public:
    void SetUp() override { KeepEveryGridFitted(); }
    void TearDown() override { StopKeepingEveryGridFitted(); }
};
[[maybe_unused]] ::testing::Environment* const kGridFit = ::testing::AddGlobalTestEnvironment(new GridFit);
} // namespace
