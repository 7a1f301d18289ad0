#pragma once
// One QApplication for a whole test program, made by the first fixture that needs it. It is
// never destroyed: tearing it down among the exit-time destructors of Qt's own globals crashes.

#include <QApplication>

namespace tw::test {

// Application is QApplication or the program's own subclass, where a test needs what it
// installs.
template <class Application = QApplication> void EnsureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tintwise-test";
    static char* argv[] = {name, nullptr};
    new Application(argc, argv);
}

} // namespace tw::test
