#pragma once
// What the screen lens needs of the desktop beyond Qt: the window manager's keyboard move and
// knowing when the windows under a hole cut into a window have drawn themselves again.

#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace tw::platform {

// Starts the window manager's keyboard move of window: the arrow keys move it by the window
// manager's own steps until Enter (or Escape) ends the move. Does nothing where the window
// manager offers no such move.
void StartKeyboardMove(QWidget& window);

class RepaintProbe;

// Tells when the desktop under an area has been drawn again after a window uncovered it. Without
// a compositor the pixels under a freshly cut hole still hold the window's own picture until
// the windows behind have repainted, so a copy taken at once would show the window itself.
class UncoverWatch : public QObject {
    Q_OBJECT

public:
    explicit UncoverWatch(QObject* parent = nullptr);
    ~UncoverWatch() override;

    // Runs uncover (which cuts the hole over area, in desktop coordinates) and, back on the
    // event loop, settled once the area has been drawn again and stayed quiet, or when waiting
    // longer makes no sense. A later Start or Stop drops the pending call.
    void Start(const QRect& area, const std::function<void()>& uncover,
               std::function<void()> settled);
    void Stop();
    bool Pending() const { return static_cast<bool>(settled_); }

private:
    void Poll();
    void Finish();

    std::unique_ptr<RepaintProbe> probe_; // null where the display cannot report drawing
    QTimer poll_;
    QRect area_;
    std::function<void()> settled_;
    qint64 started_ = 0;
    qint64 lastDrawn_ = -1;
};

// The drawing the display reports, as far as the backend can tell it.
class RepaintProbe {
public:
    virtual ~RepaintProbe() = default;
    // Starts collecting; returns false when it cannot.
    virtual bool Begin() = 0;
    // Whether anything has been drawn into area (desktop coordinates) since the last call.
    virtual bool DrawnInto(const QRect& area) = 0;
    virtual void End() = 0;
};

// The backend's probe for the running platform, or null.
std::unique_ptr<RepaintProbe> MakeRepaintProbe();

} // namespace tw::platform
