#pragma once
// Memory for large pictures. Fresh memory costs a page fault at its first touch, one per 4 KiB
// page: for a 4K picture that is more than reading it from a file takes. Pictures of 2 MiB and
// more are placed in memory the system may back with 2 MiB pages instead.

#include <QImage>
#include <QSize>

namespace tw::platform {

// A 24-bit blue-green-red image (QImage::Format_BGR888) with every pixel zero (black). Null
// when there is no memory for it.
QImage NewBgrImage(QSize size);

} // namespace tw::platform
