/*
 * Editor panel helpers: a knob position scaled to a setting, and a knob refreshed when its shown
 * text changes.
 */
#include "EditorPanels.h"

namespace kwo
{
float scaledSetting (double position, float step)
{
    return (float) (position * (double) step);
}

void refreshFineKnob (juce::Slider& knob, double fineInterval, double position, const juce::String& text,
                      juce::String& shownText, juce::Component& panel, juce::Rectangle<int> textArea)
{
    // Nothing moves or repaints unless the text differs; shownText records it so repeated calls
    // with the same text do nothing.
    if (text == shownText)
        return;
    const double maximum = knob.getMaximum();
    knob.setRange (0.0, maximum, fineInterval);
    knob.setValue (position, juce::dontSendNotification);
    knob.setRange (0.0, maximum, 1.0);
    shownText = text;
    panel.repaint (textArea);
}
} // namespace kwo
