#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artgen
{
juce::Image vuBack();
juce::Image ppmBack();

// The back of the one-meter products: a plate that shows only the version text, drawn in code.
juce::Image plainBack();

// Three frames of 70 x 67 (M0, M3, M6), each the PPM back art under the switch with the lever on it.
juce::Image ppmMidAttenStrip();
} // namespace artgen
