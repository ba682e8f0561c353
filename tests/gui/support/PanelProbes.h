#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace guitest
{
// Counts the change messages a panel sends.
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

// Stands where the editor stands: the parent that receives the back panel's commands.
struct CommandRecorder : juce::Component
{
    void handleCommandMessage (int id) override { commands.add (id); }
    juce::Array<int> commands;
};
} // namespace guitest
