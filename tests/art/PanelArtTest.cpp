/*
 * Checks the front and back panel art against the layout the panels draw over it. Switch and
 * help-button areas must stay dark, and each flip area must hold bright caption text. VU windows
 * must hold the middle face exactly, and PPM windows must be mostly black. The LR and MS fronts
 * may differ only in the legend strip. Printed knob ticks must fall on the pointer lines of their
 * frames. The PPM mid attenuation strip must repeat the back art wherever its frames agree.
 */
#include "EmbeddedArt.h"
#include "KnobScale.h"

#include <gtest/gtest.h>

namespace
{
using arttest::Product;

// Switch areas must stay below this; flip areas must go past the higher 180.
constexpr float legendLight = 120.0f; // legends are far brighter; the bare panel far darker

struct FrontCase
{
    Product product;
    const char* fileName;
    std::vector<juce::Rectangle<int>> switchAreas; // switches and the help button draw here
    // Something in this area must be brighter than 180 luminance.
    juce::Rectangle<int> flipArea;
};

// Test output names the image rather than dumping the case's bytes.
[[maybe_unused]] void PrintTo (const FrontCase& c, std::ostream* os) { *os << c.fileName; }

// The two switch areas are 87 x 24 at the bottom edge. The 11 x 11 area at the top right matches
// one help-button frame and ends at x 539, inside the 540-wide panel.
const juce::Rectangle<int> stereoSwitches[] = { { 8, 142, 87, 24 }, { 433, 142, 87, 24 }, { 528, 0, 11, 11 } };
const juce::Rectangle<int> stereoFlip { 216, 142, 114, 25 };

const FrontCase fronts[] = {
    { Product::marlis, "marlis_front_lr.png", { std::begin (stereoSwitches), std::end (stereoSwitches) }, stereoFlip },
    { Product::marlis, "marlis_front_ms.png", { std::begin (stereoSwitches), std::end (stereoSwitches) }, stereoFlip },
    { Product::tenvar, "tenvar_front_lr.png", { std::begin (stereoSwitches), std::end (stereoSwitches) }, stereoFlip },
    { Product::tenvar, "tenvar_front_ms.png", { std::begin (stereoSwitches), std::end (stereoSwitches) }, stereoFlip },
    { Product::marlism, "marlism_front.png", { { 167, 142, 87, 24 }, { 262, 0, 11, 11 } }, { 5, 142, 119, 25 } },
    { Product::tenvarm, "tenvarm_front.png", { { 167, 142, 87, 24 }, { 262, 0, 11, 11 } }, { 5, 142, 119, 25 } },
};

class FrontArt : public ::testing::TestWithParam<FrontCase>
{};

TEST_P (FrontArt, SwitchAreasAreFreeAndTheFlipAreaCarriesTheCaption)
{
    const auto& c = GetParam();
    const auto image = arttest::embeddedImage (c.product, c.fileName);
    ASSERT_TRUE (image.isValid());
    for (const auto& area : c.switchAreas)
        EXPECT_LT (arttest::brightestIn (image, area), legendLight) << c.fileName << " " << area.toString();
    EXPECT_GT (arttest::brightestIn (image, c.flipArea), 180.0f) << c.fileName;
}

std::string frontName (const ::testing::TestParamInfo<FrontCase>& param)
{
    // The file stem alone names each case, which works because each file appears once in fronts.
    return juce::String (param.param.fileName).upToFirstOccurrenceOf (".", false, false).toStdString();
}

INSTANTIATE_TEST_SUITE_P (AllFronts, FrontArt, ::testing::ValuesIn (fronts), frontName);

TEST (FrontArt, VuWindowsShowTheMiddleFaceAtTheirCorners)
{
    const auto faces = arttest::embeddedImage (Product::marlis, "vu_faces.png");
    // Face index 2 of the five, i.e. rows 244 to 365, is the middle face.
    const auto face = faces.getClippedImage ({ 0, 2 * 122, 250, 122 });

    // clang-format off
    struct Window { Product product; const char* fileName; int x; };
    // Windows sit at x 12 and x 277 with their top at row 16, so a 250 x 122 face covers rows 16
    // to 137.
    const Window windows[] = { { Product::marlis, "marlis_front_lr.png", 12 }, { Product::marlis, "marlis_front_lr.png", 277 },
                               { Product::marlis, "marlis_front_ms.png", 12 }, { Product::marlis, "marlis_front_ms.png", 277 },
                               { Product::marlism, "marlism_front.png", 12 } };
    // clang-format on
    for (const auto& w : windows)
    {
        const auto front = arttest::embeddedImage (w.product, w.fileName);
        for (int y = 0; y < 122; ++y)
            for (int x = 0; x < 250; ++x)
                ASSERT_EQ (front.getPixelAt (w.x + x, 16 + y).getARGB(), face.getPixelAt (x, y).getARGB())
                    << w.fileName << " window at x " << w.x << ", pixel " << x << ", " << y;

        // The bezel frames the window: dark all round, right next to the face.
        for (int x = 0; x < 250; ++x)
        {
            // Row 15 lies just above the window and row 138 just below it. Both must be dark
            // bezel, with a slightly looser limit below.
            EXPECT_LT (arttest::luminance (front.getPixelAt (w.x + x, 15)), 40.0f);
            EXPECT_LT (arttest::luminance (front.getPixelAt (w.x + x, 138)), 60.0f);
        }
    }
}

TEST (FrontArt, PpmWindowsAreBlack)
{
    // clang-format off
    struct Window { Product product; const char* fileName; int x; };
    const Window windows[] = { { Product::tenvar, "tenvar_front_lr.png", 12 }, { Product::tenvar, "tenvar_front_lr.png", 277 },
                               { Product::tenvarm, "tenvarm_front.png", 12 } };
    // clang-format on
    for (const auto& w : windows)
    {
        const auto front = arttest::embeddedImage (w.product, w.fileName);
        int dark = 0, total = 0;
        // The scan keeps one pixel in from the left and right edges and one row in from the top,
        // so the bezel does not count.
        for (int y = 17; y < 137; ++y)
            for (int x = w.x + 1; x < w.x + 249; ++x, ++total)
                dark += arttest::luminance (front.getPixelAt (x, y)) < 30.0f ? 1 : 0;
        // More than 85 percent of the scanned pixels must be darker than 30, in integer
        // arithmetic.
        EXPECT_GT (dark, total * 85 / 100) << w.fileName << " x " << w.x;
    }
}

// The two label variants of a stereo front differ only in the channel legends under the meters.
TEST (FrontArt, LabelVariantsDifferOnlyInTheChannelLegends)
{
    struct Pair
    {
        Product product;
        const char* lr;
        const char* ms;
    };
    for (const auto& pair : { Pair { Product::marlis, "marlis_front_lr.png", "marlis_front_ms.png" },
                              Pair { Product::tenvar, "tenvar_front_lr.png", "tenvar_front_ms.png" } })
    {
        const auto lr = arttest::embeddedImage (pair.product, pair.lr);
        const auto ms = arttest::embeddedImage (pair.product, pair.ms);
        // Starts empty and grows to the bounding box of every pixel where the two variants differ.
        juce::Rectangle<int> changed;
        for (int y = 0; y < 167; ++y)
            for (int x = 0; x < 540; ++x)
                if (lr.getPixelAt (x, y) != ms.getPixelAt (x, y))
                    changed = changed.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : changed.getUnion ({ x, y, 1, 1 });

        // Identical variants fail, since the legends must differ somewhere.
        ASSERT_FALSE (changed.isEmpty()) << pair.lr;
        EXPECT_GE (changed.getY(), 142) << pair.lr << " " << changed.toString();
        // With the checks below, the differences must lie at or below row 142, from x 95 (the left
        // switch's right edge, 8 + 87) to x 433 (where the right switch begins).
        EXPECT_GE (changed.getX(), 95) << pair.lr;
        EXPECT_LE (changed.getRight(), 433) << pair.lr;
        // These bounds are stereoFlip's, and the flip caption must be the same pixel for pixel in
        // both variants.
        for (int y = 142; y < 167; ++y)
            for (int x = 216; x < 330; ++x)
                ASSERT_EQ (lr.getPixelAt (x, y), ms.getPixelAt (x, y)) << pair.lr << " flip area " << x << ", " << y;
    }
}

// Every value printed around a back-panel knob has its tick on the line of the pointer of the
// frame that the knob shows for that value.
TEST (BackArt, KnobTicksSitAtTheFramesOfTheirValues)
{
    // These lists repeat the frames that KnobFramesTest expects of referenceFrame, overRefFrame
    // and oversFrame. The backlit list below matches backlitFrame's 15 to 35.
    const std::vector<int> reference { 0, 8, 16, 25, 33, 41, 50 }, overRef { 6, 19, 32, 44 },
        overs { 2, 8, 12, 18, 23, 28, 33, 37, 42, 48 }, everyTenth { 0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50 };
    struct Knob
    {
        Product product;
        const char* fileName;
        int x, y;
        std::vector<int> frames;
    };
    const Knob knobs[] = {
        { Product::marlis, "marlis_back.png", 24, 34, reference },
        { Product::marlis, "marlis_back.png", 105, 33, { 5, 15, 25, 35, 45 } },  // INTEGRATION 75 ... 1k2
        { Product::marlis, "marlis_back.png", 195, 33, { 15, 20, 25, 30, 35 } }, // BACKLIT
        { Product::marlis, "marlis_back.png", 434, 33, overRef },
        { Product::marlis, "marlis_back.png", 64, 108, everyTenth }, // HOLD
        { Product::marlis, "marlis_back.png", 475, 109, overs },
        { Product::tenvar, "tenvar_back.png", 24, 34, reference },
        { Product::tenvar, "tenvar_back.png", 136, 33, everyTenth }, // INTEGRATION
        { Product::tenvar, "tenvar_back.png", 418, 33, overRef },
        { Product::tenvar, "tenvar_back.png", 80, 109, everyTenth },  // HOLD
        { Product::tenvar, "tenvar_back.png", 192, 109, everyTenth }, // FALL-BACK
        { Product::tenvar, "tenvar_back.png", 475, 109, overs },
    };
    // The ring sits 0.3 px inside the printed tick band at each end, with a 2.5 degree sector
    // about each pointer line.
    const arttest::Ring ring { artgen::knobScale::tickInner + 0.3, artgen::knobScale::tickOuter - 0.3, 2.5 };
    // Only light above luminance 70 counts as ink, so the dark panel behind the ticks adds
    // nothing.
    const auto ink = [] (juce::Colour c) { return juce::jmax (0.0f, arttest::luminance (c) - 70.0f); };

    for (const auto& knob : knobs)
    {
        const auto image = arttest::embeddedImage (knob.product, knob.fileName);
        // The pivot offset (21, 20) is the middle pixel of a 43 x 41 knob frame.
        const juce::Point<double> pivot (knob.x + 21, knob.y + 20); // the strip's middle pixel
        for (const int frame : knob.frames)
        {
            // This is the pointer angle of the frame, the same 225 - 5.4 * frame that pointerAngle
            // gives.
            const double angle = juce::degreesToRadians (225.0 - 5.4 * frame);
            // The limit of 0.5 px is half the one used for the meter faces.
            EXPECT_LT (std::abs (arttest::markOffset (image, pivot, angle, ring, ink)), 0.5)
                << knob.fileName << " knob at " << knob.x << ", " << knob.y << ", frame " << frame;
        }
    }
}

// Each frame of the PPM mid attenuation switch repeats the back art under the switch's bounds:
// wherever the three frames agree (everywhere but the lever), they show the back art itself.
TEST (BackArt, PpmMidAttenFramesRepeatTheBackArt)
{
    const auto back = arttest::embeddedImage (Product::tenvar, "tenvar_back.png");
    const auto strip = arttest::embeddedImage (Product::tenvar, "ppm_mid_atten_switch.png");
    ASSERT_TRUE (back.isValid() && strip.isValid());

    int shared = 0;
    // Frames are 70 x 67 and start at rows 0, 67 and 134 of the 201-row strip.
    for (int y = 0; y < 67; ++y)
        for (int x = 0; x < 70; ++x)
        {
            const auto first = strip.getPixelAt (x, y);
            if (first != strip.getPixelAt (x, 67 + y) || first != strip.getPixelAt (x, 134 + y))
                continue;
            ++shared;
            // Frame pixel (x, y) corresponds to back pixel (200 + x, 34 + y).
            ASSERT_EQ (first, back.getPixelAt (200 + x, 34 + y)) << "at " << x << ", " << y;
        }
    // More than 3517 of the 4690 pixels (three quarters) must agree across frames, so a changed
    // lever region cannot hide a mismatch everywhere.
    EXPECT_GT (shared, 70 * 67 * 3 / 4);
}
} // namespace
