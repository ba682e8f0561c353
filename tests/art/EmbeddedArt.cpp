/*
 * Test helpers that decode a product's embedded image from its file name and measure pixels in it.
 * luminance weighs RGB with the Rec. 709 coefficients and gives 0..255. brightestIn takes the
 * maximum luminance over a rectangle. markOffset locates a tick by its ink: within a ring sector
 * about a ray from the pivot, it takes the ink-weighted mean perpendicular distance of the pixels
 * from that ray.
 */
#include "EmbeddedArt.h"

#include "PivotPoint.h"

#include "MarlisArt.h"
#include "MarlismArt.h"
#include "TenvarArt.h"
#include "TenvarmArt.h"

namespace arttest
{
juce::Image embeddedImage (Product product, const juce::String& fileName)
{
    // Resource names use underscores where the file name has dots, e.g. "knob.png" becomes
    // "knob_png".
    const auto resource = fileName.replaceCharacter ('.', '_');
    int size = 0;
    const char* data = nullptr;
    switch (product)
    {
        case Product::marlis: data = marlis_art::getNamedResource (resource.toRawUTF8(), size); break;
        case Product::marlism: data = marlism_art::getNamedResource (resource.toRawUTF8(), size); break;
        case Product::tenvar: data = tenvar_art::getNamedResource (resource.toRawUTF8(), size); break;
        case Product::tenvarm: data = tenvarm_art::getNamedResource (resource.toRawUTF8(), size); break;
    }
    // A name the product does not embed leaves data null and yields an invalid Image, which
    // callers test with isValid().
    return data == nullptr ? juce::Image() : juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

float luminance (juce::Colour colour)
{
    return 0.2126f * colour.getRed() + 0.7152f * colour.getGreen() + 0.0722f * colour.getBlue();
}

float brightestIn (const juce::Image& image, juce::Rectangle<int> area)
{
    // Starting at zero means an empty area returns 0.
    float brightest = 0.0f;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            brightest = juce::jmax (brightest, luminance (image.getPixelAt (x, y)));
    return brightest;
}
double markOffset (const juce::Image& image, juce::Point<double> pivotPixel, double angle, Ring ring,
                   const std::function<float (juce::Colour)>& ink)
{
    // The centre is the point pointFromPivot gives for the pivot pixel at radius zero.
    const auto centre = kwo::pointFromPivot (pivotPixel.x, pivotPixel.y, 0.0, 0.0);
    // clang-format off
    const auto area = juce::Rectangle<double> (2 * ring.outer, 2 * ring.outer).withCentre (centre).getSmallestIntegerContainer()
                          .getIntersection (image.getBounds());
    // clang-format on
    const auto halfWidth = juce::degreesToRadians (ring.halfWidthDegrees);
    // Only the square of side 2 * outer about the centre, clipped to the image, is scanned; pixels
    // outside it cannot fall in the ring.
    double sumInk = 0.0, sumOffset = 0.0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            // Pixel centres sit at +0.5, and dy is flipped so that y grows upward, which makes
            // atan2 angles counter-clockwise.
            const double dx = x + 0.5 - centre.x, dy = centre.y - (y + 0.5);
            const double r = std::hypot (dx, dy);
            // remainder wraps the angle difference into -pi..pi, so a ray at 170 degrees still
            // matches a pixel at -175.
            const double off = std::remainder (std::atan2 (dy, dx) - angle, juce::MathConstants<double>::twoPi);
            if (r < ring.inner || r > ring.outer || std::abs (off) > halfWidth)
                continue;
            const double weight = ink (image.getPixelAt (x, y));
            sumInk += weight;
            // r * sin(off) is the signed distance of the pixel centre from the ray; dividing by
            // the summed weight gives the ink's mean offset.
            sumOffset += weight * r * std::sin (off);
        }
    // At most 100 units of ink count as no tick and give NaN. Since abs(NaN) < x is false, a
    // caller's EXPECT_LT then fails.
    return sumInk > 100.0 ? sumOffset / sumInk : std::nan ("");
}
} // namespace arttest
