#pragma once
// Box average of 24-bit pixels: each channel of an output pixel is the truncated mean of that
// channel over a box of source pixels around it, with row and column indices clamped into the
// image (edge pixels repeat).

#include "color/bgr_view.h"
#include "color/cancel_flag.h"

#include <cstdint>
#include <vector>

namespace tw {

// How far the box reaches from the output pixel, in pixels.
struct BoxReach {
    int up, down, left, right;
};

// Cataracts: 7 x 7, not centred: one pixel up and left, five down and right.
constexpr BoxReach kCataractsBox{1, 5, 1, 5};

// Running sums over columns and along the row: the cost per pixel does not depend on the box.
class BoxAverage {
public:
    // Keeps a view of source, which must outlive this object and not overlap the output. The
    // box may have up to 65,000 pixels.
    BoxAverage(ConstBgrView source, BoxReach reach);

    // Writes the next output row (row 0 on the first call) to out, stopping before the first
    // pixel at which cancel is set; returns the number of pixels written.
    int NextRow(std::uint8_t* out, const CancelFlag& cancel);

private:
    void AddSourceRow(int y, int sign);
    void RepeatEdgeColumns();

    ConstBgrView source_;
    BoxReach reach_;
    int nextRow_ = 0;
    // Channel sums of each column over the box's rows, with the edge columns repeated
    // reach.left times before and reach.right times after the image.
    std::vector<std::uint32_t> columnSums_;
    // sum / area == (sum * reciprocal_) >> kReciprocalShift for every sum a box can reach.
    static constexpr int kReciprocalShift = 40;
    std::uint64_t reciprocal_;
};

// The direct sum over the box around (x, y): the per-pixel formula the running sums are held
// against. Writes blue, green, red to out[0..2].
void BoxAveragePixel(ConstBgrView source, BoxReach reach, int x, int y, std::uint8_t* out);

} // namespace tw
