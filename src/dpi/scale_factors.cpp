#include "dpi/scale_factors.h"

#include "color/hsv.h"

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

double LogicalPointSize(double points, double scale) {
    return scale > 0 ? points / scale : points;
}

double LogicalScaledLength(int scaledLength, double scale, double logicalDpi) {
    return LogicalPointSize(scaledLength, scale) * logicalDpi / kBaseDpi;
}

} // namespace tw::dpi
