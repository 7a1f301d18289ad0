#pragma once
// Runs an action that shows a message box, answers the box and hands back its text or the
// format its text is shown in.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace tw::test {

// Runs action; seen gets the first message box it shows, which is then answered.
inline void AnswerMessageBox(const std::function<void()>& action,
                             const std::function<void(const QMessageBox&)>& seen) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen(*box);
            box->accept();
        }
    });
    poll.start(10);
    action();
}

inline QString MessageBoxTextOf(const std::function<void()>& action) {
    QString text;
    AnswerMessageBox(action, [&text](const QMessageBox& box) { text = box.text(); });
    return text;
}

// Qt::AutoText when no box was shown.
inline Qt::TextFormat MessageBoxFormatOf(const std::function<void()>& action) {
    Qt::TextFormat format = Qt::AutoText;
    AnswerMessageBox(action, [&format](const QMessageBox& box) { format = box.textFormat(); });
    return format;
}

} // namespace tw::test
