#pragma once
// The DPI of the display and of the screen a window is on, and a watch that reports when a
// window's screen or that screen's DPI changes. On X11 the DPI comes from Xft.dpi (one factor
// for every screen) or QT_SCREEN_SCALE_FACTORS / QT_SCALE_FACTOR (per screen); Qt folds them
// all into a logical DPI and a device pixel ratio, whose product is the DPI read here.

#include <QFontMetrics>
#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;
class QWindow;

namespace tw {

// A screen's DPI as it is drawn: logical DPI times device pixel ratio (96 at 1x, 144 at 1.5x).
double ScreenDpiX(const QScreen& screen);
double ScreenDpiY(const QScreen& screen);

// The screen the window is on: its own once it has a native window, else the one at its place.
QScreen* ScreenOf(const QWidget& window);

// Qt's device pixel ratio on the window's screen.
double PixelRatioOf(const QWidget& window);

// The display's DPI, the base of every factor: the primary screen's. Returns false, leaving x
// and y unchanged, when there is no screen.
bool GetDisplayDpi(const QWidget& window, double& x, double& y);

// The DPI of the screen the window is on divided by the bases. Returns false, leaving x and y
// unchanged, when there is no screen.
bool GetDisplayScale(const QWidget& window, double baseX, double baseY, double& x, double& y);

// The re-laid-out windows' sizes for Qt: a length designed at factor 1 becomes
// RoundValue(scale x length) device pixels and a font RoundValue(points x scale) points, of which
// Qt's pixel ratio on the window's screen draws its share already.
// base is the DPI the factor is over (0: not known, taken as 96).
int ScaledLogicalLength(const QWidget& window, int length, double scale, double base);
// Gives the window its font at that scaled size and returns the font's metrics.
QFontMetrics SetScaledFont(QWidget& window, int points, double scale, double base);

// Qt hands a window's size limits to the window manager in device pixels of the moment, and
// only when they change: after a new pixel ratio they are sent again, and the window is grown
// to its minimum.
void ResendSizeLimits(QWidget& window);

// Reports the new DPI when the window moves to a screen of another DPI or its screen's DPI
// changes. By then Qt draws the window at the new device pixel ratio, with its size in device
// pixels kept as it was (on X11 Qt does not rescale windows itself).
class DpiChangeWatch : public QObject {
    Q_OBJECT

public:
    explicit DpiChangeWatch(QWidget* window);

    // The DPI last reported, or the one at creation.
    double DpiX() const { return dpiX_; }
    double DpiY() const { return dpiY_; }
    // The DPI the window's factors were made for, when they came from elsewhere (another
    // window's): a screen of any other DPI is reported, at the latest when the window shows.
    void Assume(double dpiX, double dpiY);

signals:
    void DpiChanged(double dpiX, double dpiY);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Attach();
    void FollowScreen();
    void Check();

    QWidget* window_;
    QPointer<QWindow> handle_;
    QPointer<QScreen> screen_;
    QMetaObject::Connection screenDpi_;
    double dpiX_ = 0;
    double dpiY_ = 0;
};

} // namespace tw
