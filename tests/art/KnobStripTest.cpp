#include "EmbeddedArt.h"
#include "KnobFrames.h"

#include <gtest/gtest.h>

namespace
{
// Direction of the dark pointer on the cream cap, in degrees counter-clockwise from the positive
// x axis: the mean direction of the cap's pixels between radii 4 and 10, each weighed by how much
// darker it is than in a frame whose pointer lies far away (the light on the cap does not turn).
double pointerDirection (const juce::Image& strip, int frame)
{
    const int far = (frame + 25) % kwo::knob::frameCount;
    const double cx = kwo::knob::frameWidth / 2 + 0.5, cy = kwo::knob::frameHeight / 2 + 0.5;
    double sumX = 0.0, sumY = 0.0;
    for (int y = 0; y < kwo::knob::frameHeight; ++y)
        for (int x = 0; x < kwo::knob::frameWidth; ++x)
        {
            const double dx = x + 0.5 - cx, dy = cy - (y + 0.5);
            const double r = std::hypot (dx, dy);
            if (r < 4.0 || r > 10.0)
                continue;
            const auto lum = [&] (int f) { return arttest::luminance (strip.getPixelAt (x, f * kwo::knob::frameHeight + y)); };
            const double darkness = juce::jmax (0.0f, lum (far) - lum (frame));
            sumX += darkness * dx / r;
            sumY += darkness * dy / r;
        }
    return std::atan2 (sumY, sumX) * 180.0 / juce::MathConstants<double>::pi;
}

TEST (KnobStrip, PointerTurnsFivePointFourDegreesAFrame)
{
    for (const auto product : { arttest::Product::marlis, arttest::Product::tenvar })
    {
        const auto strip = arttest::embeddedImage (product, "knob.png");
        ASSERT_TRUE (strip.isValid());
        for (int frame = 0; frame < kwo::knob::frameCount; ++frame)
        {
            const double expected = 225.0 - 5.4 * frame;
            const double error = std::remainder (pointerDirection (strip, frame) - expected, 360.0);
            EXPECT_LT (std::abs (error), 1.0) << "frame " << frame;
        }
    }
}
} // namespace
