#pragma once
// One raw video frame of a PipeWire stream as the program's pictures.

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace tw::platform {

// A frame in memory as PipeWire hands it over.
struct VideoFrame {
    const uchar* pixels = nullptr; // the first row
    qsizetype bytes = 0;           // readable from pixels on
    std::uint32_t format = 0;      // an spa_video_format
    QSize size;
    int stride = 0; // bytes from one row to the next; 0 when not told
    QRect crop;     // the part that holds the picture; empty for the whole frame
};

// The spa_video_formats ImageFromVideoFrame reads, the preferred first.
std::vector<std::uint32_t> ReadableVideoFormats();

// A copy of the frame's crop as Format_RGB32, alpha dropped; null for a format not read, a crop
// outside the frame, or rows that reach beyond its bytes.
QImage ImageFromVideoFrame(const VideoFrame& frame);

} // namespace tw::platform
