#include "color/dichromacy_kernel.h"

#include "color/bgr_view.h"
#include "color/dichromacy_model.h"
#include "color/rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw {
namespace {

using namespace dichromacy;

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

    // Two linear values at once: the values clamped into the covered range, and their buckets.
    static Double2 Clamp(Double2 linear) {
        const Double2 lowest = Broadcast<Double2>(kLowest);
        const Double2 highest = Broadcast<Double2>(kHighest);
#if defined(__SSE2__)
        // The same selects as below, one instruction each.
        return Double2(_mm_min_pd(_mm_max_pd(__m128d(linear), __m128d(lowest)), __m128d(highest)));
#else
        const Double2 raised = Select(linear > lowest, linear, lowest);
        return Select(raised < highest, raised, highest);
#endif
    }
    static Mask2 BucketOf(Double2 clamped) {
        // Clamped values are positive: a logical shift, which SSE2 has for 64-bit lanes.
        using Bits2 = std::uint64_t __attribute__((vector_size(16)));
        const Bits2 bits = reinterpret_cast<Bits2>(clamped) >> kBucketShift;
        return reinterpret_cast<Mask2>(bits - static_cast<std::uint64_t>(kFirstBucket));
    }

    std::uint8_t Encode(double clamped, std::int64_t bucket) const {
        const int count = countAtBucket_[static_cast<std::size_t>(bucket)];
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

// Each term of a cone row is one rounded product of a constant and a linearised channel, so a
// table of the terms for the 256 channel values holds exactly what the formula computes; the
// two sums stay per pixel, in the formula's order. Lane 0 holds the term of the type's first
// kept cone, lane 1 that of its second, so one vector sum gives both cones.
using ConeTerms = std::array<std::array<Double2, 256>, 3>; // by channel and value

template <Channel C> void FillConeTerms(int type, ConeTerms& terms) {
    for (int v = 0; v < 256; ++v) {
        const double linear = Linearise<C>(static_cast<std::uint8_t>(v));
        terms[C][v] = Double2{kRgbToLms[kKeptRows[type][0]][C] * linear,
                              kRgbToLms[kKeptRows[type][1]][C] * linear};
    }
}

struct Tables {
    std::array<ConeTerms, 3> keptConeTerms; // by type
    EncodeTable encodeRedBlue;
    EncodeTable encodeGreen;
};

static_assert(kEncodeExponent[Red] == kEncodeExponent[Blue]);

const Tables& TheTables() {
    static const Tables tables = [] {
        UpwardRounding upward;
        Tables t{{}, EncodeTable::Build<Red>(), EncodeTable::Build<Green>()};
        for (int type = 0; type < 3; ++type) {
            FillConeTerms<Red>(type, t.keptConeTerms[type]);
            FillConeTerms<Green>(type, t.keptConeTerms[type]);
            FillConeTerms<Blue>(type, t.keptConeTerms[type]);
        }
        return t;
    }();
    return tables;
}

// Both kept cones of one pixel.
Double2 Cones(const ConeTerms& terms, const std::uint8_t* bgr) {
    return terms[Red][bgr[2]] + terms[Green][bgr[1]] + terms[Blue][bgr[0]];
}

// Works through a row in blocks of pixels, one step at a time over the whole block: the steps
// of one pixel form a long chain of dependent operations (two divisions among them); two
// pixels per vector and short loops over independent pixels let the processor overlap them.
// A block is read completely before any of it is written, so out may be src.
template <int Type>
int SimulateRow(const std::uint8_t* src, std::uint8_t* out, int width, const CancelFlag& cancel) {
    constexpr int kBlock = 64;
    constexpr int kLanes = 2;
    const Tables& t = TheTables();
    const ConeTerms& terms = t.keptConeTerms[Type];
    const EncodeTable* encode[3] = {&t.encodeRedBlue, &t.encodeGreen, &t.encodeRedBlue};
    UpwardRounding upward;
    // Whole blocks are projected, so the lanes past the end of the row hold stale values that
    // are never written out.
    KeptConesOf<Double2> cones[kBlock / kLanes] = {};
    double clamped[3][kBlock] = {};
    std::int64_t bucket[3][kBlock] = {};
    for (int start = 0; start < width; start += kBlock) {
        const int count = std::min(kBlock, width - start);
        const std::uint8_t* in = src + kBytesPerPixel * start;
        for (int i = 0; i < count; i += kLanes) {
            const Double2 left = Cones(terms, in + kBytesPerPixel * i);
            const Double2 right =
                i + 1 < count ? Cones(terms, in + kBytesPerPixel * (i + 1)) : left;
            cones[i / kLanes] = {Double2{left[0], right[0]}, Double2{left[1], right[1]}};
        }
        for (int i = 0; i < kBlock; i += kLanes) {
            const RgbOf<Double2> linear = Project<Type>(cones[i / kLanes]);
            const Double2 channels[3] = {linear.r, linear.g, linear.b};
            for (int c = 0; c < 3; ++c) {
                const Double2 value = EncodeTable::Clamp(channels[c]);
                const Mask2 buckets = EncodeTable::BucketOf(value);
                std::memcpy(clamped[c] + i, &value, sizeof value);
                std::memcpy(bucket[c] + i, &buckets, sizeof buckets);
            }
        }
        std::uint8_t* pixel = out + kBytesPerPixel * start;
        for (int i = 0; i < count; ++i, pixel += kBytesPerPixel) {
            if (cancel.load(std::memory_order_relaxed)) {
                return start + i;
            }
            for (int c = 0; c < 3; ++c) {
                pixel[2 - c] = encode[c]->Encode(clamped[c][i], bucket[c][i]);
            }
        }
    }
    return width;
}

} // namespace

int DichromacyRow(int type, const std::uint8_t* src, std::uint8_t* out, int width,
                  const CancelFlag& cancel) {
    switch (type) {
    case Protanopia:
        return SimulateRow<Protanopia>(src, out, width, cancel);
    case Deuteranopia:
        return SimulateRow<Deuteranopia>(src, out, width, cancel);
    default:
        return SimulateRow<Tritanopia>(src, out, width, cancel);
    }
}

} // namespace tw
