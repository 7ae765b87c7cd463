// Reads the X resources and looks for a window manager, over a connection of its own.
#include "platform/sdl/X11Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

namespace Engine::Sdl {

namespace {

bool requestFailed = false;

// A window that the property names may be gone; Xlib's own handler would end the program.
int NoteError(Display* /*display*/, XErrorEvent* /*error*/) {
    requestFailed = true;
    return 0;
}

// The window that a WINDOW property names, or None.
Window WindowProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        found = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

// EWMH: the root names a window that names itself; a stale name left by a window manager that
// has gone fails the second look.
bool HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window root = DefaultRootWindow(display);
    const Window child = WindowProperty(display, root, check);
    if (child == None) {
        return false;
    }
    requestFailed = false;
    XErrorHandler previous = XSetErrorHandler(&NoteError);
    const Window self = WindowProperty(display, child, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !requestFailed && self == child;
}

}  // namespace

std::optional<X11Desktop> ReadX11Desktop() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return std::nullopt;
    }
    X11Desktop desktop;
    if (const char* text = XResourceManagerString(display)) {
        desktop.resources = std::string(text);
    }
    desktop.windowManager = HasWindowManager(display);
    XCloseDisplay(display);
    return desktop;
}

}  // namespace Engine::Sdl
