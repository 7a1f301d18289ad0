#pragma once
// Tells a screen reader a short text once a burst of changes has settled. On the desktop it is
// an empty notification object whose name is the text; each announcement renames it and shows
// it anew, which AT-SPI reports as the notification becoming showing (Orca reads those out).
// A text equal to the last one announced is not repeated.

#include <QTimer>
#include <QWidget>

#include <chrono>

namespace tw::acc {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent,
                       std::chrono::milliseconds settle = std::chrono::milliseconds(400));

    // Announces text unless another text follows within the settle time.
    void Post(const QString& text);
    // Takes text as known already, without announcing it: what a window opens with.
    void SetQuietly(const QString& text);

signals:
    void Announced(const QString& text);

private:
    void Settled();

    QTimer FTimer;
    QString FPending;
    QString FLast;
};

} // namespace tw::acc
