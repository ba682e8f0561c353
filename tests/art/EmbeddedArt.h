#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace arttest
{
enum class Product
{
    marlis,
    marlism,
    tenvar,
    tenvarm
};

// An image as a product embeds it, decoded as the panels decode it; invalid when missing.
juce::Image embeddedImage (Product product, const juce::String& fileName);

float luminance (juce::Colour colour);

// The panel's legends are light; what lies under a switch or the help button must not be.
float brightestIn (const juce::Image& image, juce::Rectangle<int> area);
// A ring about a pivot that only the ticks of a scale cross, and the half-width in degrees of
// the sector searched about each tick.
struct Ring
{
    double inner, outer, halfWidthDegrees;
};

// How far (in pixels, across the ray) the ink of a tick lies from the ray at angle from the
// pivot pixel (the line a needle or pointer takes); NaN when there is no tick.
double markOffset (const juce::Image& image, juce::Point<double> pivotPixel, double angle, Ring ring,
                   const std::function<float (juce::Colour)>& ink);
} // namespace arttest
