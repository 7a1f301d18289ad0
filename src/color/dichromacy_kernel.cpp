#include "color/dichromacy_kernel.h"

#include "color/bgr_view.h"
#include "color/dichromacy_model.h"
#include "color/encode_table.h"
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

using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

// The encoded value of every float in a fine bucket and of every double within `error` of it,
// when that is one value; kUnsure when a threshold lies that close. With 8192 buckets an
// octave, about 2% of random pixels have a channel in an unsure bucket.
class SureEncodeTable {
    static constexpr int kMantissaBits = 13;
    // From 2^-18, below the first threshold (near 2^-17), to 2, above any linear value the
    // model produces (at most about 1.1).
    static constexpr int kLowestExponent = -18;
    static constexpr int kOctaves = 19;
    static constexpr std::int32_t kBuckets = kOctaves << kMantissaBits;

public:
    static constexpr std::uint16_t kUnsure = 0x100;

    static SureEncodeTable Build(const EncodeTable& exact, double error) {
        SureEncodeTable table;
        for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
            const std::uint8_t low = exact.Encode(BucketStart(bucket) - error);
            const std::uint8_t high = exact.Encode(BucketStart(bucket + 1) + error);
            table.entry_[bucket] = low == high ? low : kUnsure;
        }
        table.entry_[kUnsureBucket] = kUnsure;
        return table;
    }

    // Four values at once; values outside the covered range go to its end buckets, which hold
    // 0 and 255 like everything beyond them.
    static Int4 BucketOf(Float4 linear) {
        const Float4 lowest = Float4{} + kLowest;
        const Float4 highest = Float4{} + kHighest;
#if defined(__SSE2__)
        // The same selects as below, one instruction each.
        const Float4 clamped =
            Float4(_mm_min_ps(_mm_max_ps(__m128(linear), __m128(lowest)), __m128(highest)));
#else
        const Float4 raised = linear > lowest ? linear : lowest;
        const Float4 clamped = raised < highest ? raised : highest;
#endif
        return (reinterpret_cast<Int4>(clamped) >> kBucketShift) - kFirstBucket;
    }

    // A bucket past the covered range that always reads kUnsure.
    static constexpr std::int32_t kUnsureBucket = kBuckets;

    std::uint16_t operator[](std::int32_t bucket) const {
        return entry_[static_cast<std::size_t>(bucket)];
    }

private:
    static constexpr int kBucketShift = 23 - kMantissaBits;
    static constexpr float kLowest = 0x1p-18f;
    static constexpr float kHighest = 0x1.fffffep0f;
    static constexpr std::int32_t kFirstBucket = (127 + kLowestExponent) << kMantissaBits;

    static double BucketStart(std::size_t bucket) {
        return std::bit_cast<float>((kFirstBucket + static_cast<std::int32_t>(bucket))
                                    << kBucketShift);
    }

    std::array<std::uint16_t, kBuckets + 1> entry_{};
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

// Within one half-plane the model is linear: each output channel is a fixed multiple of the
// first kept cone plus one of the second, the missing cone and the matrix back to RGB folded
// in. The first half-plane's map is kept as its difference from the second's.
struct PlaneMap {
    double first[3], second[3]; // by output channel
};

PlaneMap PlaneMapOf(int type, const Plane& plane) {
    const double coefficient[3] = {plane.a, plane.b, plane.c};
    const int first = kKeptRows[type][0];
    const int second = kKeptRows[type][1];
    const int missing = 3 - first - second;
    PlaneMap map{};
    for (int c = 0; c < 3; ++c) {
        map.first[c] =
            kLmsToRgb[c][first] - kLmsToRgb[c][missing] * coefficient[first] / coefficient[missing];
        map.second[c] = kLmsToRgb[c][second] -
                        kLmsToRgb[c][missing] * coefficient[second] / coefficient[missing];
    }
    return map;
}

