/*
 * Tests the Tenvar front panel's two needle meters with no editor or processor: each test sets
 * values on a COldVuMeter2 through setValues and checks what it stores, draws or asks to repaint.
 * Needle positions are traced from the meter's own unclipped drawing. They are compared with the
 * tip computed from tenvar::needleAngle around a pivot at pivotY, and with the printed marks of
 * the embedded face image. Repaint tests compare the requested areas with expected bands, and with
 * random values check that redrawing only those areas reproduces the full panel.
 */
#include "EmbeddedArt.h"
#include "GuiTestSupport.h"
#include "MeterFaces.h"
#include "NeedleTrace.h"
#include "PivotPoint.h"
#include "PpmNeedleLaw.h"
#include "SwitchFrames.h"
#include "TempRegistry.h"
#include "TenvarArt.h"
#include "TenvarFrontPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using tenvar::COldVuMeter2;

constexpr float noLed = 2.0f; // an LED state the meter shows no LED for
const float nan = std::numeric_limits<float>::quiet_NaN();
const float infinity = std::numeric_limits<float>::infinity();

// The two meters as the front panel builds them: pivots one pixel apart in their windows.
struct MeterCase
{
    const char* name;
    double pivotX;
    juce::Point<int> window; // the meter's corner on the panel
};
// Pivot x 126 and 127 identify the left and right meters; meterOf tells them apart by pivotX
// alone, and any value other than 126 gives the right meter.
const MeterCase meters[] = { { "left", 126.0, { 12, 16 } }, { "right", 127.0, { 277, 16 } } };
constexpr double pivotY = 149.8;

COldVuMeter2& meterOf (tenvar::FrontPanel& panel, const MeterCase& m)
{
    return m.pivotX == 126.0 ? *panel.meterLeft : *panel.meterRight;
}

// The meter's own drawing, unclipped by its bounds (the pivot lies below them), on nothing.
juce::Image drawnAlone (COldVuMeter2& meter)
{
    // A 300 by 200 transparent image, larger than the meter, so both the pivot below its bounds
    // and the needle's far end fit.
    juce::Image image (juce::Image::ARGB, 300, 200, true);
    juce::Graphics g (image);
    meter.paint (g);
    return image;
}

juce::Point<double> tipAt (double pivotX, double level)
{
    // The expected far end: 121 pixels from the pivot, at the needle law's angle for this level.
    return kwo::pointFromPivot (pivotX, pivotY, 121.0, tenvar::needleAngle (level));
}

juce::Point<double> pivotPixel (double pivotX)
{
    // A zero-length needle, which gives the pivot itself.
    return kwo::pointFromPivot (pivotX, pivotY, 0.0, 0.0);
}

class TenvarNeedleMeter : public ::testing::Test
{
protected:
    TempRegistry registry; // the front panel reads the manual's path
    tenvar::FrontPanel panel;
};

TEST_F (TenvarNeedleMeter, NeedleTipsFollowTheLawFromTheDrawnPixels)
{
    struct Case
    {
        float level;
        juce::Point<double> tip; // where the left needle's far end must be
    };
    // The tips are for the left meter; 6.25 and 32 give the same tip, the needle's upper stop.
    const Case cases[] = {
        { 0.16f, { 22.4, 88.7 } },
        { 0.5f, { 80.7, 38.3 } },
        { 1.0f, { 127.2, 29.3 } },
        { 2.0f, { 173.6, 38.8 } },
        { 4.0f, { 212.8, 65.4 } },
        { 6.25f, { 231.3, 89.8 } },
        { 32.0f, { 231.3, 89.8 } },
    };

    for (const auto& m : meters)
        for (const auto& c : cases)
        {
            auto& meter = meterOf (panel, m);
            meter.setValues (c.level, noLed, c.level);
            // traceNeedle follows the drawn needle out from the pivot: the tip must lie within 0.1
            // pixel of the law, and the needle's near end about 3 pixels out.
            const auto trace = guitest::traceNeedle (drawnAlone (meter), pivotPixel (m.pivotX));
            ASSERT_TRUE (trace.has_value());

            const auto exact = tipAt (m.pivotX, c.level);
            EXPECT_LT (trace->tip.getDistanceFrom (exact), 0.1) << m.name << " level " << c.level << ": tip at " << trace->tip.toString();
            EXPECT_NEAR (trace->inner, 3.0, 0.1) << m.name << " level " << c.level;
            // The right needle stands one pixel right of the left one.
            EXPECT_NEAR (exact.x, c.tip.x + (m.pivotX - 126.0), 0.06) << m.name << " level " << c.level;
            EXPECT_NEAR (exact.y, c.tip.y, 0.06) << m.name << " level " << c.level;
        }
}

