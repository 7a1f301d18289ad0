#pragma once
// The desktop in device pixels. Qt places screens and windows in logical pixels, each screen
// scaled by its own device pixel ratio around its top-left corner, which keeps its device
// position. A colour picker must work on the pixels the monitors really show, so the
// eyedropper and the screen lens think in device pixels and convert only to place windows.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace tw::platform {

// The screen's place on the desktop in device pixels. Its size is the logical size times the
// ratio; where Qt rounded the logical size, the device size is taken as the lower candidate.
QRect DeviceGeometry(const QScreen& screen);

// A logical desktop position on screen, in device pixels, and back; the same arithmetic as Qt's.
QPoint DeviceFromLogical(QPoint logical, const QScreen& screen);
QPoint LogicalFromDevice(QPoint device, const QScreen& screen);
// The logical desktop position of a device position, through the screen that shows it (or the
// nearest one).
QPoint LogicalFromDevice(QPoint device);
// The screen that shows the device position, or the nearest one; null without screens.
QScreen* ScreenAtDevice(QPoint device);

// A logical size on screen in device pixels, rounded as Qt sizes windows and backing stores.
QSize DeviceSize(QSize logical, double ratio);

// Where widget lies on the desktop in device pixels: its window's place as the windowing system
// keeps it (Qt's logical place may be rounded), the widget's offset and size as Qt paints them.
QRect DeviceRect(const QWidget& widget);

// The pointer's device position on the desktop.
QPoint DevicePointerPos();
// Puts the pointer at a device position: exactly there where the windowing system allows,
// which moving it through Qt's logical position does not at ratios other than 1.
void WarpPointer(QPoint device);

// What the monitors show in area (device pixels), as Format_RGB32 with a device pixel ratio of
// 1: each monitor's pixels, black where no monitor is; null when nothing could be copied.
QImage CaptureDeviceArea(const QRect& area);

} // namespace tw::platform
