#pragma once
// Runs an action that shows a message box, answers the box and hands back its text.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace tw::test {

// What a message box said: its text and the details behind its Details button.
struct MessageBoxTexts {
    QString text;
    QString details;
};

inline MessageBoxTexts MessageBoxOf(const std::function<void()>& action) {
    MessageBoxTexts shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = {box->text(), box->detailedText()};
            box->accept();
        }
    });
    poll.start(10);
    action();
    return shown;
}

inline QString MessageBoxTextOf(const std::function<void()>& action) {
    return MessageBoxOf(action).text;
}

} // namespace tw::test
