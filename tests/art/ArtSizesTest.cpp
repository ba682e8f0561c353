/*
 * Checks the embedded PNGs of every product against a table of expected sizes. A parameterised
 * test decodes each image and checks its width and height, and that its height splits into whole
 * frames. For images marked opaque, it also checks that each pixel has full alpha. caseName builds
 * each test's name from the product and the file stem. A separate test walks the three frames of
 * the over LED and checks that they grow brighter and redder.
 */
#include "EmbeddedArt.h"

#include <gtest/gtest.h>

namespace
{
using arttest::Product;

// frameHeight is the height of one frame in a vertically stacked strip. opaque demands alpha 255
// on every pixel.
struct ImageCase
{
    Product product;
    const char* fileName;
    int width, height, frameHeight;
    bool opaque;
};

// Test output names the image rather than dumping the case's bytes.
[[maybe_unused]] void PrintTo (const ImageCase& c, std::ostream* os) { *os << c.fileName; }

// A file name such as hold_switch.png recurs under several products because each product embeds
// its own copy. The product prefix in caseName keeps the test names apart.
const ImageCase images[] = {
    { Product::marlis, "knob.png", 43, 2091, 41, false },
    { Product::marlis, "hold_switch.png", 86, 72, 24, false },
    { Product::marlis, "lrms_switch.png", 87, 48, 24, false },
    { Product::marlis, "help_button.png", 11, 22, 11, false },
    { Product::marlis, "over_led.png", 20, 60, 20, false },
    { Product::marlis, "vu_type_switch.png", 65, 82, 41, false },
    { Product::marlis, "vu_mid_atten_switch.png", 70, 123, 41, false },
    { Product::marlis, "vu_faces.png", 250, 610, 122, true },
    { Product::marlis, "marlis_front_lr.png", 540, 167, 167, true },
    { Product::marlis, "marlis_front_ms.png", 540, 167, 167, true },
    { Product::marlis, "marlis_back.png", 540, 167, 167, true },
    { Product::marlism, "hold_switch.png", 86, 72, 24, false },
    { Product::marlism, "help_button.png", 11, 22, 11, false },
    { Product::marlism, "over_led.png", 20, 60, 20, false },
    { Product::marlism, "vu_faces.png", 250, 610, 122, true },
    { Product::marlism, "marlism_front.png", 274, 167, 167, true },
    { Product::marlism, "mono_back.png", 274, 167, 167, true },
    { Product::tenvar, "knob.png", 43, 2091, 41, false },
    { Product::tenvar, "hold_switch.png", 86, 72, 24, false },
    { Product::tenvar, "lrms_switch.png", 87, 48, 24, false },
    { Product::tenvar, "help_button.png", 11, 22, 11, false },
    { Product::tenvar, "over_led.png", 20, 60, 20, false },
    { Product::tenvar, "ppm_mid_atten_switch.png", 70, 201, 67, true },
    { Product::tenvar, "tenvar_front_lr.png", 540, 167, 167, true },
    { Product::tenvar, "tenvar_front_ms.png", 540, 167, 167, true },
    { Product::tenvar, "tenvar_back.png", 540, 167, 167, true },
    { Product::tenvarm, "hold_switch.png", 86, 72, 24, false },
    { Product::tenvarm, "help_button.png", 11, 22, 11, false },
    { Product::tenvarm, "over_led.png", 20, 60, 20, false },
    { Product::tenvarm, "tenvarm_front.png", 274, 167, 167, true },
    { Product::tenvarm, "mono_back.png", 274, 167, 167, true },
};

class EmbeddedImageSize : public ::testing::TestWithParam<ImageCase>
{};

TEST_P (EmbeddedImageSize, DecodesWithItsSizeAndWholeFrames)
{
    const auto& c = GetParam();
    const auto image = arttest::embeddedImage (c.product, c.fileName);
    // ASSERT ends the case here, so the size checks never run on an invalid image.
    ASSERT_TRUE (image.isValid()) << c.fileName;
    EXPECT_EQ (image.getWidth(), c.width);
    EXPECT_EQ (image.getHeight(), c.height);
    // The height must be a whole number of frames, e.g. knob.png has 2091 / 41 = 51 frames and
    // vu_faces.png has 610 / 122 = 5.
    EXPECT_EQ (image.getHeight() % c.frameHeight, 0);

    // Faces are drawn over the meter windows without alpha: they must cover them completely.
    if (! c.opaque)
        return;
    // ASSERT_EQ stops at the first pixel that is not opaque, so a bad image reports one pixel
    // rather than thousands.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 255) << c.fileName << " at " << x << ", " << y;
}

std::string caseName (const ::testing::TestParamInfo<ImageCase>& param)
{
    // Indexed by the enum's underlying value, so the order must follow Product's declaration.
    // Names come out like "marlis_knob", and a repeated product-and-stem pair in the table would
    // clash.
    static const char* const products[] = { "marlis", "marlism", "tenvar", "tenvarm" };
    return std::string (products[(int) param.param.product]) + "_"
         + juce::String (param.param.fileName).upToFirstOccurrenceOf (".", false, false).toStdString();
}

INSTANTIATE_TEST_SUITE_P (AllProducts, EmbeddedImageSize, ::testing::ValuesIn (images), caseName);

TEST (OverLed, FramesGrowBrighterAndRed)
{
    const auto led = arttest::embeddedImage (Product::marlis, "over_led.png");
    ASSERT_TRUE (led.isValid());

    float previous = -1.0f;
    // The strip is 60 rows of 20-row frames, so frame f occupies rows f * 20 to f * 20 + 19.
    for (int frame = 0; frame < 3; ++frame)
    {
        double light = 0.0, red = 0.0, green = 0.0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
            {
                const auto c = led.getPixelAt (x, frame * 20 + y);
                // Luminance is weighted by alpha so that transparent pixels add no light whatever
                // their colour.
                light += arttest::luminance (c) * c.getFloatAlpha();
                red += c.getRed();
                green += c.getGreen();
            }
        // Because previous starts at -1, frame 0 needs more than 199. Each later frame must beat
        // the one before by more than 200.
        EXPECT_GT (light, previous + 200.0) << "frame " << frame;
        // Frame 0 is exempt from the red check; only frames 1 and 2 must have total red over 1.5
        // times total green.
        if (frame > 0)
        {
            EXPECT_GT (red, 1.5 * green) << "frame " << frame;
        }
        previous = (float) light;
    }
}
} // namespace