TEST_F (TenvarNeedleMeter, NeedleLiesOnThePrintedMarksOneFourAndSeven)
{
    const auto face = arttest::embeddedImage (arttest::Product::tenvar, "tenvar_front_lr.png");
    ASSERT_TRUE (face.isValid());
    const arttest::Ring ring { artgen::ppmFace::shortTickOuter + 1.0, artgen::ppmFace::longTickOuter - 0.5, 3.0 };
    const auto ink = [] (juce::Colour c) { return arttest::luminance (c); };

    for (const auto& m : meters)
        for (const int mark : { 1, 4, 7 })
        {
            auto& meter = meterOf (panel, m);
            // The level for mark m is 10^((m − 4) × 4 / 20), which is 4 dB per mark with mark 4 at
            // 1.0, so mark 1 gives about 0.251 and mark 7 about 3.98.
            meter.setValues ((float) std::pow (10.0, (mark - 4) * 4.0 / 20.0), noLed, 1.0f);
            const auto trace = guitest::traceNeedle (drawnAlone (meter), pivotPixel (m.pivotX));
            ASSERT_TRUE (trace.has_value());
            // The pivot moved from the meter's own coordinates onto the panel image by the window
            // corner, e.g. (138, 165.8) for the left meter.
            const juce::Point<double> onPanel (m.window.x + m.pivotX, m.window.y + pivotY);
            // markOffset measures, within the ring between the tick radii and using luminance as
            // ink, how far the needle's angle lies from the printed mark; less than one pixel
            // passes.
            EXPECT_LT (std::abs (arttest::markOffset (face, onPanel, trace->angle, ring, ink)), 1.0) << m.name << " mark " << mark;
        }
}

TEST_F (TenvarNeedleMeter, NeedleIsIvoryAndTheHoldNeedleRedBetweenItsRadiiOnlyWhenShown)
{
    auto& meter = *panel.meterLeft;
    const double holdAngle = tenvar::needleAngle (2.0);
    // Counts only pixels exactly equal to the colour, so blended edge pixels never count.
    const auto pixelsInRow = [] (const juce::Image& image, int y, juce::Colour colour) {
        int n = 0;
        for (int x = 0; x < image.getWidth(); ++x)
            n += image.getPixelAt (x, y) == colour ? 1 : 0;
        return n;
    };

    for (const bool shown : { false, true })
    {
        meter.showHold = shown;
        meter.setValues (0.16f, noLed, 2.0f);
        const auto image = drawnAlone (meter);
        EXPECT_GE (pixelsInRow (image, 100, juce::Colour (229, 218, 202)), 1) << "a needle pixel wholly covered";

        // The hold needle is searched within 10 degrees of its angle for level 2.0: it must be
        // absent while hidden, and when shown run from radius 108 to the tip, with a pure red
        // pixel at radius 114.5.
        const auto hold = guitest::traceNeedle (image, pivotPixel (126.0), holdAngle, juce::degreesToRadians (10.0));
        ASSERT_EQ (hold.has_value(), shown);
        if (! shown)
            continue;
        EXPECT_LT (hold->tip.getDistanceFrom (tipAt (126.0, 2.0)), 0.1);
        EXPECT_NEAR (hold->inner, 108.0, 0.1);
        EXPECT_GE (pixelsInRow (image, juce::roundToInt (kwo::pointFromPivot (126.0, pivotY, 114.5, holdAngle).y), juce::Colour (255, 0, 0)), 1);
    }
}

