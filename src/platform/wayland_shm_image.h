#pragma once
// The pixels a Wayland compositor writes into shared memory, as the program's pictures.

#include <QImage>
#include <QSize>

#include <cstdint>

namespace tw::platform {

// Whether ImageFromShm reads this wl_shm format.
bool ShmFormatReadable(std::uint32_t format);

// A copy of pixels (rows of stride bytes, the last one first when yInverted) in a wl_shm format
// as Format_RGB32, alpha dropped; null for a format ShmFormatReadable refuses.
QImage ImageFromShm(const uchar* pixels, std::uint32_t format, QSize size, int stride,
                    bool yInverted);

} // namespace tw::platform
