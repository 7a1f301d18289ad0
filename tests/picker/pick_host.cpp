// Stands in for the main window in end-to-end tests: F11 and F12 start picking the foreground
// and the background colour, and every colour the picker reports goes to standard output:
//
//   ready WINDOW-ID          the host shows; WINDOW-ID is its X window, in decimal
//   active                   the host became the active window: F11 and F12 reach it now
//   live fore|back #RRGGBB   the colour under the frame, on every move
//   end fore|back #RRGGBB    the pick ended; the side's colour is now this
//
// Options: --fore-size N, --back-size N (sample sizes, default 1), --scale F (default: the
// primary screen's DPI over 96, as the main window gives it).
// The foreground starts black and the background white.

#include "color/color_value.h"
#include "dpi/per_monitor_api.h"
#include "dpi/scale_factors.h"
#include "picker/pick_form.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

void Print(const char* what, bool foreground, tw::TColor color) {
    std::printf("%s %s %s\n", what, foreground ? "fore" : "back", tw::ColorToHex(color).c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"fore-size", "Foreground sample size.", "n", "1"},
                       {"back-size", "Background sample size.", "n", "1"},
                       {"scale", "Display scale factor.", "f"}});
    parser.process(app);

    tw::TColor foregroundColor = tw::clBlack;
    tw::TColor backgroundColor = tw::clWhite;
    const auto color = [&](bool foreground) -> tw::TColor& {
        return foreground ? foregroundColor : backgroundColor;
    };
    QLabel host;
    host.setWindowTitle("Picker host");
    host.setMinimumSize(240, 60);
    const auto show = [&] {
        host.setText(QString("fore %1\nback %2")
                         .arg(QString::fromStdString(tw::ColorToHex(foregroundColor)))
                         .arg(QString::fromStdString(tw::ColorToHex(backgroundColor))));
    };
    show();

    tw::TPickForm picker;
    picker.ScaleX = picker.ScaleY =
        parser.isSet("scale")
            ? parser.value("scale").toDouble()
            : tw::ScreenDpiX(*QGuiApplication::primaryScreen()) / tw::dpi::kBaseDpi;
    QObject::connect(&picker, &tw::TPickForm::ColorSampled, [&](bool foreground, tw::TColor c) {
        color(foreground) = c;
        show();
        Print("live", foreground, c);
    });
    QObject::connect(&picker, &tw::TPickForm::PickEnded,
                     [&](bool foreground) { Print("end", foreground, color(foreground)); });
    const auto shortcut = [&](Qt::Key key, bool foreground, const QString& size) {
        QObject::connect(new QShortcut(key, &host), &QShortcut::activated, [&, foreground, size] {
            picker.StartPick(foreground, parser.value(size).toInt());
        });
    };
    shortcut(Qt::Key_F11, true, "fore-size");
    shortcut(Qt::Key_F12, false, "back-size");

    QObject::connect(&app, &QGuiApplication::focusWindowChanged, [&](QWindow* window) {
        if (window && window == host.windowHandle()) {
            std::printf("active\n");
            std::fflush(stdout);
        }
    });

    // Out of the way in the first screen's bottom-right corner.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    host.move(screen.right() - 300, screen.bottom() - 150);
    host.show();
    QTimer::singleShot(0, &host, [&] {
        std::printf("ready %llu\n", static_cast<unsigned long long>(host.winId()));
        std::fflush(stdout);
    });
    return app.exec();
}
