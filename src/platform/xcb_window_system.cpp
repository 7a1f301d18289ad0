#include "platform/xcb_window_system.h"

#include "platform/device_pixels.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace tw::platform {
namespace {

constexpr xcb_atom_t kNoAtom = XCB_ATOM_NONE;
constexpr xcb_window_t kNoWindow = XCB_WINDOW_NONE;
// Titles and class names are cut to this many characters.
constexpr int kMaxNameLength = 254;
// ICCCM WM_STATE values.
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;
// EWMH source indication of a pager or task bar: the user chose the window there, so the
// window manager applies no focus-stealing prevention.
constexpr uint32_t kSourcePager = 2;

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A reply, or null when the request failed; the error (a window gone meanwhile, most often)
// is dropped here, so it never reaches Qt's event queue.
template <class R, class Cookie>
Reply<R> Ask(xcb_connection_t* connection,
             R* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**), Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    R* answer = reply(connection, cookie, &error);
    std::free(error);
    return Reply<R>(answer, &std::free);
}

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // Atoms live as long as the server; the program keeps one connection.
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const auto reply = Ask(connection, xcb_intern_atom_reply,
                           xcb_intern_atom(connection, 0, static_cast<uint16_t>(key.size()), name));
    if (!reply)
        return kNoAtom;
    known.insert(key, reply->atom);
    return reply->atom;
}

xcb_screen_t* DefaultScreen(xcb_connection_t* connection) {
    int number = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &number) == 0)
        number = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; xcb_screen_next(&screens), ++i) {
        if (i == number)
            return screens.data;
    }
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

xcb_window_t Root(xcb_connection_t* connection) {
    const xcb_screen_t* screen = DefaultScreen(connection);
    return screen ? screen->root : kNoWindow;
}

struct PropertyValue {
    xcb_atom_t type = kNoAtom;
    int format = 0;
    QByteArray bytes;

    std::vector<uint32_t> Cardinals() const {
        std::vector<uint32_t> values;
        if (format == 32) {
            values.resize(static_cast<size_t>(bytes.size()) / 4);
            std::memcpy(values.data(), bytes.constData(), values.size() * 4);
        }
        return values;
    }
};

std::optional<PropertyValue> Property(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property) {
    if (property == kNoAtom)
        return std::nullopt;
    // Up to 256 KiB: more than any list or name this program reads.
    const auto reply =
        Ask(connection, xcb_get_property_reply,
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 65536));
    if (!reply || reply->type == kNoAtom)
        return std::nullopt;
    const int length = xcb_get_property_value_length(reply.get());
    return PropertyValue{
        reply->type, reply->format,
        QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), length)};
}

std::optional<PropertyValue> Property(xcb_connection_t* connection, xcb_window_t window,
                                      const char* property) {
    return Property(connection, window, Atom(connection, property));
}

QString Title(xcb_connection_t* connection, xcb_window_t window) {
    QString title;
    const auto netName = Property(connection, window, "_NET_WM_NAME");
    if (netName && netName->type == Atom(connection, "UTF8_STRING"))
        title = QString::fromUtf8(netName->bytes);
    if (title.isEmpty()) {
        // WM_NAME is Latin-1 unless it says otherwise; compound text is read as Latin-1 too.
        if (const auto name = Property(connection, window, XCB_ATOM_WM_NAME)) {
            title = name->type == Atom(connection, "UTF8_STRING")
                        ? QString::fromUtf8(name->bytes)
                        : QString::fromLatin1(name->bytes);
        }
    }
    // A name may carry a trailing terminator.
    while (title.endsWith(QChar(0)))
        title.chop(1);
    return title.left(kMaxNameLength);
}

// The class part of WM_CLASS ("instance\0class\0"); the instance part when it is alone.
std::optional<QString> ClassName(xcb_connection_t* connection, xcb_window_t window) {
    const auto value = Property(connection, window, XCB_ATOM_WM_CLASS);
    if (!value)
        return std::nullopt;
    const QList<QByteArray> parts = value->bytes.split('\0');
    const QByteArray name = parts.size() > 1 && !parts[1].isEmpty() ? parts[1] : parts.value(0);
    return QString::fromLocal8Bit(name).left(kMaxNameLength);
}

