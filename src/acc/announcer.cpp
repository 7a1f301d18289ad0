#include "acc/announcer.h"

#include "acc/acc_bridge.h"

#include <QAccessible>

namespace tw::acc {

Announcer::Announcer(QWidget* parent, std::chrono::milliseconds settle) : QWidget(parent) {
    SetDesktopRole(*this, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Never shown itself: shown with its window, an empty notification would be read out.
    setVisible(false);
    FTimer.setSingleShot(true);
    FTimer.setInterval(settle);
    connect(&FTimer, &QTimer::timeout, this, &Announcer::Settled);
}

void Announcer::Post(const QString& text) {
    FPending = text;
    FTimer.start();
}

void Announcer::SetQuietly(const QString& text) {
    FTimer.stop();
    FPending = FLast = text;
    setAccessibleName(text);
}

void Announcer::Settled() {
    if (FPending == FLast)
        return;
    FLast = FPending;
    setAccessibleName(FLast);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(FLast);
}

} // namespace tw::acc