PlaneMap Difference(const PlaneMap& a, const PlaneMap& b) {
    PlaneMap difference{};
    for (int c = 0; c < 3; ++c) {
        difference.first[c] = a.first[c] - b.first[c];
        difference.second[c] = a.second[c] - b.second[c];
    }
    return difference;
}

// The fast path works on two cones of its own: `shifted`, the first kept cone less kappa
// times the second, and the second. kappa is 0 or 1, whichever gives the smaller error bound:
// 1 for tritanopia, whose map back to RGB nearly cancels between its two cones.
struct FastModel {
    int kappa;
    PlaneMap secondPlane;     // on (shifted, second)
    PlaneMap firstLessSecond; // the same
    // How far the fast path's linear value may lie from the model's. Each of the fast path's
    // single-precision steps (the three terms, their two sums, the coefficient, the product,
    // the three sums of products) is off by at most one unit in the last place, 2^-23, under
    // upward rounding: 8 * 2^-23 times the sum of the magnitudes of the terms and products
    // bounds it, and that sum is below the largest one any colour reaches; the model's own
    // roundings in double precision stay below 1e-13. 9 * 2^-23 and 2^-36 bound both.
    double error;
};

FastModel FastModelOf(int type, int kappa) {
    const PlaneMap first = PlaneMapOf(type, kTypes[type].planes[0]);
    FastModel model{kappa, PlaneMapOf(type, kTypes[type].planes[1]), {}, 0};
    model.firstLessSecond = Difference(first, model.secondPlane);
    // first * a + second * b = shifted * a + second * (b + kappa * a)
    for (PlaneMap* map : {&model.secondPlane, &model.firstLessSecond}) {
        for (int c = 0; c < 3; ++c) {
            map->second[c] += kappa * map->first[c];
        }
    }
    // The largest sums of the magnitudes of the terms of either cone (linear values <= 1).
    double largestShifted = 0;
    double largestSecond = 0;
    for (int c = 0; c < 3; ++c) {
        const double secondRow = kRgbToLms[kKeptRows[type][1]][c];
        largestShifted += std::abs(kRgbToLms[kKeptRows[type][0]][c] - kappa * secondRow);
        largestSecond += secondRow;
    }
    double magnitude = 0;
    for (int c = 0; c < 3; ++c) {
        magnitude = std::max(magnitude, (std::abs(model.secondPlane.first[c]) +
                                         std::abs(model.firstLessSecond.first[c])) *
                                                largestShifted +
                                            (std::abs(model.secondPlane.second[c]) +
                                             std::abs(model.firstLessSecond.second[c])) *
                                                largestSecond);
    }
    model.error = 9 * 0x1p-23 * magnitude + 0x1p-36;
    return model;
}

FastModel BestFastModelOf(int type) {
    const FastModel plain = FastModelOf(type, 0);
    const FastModel shifted = FastModelOf(type, 1);
    return shifted.error < plain.error ? shifted : plain;
}

// Both fast cones' terms, by channel and value: shifted in lane 0, second in lane 1.
using Float2 = float __attribute__((vector_size(8)));
using FastConeTerms = std::array<std::array<Float2, 256>, 3>;

FastConeTerms FastConeTermsOf(const ConeTerms& terms, int kappa) {
    FastConeTerms fast{};
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v) {
            const Double2 term = terms[c][v];
            fast[c][v] =
                Float2{static_cast<float>(term[0] - kappa * term[1]), static_cast<float>(term[1])};
        }
    }
    return fast;
}

Float4 Broadcast4(double value) {
    return Float4{} + static_cast<float>(value);
}

struct TypeTables {
    ConeTerms keptConeTerms;
    FastConeTerms fastConeTerms;
    // The half-plane: the sign of second * (1 - threshold * kappa) - shifted * threshold.
    float decisionSecond, decisionShifted;
    Float4 secondPlane[2][3];     // by fast cone and output channel, broadcast
    Float4 firstLessSecond[2][3]; // the same
    SureEncodeTable sureRedBlue;
    SureEncodeTable sureGreen;
};

