/*
 * Pins the mapping from knob values to frame indices in the 51-frame knob strip and the pointer
 * angle of each frame. Each test feeds inputs to one kwo::knob function and compares the result
 * with the expected frame or angle. Values that have no frame of their own must give noFrame.
 */
#include "KnobFrames.h"

#include <gtest/gtest.h>

namespace
{
using namespace kwo::knob;

struct FrameCase
{
    double input;
    int frame;
};

TEST (KnobFrames, PointerTurnsFromHalfPastSevenToHalfPastFour)
{
    // The pointer turns (225 - 90) / 25 = 5.4 degrees per frame, from 225 at frame 0 to -45 at
    // frame 50.
    constexpr double degrees = 180.0 / 3.141592653589793;
    EXPECT_NEAR (pointerAngle (0) * degrees, 225.0, 1e-9);
    EXPECT_NEAR (pointerAngle (25) * degrees, 90.0, 1e-9);
    EXPECT_NEAR (pointerAngle (50) * degrees, -45.0, 1e-9);
}

TEST (KnobFrames, ReferenceKnob)
{
    // -24, -20 ... 0 dB, then the fine steps at the ends.
    // clang-format off
    const FrameCase cases[] = { { 0, 0 }, { 4, 8 }, { 8, 16 }, { 12, 25 }, { 16, 33 }, { 20, 41 }, { 24, 50 },
                                { 0.25, 0 }, { 23.75, 49 } };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ (referenceFrame (c.input), c.frame) << c.input;
}

TEST (KnobFrames, TimeKnobsSweepTheWholeStrip)
{
    // With a range of 20 each unit is 2.5 frames: 2 maps to 5, and 19.75 maps to 49.375, so frame
    // 49.
    const FrameCase cases[] = { { 0, 0 }, { 2, 5 }, { 10, 25 }, { 19.75, 49 }, { 20, 50 } };
    for (const auto& c : cases)
        EXPECT_EQ (timeFrame (c.input, 20.0), c.frame) << c.input;
}

TEST (KnobFrames, BacklitKnobShowsOnlyItsFivePositions)
{
    // The whole positions 0 to 4 land on frames 15 + 5k. A fractional input or one past 4 has no
    // frame.
    const FrameCase cases[] = { { 0, 15 }, { 1, 20 }, { 2, 25 }, { 3, 30 }, { 4, 35 }, { 2.5, noFrame }, { 5, noFrame } };
    for (const auto& c : cases)
        EXPECT_EQ (backlitFrame (c.input), c.frame) << c.input;
}

TEST (KnobFrames, OverReferenceKnob)
{
    const int expected[] = { 6, 19, 32, 44 };
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (overRefFrame ((float) (k / 3.0)), expected[k]) << k;
    EXPECT_EQ (overRefFrame (0.1f), noFrame);
}

TEST (KnobFrames, OversKnob)
{
    const int expected[] = { 2, 8, 12, 18, 23, 28, 33, 37, 42, 48 };
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ (oversFrame ((float) (k / 9.0)), expected[k]) << k;
    EXPECT_EQ (oversFrame (0.05f), noFrame);
}
} // namespace
