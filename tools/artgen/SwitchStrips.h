#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace artgen
{
// One legend printed on a switch; the one of the selected position is lit.
struct SwitchLegend
{
    juce::String text;
    juce::Rectangle<float> area;
    float fontHeight;
};

// Where the lever sits in one frame, and which legend that frame lights.
struct SwitchPosition
{
    float leverX;
    int litLegend;
};

struct SwitchDesign
{
    int width, frameHeight;
    juce::Rectangle<float> slot;
    juce::Point<float> leverSize;
    float leverY;
    std::vector<SwitchLegend> legends;
    std::vector<SwitchPosition> frames;
};

// A transparent strip, one frame per position, top to bottom.
juce::Image switchStrip (const SwitchDesign& design);

juce::Image holdSwitchStrip();   // lever left (OFF), right (HOLD), centre (infinity)
juce::Image lrmsSwitchStrip();   // lever at L R, at M S
juce::Image vuTypeSwitchStrip(); // lever at A, at B
juce::Image vuMidAttenStrip();   // lever at M0, M3, M6
} // namespace artgen
