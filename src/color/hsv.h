#pragma once
// RGB <-> HSV for the HSV sliders.

namespace tw {

struct HSV {
    double h; // fraction of a turn, 0 <= h < 1
    double s; // 0..1
    double v; // 0..1
};

struct RGB {
    int r;
    int g;
    int b;
};

HSV RGBToHSV(int r, int g, int b);
// Uses only the fractional part of h; results are not clamped.
RGB HSVToRGB(double h, double s, double v);

// Slider positions: hue 0..360, saturation and value 0..100.
struct HSVPositions {
    int hue;
    int saturation;
    int value;
};
HSVPositions HSVToPositions(const HSV& hsv);
RGB PositionsToRGB(const HSVPositions& positions);

} // namespace tw
