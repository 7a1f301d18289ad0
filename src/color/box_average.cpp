#include "color/box_average.h"

#include <algorithm>

namespace tw {
namespace {

int BoxArea(BoxReach reach) {
    return (reach.up + 1 + reach.down) * (reach.left + 1 + reach.right);
}

} // namespace

BoxAverage::BoxAverage(ConstBgrView source, BoxReach reach)
    : source_(source), reach_(reach),
      columnSums_(static_cast<std::size_t>(reach.left + source.width + reach.right) *
                  kBytesPerPixel),
      // With r = floor(2^40 / area) + 1, sum * r / 2^40 exceeds sum / area by less than
      // sum / 2^40, which stays below 1 / area (so the floor is unchanged) while
      // 255 * area^2 < 2^40.
      reciprocal_(
          (std::uint64_t{1} << kReciprocalShift) / static_cast<std::uint64_t>(BoxArea(reach)) + 1) {
}

// Adds (sign 1) or removes (sign -1) source row y, clamped into the image, from the sums of
// the image's own columns.
void BoxAverage::AddSourceRow(int y, int sign) {
    const std::uint8_t* row = source_.Row(std::clamp(y, 0, source_.height - 1));
    std::uint32_t* sums =
        columnSums_.data() + static_cast<std::size_t>(reach_.left) * kBytesPerPixel;
    const int bytes = source_.width * kBytesPerPixel;
    for (int i = 0; i < bytes; ++i) {
        sums[i] += static_cast<std::uint32_t>(sign * row[i]);
    }
}

void BoxAverage::RepeatEdgeColumns() {
    const auto column = [this](int index) {
        return columnSums_.begin() + static_cast<std::ptrdiff_t>(index) * kBytesPerPixel;
    };
    const int first = reach_.left;
    const int last = reach_.left + source_.width - 1;
    for (int i = 0; i < reach_.left; ++i) {
        std::copy(column(first), column(first + 1), column(i));
    }
    for (int i = last + 1; i <= last + reach_.right; ++i) {
        std::copy(column(last), column(last + 1), column(i));
    }
}

int BoxAverage::NextRow(std::uint8_t* out, const CancelFlag& cancel) {
    const int y = nextRow_++;
    if (source_.width == 0) {
        return 0;
    }
    if (y == 0) {
        for (int dy = -reach_.up; dy <= reach_.down; ++dy) {
            AddSourceRow(dy, 1);
        }
    } else {
        AddSourceRow(y - 1 - reach_.up, -1);
        AddSourceRow(y + reach_.down, 1);
    }
    RepeatEdgeColumns();

    // The window of output pixel x spans the padded columns x .. x + span - 1.
    const int span = reach_.left + 1 + reach_.right;
    const std::uint32_t* columns = columnSums_.data();
    std::uint32_t sum[kBytesPerPixel] = {};
    for (int i = 0; i < span; ++i) {
        for (int c = 0; c < kBytesPerPixel; ++c) {
            sum[c] += columns[i * kBytesPerPixel + c];
        }
    }
    for (int x = 0;; ++x) {
        if (cancel.load(std::memory_order_relaxed)) {
            return x;
        }
        std::uint8_t* pixel = out + kBytesPerPixel * x;
        for (int c = 0; c < kBytesPerPixel; ++c) {
            pixel[c] = static_cast<std::uint8_t>((sum[c] * reciprocal_) >> kReciprocalShift);
        }
        if (x + 1 == source_.width) {
            return source_.width;
        }
        const std::uint32_t* leaving = columns + x * kBytesPerPixel;
        const std::uint32_t* entering = leaving + span * kBytesPerPixel;
        for (int c = 0; c < kBytesPerPixel; ++c) {
            sum[c] += entering[c] - leaving[c];
        }
    }
}

void BoxAveragePixel(ConstBgrView source, BoxReach reach, int x, int y, std::uint8_t* out) {
    int sum[kBytesPerPixel] = {};
    for (int sy = y - reach.up; sy <= y + reach.down; ++sy) {
        const std::uint8_t* row = source.Row(std::clamp(sy, 0, source.height - 1));
        for (int sx = x - reach.left; sx <= x + reach.right; ++sx) {
            const std::uint8_t* pixel = row + kBytesPerPixel * std::clamp(sx, 0, source.width - 1);
            for (int c = 0; c < kBytesPerPixel; ++c) {
                sum[c] += pixel[c];
            }
        }
    }
    for (int c = 0; c < kBytesPerPixel; ++c) {
        out[c] = static_cast<std::uint8_t>(std::clamp(sum[c] / BoxArea(reach), 0, 255));
    }
}

} // namespace tw
