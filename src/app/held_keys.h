#pragma once
// A held key on X11 comes as release and press pairs that Qt 6.4 reports as keystrokes of
// their own, so a button pressed with Space would click at every repeat. The X server still
// holds such a key down when its release arrives: that release is dropped, and the press that
// follows goes on marked as a repeat, so every control sees one press, repeats, one release.

#include <QtGlobal>

class QEvent;
class QObject;

namespace tw {

class HeldKeys {
public:
    enum class Verdict { Deliver, Drop, DeliverAsRepeat };

    // What becomes of a key event on its way to a window; other events are delivered.
    Verdict Judge(const QObject* receiver, const QEvent* event);

private:
    // The dropped release: its key's scan code and time, which the repeated press shares.
    quint32 droppedScanCode_ = 0;
    quint64 droppedTime_ = 0;
    bool dropped_ = false;
};

} // namespace tw
