// The frozen frame under real mouse and key input: positions come back in the copies' device
// pixels at fractional scales, and overlays are drawn in the desktop's device pixels.

#include "controls/frozen_frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tw {
namespace {

platform::ScreenSnapshot Snapshot(QPoint origin, double scale, QRgb fill) {
    QImage image(QSize(240, 120), QImage::Format_RGB32);
    image.fill(fill);
    return {QRect(origin, image.size()), image, QString(), scale};
}

QWidget* ShownOutput() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

struct Position {
    double scale;
    QPointF local; // logical, in the output's window; the compositor tells fractions
    QPoint device; // on the desktop
};

void MovePointer(QWidget& output, QPointF local) {
    QMouseEvent move(QEvent::MouseMove, local, output.mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&output, &move);
}

TEST(FrozenFrame, TellsTheDevicePixelUnderThePointerAtEveryScale) {
    for (const Position& c :
         {Position{1.0, {0, 0}, {100, 0}}, Position{1.0, {7, 3}, {107, 3}},
          Position{1.5, {1, 1}, {101, 1}}, Position{1.5, {3, 5}, {104, 7}},
          Position{1.5, {0.67, 0.66}, {101, 0}}, Position{2.0, {10.5, 20.25}, {121, 40}}}) {
        FrozenFrame frame;
        frame.Show({Snapshot({100, 0}, c.scale, 0xFF336699)}, nullptr);
        QWidget* output = ShownOutput();
        ASSERT_NE(output, nullptr);
        QSignalSpy moved(&frame, &FrozenFrame::PointerMoved);
        MovePointer(*output, c.local);
        ASSERT_EQ(moved.size(), 1) << c.scale;
        EXPECT_EQ(moved.first().at(0).toPoint(), c.device) << c.scale << " " << c.local.x();
        // QTest clicks the middle for (0, 0).
        if (c.local == c.local.toPoint() && !c.local.isNull()) {
            QSignalSpy pressed(&frame, &FrozenFrame::Pressed);
            QTest::mouseClick(output, Qt::LeftButton, {}, c.local.toPoint());
            ASSERT_EQ(pressed.size(), 1);
            EXPECT_EQ(pressed.first().at(0).toPoint(), c.device);
        }
    }
}

TEST(FrozenFrame, DrawsTheCopyWithTheOverlayInDevicePixelsAndPassesKeysOn) {
    FrozenFrame frame;
    frame.Show({Snapshot({50, 0}, 1.0, 0xFF336699)},
               [](QPainter& painter) { painter.fillRect(QRect(60, 10, 4, 4), QColor(0xFF0000)); });
    QWidget* output = ShownOutput();
    ASSERT_NE(output, nullptr);
    const QImage shown = output->grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(shown.pixel(30, 30), 0xFF336699u);

    QSignalSpy keys(&frame, &FrozenFrame::KeyPressed);
    QTest::keyClick(output, Qt::Key_Left);
    EXPECT_EQ(keys.size(), 1);

    frame.Hide();
    EXPECT_FALSE(frame.IsShown());
    EXPECT_EQ(ShownOutput(), nullptr);
}

} // namespace
} // namespace tw
