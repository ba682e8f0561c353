// JUCE's X11 declarations are only visible to a file that asks for them before JUCE's headers.
#if defined(__linux__)
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#endif

#include "EditorWindow.h"

#if JUCE_LINUX
namespace juce
{
// JUCE's Linux event loop, as its own plug-in wrappers drive it from a host's idle calls.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce
#endif

namespace kwo::aax
{
EditorWindow::EditorWindow (juce::Component& e, void* parentWindow)
    : editor (e)
{
    setOpaque (true);
    addAndMakeVisible (editor);
    editor.setTopLeftPosition (0, 0);
    setSize (editor.getWidth(), editor.getHeight());

    addToDesktop (0, parentWindow);
#if JUCE_LINUX
    if (parentWindow != nullptr)
    {
        auto* x11 = juce::X11Symbols::getInstance();
        auto* display = juce::XWindowSystem::getInstance()->getDisplay();
        x11->xReparentWindow (display, (::Window) getWindowHandle(), (::Window) (juce::pointer_sized_uint) parentWindow, 0, 0);
        // The host may move or resize its window right after this call: the server must know first.
        x11->xFlush (display);
    }
#endif
    setVisible (true);
}

EditorWindow::~EditorWindow()
{
    removeChildComponent (&editor);
}

void EditorWindow::childBoundsChanged (juce::Component* child)
{
    if (child == &editor)
        setSize (editor.getWidth(), editor.getHeight());
}

void dispatchPendingMessages()
{
#if JUCE_LINUX
    JUCE_ASSERT_MESSAGE_THREAD
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
#endif
}
} // namespace kwo::aax
