#include "dpi/scale_factors.h"

#include "color/round_value.h"

namespace tw::dpi {

double Factor(double dpi, double base) {
    return base > 0 ? dpi / base : 1.0;
}

double EyedropperFactor(double dpi) {
    return dpi / kBaseDpi;
}

int ScaledFontSize(int points, double scale) {
    return RoundValue(points * scale);
}

int ScaledLength(int length, double scale) {
    return RoundValue(scale * length);
}

WidthBookkeeping::Step WidthBookkeeping::Start(int width, double scale) {
    OriW = CurW = width;
    CurW = RoundValue(OriW * scale);
    return {CurW, OriW};
}

WidthBookkeeping::Steps WidthBookkeeping::Rescale(double scale) {
    const Step back{OriW, CurW};
    const int target = RoundValue(OriW * scale);
    CurW = target;
    return {back, {target, OriW}};
}

double LogicalLength(double device, double pixelRatio) {
    return pixelRatio > 0 ? device / pixelRatio : device;
}

double LogicalScaledLength(int scaledLength, double base, double pixelRatio) {
    return LogicalLength(scaledLength * (base > 0 ? base / kBaseDpi : 1.0), pixelRatio);
}

double LogicalPointSize(double points, double base, double screenDpi) {
    return base > 0 && screenDpi > 0 ? points * base / screenDpi : points;
}

double OwnShare(double scale, double base, double pixelRatio) {
    // Without a measured base the factor is taken as over 96 DPI.
    return scale * (base > 0 ? base / kBaseDpi : 1.0) / (pixelRatio > 0 ? pixelRatio : 1.0);
}

} // namespace tw::dpi
