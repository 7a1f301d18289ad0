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

// Each channel's share of the luminance for every byte: a pixel's luminance in three lookups and
// two additions, the very steps LuminanceOfLinear takes (the products made beforehand).
class Shares {
public:
    // Of the pixel itself, or of the text drawn over it.
    explicit Shares(const CssColor& over = {clBlack, 0}) {
        const TColor color = ColorToRGB(over.color);
        const int top[3] = {RedOf(color), GreenOf(color), BlueOf(color)};
        UpwardRounding upward;
        for (int c = 0; c < 3; ++c) {
            for (int v = 0; v < 256; ++v) {
                shares_[c][v] =
                    kLuminanceWeights[c] * LinearChannel(OverChannel(top[c], over.alpha, v));
            }
        }
    }
    // Call under UpwardRounding.
    double Of(const std::uint8_t* bgr) const {
        return shares_[0][bgr[2]] + shares_[1][bgr[1]] + shares_[2][bgr[0]];
    }

private:
    std::array<std::array<double, 256>, 3> shares_;
};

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
        const Shares luminance;
        const double textY = [&] {
            UpwardRounding upward;
            return luminance.Of(pixel);
        }();
        return Statistics(area, [&](int x, int y) {
            return RatioOfLuminances(textY, luminance.Of(At(seenPicture, x, y)));
        });
    }
    // The text over each byte of each channel, blue, green, red as the pixels lie.
    const TColor color = ColorToRGB(text.color);
    const int top[3] = {BlueOf(color), GreenOf(color), RedOf(color)};
    std::array<std::array<std::uint8_t, 256>, 3> over;
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v) {
            over[c][v] = static_cast<std::uint8_t>(OverChannel(top[c], text.alpha, v));
        }
    }
    const BgrView seenText = lettering.Fill(area);
    for (int y = 0; y < area.height; ++y) {
        std::uint8_t* row = seenText.Row(y);
        for (int i = 0; i < area.width * kBytesPerPixel; ++i) {
            row[i] = over[i % kBytesPerPixel][row[i]];
        }
    }
    ConvertImageAtSeverity(mode, severity, seenText, seenText, never);
    const Shares luminance;
    return Statistics(area, [&](int x, int y) {
        return RatioOfLuminances(luminance.Of(At(seenText, x, y)),
                                 luminance.Of(At(seenPicture, x, y)));
    });
}

} // namespace

PictureContrast ContrastOverPicture(const CssColor& text, ConstBgrView area) {
    const Shares picture;
    const Shares lettering(text);
    return Statistics(area, [&](int x, int y) {
        const std::uint8_t* p = At(area, x, y);
        return RatioOfLuminances(lettering.Of(p), picture.Of(p));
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
