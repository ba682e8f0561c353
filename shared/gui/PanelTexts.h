#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>

namespace kwo
{
struct PanelText
{
    const juce::String& text;
    juce::Rectangle<int> area;
};

// The back panels' texts: light grey, 10 pixels high, one line centred at the bottom of its box,
// squeezed to at most 70 % of its width where it does not fit.
void drawPanelTexts (juce::Graphics& g, std::initializer_list<PanelText> texts);
} // namespace kwo
