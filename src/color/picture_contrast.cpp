#include "color/picture_contrast.h"

#include "color/contrast.h"
#include "color/image_conversion.h"
#include "color/rounding.h"
#include "color/translucency.h"

#include <array>
#include <bit>
#include <map>
#include <vector>

namespace tw {
namespace {

// Ratios from 1 up, by their leading bits: the bit patterns of positive doubles are ordered as
// their values, so the buckets are too. 2^14 buckets an octave, 5 octaves reach past 21.
constexpr int kBucketShift = 52 - 14;
constexpr std::size_t kBuckets = std::size_t{5} << 14;

std::size_t BucketOf(double ratio) {
    return static_cast<std::size_t>(
        (std::bit_cast<std::uint64_t>(ratio) - std::bit_cast<std::uint64_t>(1.0)) >> kBucketShift);
}

// The ratio of the `rank`-th pixel (from 0, lowest first): the bucket that holds it from the
// counts, then the ratios of that bucket, counted one by one in a second pass.
class RankFinder {
public:
    RankFinder(const std::vector<long>& counts, long rank) {
        long below = 0;
        bucket_ = 0;
        while (below + counts[bucket_] <= rank) {
            below += counts[bucket_++];
        }
        rankInBucket_ = rank - below;
    }
    void Offer(std::size_t bucket, double ratio) {
        if (bucket == bucket_) {
            ++inBucket_[ratio];
        }
    }
    double Ratio() const {
        long seen = 0;
        for (const auto& [ratio, count] : inBucket_) {
            seen += count;
            if (seen > rankInBucket_) {
                return ratio;
            }
        }
        return 0;
    }

private:
    std::size_t bucket_;
    long rankInBucket_;
    std::map<double, long> inBucket_; // few distinct ratios: a bucket is 2^-14 of an octave wide
};

// Two passes over the ratios (ratioAt(x, y), called under UpwardRounding), keeping no more than
// the counts of the buckets. The worst pixel's colour is taken from the area as given.
template <class RatioAt> PictureContrast Statistics(ConstBgrView area, const RatioAt& ratioAt) {
    PictureContrast result;
    result.pixels = static_cast<long>(area.width) * area.height;
    std::vector<long> counts(kBuckets);
    UpwardRounding upward;
    result.lowest = ratioAt(0, 0);
    result.highest = result.lowest;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const double ratio = ratioAt(x, y);
            ++counts[BucketOf(ratio)];
            if (ratio < result.lowest) {
                result.lowest = ratio;
                result.worstX = x;
                result.worstY = y;
            }
            result.highest = std::max(result.highest, ratio);
        }
    }
    // At least 95 % of the n pixels (rounded up) lie at or above the one of this rank.
    const long n = result.pixels;
    RankFinder median(counts, (n - 1) / 2);
    RankFinder metBy95(counts, n - (95 * n + 99) / 100);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const double ratio = ratioAt(x, y);
            const std::size_t bucket = BucketOf(ratio);
            median.Offer(bucket, ratio);
            metBy95.Offer(bucket, ratio);
        }
    }
    result.median = median.Ratio();
    result.metBy95 = metBy95.Ratio();
    const std::uint8_t* worst = area.Row(result.worstY) + result.worstX * kBytesPerPixel;
    result.worstColor = ColorFromRGB(worst[2], worst[1], worst[0]);
    return result;
}

double Luminance(const std::uint8_t* bgr) {
    return TableLuminance(bgr[2], bgr[1], bgr[0]);
}

double Luminance(TColor c) {
    return TableLuminance(RedOf(c), GreenOf(c), BlueOf(c));
}

