/*
 * Checks the stereo product's needle meter by painting it into an off-screen image and tracing the
 * needle from the pixels. It covers where the tip lands against the needle law, how setValues
 * clamps what it stores, the red hold needle, the needle's alignment with the printed face marks,
 * the areas repaintChanged asks to redraw, and what a click does. Every test builds its meter
 * through frontPanelMeter, so all of them share one geometry. tipAt gives the tip the law
 * predicts, and drawnAlone gives the pixels the tracer reads.
 */
#include "MarlisNeedleMeter.h"
#include "EmbeddedArt.h"
#include "GuiTestSupport.h"
#include "MeterFaces.h"
#include "NeedleTrace.h"
#include "PivotPoint.h"
#include "VuNeedleLaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using marlis::COldVuMeter2;

constexpr float noLed = 0.5f; // an LED state the meter shows no LED for
// Tracer pivot, half a pixel right of and below the centre (128, 155) passed to the meter's
// constructor.
const juce::Point<double> pivot (128.5, 155.5);

std::unique_ptr<COldVuMeter2> frontPanelMeter()
{
    // The expected values below reuse these numbers: the centre (128, 155), the tip radius 134,
    // the main needle's inner radius 3 and the hold needle's inner radius 121.
    auto meter = std::make_unique<COldVuMeter2> (128.0f, 155.0f, 3.0f, 134.0f, 121.0f, 134.0f);
    // The bounds end at y 116, above the pivot at y 155, so the meter draws past its own bounds.
    meter->setBounds (0, 0, 250, 116);
    return meter;
}

// The meter's own drawing, unclipped by its bounds (the pivot lies below them), on nothing.
juce::Image drawnAlone (COldVuMeter2& meter)
{
    // The 300 by 200 image holds the pivot and the whole sweep of the needle. The `true` argument
    // clears it to transparent, so the tracer sees only the meter's strokes.
    juce::Image image (juce::Image::ARGB, 300, 200, true);
    juce::Graphics g (image);
    meter.paint (g);
    return image;
}

juce::Point<double> tipAt (double level)
{
    // Projects radius 134 from the centre (128, 155) at the law's angle. For example, level 1.0
    // lands at about (156.9, 24.6).
    return kwo::pointFromPivot (128.0, 155.0, 134.0, marlis::needleAngle (level));
}

// Each case pins two things: the drawing, by checking the traced tip within 0.1 px of the law, and
// the law itself, by checking the law's tip within 0.06 px of the tabled point.
TEST (MarlisNeedleMeter, NeedleTipsFollowTheLawFromTheDrawnPixels)
{
    struct Case
    {
        float level;
        juce::Point<double> tip; // where the needle's far end must be
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        { -0.05f, { 26.4, 68.8 } },
        { 0.0f, { 31.3, 63.3 } },
        { 1.0f, { 156.9, 24.6 } },
        { 1.44f, { 222.4, 59.9 } },
        { 1.5f, { 229.7, 67.7 } },
        // stored up to 3 but drawn at the 1.5 stop; below the rest position, or no number, at rest
        { 5.0f, { 229.7, 67.7 } },
        { 3.0f, { 229.7, 67.7 } },
        { -2.0f, { 26.4, 68.8 } },
        { nan, { 26.4, 68.8 } },
    };

    auto meter = frontPanelMeter();
    for (const auto& c : cases)
    {
        // Hold level 0 and mode 0 keep the hold needle off, so the tracer finds only the main
        // needle.
        meter->setValues (c.level, 0.0f, 0.0f, noLed);
        const auto trace = guitest::traceNeedle (drawnAlone (*meter), pivot);
        ASSERT_TRUE (trace.has_value());

        // The law is applied to the stored needleValue, not to c.level. For input 5.0 the stored
        // value is 3.0, and its expected tip equals the 1.5 row, so the stop at 1.5 comes from
        // needleAngle.
        const auto exact = tipAt (meter->needleValue);
        EXPECT_LT (trace->tip.getDistanceFrom (exact), 0.1) << "level " << c.level << ": tip at " << trace->tip.toString();
        // The traced inner end sits at radius 3, the constructor's third argument.
        EXPECT_NEAR (trace->inner, 3.0, 0.1) << "level " << c.level;
        EXPECT_NEAR (exact.x, c.tip.x, 0.06) << "level " << c.level;
        EXPECT_NEAR (exact.y, c.tip.y, 0.06) << "level " << c.level;
    }
}

