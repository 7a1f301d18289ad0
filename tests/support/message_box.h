#pragma once
// Runs an action that shows a message box, answers the box and hands back its text.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace tw::test {

inline QString MessageBoxTextOf(const std::function<void()>& action) {
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    poll.start(10);
    action();
    return text;
}

} // namespace tw::test
