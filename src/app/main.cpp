#include "app/application.h"
#include "app/bring_to_front.h"
#include "app/no_multiple_boot.h"
#include "main/main_form.h"

int main(int argc, char* argv[]) {
    tw::TApplication application(argc, argv);
    const QString executable = QCoreApplication::applicationFilePath();

    tw::NoMultipleBoot boot(tw::MutexName(executable));
    if (boot.AlreadyRunning()) {
        boot.CallRunningInstance();
        return 0;
    }

    tw::TMainForm mainForm(executable);
    boot.Listen([&mainForm] { tw::BringToFront(mainForm); });
    mainForm.show();
    return application.exec();
}
