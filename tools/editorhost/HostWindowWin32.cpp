/*
 * The Win32 form of HostWindow. It registers a window class and makes a top-level window that
 * clips its children. It sizes the client area to the editor and runs the thread's whole message
 * queue. It copies what the window shows into a Picture through a DIB section and clicks with
 * system mouse input. Native holds the HWND and the error text that the constructor may leave.
 */
#include "HostWindow.h"

#include <windows.h>

namespace editorhost
{
namespace
{
const char* const windowClassName = "KwoTestHostWindow";
// WS_CLIPCHILDREN keeps the host's own painting off the editor's child window. setContentSize uses
// the same style to work out the frame.
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

LRESULT CALLBACK windowProcedure (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every message gets the default handling; the host draws nothing itself, and the class's
    // black brush paints the background.
    return DefWindowProcA (window, message, wParam, lParam);
}
} // namespace

struct HostWindow::Native
{
    HWND window = nullptr;
    std::string error;
};

HostWindow::HostWindow (const std::string& title)
    : native (std::make_unique<Native>())
{
    WNDCLASSA windowClass {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleA (nullptr);
    windowClass.hCursor = LoadCursor (nullptr, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH) GetStockObject (BLACK_BRUSH);
    windowClass.lpszClassName = windowClassName;
    RegisterClassA (&windowClass);

    // Made 100 x 100 at the screen's corner and left hidden until setContentSize.
    native->window = CreateWindowExA (0, windowClassName, title.c_str(), windowStyle, 0, 0, 100, 100,
                                      nullptr, nullptr, windowClass.hInstance, nullptr);
    if (native->window == nullptr)
        native->error = "CreateWindowEx failed with error " + std::to_string (GetLastError());
}

HostWindow::~HostWindow()
{
    if (native->window != nullptr)
        DestroyWindow (native->window);
    // The class is unregistered with the window, so a later HostWindow registers it anew.
    UnregisterClassA (windowClassName, GetModuleHandleA (nullptr));
}

bool HostWindow::isOpen() const
{
    return native->window != nullptr;
}

const std::string& HostWindow::error() const
{
    return native->error;
}

void* HostWindow::nativeHandle() const
{
    return native->window;
}

void HostWindow::setContentSize (int width, int height)
{
    RECT frame { 0, 0, width, height };
    // Grows the rectangle by the frame and caption, so the client area comes out at exactly width
    // x height.
    AdjustWindowRectEx (&frame, windowStyle, FALSE, 0);
    // SWP_NOMOVE keeps the window where it is; SWP_SHOWWINDOW shows it.
    SetWindowPos (native->window, HWND_TOP, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_SHOWWINDOW);
    // Brings the window to the top, where a click sent as mouse input reaches it and not a window
    // lying over it.
    SetForegroundWindow (native->window);
    UpdateWindow (native->window);
}

Area HostWindow::childWindowArea() const
{
    RECT bounds {};
    // Only the child at the top of the Z order is measured.
    const auto child = GetWindow (native->window, GW_CHILD);
    if (child == nullptr || ! GetWindowRect (child, &bounds))
        return {};

    POINT topLeft { bounds.left, bounds.top };
    // GetWindowRect gives screen coordinates; the top left corner is turned into client
    // coordinates.
    ScreenToClient (native->window, &topLeft);
    return { topLeft.x, topLeft.y, bounds.right - bounds.left, bounds.bottom - bounds.top };
}

void HostWindow::handleEvents()
{
    // The thread's whole queue, as a host's message loop runs it: the plug-in's windows and
    // JUCE's own message window get theirs too.
    MSG message;
    while (PeekMessageA (&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage (&message);
        DispatchMessageA (&message);
    }
}

Picture HostWindow::capture() const
{
    RECT client {};
    GetClientRect (native->window, &client);
    Picture picture (client.right, client.bottom);
    if (picture.isEmpty())
        return picture;

    // A top-down 32-bit copy of what the window's area shows, children included.
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof (format.bmiHeader);
    format.bmiHeader.biWidth = picture.width;
    // A negative height gives top-down rows, so pixel i = y * width + x matches the Picture's
    // order.
    format.bmiHeader.biHeight = -picture.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    // Without DCX_USESTYLE the children are not clipped away: the copy shows them.
    auto windowDC = GetDCEx (native->window, nullptr, DCX_CACHE);
    auto memoryDC = CreateCompatibleDC (windowDC);
    void* bits = nullptr;
    auto bitmap = CreateDIBSection (windowDC, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const bool copied = bitmap != nullptr && SelectObject (memoryDC, bitmap) != nullptr
                     && BitBlt (memoryDC, 0, 0, picture.width, picture.height, windowDC, 0, 0, SRCCOPY);
    if (copied)
    {
        // Finishes the pending drawing into the bitmap before its memory is read.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*> (bits);
        for (size_t i = 0; i < picture.pixels.size(); ++i)
            picture.pixels[i] = pixels[i] & 0xffffff;
    }
    if (bitmap != nullptr)
        DeleteObject (bitmap);
    DeleteDC (memoryDC);
    ReleaseDC (native->window, windowDC);
    // A failed copy returns an empty picture, which save then counts as a failed check.
    return copied ? picture : Picture();
}

void HostWindow::click (int x, int y)
{
    POINT point { x, y };
    ClientToScreen (native->window, &point);
    // The cursor goes to the point first; the input events carry no position, so the click happens
    // where the cursor is.
    SetCursorPos (point.x, point.y);

    INPUT inputs[2] {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput (2, inputs, sizeof (INPUT));
}
} // namespace editorhost
