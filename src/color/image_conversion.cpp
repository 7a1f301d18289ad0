#include "color/image_conversion.h"

#include "color/anomalous_trichromacy.h"
#include "color/box_average.h"
#include "color/dichromacy.h"
#include "color/dichromacy_kernel.h"
#include "color/grayscale.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace tw {
namespace {

void InvertRow(const std::uint8_t* src, std::uint8_t* out, int width) {
    const int bytes = width * kBytesPerPixel;
    for (int i = 0; i < bytes; ++i) {
        out[i] = static_cast<std::uint8_t>(~src[i]);
    }
}

// The dichromacy type of a mode is the mode number less one.
int DichromacyTypeOf(SimulationMode mode) {
    return static_cast<int>(mode) - 1;
}

// Below this many pixels, starting a thread costs more than it saves.
constexpr long kPixelsWorthAThread = 1 << 16;

int ThreadsFor(int requested, ConstBgrView source) {
    if (requested > 0) {
        return requested;
    }
    if (static_cast<long>(source.width) * source.height < kPixelsWorthAThread) {
        return 1;
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Bands of rows handed out from the top, one at a time, to whichever thread asks next, so the
// converted rows grow from the top as they would on one thread.
class RowSharing {
public:
    RowSharing(int height, int rowsPerBand, const CancelFlag& cancel)
        : height_(height), rowsPerBand_(rowsPerBand),
          bands_(height == 0 ? 0 : (height - 1) / rowsPerBand + 1), cancel_(cancel),
          done_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(height))) {}

    int Bands() const { return bands_; }

    // Converts bands until none is left, checking for cancellation before each row, and runs
    // afterRow after each row it converts.
    template <class ConvertRow, class AfterRow>
    void Work(ConvertRow& convertRow, AfterRow afterRow) {
        while (!cancel_.load()) {
            const int band = nextBand_.fetch_add(1);
            if (band >= bands_) {
                return;
            }
            const int end = std::min(height_, (band + 1) * rowsPerBand_);
            for (int y = band * rowsPerBand_; y < end; ++y) {
                if (StopsBefore(band)) {
                    return;
                }
                convertRow(y);
                done_[static_cast<std::size_t>(y)].store(true, std::memory_order_release);
                afterRow();
            }
        }
    }

    // Reports the rows done since the last call whose rows above are all done, in order.
    void Report(const std::function<void(int y)>& rowDone) {
        while (reported_ < height_ &&
               done_[static_cast<std::size_t>(reported_)].load(std::memory_order_acquire)) {
            const int y = reported_++;
            if (rowDone) {
                rowDone(y);
            }
        }
    }

    bool AllReported() const { return reported_ == height_; }
    // Makes every thread stop before its next row, when the calling thread cannot go on.
    void Abandon() { abandoned_.store(true, std::memory_order_relaxed); }

private:
    // Once cancelled, only the thread in the last band taken stops at once; the others finish
    // their bands first, so that the converted rows stay one run from the top (a band taken
    // after this check is later still, and stops before its first row). That reasoning needs
    // one order of the cancel flag and the band counter for all threads: sequential
    // consistency.
    bool StopsBefore(int band) const {
        if (abandoned_.load(std::memory_order_relaxed)) {
            return true;
        }
        return cancel_.load() && band >= std::min(nextBand_.load(), bands_) - 1;
    }

    const int height_;
    const int rowsPerBand_;
    const int bands_;
    const CancelFlag& cancel_;
    std::atomic<int> nextBand_{0};
    std::atomic<bool> abandoned_{false};
    std::unique_ptr<std::atomic<bool>[]> done_;
    int reported_ = 0; // the calling thread's alone
};

// Runs the conversion on `threads` threads, the calling one included. makeConverter() gives
// each thread its own row converter (a callable taking the row index), all made before any
// thread starts, so that a lack of memory shows before anything has been written.
template <class MakeConverter>
bool ConvertRows(int height, int rowsPerBand, int threads, const CancelFlag& cancel,
                 const std::function<void(int y)>& rowDone, MakeConverter makeConverter) {
    RowSharing sharing(height, rowsPerBand, cancel);
    threads = std::clamp(threads, 1, std::max(1, sharing.Bands()));
    std::vector<decltype(makeConverter())> converters;
    converters.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        converters.push_back(makeConverter());
    }
    // Declared last, so that leaving this function joins the helpers before anything they use
    // goes away.
    std::vector<std::jthread> helpers;
    try {
        helpers.reserve(static_cast<std::size_t>(threads - 1));
        for (std::size_t t = 1; t < converters.size(); ++t) {
            try {
                helpers.emplace_back(
                    [&sharing, &converter = converters[t]] { sharing.Work(converter, [] {}); });
            } catch (const std::system_error&) {
                break; // no more threads to be had: the rows go to those that are running
            }
        }
        sharing.Work(converters[0], [&] { sharing.Report(rowDone); });
        for (std::jthread& helper : helpers) {
            helper.join();
        }
        sharing.Report(rowDone);
    } catch (...) {
        sharing.Abandon();
        throw;
    }
    return sharing.AllReported();
}

} // namespace

