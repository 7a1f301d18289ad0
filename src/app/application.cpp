#include "app/application.h"

#include "acc/acc_bridge.h"
#include "app/desktop_colors.h"
#include "controls/error_box.h"
#include "controls/focus_ring.h"
#include "controls/font_scaled_style.h"

#include <QKeyEvent>

#include <exception>

namespace tw {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    acc::InstallAccessibleBridge();
    InstallDesktopColors();
    InstallFocusRing();
    InstallFontScaledStyle();
}

bool TApplication::event(QEvent* event) {
    // System colours follow the desktop's palette.
    if (event->type() == QEvent::ApplicationPaletteChange)
        InstallDesktopColors();
    return QApplication::event(event);
}

bool TApplication::Deliver(QObject* receiver, QEvent* event) {
    switch (heldKeys_.Judge(receiver, event)) {
    case HeldKeys::Verdict::Drop:
        return true;
    case HeldKeys::Verdict::DeliverAsRepeat: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        QKeyEvent repeat(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true,
                         key->count(), key->device());
        repeat.setTimestamp(key->timestamp());
        const bool accepted = QApplication::notify(receiver, &repeat);
        event->setAccepted(repeat.isAccepted());
        return accepted;
    }
    case HeldKeys::Verdict::Deliver:
        break;
    }
    return QApplication::notify(receiver, event);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return Deliver(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(activeWindow(), QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace tw