std::optional<uint32_t> WmState(xcb_connection_t* connection, xcb_window_t window) {
    const auto value = Property(connection, window, "WM_STATE");
    if (!value || value->format != 32 || value->bytes.size() < 4)
        return std::nullopt;
    return value->Cardinals().front();
}

bool IsViewable(xcb_connection_t* connection, xcb_window_t window) {
    const auto attributes = Ask(connection, xcb_get_window_attributes_reply,
                                xcb_get_window_attributes(connection, window));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QRect> Geometry(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        Ask(connection, xcb_get_geometry_reply, xcb_get_geometry(connection, window));
    if (!geometry)
        return std::nullopt;
    const auto origin = Ask(connection, xcb_translate_coordinates_reply,
                            xcb_translate_coordinates(connection, window, geometry->root, 0, 0));
    if (!origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

// The window the window manager put around a client: its ancestor just below the root. A
// window that has not been reparented is its own frame.
xcb_window_t FrameOf(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        const auto tree = Ask(connection, xcb_query_tree_reply, xcb_query_tree(connection, window));
        if (!tree)
            return kNoWindow;
        if (tree->parent == tree->root || tree->parent == kNoWindow)
            return window;
        window = tree->parent;
    }
}

void SendToRoot(xcb_connection_t* connection, xcb_window_t window, const char* message,
                std::initializer_list<uint32_t> data) {
    const xcb_window_t root = Root(connection);
    const xcb_atom_t type = Atom(connection, message);
    if (root == kNoWindow || type == kNoAtom)
        return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = type;
    std::copy(data.begin(), data.end(), request.data.data32);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// How the server lays out pixels of one depth and visual.
struct PixelLayout {
    int bitsPerPixel = 0;
    int scanlinePad = 0;
    bool bigEndian = false;
    uint32_t masks[3] = {}; // red, green, blue
};

std::optional<PixelLayout> LayoutOf(xcb_connection_t* connection, uint8_t depth,
                                    xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    PixelLayout layout;
    layout.bigEndian = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            layout.bitsPerPixel = formats.data->bits_per_pixel;
            layout.scanlinePad = formats.data->scanline_pad;
        }
    }
    const xcb_screen_t* screen = DefaultScreen(connection);
    if (visual == 0 && screen)
        visual = screen->root_visual;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem > 0;
         xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == visual) {
                    layout.masks[0] = visuals.data->red_mask;
                    layout.masks[1] = visuals.data->green_mask;
                    layout.masks[2] = visuals.data->blue_mask;
                }
            }
        }
    }
    const bool wholeBytes =
        layout.bitsPerPixel == 16 || layout.bitsPerPixel == 24 || layout.bitsPerPixel == 32;
    if (!wholeBytes || layout.scanlinePad <= 0 || !layout.masks[0] || !layout.masks[1] ||
        !layout.masks[2])
        return std::nullopt;
    return layout;
}

// One channel's value from a pixel, scaled to 8 bits.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
    const int bits = std::popcount(mask);
    const uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    if (bits >= 8)
        return static_cast<uint8_t>(value >> (bits - 8));
    return static_cast<uint8_t>(value * 255 / ((1u << bits) - 1));
}

// Copies a ZPixmap image of the layout into a 24-bit image at (x, y).
bool Unpack(const xcb_get_image_reply_t& reply, const PixelLayout& layout, int width, int height,
            QImage& target, int x, int y) {
    const int bytesPerPixel = layout.bitsPerPixel / 8;
    const int stride =
        ((width * layout.bitsPerPixel + layout.scanlinePad - 1) / layout.scanlinePad) *
        layout.scanlinePad / 8;
    const int length = xcb_get_image_data_length(&reply);
    if (length < stride * height)
        return false;
    const uint8_t* data = xcb_get_image_data(&reply);
    for (int row = 0; row < height; ++row) {
        const uint8_t* source = data + static_cast<ptrdiff_t>(row) * stride;
        uint8_t* line = target.scanLine(y + row) + 3 * x;
        for (int column = 0; column < width; ++column, source += bytesPerPixel, line += 3) {
            uint32_t pixel = 0;
            for (int b = 0; b < bytesPerPixel; ++b) {
                const int shift = layout.bigEndian ? 8 * (bytesPerPixel - 1 - b) : 8 * b;
                pixel |= static_cast<uint32_t>(source[b]) << shift;
            }
            line[0] = Channel(pixel, layout.masks[2]); // Format_BGR888: blue first
            line[1] = Channel(pixel, layout.masks[1]);
            line[2] = Channel(pixel, layout.masks[0]);
        }
    }
    return true;
}

} // namespace

