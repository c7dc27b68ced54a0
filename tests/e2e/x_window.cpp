// Window properties through Xlib.
#include "tests/e2e/x_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>

#include <functional>
#include <string_view>

namespace {

// Xlib's default handler ends the process on any error; a window gone between the listing and the
// reading of its properties or pixels is expected here (reading the pixels of a window no longer on
// the screen is a BadMatch), so those errors are dropped and every other is still fatal through the
// handler that was in place.
XErrorHandler fatalHandler = nullptr;

// Returning 0 lets the Xlib call that caused the error come back as a failure, which the functions
// below turn into an empty string, -1, false or nullopt. A BadMatch from a request other than
// X_GetImage still goes to the saved handler.
int IgnoreVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        (error->error_code == BadMatch && error->request_code == X_GetImage))
        return 0;
    return fatalHandler ? fatalHandler(display, error) : 0;
}

// The property's 8-bit data; empty when it is missing or of another type.
std::string Property8(Display* display, Window window, const char* name, Atom wanted) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string value;
    // The length counts 32-bit units, so 4096 reads at most 16384 bytes. A property of another
    // type still gives Success but with no items, which leaves the value empty.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, wanted, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8)
        value.assign(reinterpret_cast<const char*>(data), count);
    // Xlib can hand back a buffer even when the format or type is not the wanted one, so it is
    // freed outside the check.
    if (data)
        XFree(data);
    return value;
}

// Converts WM_NAME from whatever encoding its property declares to UTF-8, so that it can be
// compared with the UTF-8 _NET_WM_NAME. Several strings in the property are joined without a
// separator.
std::string WmName(Display* display, Window window) {
    XTextProperty property{};
    std::string name;
    if (!XGetWMName(display, window, &property))
        return name;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) == Success && list) {
        for (int i = 0; i < count; ++i)
            name += list[i];
        XFreeStringList(list);
    }
    XFree(property.value);
    return name;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const XTitle& title) {
    return out << "_NET_WM_NAME \"" << title.netName << "\", WM_NAME \"" << title.wmName << '"';
}

XTitle TitleOf(Display* display, Window window) {
    return {Property8(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False)),
            WmName(display, window)};
}

// Gives -1 when the window has no usable _NET_WM_PID, which matches no started process.
long long ProcessOf(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long long pid = -1;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = static_cast<long long>(*reinterpret_cast<const unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

bool IsDialog(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool dialog = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), 0, 16, False,
                           XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const Atom wanted = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        const auto* types = reinterpret_cast<const Atom*>(data);
        // The property may list several types, so a match at any position counts; a window without
        // the property is not a dialog.
        for (unsigned long i = 0; i < count; ++i)
            dialog = dialog || types[i] == wanted;
    }
    if (data)
        XFree(data);
    return dialog;
}

XDisplay OpenDisplay(const char* name) {
    XErrorHandler previous = XSetErrorHandler(IgnoreVanishedWindows);
    // The handler is shared by the whole process and each connection sets it again. From the
    // second call on, the previous handler is this one, and saving it would make it call itself
    // without end.
    if (previous != IgnoreVanishedWindows)
        fatalHandler = previous;
    return XOpenDisplay(name);
}

// Hashes the raw pixels, so a caller can tell whether a window has changed by keeping one number
// instead of an image.
std::optional<std::size_t> PictureOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    // The window can leave the screen after the check above; the error is then dropped and the
    // image is null.
    if (!image)
        return std::nullopt;
    // Rows are hashed with their padding: 640 pixels at 32 bits make 2560 bytes a line, and 480
    // lines make 1228800. The view points into the image, so the hash is taken before the image is
    // destroyed.
    const std::size_t picture = std::hash<std::string_view>()(
        std::string_view(image->data, std::size_t(image->bytes_per_line) * std::size_t(image->height)));
    XDestroyImage(image);
    return picture;
}
