#include "color/dichromacy_kernel.h"

#include "color/bgr_view.h"
#include "color/dichromacy_model.h"
#include "color/rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace tw {
namespace {

using namespace dichromacy;

// Encode<C> as a table: the encoded value of x is the number of thresholds t[1..255] with
// x >= t[k], where t[k] is the smallest double that Encode<C> takes to k or more. Buckets over
// the exponent and the top mantissa bits of x give that count at each bucket's start; a
// bucket spans 0.39% and consecutive thresholds lie at least 0.79% apart, so no bucket holds
// more than one threshold and a single comparison completes the count.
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

    std::uint8_t operator()(double linear) const {
        const std::int64_t bucket = std::clamp<std::int64_t>(
            (std::bit_cast<std::int64_t>(linear) >> kBucketShift) - kFirstBucket, 0, kBuckets - 1);
        const int count = countAtBucket_[static_cast<std::size_t>(bucket)];
        return static_cast<std::uint8_t>(count + (linear >= threshold_[count + 1] ? 1 : 0));
    }

private:
    static constexpr int kMantissaBits = 8;
    static constexpr int kBucketShift = 52 - kMantissaBits;
    // From 2^-20, below the first threshold (near 2^-17), to 2^2, above any linear value the
    // model produces (at most about 1.1). Values outside fall into the end buckets.
    static constexpr std::int64_t kFirstBucket = std::int64_t{1023 - 20} << kMantissaBits;
    static constexpr std::int64_t kBuckets = std::int64_t{22} << kMantissaBits;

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
            if (Encode<C>(std::bit_cast<double>(middle)) >= k) {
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
// two sums stay per pixel, in the formula's order.
struct ConeTerms {
    std::array<std::array<double, 256>, 3> byChannel; // red, green, blue
};

template <Channel C> std::array<double, 256> ConeTermTable(int row) {
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v) {
        table[v] = kRgbToLms[row][C] * Linearise<C>(static_cast<std::uint8_t>(v));
    }
    return table;
}

ConeTerms ConeTermsOf(int row) {
    return {{ConeTermTable<Red>(row), ConeTermTable<Green>(row), ConeTermTable<Blue>(row)}};
}

struct Tables {
    std::array<std::array<ConeTerms, 2>, 3> keptConeTerms; // by type, first and second row
    EncodeTable encodeRedBlue;
    EncodeTable encodeGreen;
};

static_assert(kEncodeExponent[Red] == kEncodeExponent[Blue]);

const Tables& TheTables() {
    static const Tables tables = [] {
        UpwardRounding upward;
        Tables t{{}, EncodeTable::Build<Red>(), EncodeTable::Build<Green>()};
        for (int type = 0; type < 3; ++type) {
            for (int i = 0; i < 2; ++i) {
                t.keptConeTerms[type][i] = ConeTermsOf(kKeptRows[type][i]);
            }
        }
        return t;
    }();
    return tables;
}

double Cone(const ConeTerms& terms, const std::uint8_t* bgr) {
    return terms.byChannel[Red][bgr[2]] + terms.byChannel[Green][bgr[1]] +
           terms.byChannel[Blue][bgr[0]];
}

// Works through a row in blocks, one step at a time over the whole block: the steps of one
// pixel form a long chain of dependent operations (two divisions among them), and pixels in
// separate short loops let the processor overlap many of them.
template <int Type>
int SimulateRow(const std::uint8_t* src, std::uint8_t* out, int width, const CancelFlag& cancel) {
    constexpr int kBlock = 64;
    const Tables& t = TheTables();
    const auto& terms = t.keptConeTerms[Type];
    UpwardRounding upward;
    KeptCones cones[kBlock];
    Rgb linear[kBlock];
    for (int start = 0; start < width; start += kBlock) {
        const int count = std::min(kBlock, width - start);
        const std::uint8_t* in = src + kBytesPerPixel * start;
        for (int i = 0; i < count; ++i) {
            cones[i] = {Cone(terms[0], in + kBytesPerPixel * i),
                        Cone(terms[1], in + kBytesPerPixel * i)};
        }
        for (int i = 0; i < count; ++i) {
            linear[i] = Project<Type>(cones[i]);
        }
        std::uint8_t* pixel = out + kBytesPerPixel * start;
        for (int i = 0; i < count; ++i, pixel += kBytesPerPixel) {
            if (cancel.load(std::memory_order_relaxed)) {
                return start + i;
            }
            pixel[2] = t.encodeRedBlue(linear[i].r);
            pixel[1] = t.encodeGreen(linear[i].g);
            pixel[0] = t.encodeRedBlue(linear[i].b);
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