void XcbWindowSystem::ActivateWindow(QWidget& window) {
    SetAbsoluteForegroundWindow(static_cast<WindowId>(window.winId()));
}

WindowId XcbWindowSystem::DesktopWindow() {
    xcb_connection_t* connection = Connection();
    return connection ? Root(connection) : 0;
}

std::vector<TopLevelWindow> XcbWindowSystem::TopLevelWindows() {
    std::vector<TopLevelWindow> windows;
    xcb_connection_t* connection = Connection();
    if (!connection)
        return windows;
    const xcb_window_t root = Root(connection);

    // The window manager's list, bottom to top; without one, the root's children.
    std::vector<uint32_t> stacking;
    if (const auto list = Property(connection, root, "_NET_CLIENT_LIST_STACKING"))
        stacking = list->Cardinals();
    else if (const auto clients = Property(connection, root, "_NET_CLIENT_LIST"))
        stacking = clients->Cardinals();
    else if (const auto tree =
                 Ask(connection, xcb_query_tree_reply, xcb_query_tree(connection, root))) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        stacking.assign(children, children + xcb_query_tree_children_length(tree.get()));
    }

    for (auto id = stacking.rbegin(); id != stacking.rend(); ++id) {
        const xcb_window_t window = *id;
        // A window gone since the list was read is left out.
        const auto attributes = Ask(connection, xcb_get_window_attributes_reply,
                                    xcb_get_window_attributes(connection, window));
        if (!attributes)
            continue;
        TopLevelWindow entry;
        entry.id = window;
        entry.title = Title(connection, window);
        const std::optional<QString> className = ClassName(connection, window);
        entry.classKnown = className.has_value();
        entry.className = className.value_or(QString());
        const std::optional<uint32_t> state = WmState(connection, window);
        entry.visible = state ? *state == kNormalState || *state == kIconicState
                              : attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        windows.push_back(std::move(entry));
    }
    return windows;
}

bool XcbWindowSystem::WindowExists(WindowId window) {
    xcb_connection_t* connection = Connection();
    return connection &&
           Ask(connection, xcb_get_window_attributes_reply,
               xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window)));
}

bool XcbWindowSystem::IsMinimised(WindowId window) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return false;
    const auto id = static_cast<xcb_window_t>(window);
    if (WmState(connection, id) == kIconicState)
        return true;
    const xcb_atom_t hidden = Atom(connection, "_NET_WM_STATE_HIDDEN");
    const auto states = Property(connection, id, "_NET_WM_STATE");
    if (!states || hidden == kNoAtom)
        return false;
    const std::vector<uint32_t> values = states->Cardinals();
    return std::find(values.begin(), values.end(), hidden) != values.end();
}

void XcbWindowSystem::RestoreWindow(WindowId window) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    // ICCCM: mapping an iconic window asks for its normal state; the window manager receives
    // the request. The error of a window gone meanwhile is dropped.
    std::free(xcb_request_check(
        connection, xcb_map_window_checked(connection, static_cast<xcb_window_t>(window))));
}

void XcbWindowSystem::SetAbsoluteForegroundWindow(WindowId window) {
    xcb_connection_t* connection = Connection();
    if (!connection || window == 0)
        return;
    SendToRoot(connection, static_cast<xcb_window_t>(window), "_NET_ACTIVE_WINDOW",
               {kSourcePager, XCB_CURRENT_TIME, 0});
}

