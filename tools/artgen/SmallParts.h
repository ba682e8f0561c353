#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artgen
{
// Over LED, 3 frames of 20 x 20: dark, dim red, bright red.
juce::Image overLedStrip();

// Help button, 2 frames of 11 x 11: a grey question mark, then the same lit.
juce::Image helpStrip();
} // namespace artgen
