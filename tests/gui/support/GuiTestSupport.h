#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// What the editor tests need to drive real JUCE components: pictures of them, the areas they
// ask to repaint, messages delivered, and mouse input through a window peer.
namespace guitest
{
// Delivers every message waiting on the message queue (change and command messages,
// asynchronous slider notifications, window events).
void pumpMessages();

// The component and its children painted into a new transparent image of its size.
juce::Image render (juce::Component& component);

// What a repaint of only the given areas (component coordinates) paints over before.
juce::Image renderAreas (juce::Component& component, const juce::Image& before, const juce::RectangleList<int>& areas);

// The areas that the targets ask to repaint while action runs, in ancestor's coordinates.
juce::RectangleList<int> repaintsDuring (std::initializer_list<juce::Component*> targets, juce::Component& ancestor,
                                         const std::function<void()>& action);
juce::RectangleList<int> repaintsDuring (juce::Component& target, juce::Component& ancestor, const std::function<void()>& action);

// Whether two lists of areas cover the same pixels, and a list as text.
bool sameArea (const juce::RectangleList<int>& a, const juce::RectangleList<int>& b);
juce::String describe (const juce::RectangleList<int>& areas);

// The first pixel where two images differ, or nothing; for readable failures.
juce::String firstDifference (const juce::Image& a, const juce::Image& b);

// A component shown in a window of its own on the desktop (Xvfb in the tests), fed with mouse
// and modifier-key input through the window's peer, so hit-testing is JUCE's own.
class DesktopWindow
{
public:
    explicit DesktopWindow (juce::Component& content);
    ~DesktopWindow();

    void click (juce::Point<int> position, juce::ModifierKeys modifiers = {});
    void doubleClick (juce::Point<int> position);
    void drag (juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys modifiers = {}, int steps = 10);
    void move (juce::Point<int> position);
    // Modifier keys pressed or released: JUCE tells the component under the mouse.
    void setModifiers (juce::ModifierKeys modifiers);

    juce::ComponentPeer& peer() const;

private:
    void send (juce::Point<int> position, juce::ModifierKeys modifiers);

    juce::Component& content;
    juce::int64 time;
};
} // namespace guitest
