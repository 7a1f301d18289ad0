#include "platform/xcb_screen_lens.h"

#include "platform/xcb_connection.h"

#include <QCursor>
#include <QWidget>

#include <cstdlib>
#include <memory>

#ifdef TINTWISE_HAVE_XCB_DAMAGE
#include <xcb/damage.h>
#endif

namespace tw::platform {
namespace {

// EWMH: the direction of a keyboard-driven move, and a request from an ordinary application.
constexpr uint32_t kMoveKeyboard = 10;
constexpr uint32_t kSourceApplication = 1;

#ifdef TINTWISE_HAVE_XCB_DAMAGE
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Watches drawing on the whole screen over a connection of its own, so its events never mix
// with Qt's. The root window's damage includes every window drawn on it.
class XcbRepaintProbe final : public RepaintProbe {
public:
    ~XcbRepaintProbe() override {
        if (connection_)
            xcb_disconnect(connection_);
    }

    bool Begin() override {
        if (!Connect())
            return false;
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        RoundTrip(connection_);
        return true;
    }

    bool DrawnInto(const QRect& area) override {
        // Qt's requests (the hole) are handled before anything is read here.
        if (xcb_connection_t* qt = QtConnection())
            RoundTrip(qt);
        RoundTrip(connection_);
        bool drawn = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == firstEvent_ + XCB_DAMAGE_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                const QRect drawnArea(notify->area.x, notify->area.y, notify->area.width,
                                      notify->area.height);
                drawn = drawn || drawnArea.intersects(area);
            }
            std::free(event);
        }
        return drawn;
    }

    void End() override {
        if (!connection_ || damage_ == 0)
            return;
        xcb_damage_destroy(connection_, damage_);
        damage_ = 0;
        RoundTrip(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

private:
    bool Connect() {
        if (connection_)
            return !xcb_connection_has_error(connection_);
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_))
            return false;
        const xcb_query_extension_reply_t* extension =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!extension || !extension->present)
            return false;
        firstEvent_ = extension->first_event;
        const ReplyPtr<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(connection_,
                                           xcb_damage_query_version(connection_,
                                                                    XCB_DAMAGE_MAJOR_VERSION,
                                                                    XCB_DAMAGE_MINOR_VERSION),
                                           nullptr),
            &std::free);
        if (!version)
            return false;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem == 0)
            return false;
        root_ = screens.data->root;
        return true;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_damage_damage_t damage_ = 0;
    uint8_t firstEvent_ = 0;
};
#endif

} // namespace

void XcbStartKeyboardMove(QWidget& window) {
    xcb_connection_t* connection = QtConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootWindowOf(connection, id);
    const xcb_atom_t moveResize = InternAtom(connection, "_NET_WM_MOVERESIZE");
    if (root == XCB_WINDOW_NONE || moveResize == XCB_ATOM_NONE)
        return;

    const QPoint pointer = QCursor::pos();
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = moveResize;
    request.data.data32[0] = static_cast<uint32_t>(pointer.x());
    request.data.data32[1] = static_cast<uint32_t>(pointer.y());
    request.data.data32[2] = kMoveKeyboard;
    request.data.data32[3] = 0; // no button: the keys drive it
    request.data.data32[4] = kSourceApplication;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

std::unique_ptr<RepaintProbe> MakeXcbRepaintProbe() {
#ifdef TINTWISE_HAVE_XCB_DAMAGE
    return std::make_unique<XcbRepaintProbe>();
#else
    return nullptr;
#endif
}

} // namespace tw::platform