TEST_F (TenvarNeedleMeter, SetValuesKeepsLevelsWithinTheStopsAndTruncatesTheLedState)
{
    struct LevelCase
    {
        float in, stored;
    };
    // clang-format off
    const LevelCase levels[] = { { 32.0f, 32.0f }, { 40.0f, 32.0f }, { infinity, 32.0f }, { 1.0f, 1.0f }, { 0.16f, 0.16f },
                                 { 0.01f, 0.16f }, { -1.0f, 0.16f }, { nan, 0.16f },      { -infinity, 0.16f } };
    // clang-format on
    auto& meter = *panel.meterLeft;
    for (const auto& c : levels)
    {
        meter.setValues (c.in, 0.0f, 1.0f);
        EXPECT_EQ (meter.needleValue, c.stored) << "needle " << c.in;
        meter.setValues (1.0f, 0.0f, c.in);
        EXPECT_EQ (meter.holdValue, c.stored) << "hold " << c.in;
    }

    // The LED's frame over the needle at rest, far from it: exactly the strip's frame, or nothing.
    const auto strip = juce::ImageFileFormat::loadFrom (tenvar_art::over_led_png, (size_t) tenvar_art::over_led_pngSize);
    // The LED's 20 by 20 area, far from the needle at rest, so only an LED frame can show there.
    const juce::Rectangle<int> ledArea (210, 14, 20, 20);
    struct LedCase
    {
        float in;
        int stored, frame;
    };
    // clang-format off
    const LedCase leds[] = { { -1.0f, -1, 0 }, { 0.0f, 0, 1 }, { 0.9f, 0, 1 },  { -0.9f, 0, 1 },
                             { 1.0f, 1, 2 },   { 1.9f, 1, 2 }, { 2.0f, 2, kwo::strip::noFrame }, { -2.0f, -2, kwo::strip::noFrame } };
    // clang-format on
    for (const auto& c : leds)
    {
        meter.setValues (0.16f, c.in, 0.16f);
        EXPECT_EQ (meter.ledState, c.stored) << c.in;
        const auto drawn = drawnAlone (meter).getClippedImage (ledArea);
        juce::Image expected (juce::Image::ARGB, 20, 20, true);
        if (c.frame != kwo::strip::noFrame)
            expected = strip.getClippedImage ({ 0, 20 * c.frame, 20, 20 });
        EXPECT_EQ (guitest::firstDifference (drawn, expected), "") << "LED state " << c.in;
    }

    meter.setValues (1.0f, nan, 1.0f);
    EXPECT_EQ (kwo::strip::overLedFrame (meter.ledState), kwo::strip::noFrame) << "no number shows no LED";
}

