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

// A length in device pixels as a logical length for Qt on a screen of pixelRatio: Qt's own
// share of the scaling taken out.
double LogicalLength(double device, double pixelRatio);

// A point size that the window's arithmetic gives for factor scale, as a point size for Qt:
// Qt renders points at the screen's logical DPI times its pixel ratio, which is the screen's
// whole DPI, so only the factor is taken out.
double LogicalPointSize(double points, double scale);

// A length designed in base-DPI pixels and scaled by the window's factor (ScaledLength), as a
// logical length for Qt on a screen of logicalDpi: Qt's logical pixels carry the pixel ratio
// already, so the factor comes out and only a logical DPI other than 96 stays in.
double LogicalScaledLength(int scaledLength, double scale, double logicalDpi);

} // namespace tw::dpi