bool ConvertImage(SimulationMode mode, ConstBgrView source, BgrView output,
                  const CancelFlag& cancel, const std::function<void(int y)>& rowDone,
                  int threads) {
    threads = ThreadsFor(threads, source);
    const int width = source.width;
    const auto pointwise = [&](auto kernel) {
        return ConvertRows(source.height, 1, threads, cancel, rowDone, [&] {
            return [&](int y) { kernel(source.Row(y), output.Row(y), width); };
        });
    };
    switch (mode) {
    case SimulationMode::Grayscale:
        return pointwise(GrayscaleRow);
    case SimulationMode::Protanopia:
    case SimulationMode::Deuteranopia:
    case SimulationMode::Tritanopia:
        return pointwise(
            [type = DichromacyTypeOf(mode)](const std::uint8_t* src, std::uint8_t* out, int w) {
                DichromacyRow(type, src, out, w);
            });
    case SimulationMode::Invert:
        return pointwise(InvertRow);
    case SimulationMode::Cataracts: {
        // Each thread's sums slide down its band of rows and are summed afresh at the top of
        // the next band it takes: bands long enough to make that rare, short enough to share
        // out evenly.
        const int rowsPerBand = threads == 1 ? std::max(1, source.height)
                                             : std::clamp(source.height / (4 * threads), 8, 256);
        return ConvertRows(source.height, rowsPerBand, threads, cancel, rowDone, [&] {
            return [box = BoxAverage(source, kCataractsBox), output](int y) mutable {
                box.WriteRow(y, output.Row(y));
            };
        });
    }
    }
    return false;
}

bool ConvertImageAtSeverity(SimulationMode mode, double severity, ConstBgrView source,
                            BgrView output, const CancelFlag& cancel, int threads) {
    if (severity == 1) {
        return ConvertImage(mode, source, output, cancel, {}, threads);
    }
    const int type = DichromacyTypeOf(mode);
    return ConvertRows(source.height, 1, ThreadsFor(threads, source), cancel, {}, [&] {
        return [&](int y) {
            AnomalousRow(type, severity, source.Row(y), output.Row(y), source.width);
        };
    });
}

void ConvertImageReference(SimulationMode mode, ConstBgrView source, BgrView output) {
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* src = source.Row(y);
        std::uint8_t* out = output.Row(y);
        for (int x = 0; x < source.width; ++x) {
            const std::uint8_t* in = src + kBytesPerPixel * x;
            std::uint8_t* pixel = out + kBytesPerPixel * x;
            switch (mode) {
            case SimulationMode::Grayscale:
                pixel[0] = pixel[1] = pixel[2] = GrayPixel(in[2], in[1], in[0]);
                break;
            case SimulationMode::Protanopia:
            case SimulationMode::Deuteranopia:
            case SimulationMode::Tritanopia:
                pixel[0] = in[0];
                pixel[1] = in[1];
                pixel[2] = in[2];
                DichromatPixel(pixel[2], pixel[1], pixel[0], DichromacyTypeOf(mode));
                break;
            case SimulationMode::Invert:
                for (int c = 0; c < kBytesPerPixel; ++c) {
                    pixel[c] = static_cast<std::uint8_t>(255 - in[c]);
                }
                break;
            case SimulationMode::Cataracts:
                BoxAveragePixel(source, kCataractsBox, x, y, pixel);
                break;
            }
        }
    }
}

} // namespace tw
