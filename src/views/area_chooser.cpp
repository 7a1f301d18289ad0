#include "views/area_chooser.h"

#include "controls/frozen_frame.h"
#include "platform/screen_capture.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>

namespace tw {
namespace {

// A drag shorter than this is a click, not an area.
constexpr int kSmallestSide = 8;

QRect OutputAt(const std::vector<platform::ScreenSnapshot>& snapshots, QPoint device) {
    for (const platform::ScreenSnapshot& snapshot : snapshots) {
        if (snapshot.geometry.contains(device))
            return snapshot.geometry;
    }
    return snapshots.empty() ? QRect() : snapshots.front().geometry;
}

} // namespace

std::optional<QRect> ChooseScreenArea() {
    std::vector<platform::ScreenSnapshot> snapshots = platform::CaptureScreens();
    if (snapshots.empty())
        return std::nullopt;
    FrozenFrame frame;
    QEventLoop loop;
    std::optional<QPoint> anchor;
    QPoint pointer = snapshots.front().geometry.center();
    std::optional<QRect> chosen;
    const auto spanned = [&] { return QRect(*anchor, pointer).normalized(); };

    frame.Show(std::move(snapshots), [&](QPainter& painter) {
        if (!anchor)
            return;
        // White inside black: seen on any picture.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(spanned());
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(spanned());
    });
    QObject::connect(&frame, &FrozenFrame::Pressed, [&](QPoint at) {
        anchor = at;
        pointer = at;
    });
    QObject::connect(&frame, &FrozenFrame::PointerMoved, [&](QPoint at) {
        pointer = at;
        if (anchor)
            frame.Refresh();
    });
    QObject::connect(&frame, &FrozenFrame::Released, [&](QPoint at) {
        pointer = at;
        if (anchor && spanned().width() >= kSmallestSide && spanned().height() >= kSmallestSide) {
            chosen = spanned();
            loop.quit();
        }
        anchor.reset();
        frame.Refresh();
    });
    QObject::connect(&frame, &FrozenFrame::KeyPressed, [&](QKeyEvent* event) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            chosen = OutputAt(frame.Snapshots(), pointer);
            loop.quit();
        } else if (event->key() == Qt::Key_Escape) {
            loop.quit();
        }
    });
    QObject::connect(&frame, &FrozenFrame::Left, &loop, &QEventLoop::quit);
    loop.exec();
    frame.Hide();
    return chosen;
}

} // namespace tw