struct Tables {
    std::array<TypeTables, 3> types;
    EncodeTable encodeRedBlue;
    EncodeTable encodeGreen;
};

static_assert(kEncodeExponent[Red] == kEncodeExponent[Blue]);

const Tables& TheTables() {
    static const Tables tables = [] {
        UpwardRounding upward;
        Tables t{{}, EncodeTable::Build<Red>(), EncodeTable::Build<Green>()};
        for (int type = 0; type < 3; ++type) {
            TypeTables& types = t.types[type];
            FillConeTerms<Red>(type, types.keptConeTerms);
            FillConeTerms<Green>(type, types.keptConeTerms);
            FillConeTerms<Blue>(type, types.keptConeTerms);
            const FastModel model = BestFastModelOf(type);
            types.fastConeTerms = FastConeTermsOf(types.keptConeTerms, model.kappa);
            const double threshold = kTypes[type].threshold;
            types.decisionSecond = static_cast<float>(1 - threshold * model.kappa);
            types.decisionShifted = static_cast<float>(threshold);
            for (int c = 0; c < 3; ++c) {
                types.secondPlane[0][c] = Broadcast4(model.secondPlane.first[c]);
                types.secondPlane[1][c] = Broadcast4(model.secondPlane.second[c]);
                types.firstLessSecond[0][c] = Broadcast4(model.firstLessSecond.first[c]);
                types.firstLessSecond[1][c] = Broadcast4(model.firstLessSecond.second[c]);
            }
            types.sureRedBlue = SureEncodeTable::Build(t.encodeRedBlue, model.error);
            types.sureGreen = SureEncodeTable::Build(t.encodeGreen, model.error);
        }
        return t;
    }();
    return tables;
}

// Both kept cones of one pixel, as the model computes them.
Double2 Cones(const ConeTerms& terms, const std::uint8_t* bgr) {
    return terms[Red][bgr[2]] + terms[Green][bgr[1]] + terms[Blue][bgr[0]];
}

// The fast path on four pixels: the half-plane decided by the sign of second - threshold *
// first (no division), then the plane's linear map (no division either). Its values are
// within the type's error bound of the model's, so an output byte whose sure table entry holds
// a value is exact. The half-plane is sure unless the distance lies within 2^-16 * (|shifted| +
// second), well beyond the 33 * 2^-23 times that the fast path's roundings may move it and the
// model's in double precision. Black (both cones 0, the only such colour) counts as sure:
// every output is 0 on either half-plane. Lanes not sure of the half-plane get the unsure
// bucket for red. Inlined, so that the results stay in registers.
[[gnu::always_inline]] inline void Approximate(const TypeTables& type, Float4 shifted,
                                               Float4 second, Int4 buckets[3]) {
    const Int4 noSign = Int4{} + 0x7fffffff;
    const auto absolute = [&](Float4 x) {
        return reinterpret_cast<Float4>(reinterpret_cast<Int4>(x) & noSign);
    };
    const Float4 distance = type.decisionSecond * second - type.decisionShifted * shifted;
    const Int4 firstPlane = distance < 0;
    const Int4 unsure = absolute(distance) < 0x1p-16f * (absolute(shifted) + second);
    // The cones where the first half-plane's difference applies, and 0 elsewhere.
    const Float4 shiftedOnFirst =
        reinterpret_cast<Float4>(firstPlane & reinterpret_cast<Int4>(shifted));
    const Float4 secondOnFirst =
        reinterpret_cast<Float4>(firstPlane & reinterpret_cast<Int4>(second));
    for (int c = 0; c < 3; ++c) {
        buckets[c] = SureEncodeTable::BucketOf(type.secondPlane[0][c] * shifted +
                                               type.secondPlane[1][c] * second +
                                               (type.firstLessSecond[0][c] * shiftedOnFirst +
                                                type.firstLessSecond[1][c] * secondOnFirst));
    }
    buckets[Red] = unsure ? SureEncodeTable::kUnsureBucket : buckets[Red];
}

