#include "controls/focus_ring.h"

#include "color/contrast.h"
#include "controls/qt_color.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace tw {
namespace {

// Above the controls: otherwise a neighbour made later (the next palette swatch) would hide
// part of the ring, and a tight parent would cut it.
class TAboveStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return 2 * kFocusBandWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

void DrawBand(QPainter& painter, QRect outside, const QColor& colour) {
    const int w = kFocusBandWidth;
    painter.fillRect(QRect(outside.left(), outside.top(), outside.width(), w), colour);
    painter.fillRect(QRect(outside.left(), outside.bottom() - w + 1, outside.width(), w), colour);
    painter.fillRect(QRect(outside.left(), outside.top(), w, outside.height()), colour);
    painter.fillRect(QRect(outside.right() - w + 1, outside.top(), w, outside.height()), colour);
}

// Qt's focus frame follows its control through moves, resizes and reparenting, grown by the
// focus-frame margins; only its paint is ours. Its inside stays transparent.
class TFocusRing : public QFocusFrame {
public:
    TFocusRing() {
        static TAboveStyle* above = new TAboveStyle;
        setStyle(above);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const QWidget* focused = widget();
        const QWidget* surround = focused ? focused->parentWidget() : nullptr;
        if (!surround)
            return;
        // Two bands, black and white, the inner one against the background: whatever lies around
        // the control (a palette's neighbouring swatches), one of them stands out at 3:1 or more.
        const QColor inner = FocusRingColor(surround->palette().color(surround->backgroundRole()));
        const QColor outer = inner == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
        QPainter painter(this);
        const int w = kFocusBandWidth;
        DrawBand(painter, rect(), outer);
        DrawBand(painter, rect().adjusted(w, w, -w, -w), inner);
    }
};

} // namespace

QColor FocusRingColor(const QColor& background) {
    const TColor fill = FromQColor(background);
    return ContrastRatio(clBlack, fill) >= ContrastRatio(clWhite, fill) ? QColor(Qt::black)
                                                                        : QColor(Qt::white);
}

void InstallFocusRing() {
    // One ring at a time; it goes with the window it was in, and a new one is made after.
    static QPointer<TFocusRing> ring;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* /*old*/, QWidget* now) {
        if (!ring)
            ring = new TFocusRing;
        ring->setWidget(now);
    });
}

} // namespace tw
