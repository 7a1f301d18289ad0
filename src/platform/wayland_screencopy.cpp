#include "platform/wayland_screencopy.h"

#include "platform/wayland_connection.h"
#include "platform/wayland_shm_image.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <limits>
#include <optional>

namespace tw::platform {
namespace {

// A frame is copied within one repaint of the output; a compositor that has not answered by
// then has stopped.
constexpr int kCopyMs = 2000;

// What the compositor tells about one frame.
struct Frame {
    std::uint32_t format = 0;
    QSize size;
    int stride = 0;
    bool offered = false;       // a readable wl_shm format has been offered
    bool buffersListed = false; // every buffer kind has been offered
    bool yInverted = false;
    bool ready = false;
    bool failed = false;
};

const zwlr_screencopy_frame_v1_listener kFrameListener = {
    [](void* data, zwlr_screencopy_frame_v1* self, std::uint32_t format, std::uint32_t width,
       std::uint32_t height, std::uint32_t stride) {
        auto* frame = static_cast<Frame*>(data);
        constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
        if (!frame->offered && ShmFormatReadable(format) && width < kMax && height < kMax &&
            stride < kMax) {
            frame->format = format;
            frame->size = QSize(static_cast<int>(width), static_cast<int>(height));
            frame->stride = static_cast<int>(stride);
            frame->offered = true;
        }
        // Before version 3 the shared-memory offer is the only one.
        if (zwlr_screencopy_frame_v1_get_version(self) <
            ZWLR_SCREENCOPY_FRAME_V1_BUFFER_DONE_SINCE_VERSION)
            frame->buffersListed = true;
    },
    [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t flags) {
        static_cast<Frame*>(data)->yInverted = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT;
    },
    [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {
        static_cast<Frame*>(data)->ready = true;
    },
    [](void* data, zwlr_screencopy_frame_v1*) { static_cast<Frame*>(data)->failed = true; },
    [](void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t,
       std::uint32_t) {},
    [](void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {},
    [](void* data, zwlr_screencopy_frame_v1*) { static_cast<Frame*>(data)->buffersListed = true; },
};

// A wl_buffer in shared memory of the program's own.
class ShmBuffer {
public:
    ShmBuffer(wl_shm* shm, const Frame& frame) {
        const qint64 bytes = static_cast<qint64>(frame.stride) * frame.size.height();
        if (bytes <= 0 || bytes > std::numeric_limits<std::int32_t>::max())
            return;
        file_ = memfd_create("tintwise-screencopy", MFD_CLOEXEC);
        if (file_ < 0 || ftruncate(file_, bytes) != 0)
            return;
        void* mapped =
            mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
        if (mapped == MAP_FAILED)
            return;
        pixels_ = static_cast<uchar*>(mapped);
        bytes_ = static_cast<size_t>(bytes);
        wl_shm_pool* pool = wl_shm_create_pool(shm, file_, static_cast<std::int32_t>(bytes));
        buffer_ = wl_shm_pool_create_buffer(pool, 0, frame.size.width(), frame.size.height(),
                                            frame.stride, frame.format);
        wl_shm_pool_destroy(pool);
    }
    ~ShmBuffer() {
        if (buffer_)
            wl_buffer_destroy(buffer_);
        if (pixels_)
            munmap(pixels_, bytes_);
        if (file_ >= 0)
            close(file_);
    }
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* Buffer() const { return buffer_; }
    const uchar* Pixels() const { return pixels_; }

private:
    int file_ = -1;
    uchar* pixels_ = nullptr;
    size_t bytes_ = 0;
    wl_buffer* buffer_ = nullptr;
};

} // namespace

QImage CopyOutput(WaylandConnection& connection, wl_output* output) {
    if (!connection.ScreenCopy() || !connection.Shm() || !connection.Connected())
        return {};
    Frame frame;
    zwlr_screencopy_frame_v1* request =
        zwlr_screencopy_manager_v1_capture_output(connection.ScreenCopy(), 0, output);
    zwlr_screencopy_frame_v1_add_listener(request, &kFrameListener, &frame);
    std::optional<ShmBuffer> buffer;
    QImage image;
    if (connection.WaitFor([&frame] { return frame.buffersListed || frame.failed; }, kCopyMs) &&
        frame.offered && !frame.failed) {
        buffer.emplace(connection.Shm(), frame);
        if (buffer->Buffer()) {
            zwlr_screencopy_frame_v1_copy(request, buffer->Buffer());
            if (connection.WaitFor([&frame] { return frame.ready || frame.failed; }, kCopyMs) &&
                frame.ready) {
                image = ImageFromShm(buffer->Pixels(), frame.format, frame.size, frame.stride,
                                     frame.yInverted);
            }
        }
    }
    // The frame goes before its buffer, so the compositor never writes into a buffer that is gone.
    zwlr_screencopy_frame_v1_destroy(request);
    buffer.reset();
    connection.Flush();
    return image;
}

} // namespace tw::platform