// Both levels clamp to the range -0.05 to 3. NaN goes to the rest value -0.05, and infinity goes
// to 3.
TEST (MarlisNeedleMeter, SetValuesKeepsLevelsWithinTheStops)
{
    struct Case
    {
        float in, stored;
    };
    // clang-format off
    const Case cases[] = { { 5.0f, 3.0f }, { 3.0f, 3.0f }, { 1.2f, 1.2f }, { -0.05f, -0.05f }, { -2.0f, -0.05f },
                           { std::numeric_limits<float>::quiet_NaN(), -0.05f }, { std::numeric_limits<float>::infinity(), 3.0f } };
    // clang-format on
    auto meter = frontPanelMeter();
    for (const auto& c : cases)
    {
        meter->setValues (c.in, c.in, 1.0f, 1.0f);
        EXPECT_EQ (meter->needleValue, c.stored) << c.in;
        EXPECT_EQ (meter->holdValue, c.stored) << c.in;
    }

    // Only modes of 1 or more show the hold needle. 0.99 does not, and neither does NaN, because
    // every comparison with NaN is false. The LED state is stored exactly as given.
    for (const float mode : { 0.0f, 0.99f, 1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN() })
    {
        meter->setValues (1.0f, 1.0f, mode, 0.5f);
        EXPECT_EQ (meter->showHold, mode >= 1.0f) << "hold mode " << mode;
        EXPECT_EQ (meter->ledState, 0.5f);
    }
}

TEST (MarlisNeedleMeter, HoldNeedleIsRedBetweenItsRadiiOnlyInTheHoldModes)
{
    auto meter = frontPanelMeter();
    const double holdAngle = marlis::needleAngle (1.0);
    for (const float mode : { 0.0f, 1.0f, 2.0f })
    {
        // The main needle rests at -0.05, far from the 10 degree window around the hold angle, so
        // only the hold needle can be traced there.
        meter->setValues (-0.05f, 1.0f, mode, noLed);
        const auto image = drawnAlone (*meter);
        const auto hold = guitest::traceNeedle (image, pivot, holdAngle, juce::degreesToRadians (10.0));
        if (mode == 0.0f)
        {
            EXPECT_FALSE (hold.has_value());
            continue;
        }
        ASSERT_TRUE (hold.has_value());
        EXPECT_LT (hold->tip.getDistanceFrom (tipAt (1.0)), 0.1);
        // The hold needle runs from radius 121 out to the tip at 134, unlike the main needle,
        // which starts at 3.
        EXPECT_NEAR (hold->inner, 121.0, 0.1);
        // Radius 127.5 is midway between 121 and 134. The point is truncated to whole pixels
        // before sampling.
        const auto middle = kwo::pointFromPivot (128.0, 155.0, 127.5, holdAngle).toInt();
        EXPECT_EQ (image.getPixelAt (middle.x, middle.y), juce::Colour (220, 0, 0));
    }
}

// The first face of the embedded strip is 250 by 122. Levels are 10^(vu/20), so 0 VU gives 1.0 and
// +3 VU gives about 1.413. Each traced needle angle must fall within 1 of the printed mark's
// angle, as measured by markOffset.
TEST (MarlisNeedleMeter, NeedleAtZeroAndPlusThreeVuLiesOnThePrintedMarks)
{
    const auto strip = arttest::embeddedImage (arttest::Product::marlis, "vu_faces.png");
    ASSERT_TRUE (strip.isValid());
    const auto face = strip.getClippedImage ({ 0, 0, 250, 122 });
    // The sampled ring lies between the outside of the arc's red band and just inside the major
    // ticks' outer ends.
    const arttest::Ring ring { artgen::vuFace::arcRadius + artgen::vuFace::redBandWidth + 1.5, artgen::vuFace::majorTickOuter - 1.0, 3.0 };
    // Darkness is weighted by the green channel alone. Green 40 counts 110, and green 150 or above
    // counts 0, so black and red ink both register.
    const auto ink = [] (juce::Colour c) { return juce::jmax (0.0f, 150.0f - (float) c.getGreen()); };

    auto meter = frontPanelMeter();
    for (const double vu : { 0.0, 3.0 })
    {
        meter->setValues ((float) std::pow (10.0, vu / 20.0), 0.0f, 0.0f, noLed);
        const auto trace = guitest::traceNeedle (drawnAlone (*meter), pivot);
        ASSERT_TRUE (trace.has_value());
        EXPECT_LT (std::abs (arttest::markOffset (face, { 128.0, 155.0 }, trace->angle, ring, ink)), 1.0) << vu << " VU";
    }
}

