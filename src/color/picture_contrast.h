#pragma once
// The contrast of a text colour against every pixel of a picture (text over a photograph or a
// gradient): where the text may fall, how low the ratio gets and what most of it meets.

#include "color/bgr_view.h"
#include "color/css_color.h"

#include <array>

namespace tw {

struct PictureContrast {
    long pixels = 0;
    double lowest = 0;
    double median = 0; // the middle pixel's ratio; the lower of the two middle ones
    double highest = 0;
    // The largest ratio that at least 95 % of the pixels meet, so that a few anti-aliased edge
    // pixels do not decide alone.
    double metBy95 = 0;
    int worstX = 0; // the first pixel of the lowest ratio, row by row from the top left
    int worstY = 0;
    TColor worstColor = 0; // its colour in the picture
};

// Each pixel's ratio is that of the text (composited onto the pixel when translucent) and the
// pixel, as ContrastRatio gives it under upward rounding. The area must hold a pixel at least.
PictureContrast ContrastOverPicture(const CssColor& text, ConstBgrView area);

// The same as seen with a dichromacy type (0, 1, 2): text and picture are first simulated at the
// severity (AnomalousColor; 1 is DichromatColor).
PictureContrast ContrastOverPicture(const CssColor& text, ConstBgrView area, int dichromacy,
                                    double severity = 1);
// All three, protanopia first, sharing their working memory.
std::array<PictureContrast, 3>
ContrastOverPictureForEachDichromacy(const CssColor& text, ConstBgrView area, double severity = 1);

} // namespace tw
