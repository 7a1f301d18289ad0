#pragma once
// The application object: an error that escapes an event handler is shown in a message box
// with its text, and the program goes on. System colours are those of the desktop palette.
// A key held down reaches the controls as one press, its repeats and one release.

#include "app/held_keys.h"

#include <QApplication>

namespace tw {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    bool Deliver(QObject* receiver, QEvent* event);

    HeldKeys heldKeys_;
};

} // namespace tw
