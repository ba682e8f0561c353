#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kwo
{
// The back of a one-needle window: a plate with the version text and no controls (these
// products take their calibration from the stereo product's saved values). Any click on it asks
// the editor to turn back to the front.
class PlateBackPanel : public juce::Component, public juce::ChangeBroadcaster
{
public:
    PlateBackPanel (const juce::Image& plate, juce::Rectangle<int> versionArea);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;

    bool flipToFront = false;
    const juce::Image background;

private:
    const juce::Rectangle<int> versionArea;
};
} // namespace kwo