TEST_F (TenvarNeedleMeter, RepaintsTheBandsTheNeedlesMayHaveCrossedAndTheLed)
{
    // Bands of the meter face: low, middle, high, and wide across them, plus the LED; each case
    // names the areas a move between two levels must ask for.
    const juce::Rectangle<int> led (210, 14, 20, 20), low (20, 28, 120, 87), middle (70, 28, 110, 87), wide (18, 28, 217, 87);
    // The needle's high band is as wide as the hold needle's: the needle at its stop reaches past
    // x 230 (to 232.9 in the right meter).
    const juce::Rectangle<int> high (120, 28, 115, 87), holdHigh (120, 28, 115, 87);
    struct Case
    {
        float from, to, holdFrom, holdTo;
        bool showHold;
        std::vector<juce::Rectangle<int>> areas;
    };
    const Case cases[] = {
        { 1.2f, 1.5f, 1.2f, 1.2f, false, { high, led } },
        { 0.6f, 1.2f, 0.6f, 0.6f, false, { wide, led } },
        { 0.4f, 0.6f, 0.4f, 0.4f, false, { wide, led } },
        { 0.2f, 0.45f, 0.2f, 0.2f, false, { low, led } },
        { 0.5f, 1.09f, 0.5f, 0.5f, false, { middle, led } },
        { 0.2f, 0.2f, 1.1f, 32.0f, true, { low, led, holdHigh } },
        { 0.2f, 0.2f, 0.5f, 1.0f, true, { low, led, middle } },
        { 0.2f, 0.2f, 0.3f, 2.0f, true, { low, led, wide } },
    };

    auto& meter = *panel.meterLeft;
    for (const auto& c : cases)
    {
        meter.showHold = c.showHold;
        meter.setValues (c.from, 0.0f, c.holdFrom);
        // The first repaintChanged records the starting values in prevValue and prevHold, so the
        // measured call asks only for what the second setValues changed.
        meter.repaintChanged();
        meter.setValues (c.to, 0.0f, c.holdTo);
        const auto asked = guitest::repaintsDuring (meter, meter, [&] { meter.repaintChanged(); });

        juce::RectangleList<int> expected;
        for (const auto& area : c.areas)
            expected.add (area);
        EXPECT_TRUE (guitest::sameArea (asked, expected)) << guitest::describe (asked) << " for " << c.from << " to " << c.to
                                                          << ", hold " << c.holdFrom << " to " << c.holdTo;
        EXPECT_EQ (meter.prevValue, meter.needleValue);
        EXPECT_EQ (meter.prevHold, meter.holdValue) << "followed also while the hold needle is hidden";
    }
}

TEST_F (TenvarNeedleMeter, RepaintingOnlyTheAskedBandsGivesTheFullPicture)
{
    // A fixed seed makes failures repeat; each of the 400 steps sets random values on both meters,
    // NaN and out-of-range levels included.
    juce::Random random (20261313);
    const float levels[] = { nan, 0.01f, 0.16f, 0.3f, 0.49f, 0.5f, 0.8f, 1.0f, 1.09f, 1.1f, 1.3f, 2.0f, 4.0f, 6.25f, 10.0f, 32.0f, 40.0f };
    const float leds[] = { -1.0f, 0.0f, 1.0f, 0.9f, 2.0f };
    const auto pick = [&] (const auto& table) { return table[random.nextInt ((int) std::size (table))]; };

    for (int step = 0; step < 400; ++step)
    {
        const auto before = guitest::render (panel);
        juce::RectangleList<int> areas;
        // The areas asked by both meters in one step are merged before the comparison.
        for (auto* meter : { panel.meterRight.get(), panel.meterLeft.get() })
            areas.add (guitest::repaintsDuring (*meter, panel, [&] {
                meter->showHold = random.nextBool();
                meter->setValues (pick (levels), pick (leds), pick (levels));
                meter->repaintChanged();
            }));

        ASSERT_EQ (guitest::firstDifference (guitest::renderAreas (panel, before, areas), guitest::render (panel)), "")
            << "step " << step << ": left " << panel.meterLeft->needleValue << " hold " << panel.meterLeft->holdValue
            << ", right " << panel.meterRight->needleValue << " hold " << panel.meterRight->holdValue
            << ", repainted " << guitest::describe (areas);
    }
}

TEST_F (TenvarNeedleMeter, AClickOnlyRaisesTheRequests)
{
    auto& meter = *panel.meterLeft;
    meter.setValues (1.0f, 0.0f, 1.0f);
    guitest::DesktopWindow window (panel);
    for (int click = 0; click < 2; ++click)
    {
        // A point inside the left meter: its window corner (12, 16) plus (60, 90). Two clicks
        // leave both requests raised and change no value, LED state or panel flag.
        window.click ({ 12 + 60, 16 + 90 });
        EXPECT_TRUE (meter.resetRequest);
        EXPECT_TRUE (meter.clearOverRequest);
        EXPECT_FALSE (panel.meterRight->resetRequest);
    }
    EXPECT_EQ (meter.needleValue, 1.0f);
    EXPECT_EQ (meter.ledState, 0);
    EXPECT_FALSE (panel.changed);
}
} // namespace
