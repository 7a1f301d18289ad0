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

namespace tw::test {

// Runs an action on every window of type W as it is shown, inside show() itself, so that no
// window escapes it however quickly it goes away again. For watching windows; to answer a
// modal one, use WhenShown (a dialog closed inside show() would leave exec() waiting).
template <class W> class OnEveryShow : public QObject {
public:
    explicit OnEveryShow(std::function<void(W*)> action) : action_(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int Times() const { return times_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<W*>(watched)) {
                ++times_;
                action_(window);
            }
        }
        return false;
    }

private:
    std::function<void(W*)> action_;
    int times_ = 0;
};

} // namespace tw::test
