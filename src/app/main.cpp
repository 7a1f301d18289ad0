#include "about/about_form.h"
#include "about/version.h"
#include "app/application.h"
#include "app/bring_to_front.h"
#include "app/no_multiple_boot.h"
#include "main/main_form.h"
#include "platform/session.h"
#include "platform/whole_file.h"

#include <cstdio>
#include <cstring>
#include <exception>

int main(int argc, char* argv[]) {
    // Answered without a display and without touching a running instance.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tintwise %s\n", qPrintable(tw::GetVersionText()));
        return 0;
    }
    tw::platform::TreatFileSizeLimitAsWriteError();
    tw::platform::PreferNativeWayland();
    // Handlers catch their own errors; this is for what start-up and shut-down might throw.
    try {
        tw::TApplication application(argc, argv);
        QGuiApplication::setWindowIcon(tw::ProgramIcon());
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tintwise"));
        const QString executable = QCoreApplication::applicationFilePath();

        tw::NoMultipleBoot boot(tw::MutexName(executable));
        if (boot.AlreadyRunning()) {
            boot.CallRunningInstance();
            return 0;
        }
        boot.ReportProblem(nullptr);

        tw::TMainForm mainForm(executable);
        boot.Listen([&mainForm] { tw::BringToFront(mainForm); });
        mainForm.show();
        return application.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwise: %s\n", error.what());
    } catch (...) {
        std::fputs("tintwise: an unknown error ended the program\n", stderr);
    }
    return 1;
}
