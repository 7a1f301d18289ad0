#pragma once
// Answers modal windows as they show up: runs an action once on every modal window of type W
// that appears while the object lives (file dialogs, progress dialogs, the windows of menus).

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace tw::test {

template <class W> class WhenShown {
public:
    explicit WhenShown(std::function<void(W*)> action) : action_(std::move(action)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            if (window && window != seen_) {
                seen_ = window;
                ++times_;
                action_(window);
            }
        });
        poll_.start(0);
    }
    int Times() const { return times_; }

private:
    std::function<void(W*)> action_;
    QTimer poll_;
    QPointer<W> seen_;
    int times_ = 0;
};

} // namespace tw::test
