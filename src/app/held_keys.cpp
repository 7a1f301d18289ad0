#include "app/held_keys.h"

#include "platform/window_system.h"

#include <QKeyEvent>

namespace tw {

HeldKeys::Verdict HeldKeys::Judge(const QObject* receiver, const QEvent* event) {
    // Once per keystroke: where the window system hands it to a window. Qt's accessibility
    // bridge may hold it back and send a copy later; that copy is no longer spontaneous.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !event->spontaneous() || !receiver->isWindowType())
        return Verdict::Deliver;
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    if (keyEvent->isAutoRepeat() || keyEvent->nativeScanCode() == 0)
        return Verdict::Deliver;
    if (event->type() == QEvent::KeyRelease) {
        dropped_ = platform::CurrentWindowSystem().KeyIsDown(keyEvent->nativeScanCode());
        droppedScanCode_ = keyEvent->nativeScanCode();
        droppedTime_ = keyEvent->timestamp();
        return dropped_ ? Verdict::Drop : Verdict::Deliver;
    }
    const bool repeat = dropped_ && keyEvent->nativeScanCode() == droppedScanCode_ &&
                        keyEvent->timestamp() == droppedTime_;
    dropped_ = false;
    return repeat ? Verdict::DeliverAsRepeat : Verdict::Deliver;
}

} // namespace tw
