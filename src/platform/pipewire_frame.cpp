#include "platform/pipewire_frame.h"

#include "platform/packed_pixels.h"

#include <spa/param/video/raw.h>

#include <algorithm>
#include <iterator>

namespace tw::platform {
namespace {

// SPA names formats by their bytes in memory: BGRx lies as B, G, R, x.
struct ReadableFormat {
    spa_video_format format;
    PixelLayout layout;
};

constexpr ReadableFormat kReadable[] = {
    {SPA_VIDEO_FORMAT_BGRx, {2, 1, 0, 4}}, {SPA_VIDEO_FORMAT_RGBx, {0, 1, 2, 4}},
    {SPA_VIDEO_FORMAT_BGRA, {2, 1, 0, 4}}, {SPA_VIDEO_FORMAT_RGBA, {0, 1, 2, 4}},
    {SPA_VIDEO_FORMAT_RGB, {0, 1, 2, 3}},  {SPA_VIDEO_FORMAT_BGR, {2, 1, 0, 3}},
};

} // namespace

std::vector<std::uint32_t> ReadableVideoFormats() {
    std::vector<std::uint32_t> formats;
    for (const ReadableFormat& readable : kReadable)
        formats.push_back(readable.format);
    return formats;
}

QImage ImageFromVideoFrame(const VideoFrame& frame) {
    const auto* readable =
        std::find_if(std::begin(kReadable), std::end(kReadable),
                     [&frame](const ReadableFormat& r) { return r.format == frame.format; });
    if (readable == std::end(kReadable) || !frame.pixels || frame.size.isEmpty())
        return {};
    const PixelLayout layout = readable->layout;
    const qsizetype rowBytes = static_cast<qsizetype>(frame.size.width()) * layout.bytes;
    qsizetype stride = frame.stride;
    // Some producers (GStreamer's pipewiresink) leave the stride out: their rows, padded or not,
    // share the bytes evenly.
    if (stride == 0)
        stride =
            frame.bytes % frame.size.height() == 0 ? frame.bytes / frame.size.height() : rowBytes;
    if (stride < rowBytes || stride * (frame.size.height() - 1) + rowBytes > frame.bytes)
        return {};
    const QRect whole(QPoint(), frame.size);
    const QRect area = frame.crop.isEmpty() ? whole : frame.crop;
    if (!whole.contains(area))
        return {};
    return ImageFromPackedRows(frame.pixels, stride, layout, area);
}

} // namespace tw::platform
