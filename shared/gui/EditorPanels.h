#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// How the editors keep the back panel's knobs in step with the settings.
namespace kwo
{
// A knob position to its setting, with the panels' single-precision step sizes.
float scaledSetting (double position, float step);

// A fine-adjust knob follows its setting only when the setting's text changed (another instance
// may have moved it): set under the fine step, then back to whole steps, and the text reprinted.
void refreshFineKnob (juce::Slider& knob, double fineInterval, double position, const juce::String& text,
                      juce::String& shownText, juce::Component& panel, juce::Rectangle<int> textArea);
} // namespace kwo
