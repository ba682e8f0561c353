/*
 * Checks the VU and PPM needle laws. expectTips turns each level into an angle through a law, then
 * into a tip point at a fixed radius from the pivot, and compares it with expected panel
 * coordinates. The other tests check the angles themselves in degrees, including the stops that
 * levels beyond the scale are held at.
 */
#include "PivotPoint.h"
#include "PpmNeedleLaw.h"
#include "VuNeedleLaw.h"

#include <gtest/gtest.h>

namespace
{
struct TipCase
{
    double level, x, y;
};

constexpr double degrees = 180.0 / 3.141592653589793;

// The law maps a level to an angle in radians, and each tip must match within 0.06 px in both x
// and y.
template <size_t n>
void expectTips (double (*law) (double), juce::Point<double> pivot, double radius, const TipCase (&cases)[n])
{
    for (const auto& c : cases)
    {
        const auto tip = kwo::pointFromPivot (pivot.x, pivot.y, radius, law (c.level));
        EXPECT_NEAR (tip.x, c.x, 0.06) << "level " << c.level;
        EXPECT_NEAR (tip.y, c.y, 0.06) << "level " << c.level;
    }
}

TEST (NeedleLaws, VuNeedleTipOfTheStereoMeter)
{
    // Pivot (128, 155), outer radius 134; levels beyond the stops draw at the stops.
    // clang-format off
    const TipCase cases[] = { { -0.05, 26.4, 68.8 }, { 0.0, 31.3, 63.3 }, { 1.0, 156.9, 24.6 }, { 1.44, 222.4, 59.9 },
                              { 1.5, 229.7, 67.7 }, { 5.0, 229.7, 67.7 }, { 3.0, 229.7, 67.7 }, { -2.0, 26.4, 68.8 } };
    // clang-format on
    expectTips (marlis::needleAngle, { 128.0, 155.0 }, 134.0, cases);
}

TEST (NeedleLaws, VuAnglesAtZeroAndFullScale)
{
    EXPECT_NEAR (marlis::needleAngle (0.0) * degrees, 136.5, 1e-9);
    EXPECT_NEAR (marlis::needleAngle (1.0) * degrees, 77.75, 0.01);
    EXPECT_NEAR (marlis::needleAngle (1.44) * degrees, 45.5, 1e-9);
    // -0.05 reads 139.66 degrees, beyond the 136.5 of level zero, so the law carries on below zero
    // down to its stop.
    EXPECT_NEAR (marlis::needleAngle (-0.05) * degrees, 139.66, 0.01);
}

TEST (NeedleLaws, PpmNeedleTipOfTheLeftMeter)
{
    // Pivot (126, 149.8), outer radius 121; the 30 degree stop holds from 6.25 up.
    // clang-format off
    const TipCase cases[] = { { 0.16, 22.4, 88.7 }, { 0.5, 80.7, 38.3 }, { 1.0, 127.2, 29.3 }, { 2.0, 173.6, 38.8 },
                              { 4.0, 212.8, 65.4 }, { 6.25, 231.3, 89.8 }, { 32.0, 231.3, 89.8 } };
    // clang-format on
    expectTips (tenvar::needleAngle, { 126.0, 149.8 }, 121.0, cases);
}

TEST (NeedleLaws, PpmIsThreePointSevenFiveDegreesPerDecibel)
{
    EXPECT_NEAR (tenvar::needleAngle (1.0) * degrees, 89.69, 0.01);
    EXPECT_NEAR (tenvar::needleAngle (0.19) * degrees, 143.78, 0.01);
    // A step of 4 dB must move the needle exactly 15 degrees, i.e. 3.75 degrees per dB.
    EXPECT_NEAR ((tenvar::needleAngle (std::pow (10.0, -4.0 / 20.0)) - tenvar::needleAngle (1.0)) * degrees, 15.0, 1e-9);
    // Level 0.01 must read exactly 150 degrees, whereas 0.19 reads 143.78.
    EXPECT_DOUBLE_EQ (tenvar::needleAngle (0.01) * degrees, 150.0);
}
} // namespace
