#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artgen
{
// 51 frames of a cream knob on a knurled black skirt; the light stays put while the pointer turns.
juce::Image knobStrip();
} // namespace artgen
