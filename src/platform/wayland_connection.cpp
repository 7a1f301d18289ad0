#include "platform/wayland_connection.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <poll.h>
#include <wayland-client.h>

namespace tw::platform {
namespace {

// The newest version of each interface this code understands.
constexpr std::uint32_t kOutputVersion = 4;
constexpr std::uint32_t kXdgOutputVersion = 3;
constexpr std::uint32_t kScreenCopyVersion = 3;
// Long enough for a busy compositor, short enough that a dead one does not freeze the program.
constexpr int kRoundtripMs = 2000;

template <class T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface,
        std::uint32_t offered, std::uint32_t known) {
    return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, known)));
}

const wl_output_listener kOutputListener = {
    [](void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
       std::int32_t, const char*, const char*, std::int32_t transform) {
        auto* output = static_cast<WaylandOutput*>(data);
        output->transform = transform;
        // Only a compositor without xdg-output leaves the logical place to this event.
        if (!output->xdgOutput)
            output->logical.moveTo(x, y);
    },
    [](void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
       std::int32_t) {
        if (flags & WL_OUTPUT_MODE_CURRENT)
            static_cast<WaylandOutput*>(data)->mode = QSize(width, height);
    },
    [](void*, wl_output*) {},
    [](void* data, wl_output*, std::int32_t factor) {
        auto* output = static_cast<WaylandOutput*>(data);
        if (!output->xdgOutput && factor > 0)
            output->logical.setSize(output->DeviceSize() / factor);
    },
    [](void* data, wl_output*, const char* name) {
        auto* output = static_cast<WaylandOutput*>(data);
        if (output->name.isEmpty())
            output->name = QString::fromUtf8(name);
    },
    [](void*, wl_output*, const char*) {},
};

const zxdg_output_v1_listener kXdgOutputListener = {
    [](void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
        static_cast<WaylandOutput*>(data)->logical.moveTo(x, y);
    },
    [](void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
        static_cast<WaylandOutput*>(data)->logical.setSize(QSize(width, height));
    },
    [](void*, zxdg_output_v1*) {},
    // xdg-output's name is the one Qt gives its screen.
    [](void* data, zxdg_output_v1*, const char* name) {
        static_cast<WaylandOutput*>(data)->name = QString::fromUtf8(name);
    },
    [](void*, zxdg_output_v1*, const char*) {},
};

const wl_registry_listener kRegistryListener = {
    [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
       std::uint32_t version) {
        static_cast<WaylandConnection*>(data)->Global(registry, name, interface, version);
    },
    [](void* data, wl_registry*, std::uint32_t name) {
        static_cast<WaylandConnection*>(data)->GlobalRemove(name);
    },
};

const wl_callback_listener kSyncListener = {
    [](void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; },
};

void DestroyOutput(WaylandOutput& output) {
    if (output.xdgOutput)
        zxdg_output_v1_destroy(output.xdgOutput);
    if (wl_output_get_version(output.output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output.output);
    else
        wl_output_destroy(output.output);
}

} // namespace

QSize WaylandOutput::DeviceSize() const {
    return sideways() ? mode.transposed() : mode;
}

double WaylandOutput::Scale() const {
    const QSize device = DeviceSize();
    if (logical.isEmpty() || device.isEmpty())
        return 1.0;
    // The compositor tells the logical size cut or rounded to whole pixels (1280 pixels at 1.5
    // are 853 logical ones), so the size alone gives only a range. People choose simple
    // fractions (1.25, 1.5, 5/3), and the simplest one in the range is taken: denominators up to
    // 120, the finest step Wayland's fractional scaling has.
    const auto ratio = [](int deviceLength, double logicalLength) {
        return deviceLength / logicalLength;
    };
    const double low = std::max(ratio(device.width(), logical.width() + 1.0),
                                ratio(device.height(), logical.height() + 1.0));
    const double high = std::min(ratio(device.width(), logical.width() - 0.5),
                                 ratio(device.height(), logical.height() - 0.5));
    for (int denominator = 1; denominator <= 120; ++denominator) {
        const double numerator = std::floor(high * denominator);
        if (numerator / denominator > low)
            return numerator / denominator;
    }
    return ratio(device.width(), logical.width());
}

QRect WaylandOutput::DevicePlace(double spread) const {
    return {logical.topLeft() * spread, DeviceSize()};
}

QRect WaylandOutput::DeviceFromLogical(const QRect& rect, double spread) const {
    const double scale = Scale();
    const QPoint origin = logical.topLeft();
    const QPoint deviceOrigin = origin * spread;
    // Both corners rounded on their own, so rectangles that meet still meet.
    const QPoint topLeft = deviceOrigin + (rect.topLeft() - origin) * scale;
    const QPoint end =
        deviceOrigin + (rect.topLeft() + QPoint(rect.width(), rect.height()) - origin) * scale;
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

double WaylandConnection::Spread() const {
    double spread = 1.0;
    for (const std::unique_ptr<WaylandOutput>& output : outputs_)
        spread = std::max(spread, output->Scale());
    return spread;
}

WaylandConnection::WaylandConnection() {
    display_ = wl_display_connect(nullptr);
    if (!display_)
        return;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    // The globals first, then what the outputs tell once they are bound.
    if (!Roundtrip())
        return;
    for (const std::unique_ptr<WaylandOutput>& output : outputs_)
        DescribeOutput(*output);
    Roundtrip();
    if (Connected() && QCoreApplication::instance()) {
        notifier_ = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Read,
                                        QCoreApplication::instance());
        QObject::connect(notifier_, &QSocketNotifier::activated, notifier_,
                         [this] { DispatchArrived(); });
    }
}

