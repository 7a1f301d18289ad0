#pragma once
// The arithmetic of display scaling, free of Qt so the unit tests use it directly.
//
// Sizes here are device pixels. A window keeps factors of its own: the DPI of the monitor it is
// on divided by a base DPI (the display's, measured when the main window was created). Qt draws
// every logical pixel as devicePixelRatio device pixels already; the Logical* functions take
// that share out again, so a window's arithmetic stays in device pixels and nothing is scaled
// twice.

namespace tw::dpi {

// The DPI that Qt's logical pixels, and the sizes the windows are designed in, are made for.
inline constexpr double kBaseDpi = 96.0;

// dpi / base: a window's factor.
double Factor(double dpi, double base);

// The eyedropper's own factor: dpi / 96, whatever the display DPI.
double EyedropperFactor(double dpi);

// A font's point size on a window with factor scale: RoundValue(points x scale).
int ScaledFontSize(int points, double scale);

// A length designed at factor 1, on a window with factor scale: RoundValue(scale x length).
int ScaledLength(int length, double scale);

// A width of the proportional windows, from the one they started with. OriW never changes after
// Start, and every rescaling starts from it again, so moving back and forth never drifts.
struct WidthBookkeeping {
    int OriW = 0;
    int CurW = 0;

    // One scaling step of the window: multiply by m / d.
    struct Step {
        int m;
        int d;
    };
    struct Steps {
        Step back;    // back to the starting width: OriW / CurW
        Step forward; // on to the width for the new factor: RoundValue(OriW x scale) / OriW
    };

    // OriW = CurW = width, then scaled by scale at once: gives the forward step.
    Step Start(int width, double scale);
    // The two steps to the width for the new factor; CurW becomes RoundValue(OriW x scale).
    Steps Rescale(double scale);
};

// Sizes here are device pixels of a window whose factors are over base DPI base; the designed
// sizes they scale are pixels at 96 DPI, and a display of base DPI already shows them base / 96
// times as large. Qt draws each logical pixel as pixelRatio device pixels (the screen's DPI
// over 96, wherever Qt's scaling is on): these take Qt's share out again.

// A device length as a logical length for Qt on a screen of pixelRatio.
double LogicalLength(double device, double pixelRatio);

// A length the window's factor has scaled (ScaledLength), as a logical length for Qt.
double LogicalScaledLength(int scaledLength, double base, double pixelRatio);

// A point size the window's factor has scaled (ScaledFontSize), as a point size for Qt, which
// renders points at the screen's whole DPI (logical DPI times pixel ratio).
double LogicalPointSize(double points, double base, double screenDpi);

// The part of a window's scaling that Qt's pixel ratio leaves to the window itself: 1 wherever
// Qt's ratio follows the DPI.
double OwnShare(double scale, double base, double pixelRatio);

} // namespace tw::dpi
