#pragma once

#include <juce_graphics/juce_graphics.h>

namespace arttest
{
enum class Product { marlis, marlism, tenvar, tenvarm };

// An image as a product embeds it, decoded as the panels decode it; invalid when missing.
juce::Image embeddedImage (Product product, const juce::String& fileName);

float luminance (juce::Colour colour);

// The panel's legends are light; what lies under a switch or the help button must not be.
float brightestIn (const juce::Image& image, juce::Rectangle<int> area);
} // namespace arttest
