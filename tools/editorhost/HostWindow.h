#pragma once

#include "Picture.h"

#include <memory>
#include <string>

// The window a test host opens a plug-in's editor into, made with the platform's own calls as a
// real host makes it (plain Xlib on Linux, Win32 on Windows; the host links no toolkit), with
// what the editor checks need: its pictures and real mouse input.
namespace editorhost
{
class HostWindow
{
public:
    // Opens the window (not yet the size of an editor). Make it before the first plug-in is
    // loaded: on Linux it also creates the window manager's atoms, which JUCE expects to exist
    // (a desktop's window manager has made them; a bare X server has not).
    explicit HostWindow (const std::string& title);
    ~HostWindow();

    HostWindow (const HostWindow&) = delete;
    HostWindow& operator= (const HostWindow&) = delete;

    bool isOpen() const;
    // Why the window could not be opened.
    const std::string& error() const;

    // What an editor's open call takes: the X11 window id on Linux, the HWND on Windows.
    void* nativeHandle() const;

    // Sizes the inside of the window, where the editor goes, and shows the window.
    void setContentSize (int width, int height);

    // Where the plug-in's own window (the first child of this one) lies in the inside of this
    // one; empty without one.
    Area childWindowArea() const;

    // Handles what the window system has for the host's own window, without waiting.
    void handleEvents();

    // The inside of the window as it shows on screen, plug-in window included.
    Picture capture() const;

    // A left click at a point of the inside, sent as input from the mouse: the window system
    // delivers it to whichever window lies under that point.
    void click (int x, int y);

private:
    struct Native;
    std::unique_ptr<Native> native;
};
} // namespace editorhost
