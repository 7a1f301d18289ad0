#pragma once
// Copies of every monitor, each shown full screen on its own monitor in windows of the program.
// Where a program can neither read the pointer over other windows nor place its own windows
// (Wayland), picking and choosing an area happen on these copies: the pointer and the keys
// reach the program's own surfaces, and every position is told in the copies' device pixels.

#include "platform/screen_capture.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QPainter;

namespace tw {

class FrozenOutput;

class FrozenFrame : public QObject {
    Q_OBJECT

public:
    // Paints over one output's copy; the painter's unit is one device pixel of the desktop, its
    // origin the desktop's.
    using Overlay = std::function<void(QPainter&)>;

    explicit FrozenFrame(QObject* parent = nullptr);
    ~FrozenFrame() override;

    // Shows the copies, each on the screen of its name (or the first screen).
    void Show(std::vector<platform::ScreenSnapshot> snapshots, Overlay overlay);
    void Hide();
    bool IsShown() const { return !outputs_.empty(); }
    const std::vector<platform::ScreenSnapshot>& Snapshots() const { return snapshots_; }
    // The middle of the first copy, where a pick starts before the pointer has moved.
    QPoint Centre() const;
    // Paints the overlays again.
    void Refresh();

signals:
    void PointerMoved(QPoint device);
    void Pressed(QPoint device);
    void Released(QPoint device);
    void KeyPressed(QKeyEvent* event);
    // The program lost the keyboard, which the copies held, to another one.
    void Left();

private:
    friend class FrozenOutput;

    std::vector<platform::ScreenSnapshot> snapshots_;
    std::vector<std::unique_ptr<FrozenOutput>> outputs_;
    Overlay overlay_;
    bool held_ = false; // the copies have had the keyboard since they showed
};

} // namespace tw
