#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace artgen
{
// Ticks just outside the knob's skirt, legends beyond them.
namespace knobScale
{
constexpr float tickInner = 18.5f, tickOuter = 21.0f, legendRadius = 23.5f;
} // namespace knobScale

// A legend around a knob at the frame that the knob shows for its value; an empty text leaves
// only the tick.
struct KnobMark
{
    int frame;
    juce::String text;
};

// Title above the knob at the given bounds, a tick and a legend at every mark.
void drawKnobScale (juce::Graphics& g, juce::Rectangle<int> knobBounds, const juce::String& title,
                    const std::vector<KnobMark>& marks);
} // namespace artgen
