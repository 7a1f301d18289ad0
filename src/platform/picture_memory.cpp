#include "platform/picture_memory.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace tw::platform {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

void Unmap(void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// Anonymous memory is zero; it is aligned to the large page so that every one of them can be
// large, and the unaligned ends are given back at once.
void* MapAligned(std::size_t length) {
    const std::size_t mapped = length + kLargePage;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        return nullptr;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (begin + kLargePage - 1) & ~(kLargePage - 1);
    if (aligned > begin) {
        munmap(raw, aligned - begin);
    }
    const std::uintptr_t end = begin + mapped;
    if (end > aligned + length) {
        munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    }
    auto* start = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(start, length, MADV_HUGEPAGE); // only advice: without it the picture works the same
#endif
    return start;
}

} // namespace

QImage NewBgrImage(QSize size) {
    if (size.isEmpty()) {
        return {};
    }
    const qsizetype rowBytes = (qsizetype{size.width()} * 3 + 3) / 4 * 4;
    const auto bytes = static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(size.height());
    if (bytes < kLargePage) {
        QImage image(size, QImage::Format_BGR888);
        image.fill(0);
        return image;
    }
    const std::size_t length = (bytes + kLargePage - 1) & ~(kLargePage - 1);
    void* start = MapAligned(length);
    if (start == nullptr) {
        return {};
    }
    auto* mapping = new (std::nothrow) Mapping{start, length};
    if (mapping == nullptr) {
        munmap(start, length);
        return {};
    }
    return QImage(static_cast<uchar*>(start), size.width(), size.height(), rowBytes,
                  QImage::Format_BGR888, Unmap, mapping);
}

} // namespace tw::platform
