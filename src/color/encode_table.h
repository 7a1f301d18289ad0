#pragma once
// The re-encoding of the dichromacy model (dichromacy::Encode) as a table, exact for every
// double: for the whole-image kernels, which must not call pow per pixel.

#include "color/dichromacy_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace tw::dichromacy {

// Encode<C> as a table: the encoded value of x is the number of thresholds t[1..255] with
// x >= t[k], where t[k] is the smallest double that Encode<C> takes to k or more. Buckets over
// the exponent and the top mantissa bits of x give that count at each bucket's start; a
// bucket spans 0.39% and consecutive thresholds lie at least 0.79% apart, so no bucket holds
// more than one threshold and a single comparison completes the count. Values are first
// clamped into the range the buckets cover, which changes no result.
class EncodeTable {
public:
    template <Channel C> static EncodeTable Build() {
        EncodeTable table;
        table.threshold_.front() = -std::numeric_limits<double>::infinity();
        table.threshold_.back() = std::numeric_limits<double>::infinity();
        for (int k = 1; k <= 255; ++k) {
            table.threshold_[k] = SmallestEncodingTo<C>(k);
        }
        int count = 0;
        for (std::size_t bucket = 0; bucket < table.countAtBucket_.size(); ++bucket) {
            while (count < 255 && table.threshold_[count + 1] <= BucketStart(bucket)) {
                ++count;
            }
            table.countAtBucket_[bucket] = static_cast<std::uint8_t>(count);
        }
        return table;
    }

    std::uint8_t Encode(double linear) const {
        const double clamped = std::clamp(linear, kLowest, kHighest);
        const auto bucket = (std::bit_cast<std::uint64_t>(clamped) >> kBucketShift) -
                            static_cast<std::uint64_t>(kFirstBucket);
        const int count = countAtBucket_[bucket];
        return static_cast<std::uint8_t>(count + (clamped >= threshold_[count + 1] ? 1 : 0));
    }

private:
    static constexpr int kMantissaBits = 8;
    static constexpr int kBucketShift = 52 - kMantissaBits;
    // From 2^-20, below the first threshold (near 2^-17), to 2^2, above any linear value the
    // model produces (at most about 1.1).
    static constexpr int kLowestExponent = -20;
    static constexpr int kOctaves = 22;
    static constexpr double kLowest = 0x1p-20;
    static constexpr double kHighest = 0x1.fffffffffffffp1;
    static constexpr std::int64_t kFirstBucket = std::int64_t{1023 + kLowestExponent}
                                                 << kMantissaBits;
    static constexpr std::int64_t kBuckets = std::int64_t{kOctaves} << kMantissaBits;

    static double BucketStart(std::size_t bucket) {
        return std::bit_cast<double>((kFirstBucket + static_cast<std::int64_t>(bucket))
                                     << kBucketShift);
    }

    // Bisects the bit patterns of the doubles in (0, 1], which are ordered as the values are;
    // Encode<C> rises with its argument and gives 0 at 0 and 255 at 1.
    template <Channel C> static double SmallestEncodingTo(int k) {
        std::uint64_t below = 0;
        std::uint64_t atOrAbove = std::bit_cast<std::uint64_t>(1.0);
        while (atOrAbove - below > 1) {
            const std::uint64_t middle = below + (atOrAbove - below) / 2;
            if (dichromacy::Encode<C>(std::bit_cast<double>(middle)) >= k) {
                atOrAbove = middle;
            } else {
                below = middle;
            }
        }
        return std::bit_cast<double>(atOrAbove);
    }

    std::array<double, 257> threshold_{}; // [1..255]; -inf and +inf at the ends
    std::array<std::uint8_t, kBuckets> countAtBucket_{};
};

// The fast path works in single precision, four pixels per vector.

} // namespace tw::dichromacy
