/*
 * The Xlib form of HostWindow. The constructor opens the display, requires the XTEST extension and
 * makes a plain top-level window. It also interns the window manager's atoms that JUCE later uses.
 * Pictures come from XGetImage and are converted through the visual's colour masks. Clicks are
 * faked through XTEST at root coordinates. Events are drained but not handled, and isOpen depends
 * on the window having been created.
 */
#include "HostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace editorhost
{
struct HostWindow::Native
{
    Display* display = nullptr;
    Window window = 0;
    std::string error;
};

HostWindow::HostWindow (const std::string& title)
    : native (std::make_unique<Native>())
{
    auto& n = *native;
    n.display = XOpenDisplay (nullptr);
    // With no display the window stays 0, and the destructor returns early without closing
    // anything.
    if (n.display == nullptr)
    {
        n.error = "cannot open the X display (DISPLAY not set, or no server there)";
        return;
    }

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Without XTEST the display stays open but no window is made. isOpen is false, and the
    // destructor still closes the display.
    if (! XTestQueryExtension (n.display, &eventBase, &errorBase, &major, &minor))
    {
        n.error = "the X server has no XTEST extension for mouse input";
        return;
    }

    const int screen = DefaultScreen (n.display);
    n.window = XCreateSimpleWindow (n.display, RootWindow (n.display, screen), 0, 0, 100, 100, 0,
                                    BlackPixel (n.display, screen), BlackPixel (n.display, screen));
    XStoreName (n.display, n.window, title.c_str());

    // The protocols every toolkit's top-level window speaks; setting them creates their atoms.
    Atom protocols[] = { XInternAtom (n.display, "WM_DELETE_WINDOW", False),
                         XInternAtom (n.display, "WM_TAKE_FOCUS", False),
                         XInternAtom (n.display, "_NET_WM_PING", False) };
    // 3 is the length of protocols above.
    XSetWMProtocols (n.display, n.window, protocols, 3);
    // The window states a toolkit reads and asks for (minimised or not); a desktop's window
    // manager has made these atoms long before, a bare X server has not. JUCE uses them in
    // requests without creating them.
    XInternAtom (n.display, "WM_STATE", False);
    XInternAtom (n.display, "WM_CHANGE_STATE", False);
    // Asks only for structure events, which handleEvents discards.
    XSelectInput (n.display, n.window, StructureNotifyMask);
    // Waits for the server, so the atoms exist before any plug-in is loaded.
    XSync (n.display, False);
}

HostWindow::~HostWindow()
{
    if (native->display == nullptr)
        return;
    if (native->window != 0)
        XDestroyWindow (native->display, native->window);
    XCloseDisplay (native->display);
}

bool HostWindow::isOpen() const
{
    return native->window != 0;
}

const std::string& HostWindow::error() const
{
    return native->error;
}

void* HostWindow::nativeHandle() const
{
    // The X window id travels as a pointer-sized value.
    return (void*) native->window;
}

void HostWindow::setContentSize (int width, int height)
{
    XResizeWindow (native->display, native->window, (unsigned int) width, (unsigned int) height);
    XMapRaised (native->display, native->window);
    // Waits until the server has resized and mapped the window, so a child made afterwards finds
    // its parent at its size.
    XSync (native->display, False);
}

Area HostWindow::childWindowArea() const
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int numChildren = 0;
    if (XQueryTree (native->display, native->window, &root, &parent, &children, &numChildren) == 0)
        return {};

    Area area;
    XWindowAttributes attributes {};
    // children[0] is the first child in XQueryTree's list, the bottom of the stacking order. Its
    // position is relative to this window.
    if (numChildren > 0 && XGetWindowAttributes (native->display, children[0], &attributes) != 0)
        area = { attributes.x, attributes.y, attributes.width, attributes.height };
    if (children != nullptr)
        XFree (children);
    return area;
}

void HostWindow::handleEvents()
{
    // Drains the queue without handling the events. XNextEvent cannot block here, because XPending
    // reported at least one event.
    while (XPending (native->display) > 0)
    {
        XEvent event;
        XNextEvent (native->display, &event);
    }
}

Picture HostWindow::capture() const
{
    XWindowAttributes attributes {};
    XGetWindowAttributes (native->display, native->window, &attributes);
    auto* image = XGetImage (native->display, native->window, 0, 0, (unsigned int) attributes.width,
                             (unsigned int) attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};

    // The channels as the window's visual lays them out, scaled to 8 bits.
    const auto channel = [] (unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0)
        {
            mask >>= 1;
            ++shift;
        }
        // A zero mask divides by 1 and yields 0 for that channel.
        return (std::uint32_t) (((pixel >> shift) & mask) * 255 / (mask != 0 ? mask : 1));
    };

    Picture picture (attributes.width, attributes.height);
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const auto pixel = XGetPixel (image, x, y);
            // clang-format off
            picture.set (x, y, channel (pixel, image->red_mask) << 16 | channel (pixel, image->green_mask) << 8
                                   | channel (pixel, image->blue_mask));
            // clang-format on
        }
    }
    XDestroyImage (image);
    return picture;
}

void HostWindow::click (int x, int y)
{
    auto& n = *native;
    int rootX = 0, rootY = 0;
    Window child = 0;
    // Turns the point in the window into root coordinates; the child it finds there is not used.
    XTranslateCoordinates (n.display, n.window, DefaultRootWindow (n.display), x, y, &rootX, &rootY, &child);

    // The pointer moves first, then button 1 goes down and up at once. XSync sends all three to
    // the server before click returns.
    XTestFakeMotionEvent (n.display, DefaultScreen (n.display), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent (n.display, Button1, True, CurrentTime);
    XTestFakeButtonEvent (n.display, Button1, False, CurrentTime);
    XSync (n.display, False);
}
} // namespace editorhost
