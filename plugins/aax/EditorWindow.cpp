// JUCE's X11 declarations are only visible to a file that asks for them before JUCE's headers.
#if defined (__linux__)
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
namespace
{
#if JUCE_LINUX
void reparent (juce::Component& editor, void* parentWindow)
{
    auto* x11 = juce::X11Symbols::getInstance();
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    x11->xReparentWindow (display, (::Window) editor.getWindowHandle(), (::Window) (juce::pointer_sized_uint) parentWindow, 0, 0);
    // The host may move or resize its window right after this call: the server must know first.
    x11->xFlush (display);
}
#endif
} // namespace

void attachToHostWindow (juce::Component& editor, void* parentWindow)
{
    editor.setVisible (false);
    editor.addToDesktop (0, parentWindow);
   #if JUCE_LINUX
    if (parentWindow != nullptr)
        reparent (editor, parentWindow);
   #endif
    editor.setVisible (true);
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
