#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the editor calls of the layer need from the platform's windowing.
namespace kwo::aax
{
// Puts an editor into a host's native window as JUCE's VST2 wrapper does: on Linux an X11 window
// made inside the host's and reparented there, flushed before the host moves or resizes it; on
// Windows a child window of the host's.
void attachToHostWindow (juce::Component& editor, void* parentWindow);

// Handles the module's pending messages (timers, repaints, window and mouse events) on the
// message thread and returns without waiting. On Windows the host's message loop delivers them,
// so there is nothing left to do.
void dispatchPendingMessages();
} // namespace kwo::aax