WaylandConnection::~WaylandConnection() {
    delete notifier_.data();
    if (!display_)
        return;
    for (const std::unique_ptr<WaylandOutput>& output : outputs_)
        DestroyOutput(*output);
    if (xdgOutputs_)
        zxdg_output_manager_v1_destroy(xdgOutputs_);
    if (screenCopy_)
        zwlr_screencopy_manager_v1_destroy(screenCopy_);
    if (seat_)
        wl_seat_destroy(seat_);
    if (shm_)
        wl_shm_destroy(shm_);
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

bool WaylandConnection::Connected() const {
    return display_ && wl_display_get_error(display_) == 0;
}

void WaylandConnection::Global(wl_registry* registry, std::uint32_t name, const char* interface,
                               std::uint32_t version) {
    const auto is = [interface](const wl_interface& known) {
        return std::strcmp(interface, known.name) == 0;
    };
    if (is(wl_output_interface)) {
        AddOutput(name, version);
    } else if (is(wl_shm_interface) && !shm_) {
        shm_ = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
    } else if (is(wl_seat_interface) && !seat_) {
        seat_ = Bind<wl_seat>(registry, name, wl_seat_interface, version, 1);
    } else if (is(zxdg_output_manager_v1_interface) && !xdgOutputs_) {
        xdgOutputs_ = Bind<zxdg_output_manager_v1>(registry, name, zxdg_output_manager_v1_interface,
                                                   version, kXdgOutputVersion);
    } else if (is(zwlr_screencopy_manager_v1_interface) && !screenCopy_) {
        screenCopyVersion_ = std::min(version, kScreenCopyVersion);
        screenCopy_ = Bind<zwlr_screencopy_manager_v1>(
            registry, name, zwlr_screencopy_manager_v1_interface, version, kScreenCopyVersion);
    } else if (is(zwlr_foreign_toplevel_manager_v1_interface) && !toplevelOffer_.name) {
        toplevelOffer_ = {name, version};
    }
}

void WaylandConnection::GlobalRemove(std::uint32_t name) {
    const auto gone = std::find_if(outputs_.begin(), outputs_.end(), [name](const auto& output) {
        return output->globalName == name;
    });
    if (gone == outputs_.end())
        return;
    DestroyOutput(**gone);
    outputs_.erase(gone);
}

void WaylandConnection::AddOutput(std::uint32_t name, std::uint32_t version) {
    auto output = std::make_unique<WaylandOutput>();
    output->globalName = name;
    output->output = Bind<wl_output>(registry_, name, wl_output_interface, version, kOutputVersion);
    wl_output_add_listener(output->output, &kOutputListener, output.get());
    // While the globals are still being listed, the xdg-output manager may come later.
    if (xdgOutputs_)
        DescribeOutput(*output);
    outputs_.push_back(std::move(output));
}

void WaylandConnection::DescribeOutput(WaylandOutput& output) {
    if (!xdgOutputs_ || output.xdgOutput)
        return;
    output.xdgOutput = zxdg_output_manager_v1_get_xdg_output(xdgOutputs_, output.output);
    zxdg_output_v1_add_listener(output.xdgOutput, &kXdgOutputListener, &output);
}

bool WaylandConnection::WaitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (!Connected())
            return false;
        // Events another wait has already read are dispatched before reading more.
        if (wl_display_prepare_read(display_) != 0) {
            if (wl_display_dispatch_pending(display_) < 0)
                return false;
            continue;
        }
        short events = POLLIN;
        if (wl_display_flush(display_) < 0) {
            if (errno != EAGAIN) {
                wl_display_cancel_read(display_);
                return false;
            }
            // The socket is full: wait until the compositor takes more, reading meanwhile.
            events |= POLLOUT;
        }
        pollfd socket{wl_display_get_fd(display_), events, 0};
        const int ready = poll(&socket, 1, static_cast<int>(deadline.remainingTime()));
        if (ready <= 0) {
            wl_display_cancel_read(display_);
            if (ready < 0 && errno == EINTR)
                continue;
            return false;
        }
        if (socket.revents & (POLLIN | POLLERR | POLLHUP)) {
            if (wl_display_read_events(display_) < 0)
                return false;
        } else {
            wl_display_cancel_read(display_);
        }
        if (wl_display_dispatch_pending(display_) < 0)
            return false;
    }
    return true;
}

bool WaylandConnection::Roundtrip() {
    if (!Connected())
        return false;
    bool answered = false;
    wl_callback* sync = wl_display_sync(display_);
    wl_callback_add_listener(sync, &kSyncListener, &answered);
    const bool finished = WaitFor([&answered] { return answered; }, kRoundtripMs);
    wl_callback_destroy(sync);
    return finished;
}

void WaylandConnection::Flush() {
    if (Connected())
        wl_display_flush(display_);
}

void WaylandConnection::DispatchArrived() {
    if (!Connected() || wl_display_prepare_read(display_) != 0) {
        if (Connected())
            wl_display_dispatch_pending(display_);
    } else if (wl_display_read_events(display_) == 0) {
        wl_display_dispatch_pending(display_);
    }
    // A lost connection keeps its socket readable; listening on would spin.
    if (!Connected() && notifier_)
        notifier_->setEnabled(false);
}

} // namespace tw::platform
