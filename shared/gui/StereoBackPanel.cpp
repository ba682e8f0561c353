/*
 * Forwards a back panel's knob moves to its parent editor as a command when commandOf gives a
 * nonzero one, then flags and broadcasts the change.
 */
#include "StereoBackPanel.h"

namespace kwo
{
StereoBackPanel::StereoBackPanel (const juce::Image& plate, juce::Rectangle<int> version)
    : PlateBackPanel (plate, version)
{
    setSize (540, 167);
}

void StereoBackPanel::sliderValueChanged (juce::Slider* slider)
{
    if (auto* editor = getParentComponent())
        if (const int command = commandOf (slider))
            editor->postCommandMessage (command);
    reportChange();
}

void StereoBackPanel::reportChange()
{
    changed = true;
    sendChangeMessage();
}

void StereoBackPanel::paintWithTexts (juce::Graphics& g, std::initializer_list<PanelText> valueTexts)
{
    // The plate is painted first so the value texts land on top of it.
    PlateBackPanel::paint (g);
    drawPanelTexts (g, valueTexts);
}
} // namespace kwo
