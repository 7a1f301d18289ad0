#include "platform/xcb_device_pixels.h"

#include "platform/xcb_connection.h"

#include <cstdlib>
#include <memory>

namespace tw::platform {
namespace {

xcb_window_t DefaultRoot(xcb_connection_t* connection) {
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

} // namespace

std::optional<QPoint> XcbPointerPos() {
    xcb_connection_t* connection = QtConnection();
    if (!connection)
        return std::nullopt;
    const xcb_window_t root = DefaultRoot(connection);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr),
        &std::free);
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

bool XcbWarpPointer(QPoint position) {
    xcb_connection_t* connection = QtConnection();
    if (!connection)
        return false;
    const xcb_window_t root = DefaultRoot(connection);
    if (root == XCB_WINDOW_NONE)
        return false;
    xcb_warp_pointer(connection, XCB_WINDOW_NONE, root, 0, 0, 0, 0,
                     static_cast<int16_t>(position.x()), static_cast<int16_t>(position.y()));
    xcb_flush(connection);
    return true;
}

std::optional<QPoint> XcbWindowOrigin(unsigned long window) {
    xcb_connection_t* connection = QtConnection();
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_window_t root = RootWindowOf(connection, id);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

} // namespace tw::platform
