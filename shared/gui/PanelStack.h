#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An editor holds its front and back panel on top of each other, one of them showing.
namespace kwo
{
// Adds both panels to the editor at their own size, opaque, the front one on top and showing,
// and makes the editor the listener of both.
template <typename Editor, typename Back, typename Front>
void stackPanels (Editor& editor, Back& back, Front& front)
{
    for (juce::Component* panel : { static_cast<juce::Component*> (&back), static_cast<juce::Component*> (&front) })
    {
        editor.addAndMakeVisible (*panel);
        panel->setOpaque (true);
        panel->setBounds (0, 0, panel->getWidth(), panel->getHeight());
    }
    back.setVisible (false);
    back.addChangeListener (&editor);
    front.addChangeListener (&editor);
}

// Turns the panels over: shown comes up with the keyboard focus, hidden goes down and out of
// sight.
inline void turnOver (juce::Component& editor, juce::Component& shown, juce::Component& hidden)
{
    hidden.toBack();
    shown.toFront (true);
    hidden.setVisible (false);
    shown.setVisible (true);
    editor.repaint();
}
} // namespace kwo
