#include "controls/frozen_frame.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>

namespace tw {

// One output's copy, full screen on its monitor.
class FrozenOutput : public QWidget {
public:
    FrozenOutput(FrozenFrame& frame, const platform::ScreenSnapshot& snapshot)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          frame_(frame), snapshot_(snapshot) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::CrossCursor);
        setMouseTracking(true);
        setWindowTitle(QStringLiteral("Tintwise"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The copy fills the monitor; the painter then works in the desktop's device pixels.
        const double toLogical = 1.0 / snapshot_.scale;
        painter.scale(toLogical, toLogical);
        painter.translate(-snapshot_.geometry.topLeft());
        painter.drawImage(snapshot_.geometry.topLeft(), snapshot_.image);
        if (frame_.overlay_)
            frame_.overlay_(painter);
    }
    // The compositor tells where the pointer enters a surface without a move of its own.
    void enterEvent(QEnterEvent* event) override {
        emit frame_.PointerMoved(DevicePosition(*event));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        emit frame_.PointerMoved(DevicePosition(*event));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            emit frame_.Pressed(DevicePosition(*event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            emit frame_.Released(DevicePosition(*event));
    }
    void keyPressEvent(QKeyEvent* event) override { emit frame_.KeyPressed(event); }

private:
    // The device pixel under a logical position is the copy's pixel at the output's own scale,
    // also where Qt rounds the scale. Positions may come in whole logical pixels (sway with Qt
    // 6.4 sends them so): on a scaled output the arrow keys reach the pixels between.
    QPoint DevicePosition(const QSinglePointEvent& event) const {
        const QPointF local = event.position() * snapshot_.scale;
        return snapshot_.geometry.topLeft() + QPoint(qFloor(local.x()), qFloor(local.y()));
    }

    FrozenFrame& frame_;
    const platform::ScreenSnapshot& snapshot_;
};

FrozenFrame::FrozenFrame(QObject* parent) : QObject(parent) {
    // Only a keyboard the copies held can be lost: the window the frame replaced may hand the
    // keyboard to another program just before the copies show (GNOME does, when the main
    // window hides for the lens), and the program hears of that only after they show.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (!IsShown())
            return;
        const bool ours =
            std::any_of(outputs_.begin(), outputs_.end(),
                        [focus](const auto& output) { return output->windowHandle() == focus; });
        if (ours)
            held_ = true;
        else if (held_ && !focus)
            emit Left();
    });
}

FrozenFrame::~FrozenFrame() = default;

void FrozenFrame::Show(std::vector<platform::ScreenSnapshot> snapshots, Overlay overlay) {
    Hide();
    held_ = false;
    snapshots_ = std::move(snapshots);
    overlay_ = std::move(overlay);
    for (const platform::ScreenSnapshot& snapshot : snapshots_) {
        auto output = std::make_unique<FrozenOutput>(*this, snapshot);
        QScreen* screen = QGuiApplication::primaryScreen();
        for (QScreen* candidate : QGuiApplication::screens()) {
            if (candidate->name() == snapshot.name)
                screen = candidate;
        }
        if (screen) {
            output->setScreen(screen);
            output->setGeometry(screen->geometry());
        }
        output->showFullScreen();
        outputs_.push_back(std::move(output));
    }
}

void FrozenFrame::Hide() {
    outputs_.clear();
    snapshots_.clear();
    overlay_ = nullptr;
}

QPoint FrozenFrame::Centre() const {
    return snapshots_.empty() ? QPoint() : snapshots_.front().geometry.center();
}

void FrozenFrame::Refresh() {
    for (const auto& output : outputs_)
        output->update();
}

} // namespace tw