// The model itself on one pixel, for the pixels the fast path is not sure of.
template <int Type>
void SimulateExactly(const Tables& t, const std::uint8_t* in, std::uint8_t* pixel) {
    const Double2 cones = Cones(t.types[Type].keptConeTerms, in);
    const Rgb linear = Project<Type>(KeptCones{cones[0], cones[1]});
    pixel[2] = t.encodeRedBlue.Encode(linear.r);
    pixel[1] = t.encodeGreen.Encode(linear.g);
    pixel[0] = t.encodeRedBlue.Encode(linear.b);
}

// Works through a row in blocks of pixels, one step at a time over the whole block, four
// pixels per vector, so the processor overlaps the independent pixels. A block is read before
// any of it is written, and an unsure pixel is read again just before it is written, so out
// may be src.
template <int Type> void SimulateRow(const std::uint8_t* src, std::uint8_t* out, int width) {
    constexpr int kBlock = 64;
    constexpr int kLanes = 4;
    const Tables& t = TheTables();
    const TypeTables& type = t.types[Type];
    const SureEncodeTable* sure[3] = {&type.sureRedBlue, &type.sureGreen, &type.sureRedBlue};
    UpwardRounding upward;
    // Whole blocks are approximated, so the lanes past the end of the row hold stale values
    // that are never used.
    Float2 cones[kBlock] = {}; // (shifted, second) by pixel
    std::int32_t bucket[3][kBlock] = {};
    for (int start = 0; start < width; start += kBlock) {
        const int count = std::min(kBlock, width - start);
        const std::uint8_t* in = src + kBytesPerPixel * start;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* bgr = in + kBytesPerPixel * i;
            cones[i] = type.fastConeTerms[Red][bgr[2]] + type.fastConeTerms[Green][bgr[1]] +
                       type.fastConeTerms[Blue][bgr[0]];
        }
        for (int i = 0; i < kBlock; i += kLanes) {
            Float4 low, high;
            std::memcpy(&low, cones + i, sizeof low);
            std::memcpy(&high, cones + i + 2, sizeof high);
            const Float4 shifteds = __builtin_shufflevector(low, high, 0, 2, 4, 6);
            const Float4 seconds = __builtin_shufflevector(low, high, 1, 3, 5, 7);
            Int4 buckets[3];
            Approximate(type, shifteds, seconds, buckets);
            for (int c = 0; c < 3; ++c) {
                std::memcpy(bucket[c] + i, &buckets[c], sizeof buckets[c]);
            }
        }
        std::uint8_t* pixel = out + kBytesPerPixel * start;
        for (int i = 0; i < count; ++i, pixel += kBytesPerPixel) {
            const std::uint16_t r = (*sure[0])[bucket[0][i]];
            const std::uint16_t g = (*sure[1])[bucket[1][i]];
            const std::uint16_t b = (*sure[2])[bucket[2][i]];
            if (((r | g | b) & SureEncodeTable::kUnsure) != 0) [[unlikely]] {
                SimulateExactly<Type>(t, in + kBytesPerPixel * i, pixel);
            } else {
                pixel[2] = static_cast<std::uint8_t>(r);
                pixel[1] = static_cast<std::uint8_t>(g);
                pixel[0] = static_cast<std::uint8_t>(b);
            }
        }
    }
}

} // namespace

void DichromacyRow(int type, const std::uint8_t* src, std::uint8_t* out, int width) {
    switch (type) {
    case Protanopia:
        return SimulateRow<Protanopia>(src, out, width);
    case Deuteranopia:
        return SimulateRow<Deuteranopia>(src, out, width);
    default:
        return SimulateRow<Tritanopia>(src, out, width);
    }
}

} // namespace tw
