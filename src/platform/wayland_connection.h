#pragma once
// A Wayland connection of the program's own beside Qt's, for the compositor's protocols Qt does
// not speak: the globals it offers and its outputs. Every wait for the compositor is bounded, so
// a compositor that stops answering makes a call fail instead of hanging the program; between
// calls Qt's event loop reads what the compositor sends, so nothing piles up unread.

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct zwlr_screencopy_manager_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
class QSocketNotifier;

namespace tw::platform {

// An output as the compositor describes it.
struct WaylandOutput {
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    std::uint32_t globalName = 0;
    QString name;      // "HEADLESS-1", "DP-2": what Qt names its screen
    QRect logical;     // its place and size on the desktop in logical pixels
    QSize mode;        // its current mode in device pixels, turned as the output is
    int transform = 0; // wl_output's transform; odd values turn by a quarter
    bool sideways() const { return transform % 2 == 1; }
    // Its size in device pixels; empty until the compositor has told both sizes.
    QSize DeviceSize() const;
    // Device pixels per logical pixel, fractional where the compositor scales so.
    double Scale() const;
    // Its place on the desktop in device pixels. Outputs stand side by side in logical pixels,
    // so at their own scales they would overlap (1280 pixels at 1.5 from 1280 reach over a
    // neighbour at 2133): each corner is the logical one times spread, the largest scale of all
    // outputs, which keeps them apart.
    QRect DevicePlace(double spread) const;
    // A logical rectangle on this output in device pixels, edges rounded as the compositor
    // rounds them.
    QRect DeviceFromLogical(const QRect& rect, double spread) const;
};

class WaylandConnection {
public:
    // Connects to the compositor of WAYLAND_DISPLAY and learns its globals; Connected() tells
    // whether it worked.
    WaylandConnection();
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    bool Connected() const;
    wl_display* Display() const { return display_; }
    wl_shm* Shm() const { return shm_; }
    wl_seat* Seat() const { return seat_; }
    zwlr_screencopy_manager_v1* ScreenCopy() const { return screenCopy_; }
    std::uint32_t ScreenCopyVersion() const { return screenCopyVersion_; }
    wl_registry* Registry() const { return registry_; }
    // A global the compositor offers, by its registry name; name 0 when it offers none.
    struct Offer {
        std::uint32_t name = 0;
        std::uint32_t version = 0;
    };
    // The toplevel manager is bound by whoever lists the windows, so that its listener is there
    // before the compositor describes the windows that are already open.
    Offer ToplevelOffer() const { return toplevelOffer_; }
    const std::vector<std::unique_ptr<WaylandOutput>>& Outputs() const { return outputs_; }
    // The largest scale of all outputs (see WaylandOutput::DevicePlace).
    double Spread() const;

    // Reads and dispatches the compositor's events until done() holds; false when the time
    // is up first or the connection is lost.
    bool WaitFor(const std::function<bool()>& done, int milliseconds);
    // Waits until the compositor has answered every request sent so far.
    bool Roundtrip();
    // Sends the requests made so far without waiting for an answer.
    void Flush();

    // The registry's news: a global offered or withdrawn.
    void Global(wl_registry* registry, std::uint32_t name, const char* interface,
                std::uint32_t version);
    void GlobalRemove(std::uint32_t name);

private:
    void AddOutput(std::uint32_t name, std::uint32_t version);
    void DescribeOutput(WaylandOutput& output);
    void DispatchArrived();

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_seat* seat_ = nullptr;
    zxdg_output_manager_v1* xdgOutputs_ = nullptr;
    zwlr_screencopy_manager_v1* screenCopy_ = nullptr;
    std::uint32_t screenCopyVersion_ = 0;
    Offer toplevelOffer_;
    std::vector<std::unique_ptr<WaylandOutput>> outputs_;
    // A child of the application, so it goes before Qt's event loop does.
    QPointer<QSocketNotifier> notifier_;
};

} // namespace tw::platform
