#include "EmbeddedArt.h"

#include <gtest/gtest.h>

namespace
{
using arttest::Product;

constexpr float legendLight = 120.0f; // legends are far brighter; the bare panel far darker

struct FrontCase
{
    Product product;
    const char* fileName;
    std::vector<juce::Rectangle<int>> switchAreas; // switches and the help button draw here
    juce::Rectangle<int> flipArea;
};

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

class FrontArt : public ::testing::TestWithParam<FrontCase> {};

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
    return juce::String (param.param.fileName).upToFirstOccurrenceOf (".", false, false).toStdString();
}

INSTANTIATE_TEST_SUITE_P (AllFronts, FrontArt, ::testing::ValuesIn (fronts), frontName);

TEST (FrontArt, VuWindowsShowTheMiddleFaceAtTheirCorners)
{
    const auto faces = arttest::embeddedImage (Product::marlis, "vu_faces.png");
    const auto face = faces.getClippedImage ({ 0, 2 * 122, 250, 122 });

    struct Window { Product product; const char* fileName; int x; };
    const Window windows[] = { { Product::marlis, "marlis_front_lr.png", 12 }, { Product::marlis, "marlis_front_lr.png", 277 },
                               { Product::marlis, "marlis_front_ms.png", 12 }, { Product::marlis, "marlis_front_ms.png", 277 },
                               { Product::marlism, "marlism_front.png", 12 } };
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
            EXPECT_LT (arttest::luminance (front.getPixelAt (w.x + x, 15)), 40.0f);
            EXPECT_LT (arttest::luminance (front.getPixelAt (w.x + x, 138)), 60.0f);
        }
    }
}

TEST (FrontArt, PpmWindowsAreBlack)
{
    struct Window { Product product; const char* fileName; int x; };
    const Window windows[] = { { Product::tenvar, "tenvar_front_lr.png", 12 }, { Product::tenvar, "tenvar_front_lr.png", 277 },
                               { Product::tenvarm, "tenvarm_front.png", 12 } };
    for (const auto& w : windows)
    {
        const auto front = arttest::embeddedImage (w.product, w.fileName);
        int dark = 0, total = 0;
        for (int y = 17; y < 137; ++y)
            for (int x = w.x + 1; x < w.x + 249; ++x, ++total)
                dark += arttest::luminance (front.getPixelAt (x, y)) < 30.0f ? 1 : 0;
        EXPECT_GT (dark, total * 85 / 100) << w.fileName << " x " << w.x;
    }
}

// The two label variants of a stereo front differ only in the channel legends under the meters.
TEST (FrontArt, LabelVariantsDifferOnlyInTheChannelLegends)
{
    struct Pair { Product product; const char* lr; const char* ms; };
    for (const auto& pair : { Pair { Product::marlis, "marlis_front_lr.png", "marlis_front_ms.png" },
                              Pair { Product::tenvar, "tenvar_front_lr.png", "tenvar_front_ms.png" } })
    {
        const auto lr = arttest::embeddedImage (pair.product, pair.lr);
        const auto ms = arttest::embeddedImage (pair.product, pair.ms);
        juce::Rectangle<int> changed;
        for (int y = 0; y < 167; ++y)
            for (int x = 0; x < 540; ++x)
                if (lr.getPixelAt (x, y) != ms.getPixelAt (x, y))
                    changed = changed.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : changed.getUnion ({ x, y, 1, 1 });

        ASSERT_FALSE (changed.isEmpty()) << pair.lr;
        EXPECT_GE (changed.getY(), 142) << pair.lr << " " << changed.toString();
        EXPECT_GE (changed.getX(), 95) << pair.lr;
        EXPECT_LE (changed.getRight(), 433) << pair.lr;
        for (int y = 142; y < 167; ++y)
            for (int x = 216; x < 330; ++x)
                ASSERT_EQ (lr.getPixelAt (x, y), ms.getPixelAt (x, y)) << pair.lr << " flip area " << x << ", " << y;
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
    for (int y = 0; y < 67; ++y)
        for (int x = 0; x < 70; ++x)
        {
            const auto first = strip.getPixelAt (x, y);
            if (first != strip.getPixelAt (x, 67 + y) || first != strip.getPixelAt (x, 134 + y))
                continue;
            ++shared;
            ASSERT_EQ (first, back.getPixelAt (200 + x, 34 + y)) << "at " << x << ", " << y;
        }
    EXPECT_GT (shared, 70 * 67 * 3 / 4);
}
} // namespace
