#pragma once

#include <juce_graphics/juce_graphics.h>

namespace marlis
{
// Face n (0 warm amber to 4 cold cream) of the five-face strip drawn into a panel's art over the
// meter window whose top-left corner is given. The faces are opaque: what the window showed
// before does not matter.
void drawFace (juce::Image& panelArt, const juce::Image& faceStrip, int face, juce::Point<int> windowCorner);
} // namespace marlis
