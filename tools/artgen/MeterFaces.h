#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artgen
{
// The VU face: 250 x 122, its needle pivot (128, 155) below the face, as the VU meter draws it.
namespace vuFace
{
constexpr int width = 250, height = 122, tints = 5;
const juce::Point<float> pivot { 128.0f, 155.0f };
constexpr float arcRadius = 112.0f; // the scale line; the red band runs outwards from it
constexpr float redBandWidth = 6.0f;
constexpr float majorTickOuter = 124.0f; // ticks of the numbered marks reach past the red band
constexpr float minorTickOuter = 119.0f;
constexpr float numeralRadius = 133.0f;
constexpr float percentRadius = 100.0f; // percentage scale, inside the VU scale
} // namespace vuFace

// The PPM scale, white on the black window; pivot (126, 149.8) or (127, 149.8) as the meter's.
namespace ppmFace
{
constexpr float tickInner = 99.0f;
constexpr float longTickOuter = 111.0f;  // at the numerals 1 to 7
constexpr float shortTickOuter = 106.0f; // between them
constexpr float numeralRadius = 119.0f;
constexpr float innerLabelRadius = 87.0f; // -12 8 4 TEST 4 8 +12
} // namespace ppmFace

// Five opaque faces, frame 0 warm saturated amber through frame 4 cold pale cream.
juce::Image vuFaceStrip();

// The PPM marks around a pivot given in g's coordinates; the caller paints the black window.
void drawPpmScale (juce::Graphics& g, juce::Point<float> pivot);
} // namespace artgen
