#pragma once
// Box average of 24-bit pixels: each channel of an output pixel is the truncated mean of that
// channel over a box of source pixels around it, with row and column indices clamped into the
// image (edge pixels repeat).

#include "color/bgr_view.h"

#include <cstdint>
#include <vector>

namespace tw {

// How far the box reaches from the output pixel, in pixels.
struct BoxReach {
    int up, down, left, right;
};

// Cataracts: 7 x 7, not centred: one pixel up and left, five down and right.
constexpr BoxReach kCataractsBox{1, 5, 1, 5};

// Running sums over columns, then along the row: the cost per pixel does not depend on the box
// height, and boxes of up to 257 pixels keep their sums in 16 bits, so that the loops work on
// many channels per vector instruction.
class BoxAverage {
public:
    // Keeps a view of source, which must outlive this object and not overlap the output. The
    // box may have up to 65,000 pixels.
    BoxAverage(ConstBgrView source, BoxReach reach);

    // Writes output row y to out. Rows in order from the top are cheapest: the column sums
    // then slide by one row; any other row sums its box's rows afresh.
    void WriteRow(int y, std::uint8_t* out);
    // Writes the row after the one written last (row 0 at first).
    void NextRow(std::uint8_t* out) { WriteRow(row_ + 1, out); }

private:
    template <class Sum> void MoveTo(std::vector<Sum>& sums, int y);
    template <class Sum> void RepeatEdgeColumns(std::vector<Sum>& sums) const;

    ConstBgrView source_;
    BoxReach reach_;
    int area_;
    int row_ = -1; // the output row whose box the column sums hold
    // Channel sums of each column over the box's rows, with the edge columns repeated
    // reach.left times before and reach.right times after the image: 16 bits wherever every
    // box sum fits, else 32.
    std::vector<std::uint16_t> narrowSums_;
    std::vector<std::uint32_t> wideSums_;
    // sum / area == (sum * reciprocal_) >> 40 for every sum a box can reach.
    std::uint64_t reciprocal_;
};

// The direct sum over the box around (x, y): the per-pixel formula the running sums are held
// against. Writes blue, green, red to out[0..2].
void BoxAveragePixel(ConstBgrView source, BoxReach reach, int x, int y, std::uint8_t* out);

} // namespace tw
