#include "color/box_average.h"

#include <algorithm>

namespace tw {
namespace {

int BoxArea(BoxReach reach) {
    return (reach.up + 1 + reach.down) * (reach.left + 1 + reach.right);
}

constexpr int kReciprocalShift = 40;

// Every loop below runs over the bytes of a row, all channels alike, and has no calls or early
// exits, so that the compiler turns it into vector instructions.

template <class Sum> void AddRow(Sum* sums, const std::uint8_t* row, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        sums[i] = static_cast<Sum>(sums[i] + row[i]);
    }
}

template <class Sum>
void SlideRow(Sum* sums, const std::uint8_t* entering, const std::uint8_t* leaving, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        sums[i] = static_cast<Sum>(sums[i] + entering[i] - leaving[i]);
    }
}

// The cataracts box: seven columns of 16-bit sums added per channel byte, and the division by
// the constant 49, which the compiler carries out as a multiply-high and a shift.
void Average7x7Row(const std::uint16_t* columns, std::uint8_t* out, int bytes) {
    constexpr int kStep = kBytesPerPixel;
    for (int i = 0; i < bytes; ++i) {
        const auto total = static_cast<std::uint16_t>(
            columns[i] + columns[i + kStep] + columns[i + 2 * kStep] + columns[i + 3 * kStep] +
            columns[i + 4 * kStep] + columns[i + 5 * kStep] + columns[i + 6 * kStep]);
        out[i] = static_cast<std::uint8_t>(total / 49);
    }
}

// Any other box: a running sum along the row.
template <class Sum>
void AverageRow(const Sum* columns, std::uint8_t* out, int width, int span,
                std::uint64_t reciprocal) {
    std::uint32_t sum[kBytesPerPixel] = {};
    for (int i = 0; i < span; ++i) {
        for (int c = 0; c < kBytesPerPixel; ++c) {
            sum[c] += columns[i * kBytesPerPixel + c];
        }
    }
    for (int x = 0;; ++x) {
        std::uint8_t* pixel = out + kBytesPerPixel * x;
        for (int c = 0; c < kBytesPerPixel; ++c) {
            pixel[c] = static_cast<std::uint8_t>((sum[c] * reciprocal) >> kReciprocalShift);
        }
        if (x + 1 == width) {
            return;
        }
        const Sum* leaving = columns + x * kBytesPerPixel;
        const Sum* entering = leaving + span * kBytesPerPixel;
        for (int c = 0; c < kBytesPerPixel; ++c) {
            sum[c] += static_cast<std::uint32_t>(entering[c] - leaving[c]);
        }
    }
}

} // namespace

BoxAverage::BoxAverage(ConstBgrView source, BoxReach reach)
    : source_(source), reach_(reach), area_(BoxArea(reach)),
      // With r = floor(2^40 / area) + 1, sum * r / 2^40 exceeds sum / area by less than
      // sum / 2^40, which stays below 1 / area (so the floor is unchanged) while
      // 255 * area^2 < 2^40.
      reciprocal_((std::uint64_t{1} << kReciprocalShift) / static_cast<std::uint64_t>(area_) + 1) {
    const auto columns =
        static_cast<std::size_t>(reach.left + source.width + reach.right) * kBytesPerPixel;
    if (255 * area_ <= 0xffff) {
        narrowSums_.resize(columns);
    } else {
        wideSums_.resize(columns);
    }
}

// Brings the sums of the image's own columns to the box rows of output row y.
template <class Sum> void BoxAverage::MoveTo(std::vector<Sum>& sums, int y) {
    const auto clampedRow = [this](int sy) {
        return source_.Row(std::clamp(sy, 0, source_.height - 1));
    };
    Sum* own = sums.data() + static_cast<std::size_t>(reach_.left) * kBytesPerPixel;
    const int bytes = source_.width * kBytesPerPixel;
    if (y == row_ + 1 && row_ >= 0) {
        const std::uint8_t* leaving = clampedRow(y - 1 - reach_.up);
        const std::uint8_t* entering = clampedRow(y + reach_.down);
        if (leaving != entering) {
            SlideRow(own, entering, leaving, bytes);
        }
    } else {
        std::fill(sums.begin(), sums.end(), Sum{0});
        for (int dy = -reach_.up; dy <= reach_.down; ++dy) {
            AddRow(own, clampedRow(y + dy), bytes);
        }
    }
    row_ = y;
}

template <class Sum> void BoxAverage::RepeatEdgeColumns(std::vector<Sum>& sums) const {
    const auto column = [&sums](int index) {
        return sums.begin() + static_cast<std::ptrdiff_t>(index) * kBytesPerPixel;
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

void BoxAverage::WriteRow(int y, std::uint8_t* out) {
    if (source_.width == 0) {
        row_ = y;
        return;
    }
    const int span = reach_.left + 1 + reach_.right;
    if (!narrowSums_.empty()) {
        MoveTo(narrowSums_, y);
        RepeatEdgeColumns(narrowSums_);
        if (span == 7 && area_ == 49) {
            Average7x7Row(narrowSums_.data(), out, source_.width * kBytesPerPixel);
        } else {
            AverageRow(narrowSums_.data(), out, source_.width, span, reciprocal_);
        }
    } else {
        MoveTo(wideSums_, y);
        RepeatEdgeColumns(wideSums_);
        AverageRow(wideSums_.data(), out, source_.width, span, reciprocal_);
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
