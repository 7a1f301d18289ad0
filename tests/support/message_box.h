#pragma once
// Runs an action that shows a message box, answers the box and hands back what it showed.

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

// What a message box said: its text and the details behind its Details button.
struct MessageBoxTexts {
    QString text;
    QString details;
};

inline MessageBoxTexts MessageBoxOf(const std::function<void()>& action) {
    MessageBoxTexts shown;
    AnswerMessageBox(action, [&shown](const QMessageBox& box) {
        shown = {box.text(), box.detailedText()};
    });
    return shown;
}

inline QString MessageBoxTextOf(const std::function<void()>& action) {
    return MessageBoxOf(action).text;
}

// Qt::AutoText when no box was shown.
inline Qt::TextFormat MessageBoxFormatOf(const std::function<void()>& action) {
    Qt::TextFormat format = Qt::AutoText;
    AnswerMessageBox(action, [&format](const QMessageBox& box) { format = box.textFormat(); });
    return format;
}

} // namespace tw::test
