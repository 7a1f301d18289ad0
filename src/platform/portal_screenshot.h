#pragma once
// The desktop portal's Screenshot interface: a still copy of the whole desktop, and the
// desktop's own colour picker.

#include "platform/portal_request.h"

#include <QColor>
#include <QImage>

namespace tw::platform {

inline constexpr const char* kScreenshotInterface = "org.freedesktop.portal.Screenshot";

struct PortalScreenshot {
    PortalOutcome outcome;
    QImage image; // the whole desktop as the portal saved it; null unless answered
};

// A screenshot taken without the desktop's interactive dialog; the first one may still wait
// for the desktop's permission question.
PortalScreenshot TakePortalScreenshot();

struct PortalPickedColor {
    PortalOutcome outcome;
    QColor color; // valid only when answered
};

// One pixel chosen with the desktop's own picker.
PortalPickedColor PickColorWithPortal();

// The portal's colour channel in 0..1 as an 8-bit value: rounded x * 255, so 1.0 is 255 and
// 0.5 is 128.
int ColorChannelFromPortal(double channel);

} // namespace tw::platform
