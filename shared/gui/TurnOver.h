#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kwo
{
// Turns an editor's two stacked panels over: shown comes up with the keyboard focus, hidden
// goes down and out of sight.
inline void turnOver (juce::Component& editor, juce::Component& shown, juce::Component& hidden)
{
    hidden.toBack();
    shown.toFront (true);
    hidden.setVisible (false);
    shown.setVisible (true);
    editor.repaint();
}
} // namespace kwo
