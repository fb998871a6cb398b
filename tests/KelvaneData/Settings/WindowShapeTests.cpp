/*
 * Checks where the window is placed for a given screen and stored height.
 */
#include <gtest/gtest.h>

#include "KelvaneData/Settings/WindowShape.h"

using namespace KelvaneData;

TEST(WindowShape, TakesTheStoredHeightOrFitsASmallScreen) {
    // The width is 600 × 1.7777 = 1066.62, and half of the remaining 299.38 gives 149 without its
    // fraction.
    EXPECT_EQ(ScaleWindow({1366, 728}, 0), QRectF(149, 64, 1066.62, 600));
    EXPECT_EQ(ScaleWindow({1920, 1040}, 720), QRectF(320, 160, 1279.944, 720));
    EXPECT_EQ(ScaleWindow({1920, 1040}, 0), std::nullopt);
    EXPECT_EQ(ScaleWindow({1366, 728}, 490), std::nullopt);
    EXPECT_EQ(ScaleWindow({}, 720), std::nullopt);
}
