#include "services/HostVersion.h"

#include <gtest/gtest.h>

TEST(HostVersion, ProjectFileVersion) { EXPECT_EQ(kProjectFileVersion, 3); }
