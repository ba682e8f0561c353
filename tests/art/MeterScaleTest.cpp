/*
 * Checks that the ticks printed on the meter faces lie on the lines the needle laws give for their
 * levels. For each face and level, the needle law gives the needle's angle for that level.
 * markOffset then measures how far the tick's ink lies from that ray, using a ring chosen between
 * the face's tick radii. An offset of a pixel or more, or a missing tick (NaN), fails.
 */
#include "EmbeddedArt.h"
#include "MeterFaces.h"
#include "PivotPoint.h"
#include "PpmNeedleLaw.h"
#include "VuNeedleLaw.h"

#include <gtest/gtest.h>

namespace
{
using arttest::Product;
using arttest::Ring;
using arttest::markOffset;

TEST (VuFaces, ZeroAndPlusThreeMarksLieOnTheNeedleLines)
{
    const auto strip = arttest::embeddedImage (Product::marlis, "vu_faces.png");
    ASSERT_TRUE (strip.isValid());
    // The ring starts 1.5 px outside the red band and ends 1 px inside the major ticks' outer end.
    // This keeps the arc and band out of the weighting.
    const Ring ring { artgen::vuFace::arcRadius + artgen::vuFace::redBandWidth + 1.5, artgen::vuFace::majorTickOuter - 1.0, 3.0 };
    // Black and red ink both take the green out of the face.
    const auto ink = [] (juce::Colour c) { return juce::jmax (0.0f, 150.0f - (float) c.getGreen()); };
    const juce::Point<double> pivot (artgen::vuFace::pivot.x, artgen::vuFace::pivot.y);

    // The faces are stacked vertically, one per tint, each artgen::vuFace::height rows tall.
    for (int tint = 0; tint < artgen::vuFace::tints; ++tint)
    {
        const auto face = strip.getClippedImage ({ 0, tint * artgen::vuFace::height, artgen::vuFace::width, artgen::vuFace::height });
        for (const double db : { 0.0, 3.0 })
        {
            // Decibels become a linear level: 0 gives 1.0 and +3 gives about 1.413.
            const double offset = markOffset (face, pivot, marlis::needleAngle (std::pow (10.0, db / 20.0)), ring, ink);
            EXPECT_LT (std::abs (offset), 1.0) << "face " << tint << ", " << db << " VU";
        }
    }
}

struct PpmPanel
{
    Product product;
    const char* fileName;
    std::vector<juce::Point<double>> pivots; // panel coordinates of each meter's pivot pixel
};

TEST (PpmFaces, MarksOneFourAndSevenLieOnTheNeedleLines)
{
    // Each pivot is the meter window's origin on the panel plus the pivot (126, 149.8) within the
    // window.
    const std::vector<PpmPanel> panels = {
        { Product::tenvar, "tenvar_front_lr.png", { { 12 + 126.0, 16 + 149.8 }, { 277 + 127.0, 16 + 149.8 } } },
        { Product::tenvar, "tenvar_front_ms.png", { { 12 + 126.0, 16 + 149.8 }, { 277 + 127.0, 16 + 149.8 } } },
        { Product::tenvarm, "tenvarm_front.png", { { 12 + 126.0, 16 + 149.8 } } },
    };
    const Ring ring { artgen::ppmFace::shortTickOuter + 1.0, artgen::ppmFace::longTickOuter - 0.5, 3.0 };
    // PPM marks are light on the dark window, so plain luminance serves as ink.
    const auto ink = [] (juce::Colour c) { return arttest::luminance (c); };

    for (const auto& panel : panels)
    {
        const auto image = arttest::embeddedImage (panel.product, panel.fileName);
        ASSERT_TRUE (image.isValid());
        for (const auto& pivot : panel.pivots)
            for (const int mark : { 1, 4, 7 })
            {
                // Marks are 4 dB apart, with mark 4 at level 1.0. Mark 1 gives 10^(-12/20), about
                // 0.251, and mark 7 gives about 3.98.
                const double level = std::pow (10.0, (mark - 4) * 4.0 / 20.0);
                const double offset = markOffset (image, pivot, tenvar::needleAngle (level), ring, ink);
                EXPECT_LT (std::abs (offset), 1.0) << panel.fileName << ", pivot x " << pivot.x << ", mark " << mark;
            }
    }
}
} // namespace
