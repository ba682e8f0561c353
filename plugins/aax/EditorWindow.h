#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kwo::aax
{
// The window that holds an editor inside a host's native window, as JUCE's own plug-in wrappers
// hold theirs: a component of the editor's size put on the desktop as a child of the host's
// window (on Linux an X11 window made inside the host's and reparented there, flushed before the
// host moves or resizes it), with the editor inside. The editor itself never becomes a window:
// JUCE keeps desktop windows on screen, which moves a child window within the host's on Windows.
class EditorWindow : public juce::Component
{
public:
    EditorWindow (juce::Component& editor, void* parentWindow);
    // Takes the editor out; its owner deletes it.
    ~EditorWindow() override;

    // Follows the editor's size.
    void childBoundsChanged (juce::Component* child) override;

private:
    juce::Component& editor;

    JUCE_DECLARE_NON_COPYABLE (EditorWindow)
};

// Handles the module's pending messages (timers, repaints, window and mouse events) on the
// message thread and returns without waiting. On Windows the host's message loop delivers them,
// so there is nothing left to do.
void dispatchPendingMessages();
} // namespace kwo::aax