// Room for a copy of the area in rows without padding, for the simulations to change; filled
// afresh for each view, so its pages are touched once.
class Scratch {
public:
    explicit Scratch(ConstBgrView area)
        : width_(area.width), height_(area.height),
          bytes_(static_cast<std::size_t>(area.width) * kBytesPerPixel * area.height) {}
    BgrView Fill(ConstBgrView area) {
        const BgrView view{bytes_.data(), width_, height_,
                           static_cast<std::ptrdiff_t>(width_) * kBytesPerPixel};
        for (int y = 0; y < area.height; ++y) {
            std::copy_n(area.Row(y), static_cast<std::size_t>(area.width) * kBytesPerPixel,
                        view.Row(y));
        }
        return view;
    }

private:
    int width_, height_;
    std::vector<std::uint8_t> bytes_;
};

const std::uint8_t* At(ConstBgrView view, int x, int y) {
    return view.Row(y) + x * kBytesPerPixel;
}

// As the reader sees it: the picture, and the text drawn on it, both simulated. lettering is
// used only for translucent text.
PictureContrast Simulated(const CssColor& text, ConstBgrView area, int type, double severity,
                          Scratch& picture, Scratch& lettering) {
    const auto mode = static_cast<SimulationMode>(type + 1);
    const CancelFlag never{false};
    const BgrView seenPicture = picture.Fill(area);
    ConvertImageAtSeverity(mode, severity, seenPicture, seenPicture, never);
    if (text.Opaque()) {
        const TColor color = ColorToRGB(text.color);
        std::uint8_t pixel[3] = {static_cast<std::uint8_t>(BlueOf(color)),
                                 static_cast<std::uint8_t>(GreenOf(color)),
                                 static_cast<std::uint8_t>(RedOf(color))};
        const BgrView one{pixel, 1, 1, kBytesPerPixel};
        ConvertImageAtSeverity(mode, severity, one, one, never);
        const double textY = [&] {
            UpwardRounding upward;
            return Luminance(pixel);
        }();
        return Statistics(area, [&](int x, int y) {
            return RatioOfLuminances(textY, Luminance(At(seenPicture, x, y)));
        });
    }
    const BgrView seenText = lettering.Fill(area);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            std::uint8_t* p = seenText.Row(y) + x * kBytesPerPixel;
            const TColor over = Over(text, ColorFromRGB(p[2], p[1], p[0]));
            p[0] = static_cast<std::uint8_t>(BlueOf(over));
            p[1] = static_cast<std::uint8_t>(GreenOf(over));
            p[2] = static_cast<std::uint8_t>(RedOf(over));
        }
    }
    ConvertImageAtSeverity(mode, severity, seenText, seenText, never);
    return Statistics(area, [&](int x, int y) {
        return RatioOfLuminances(Luminance(At(seenText, x, y)), Luminance(At(seenPicture, x, y)));
    });
}

} // namespace

PictureContrast ContrastOverPicture(const CssColor& text, ConstBgrView area) {
    if (text.Opaque()) {
        const double textY = [&] {
            UpwardRounding upward;
            return Luminance(ColorToRGB(text.color));
        }();
        return Statistics(area, [&](int x, int y) {
            return RatioOfLuminances(textY, Luminance(At(area, x, y)));
        });
    }
    return Statistics(area, [&](int x, int y) {
        const std::uint8_t* p = At(area, x, y);
        return RatioOfLuminances(Luminance(Over(text, ColorFromRGB(p[2], p[1], p[0]))),
                                 Luminance(p));
    });
}

PictureContrast ContrastOverPicture(const CssColor& text, ConstBgrView area, int dichromacy,
                                    double severity) {
    Scratch picture(area);
    Scratch lettering(text.Opaque() ? ConstBgrView{} : area);
    return Simulated(text, area, dichromacy, severity, picture, lettering);
}

std::array<PictureContrast, 3>
ContrastOverPictureForEachDichromacy(const CssColor& text, ConstBgrView area, double severity) {
    Scratch picture(area);
    Scratch lettering(text.Opaque() ? ConstBgrView{} : area);
    std::array<PictureContrast, 3> views;
    for (int type = 0; type < 3; ++type) {
        views[static_cast<std::size_t>(type)] =
            Simulated(text, area, type, severity, picture, lettering);
    }
    return views;
}

} // namespace tw