std::optional<QRect> XcbWindowSystem::OuterRect(WindowId window) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window);
    const std::optional<QRect> client = Geometry(connection, id);
    if (!client)
        return std::nullopt;
    // Left, right, top, bottom of the frame the window manager draws around it.
    std::vector<uint32_t> extents;
    if (id != Root(connection)) {
        if (const auto value = Property(connection, id, "_NET_FRAME_EXTENTS"))
            extents = value->Cardinals();
    }
    if (extents.size() < 4)
        return client;
    return client->adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                            static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

std::optional<QImage> XcbWindowSystem::CopyWindow(WindowId window, const QRect& outer) {
    xcb_connection_t* connection = Connection();
    if (!connection || outer.isEmpty())
        return std::nullopt;
    const xcb_window_t root = Root(connection);
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_window_t frame = id == root ? root : FrameOf(connection, id);
    if (frame == kNoWindow || !IsViewable(connection, frame))
        return std::nullopt;
    const std::optional<QRect> frameRect = Geometry(connection, frame);
    const std::optional<QRect> screenRect = Geometry(connection, root);
    if (!frameRect || !screenRect)
        return std::nullopt;

    QImage image(outer.size(), QImage::Format_BGR888);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::black);
    // The server gives only what lies on the screen and inside the frame window.
    const QRect area = outer & *frameRect & *screenRect;
    if (area.isEmpty())
        return image;
    const auto reply = Ask(connection, xcb_get_image_reply,
                           xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, frame,
                                         static_cast<int16_t>(area.x() - frameRect->x()),
                                         static_cast<int16_t>(area.y() - frameRect->y()),
                                         static_cast<uint16_t>(area.width()),
                                         static_cast<uint16_t>(area.height()), ~0u));
    if (!reply)
        return std::nullopt;
    const std::optional<PixelLayout> layout = LayoutOf(connection, reply->depth, reply->visual);
    if (!layout || !Unpack(*reply, *layout, area.width(), area.height(), image,
                           area.x() - outer.x(), area.y() - outer.y()))
        return std::nullopt;
    return image;
}

void XcbWindowSystem::ShowDesktop(bool show) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    SendToRoot(connection, Root(connection), "_NET_SHOWING_DESKTOP", {show ? 1u : 0u});
}

bool XcbWindowSystem::KeyIsDown(std::uint32_t nativeScanCode) {
    // The scan code of Qt's key events on X11 is the X key code, one bit of the key map.
    xcb_connection_t* connection = Connection();
    if (!connection || nativeScanCode > 255)
        return false;
    const auto keymap = Ask(connection, xcb_query_keymap_reply, xcb_query_keymap(connection));
    return keymap && ((keymap->keys[nativeScanCode / 8] >> (nativeScanCode % 8)) & 1) != 0;
}

CaptureFault XcbWindowSystem::CaptureFaultHere() {
    // XWayland answers every copy of the root window with black pixels and no error. It names
    // its RandR outputs XWAYLAND0, XWAYLAND1, ...; from version 23 it also offers an extension
    // of its own.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name().startsWith(QLatin1String("XWAYLAND")))
            return CaptureFault::XWayland;
    }
    xcb_connection_t* connection = Connection();
    if (!connection)
        return CaptureFault::None;
    constexpr char kXWayland[] = "XWAYLAND";
    const auto reply = Ask(connection, xcb_query_extension_reply,
                           xcb_query_extension(connection, sizeof kXWayland - 1, kXWayland));
    return reply && reply->present ? CaptureFault::XWayland : CaptureFault::None;
}

QImage XcbWindowSystem::CaptureArea(const QRect& area) {
    // The X server keeps every monitor in the root window's device pixels: one copy serves.
    std::optional<QImage> copy = CopyWindow(DesktopWindow(), area);
    if (!copy)
        return WindowSystem::CaptureArea(area);
    QImage result(area.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    QPainter painter(&result);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect part = area & DeviceGeometry(*screen);
        if (!part.isEmpty())
            painter.drawImage(part.topLeft() - area.topLeft(), *copy,
                              part.translated(-area.topLeft()));
    }
    painter.end();
    return result;
}

} // namespace tw::platform
