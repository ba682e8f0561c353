#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Small pieces every panel builds alike.
namespace kwo
{
// An embedded PNG decoded; an invalid image (which draws nothing) when it does not decode.
juce::Image decodeArt (const char* png, int pngSize);

// The whole image scaled into dest, with no fill from the brush.
void drawWholeImage (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> dest);

// The three-position hold switch (0 Off, 1 Infinity, 2 On) of the front panels.
std::unique_ptr<juce::Slider> makeHoldSwitch (juce::LookAndFeel& look, juce::Rectangle<int> bounds);

// A knob or switch of a back panel: no text box, the range in whole steps, its look and the
// value a double-click returns it to.
void setUpPanelSlider (juce::Slider& slider, juce::Slider::SliderStyle style, juce::Rectangle<int> bounds,
                       double maximum, juce::LookAndFeel& look, double doubleClickValue);

// The manual as a file: only an absolute path names one (a relative path would depend on the
// host's working folder); anything else gives an empty file, which opens nothing.
juce::File manualFileFromPath (const juce::String& path);
} // namespace kwo