// Each case moves the needle, and the hold when its mode is on, from one level to another. The
// redraw request must cover exactly the listed rectangles: the LED always, plus one band spanning
// the old and new positions. For example, 0.4 to 0.45 stays within `low`, while 0.4 to 0.6 needs
// `wide`.
TEST (MarlisNeedleMeter, RepaintsTheBandsTheNeedlesMayHaveCrossedAndTheLed)
{
    const juce::Rectangle<int> led (181, 90, 20, 20), low (20, 20, 120, 96), middle (70, 20, 110, 96), wide (20, 20, 220, 96);
    const auto high = juce::Rectangle<int> (130, 20, 102, 96);
    struct Case
    {
        float from, to, holdFrom, holdTo, mode;
        std::vector<juce::Rectangle<int>> areas;
    };
    const Case cases[] = {
        { 0.4f, 0.45f, 0.4f, 0.45f, 0.0f, { low, led } },
        { 0.6f, 1.2f, 0.6f, 0.6f, 0.0f, { wide, led } },
        { 0.4f, 0.6f, 0.4f, 0.4f, 0.0f, { wide, led } },
        { 0.6f, 1.0f, 0.6f, 0.6f, 0.0f, { middle, led } },
        { 1.2f, 5.0f, 1.2f, 1.2f, 0.0f, { high, led } },
        { 0.4f, 0.45f, 1.2f, 1.3f, 2.0f, { low, led, high } },
        { 0.4f, 0.4f, 0.6f, 1.2f, 1.0f, { low, led, wide } },
    };

    auto meter = frontPanelMeter();
    meter->setVisible (true);
    for (const auto& c : cases)
    {
        meter->setValues (c.from, c.holdFrom, c.mode, 0.0f);
        // The first call records the starting values as prev, so the second call sees only the
        // move under test.
        meter->repaintChanged();
        meter->setValues (c.to, c.holdTo, c.mode, 0.0f);
        const auto asked = guitest::repaintsDuring (*meter, *meter, [&] { meter->repaintChanged(); });

        juce::RectangleList<int> expected;
        for (const auto& area : c.areas)
            expected.add (area);
        EXPECT_TRUE (guitest::sameArea (asked, expected)) << guitest::describe (asked) << " for " << c.from << " to " << c.to << ", hold " << c.holdFrom << " to " << c.holdTo;
        // After the call the previous values equal the current ones, so an unchanged meter asks
        // for no needle band next time.
        EXPECT_EQ (meter->prevValue, meter->needleValue);
        EXPECT_EQ (meter->prevHold, meter->holdValue);
    }
}

// Two clicks in a row must each leave both requests set. The needle and the LED stay as they were.
TEST (MarlisNeedleMeter, AClickOnlyRaisesTheRequests)
{
    auto meter = frontPanelMeter();
    meter->setValues (1.0f, 1.0f, 1.0f, 0.0f);
    guitest::DesktopWindow window (*meter);
    for (int click = 0; click < 2; ++click)
    {
        window.click ({ 40, 100 });
        EXPECT_TRUE (meter->resetRequest);
        EXPECT_TRUE (meter->clearOverRequest);
    }
    EXPECT_EQ (meter->needleValue, 1.0f);
    EXPECT_EQ (meter->ledState, 0.0f);
}
} // namespace
