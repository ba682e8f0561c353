#include "GuiTestSupport.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace juce
{
// JUCE's own message pump step, as plug-in hosts on Linux drive it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace guitest
{
namespace
{
// JUCE sets its windows' WM_PROTOCOLS without creating the atom, which a desktop's window
// manager always has; on a bare Xvfb that request fails and ends the process. The atoms are
// created before JUCE first opens the display, and the connection stays open: when its last
// client leaves, an X server resets and forgets every atom made since it started.
Display* const displayKeepingTheAtoms = []() -> Display* {
    if (std::getenv ("DISPLAY") == nullptr)
        return nullptr;
    auto* display = XOpenDisplay (nullptr);
    if (display != nullptr)
        for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_STATE", "WM_CHANGE_STATE" })
            XInternAtom (display, name, False);
    return display;
}();

// Outside a stand-alone application JUCE leaves X errors to Xlib's default handler, which ends
// the process. Test programs running side by side share one Xvfb, and JUCE asks about the window
// that has the keyboard focus, which may be another program's and be gone by the time JUCE asks:
// that error is the other program's window vanishing, not a fault of the test. Every other error
// still ends the process.
XErrorHandler defaultErrorHandler = nullptr;

int ignoreVanishedWindows (Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow)
        return 0;
    return defaultErrorHandler (display, error);
}

const bool errorHandlerInstalled = [] {
    defaultErrorHandler = XSetErrorHandler (ignoreVanishedWindows);
    return true;
}();
} // namespace

void pumpMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

juce::Image render (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

juce::Image renderAreas (juce::Component& component, const juce::Image& before, const juce::RectangleList<int>& areas)
{
    auto image = before.createCopy();
    juce::Graphics g (image);
    if (g.reduceClipRegion (areas))
        component.paintEntireComponent (g, true);
    return image;
}

namespace
{
// Stands in for a cached image to see the component's repaint requests; swallows them.
class RepaintRecorder : public juce::CachedComponentImage
{
public:
    explicit RepaintRecorder (juce::RectangleList<int>& target) : areas (target) {}

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        areas.add ({ 0, 0, 1 << 20, 1 << 20 });
        return false;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return false;
    }
    void releaseResources() override {}

private:
    juce::RectangleList<int>& areas;
};
} // namespace

juce::RectangleList<int> repaintsDuring (std::initializer_list<juce::Component*> targets, juce::Component& ancestor,
                                         const std::function<void()>& action)
{
    std::vector<juce::RectangleList<int>> areas (targets.size());
    auto list = areas.begin();
    for (auto* target : targets)
        target->setCachedComponentImage (new RepaintRecorder (*list++));
    for (auto& a : areas)
        a.clear(); // installing a recorder repaints the whole component

    action();

    juce::RectangleList<int> inAncestor;
    list = areas.begin();
    for (auto* target : targets)
    {
        target->setCachedComponentImage (nullptr);
        for (const auto& area : *list++)
            inAncestor.add (ancestor.getLocalArea (target, area));
    }
    return inAncestor;
}

juce::RectangleList<int> repaintsDuring (juce::Component& target, juce::Component& ancestor, const std::function<void()>& action)
{
    return repaintsDuring ({ &target }, ancestor, action);
}

bool sameArea (const juce::RectangleList<int>& a, const juce::RectangleList<int>& b)
{
    auto onlyA = a, onlyB = b;
    onlyA.subtract (b);
    onlyB.subtract (a);
    return onlyA.isEmpty() && onlyB.isEmpty();
}

juce::String describe (const juce::RectangleList<int>& areas)
{
    juce::StringArray texts;
    for (const auto& area : areas)
        texts.add ("(" + area.toString() + ")");
    return texts.joinIntoString (" ");
}

juce::String firstDifference (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return "sizes differ";
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return "pixel (" + juce::String (x) + ", " + juce::String (y) + "): " + a.getPixelAt (x, y).toDisplayString (true)
                     + " vs " + b.getPixelAt (x, y).toDisplayString (true);
    return {};
}

juce::String differsOnlyIn (const juce::Image& before, const juce::Image& after, std::initializer_list<juce::Rectangle<int>> areas)
{
    juce::RectangleList<int> outside (before.getBounds());
    for (const auto& area : areas)
    {
        if (firstDifference (before.getClippedImage (area), after.getClippedImage (area)).isEmpty())
            return "no change in (" + area.toString() + ")";
        outside.subtract (area);
    }
    for (const auto& area : outside)
    {
        const auto difference = firstDifference (before.getClippedImage (area), after.getClippedImage (area));
        if (difference.isNotEmpty())
            return "a change outside, in (" + area.toString() + "): " + difference;
    }
    return {};
}

DesktopWindow::DesktopWindow (juce::Component& c)
    : content (c), time (juce::Time::currentTimeMillis())
{
    content.setTopLeftPosition (40, 40);
    content.addToDesktop (0);
    content.setVisible (true);
    pumpMessages();
}

DesktopWindow::~DesktopWindow()
{
    content.removeFromDesktop();
    pumpMessages();
}

juce::ComponentPeer& DesktopWindow::peer() const
{
    return *content.getPeer();
}

void DesktopWindow::send (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    juce::ModifierKeys::currentModifiers = modifiers;
    peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position.toFloat(), modifiers,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time);
}

void DesktopWindow::click (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    // Far enough apart in time that separate clicks never count as a double-click.
    time += 2000;
    send (position, modifiers);
    send (position, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
    time += 20;
    send (position, modifiers);
}

void DesktopWindow::doubleClick (juce::Point<int> position)
{
    click (position);
    time += 100;
    send (position, juce::ModifierKeys::leftButtonModifier);
    time += 20;
    send (position, {});
}

void DesktopWindow::drag (juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys modifiers, int steps)
{
    time += 2000;
    send (from, modifiers);
    const auto down = modifiers.withFlags (juce::ModifierKeys::leftButtonModifier);
    send (from, down);
    for (int i = 1; i <= steps; ++i)
    {
        time += 10;
        send (from + (to - from) * i / steps, down);
    }
    time += 10;
    send (to, modifiers);
}

void DesktopWindow::move (juce::Point<int> position)
{
    time += 10;
    send (position, juce::ModifierKeys::currentModifiers.withoutMouseButtons());
}

void DesktopWindow::setModifiers (juce::ModifierKeys modifiers)
{
    juce::ModifierKeys::currentModifiers = modifiers;
    peer().handleModifierKeysChange();
}
} // namespace guitest
