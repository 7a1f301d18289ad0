// Checks the window system the program picks on a wlroots compositor against what the
// compositor was told to show. Run on Qt's Wayland platform inside a sway whose outputs show
// solid colours; each argument NAME:#RRGGBB:SCALE names an output, its colour and its scale, and
// each --move=X,Y a logical desktop place (on a scaled output, say) where a window is moved and
// copied once more. With DISPLAY set (sway's XWayland) it also lists and copies a window of its
// own X11 client. The outputs are checked before the
// probe opens its windows; places to move to must leave the 324 x 227 window whole on its
// output. Prints one line per check; exits 1 when one fails.

#include "platform/window_system.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using tw::platform::CaptureFault;
using tw::platform::CurrentWindowSystem;
using tw::platform::ScreenSnapshot;
using tw::platform::TopLevelWindow;
using tw::platform::WindowId;
using tw::platform::WindowSystem;

constexpr int kWaitMs = 5000;
const QColor kWindowColor(0x33, 0x66, 0xcc);

struct Expected {
    QString name;
    QColor color;
    double scale = 1.0;
};

int failures = 0;

void Check(bool ok, const QString& what) {
    QTextStream(stdout) << (ok ? "ok: " : "FAIL: ") << what << Qt::endl;
    if (!ok)
        ++failures;
}

QString Hex(QRgb pixel) {
    return QColor(pixel).name();
}

// A window of the probe's own, filled with one colour.
std::unique_ptr<QWidget> OpenWindow(const QString& title, const QColor& color) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, color);
    window->setPalette(palette);
    // sway floats a window of fixed size, centred on its output.
    window->setFixedSize(320, 200);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), kWaitMs))
        Check(false, QStringLiteral("window \"%1\" shown").arg(title));
    return window;
}

WindowId FindWindow(WindowSystem& windows, const QString& title) {
    WindowId id = 0;
    // Not found in time leaves id 0, which the caller checks.
    (void)QTest::qWaitFor(
        [&] {
            for (const TopLevelWindow& window : windows.TopLevelWindows()) {
                if (window.title == title)
                    id = window.id;
            }
            return id != 0;
        },
        kWaitMs);
    return id;
}

void CheckOutputs(WindowSystem& windows, const std::vector<Expected>& expected) {
    const std::vector<ScreenSnapshot> snapshots = windows.CaptureOutputs();
    const QList<QScreen*> screens = QGuiApplication::screens();
    Check(snapshots.size() == static_cast<size_t>(screens.size()),
          QStringLiteral("%1 snapshots for %2 screens").arg(snapshots.size()).arg(screens.size()));
    // Outputs stand at their logical corners times the largest scale, so they never overlap.
    double spread = 1.0;
    for (const ScreenSnapshot& snapshot : snapshots)
        spread = std::max(spread, snapshot.scale);
    for (qsizetype i = 0; i < screens.size() && i < static_cast<qsizetype>(snapshots.size()); ++i) {
        const QScreen& screen = *screens[i];
        const ScreenSnapshot& snapshot = snapshots[static_cast<size_t>(i)];
        const QRect logical = screen.geometry();
        Check(snapshot.name == screen.name(), QStringLiteral("snapshot %1 is screen %2 (%3)")
                                                  .arg(i)
                                                  .arg(screen.name(), snapshot.name));
        Check(snapshot.geometry.topLeft() == logical.topLeft() * spread &&
                  snapshot.geometry.size() == snapshot.image.size() &&
                  snapshot.image.size() == (QSizeF(logical.size()) * snapshot.scale).toSize(),
              QStringLiteral("%1: logical %2x%3 at %4,%5, scale %6 (Qt's ratio %7), device %8x%9")
                  .arg(snapshot.name)
                  .arg(logical.width())
                  .arg(logical.height())
                  .arg(logical.x())
                  .arg(logical.y())
                  .arg(snapshot.scale)
                  .arg(screen.devicePixelRatio())
                  .arg(snapshot.image.width())
                  .arg(snapshot.image.height()));
    }
    for (const Expected& output : expected) {
        const auto found =
            std::find_if(snapshots.begin(), snapshots.end(),
                         [&](const ScreenSnapshot& s) { return s.name == output.name; });
        if (found == snapshots.end()) {
            Check(false, QStringLiteral("%1 copied").arg(output.name));
            continue;
        }
        const QRgb centre = found->image.pixel(found->image.rect().center());
        Check(std::abs(found->scale - output.scale) < 1e-6 && centre == output.color.rgb(),
              QStringLiteral("%1: scale %2, centre %3, expected %4 at %5")
                  .arg(output.name)
                  .arg(found->scale)
                  .arg(Hex(centre), output.color.name())
                  .arg(output.scale));
        // An area across the output's left edge: the neighbour's pixels, then this output's.
        const QRect place = found->geometry;
        const QRect across(place.left() - 2, place.center().y(), 4, 1);
        const QImage area = windows.CaptureArea(across);
        Check(!area.isNull() && area.size() == across.size() &&
                  area.pixel(2, 0) == output.color.rgb() && area.pixel(3, 0) == output.color.rgb(),
              QStringLiteral("%1: area across its left edge %2 %3 | %4 %5")
                  .arg(output.name, Hex(area.pixel(0, 0)), Hex(area.pixel(1, 0)),
                       Hex(area.pixel(2, 0)), Hex(area.pixel(3, 0))));
    }
}

void CheckDesktop(WindowSystem& windows, const std::vector<Expected>& expected) {
    const WindowId desktop = windows.DesktopWindow();
    const std::optional<QRect> outer = windows.OuterRect(desktop);
    const std::optional<QImage> copy = outer ? windows.CopyWindow(desktop, *outer) : std::nullopt;
    Check(copy && copy->size() == outer->size(), QStringLiteral("desktop copied whole"));
    if (!copy)
        return;
    for (const ScreenSnapshot& snapshot : windows.CaptureOutputs()) {
        for (const Expected& output : expected) {
            if (output.name != snapshot.name)
                continue;
            const QRgb pixel = copy->pixel(snapshot.geometry.center() - outer->topLeft());
            Check(pixel == output.color.rgb(),
                  QStringLiteral("desktop copy at %1's centre: %2").arg(output.name, Hex(pixel)));
        }
    }
}

// The window's copy shows it, and its outer rectangle is exact to the device pixel: each edge of
// the copy is the window's frame, the pixel beyond it the desktop behind.
void CheckCopy(WindowSystem& windows, WindowId id, const QString& title) {
    QRect rect;
    std::optional<QImage> copy;
    QStringList edgeFaults;
    // sway tells a move at once but draws it once the window's program has answered, which
    // takes Qt's events: the copy is taken again until it matches or the time is up.
    const bool matched = QTest::qWaitFor(
        [&] {
            const std::optional<QRect> outer = windows.OuterRect(id);
            rect = outer.value_or(QRect());
            copy = outer ? windows.CopyWindow(id, rect) : std::nullopt;
            if (!copy || copy->size() != rect.size() ||
                copy->pixel(copy->rect().center()) != kWindowColor.rgb())
                return false;
            const QPoint middle = rect.center();
            const struct {
                const char* name;
                QPoint inside;
                QPoint beyond;
            } edges[] = {
                {"left", {rect.left(), middle.y()}, {rect.left() - 1, middle.y()}},
                {"right", {rect.right(), middle.y()}, {rect.right() + 1, middle.y()}},
                {"top", {middle.x(), rect.top()}, {middle.x(), rect.top() - 1}},
                {"bottom", {middle.x(), rect.bottom()}, {middle.x(), rect.bottom() + 1}},
            };
            const QRect around = rect.adjusted(-1, -1, 1, 1);
            const QImage desktop = windows.CaptureArea(around);
            edgeFaults.clear();
            for (const auto& edge : edges) {
                const QRgb frame = copy->pixel(edge.inside - rect.topLeft());
                const QRgb behind = desktop.pixel(edge.beyond - around.topLeft());
                if (frame != desktop.pixel(edge.inside - around.topLeft()) || frame == behind ||
                    frame == kWindowColor.rgb())
                    edgeFaults.append(QStringLiteral("%1 edge: frame %2, desktop beyond %3")
                                          .arg(QLatin1String(edge.name), Hex(frame), Hex(behind)));
            }
            return edgeFaults.isEmpty();
        },
        kWaitMs);
    Check(matched,
          QStringLiteral("\"%1\" copied to the device pixel: %2x%3 at %4,%5 %6")
              .arg(title)
              .arg(rect.width())
              .arg(rect.height())
              .arg(rect.x())
              .arg(rect.y())
              .arg(copy ? edgeFaults.join(QLatin1String("; ")) : QStringLiteral("no copy")));
}

void CheckWindows(WindowSystem& windows, const QStringList& moveTo) {
    const QString title = QStringLiteral("wlroots probe");
    const std::unique_ptr<QWidget> probe = OpenWindow(title, kWindowColor);
    const WindowId id = FindWindow(windows, title);
    Check(id != 0, QStringLiteral("own window listed by title"));
    for (const TopLevelWindow& window : windows.TopLevelWindows()) {
        QTextStream(stdout) << "  window " << window.id << " \"" << window.title << "\" app id \""
                            << window.className << '"' << Qt::endl;
        if (window.id == id)
            Check(window.className == QGuiApplication::desktopFileName(),
                  QStringLiteral("own window's app id %1").arg(window.className));
    }

    if (windows.Abilities().copiesWindows)
        CheckCopy(windows, id, title);
    else
        QTextStream(stdout) << "  no compositor interface for window places" << Qt::endl;

    // A second window takes the focus; bringing the first back puts it at the front again.
    auto other = OpenWindow(QStringLiteral("wlroots probe 2"), Qt::white);
    const WindowId otherId = FindWindow(windows, QStringLiteral("wlroots probe 2"));
    Check(otherId != 0 && otherId != id, QStringLiteral("second window has an id of its own"));
    windows.SetAbsoluteForegroundWindow(id);
    Check(QTest::qWaitFor(
              [&] {
                  const std::vector<TopLevelWindow> list = windows.TopLevelWindows();
                  return !list.empty() && list.front().id == id;
              },
              kWaitMs),
          QStringLiteral("activated window comes first"));

    other.reset();
    Check(QTest::qWaitFor([&] { return !windows.WindowExists(otherId); }, kWaitMs),
          QStringLiteral("closed window no longer exists"));
    auto third = OpenWindow(QStringLiteral("wlroots probe 3"), Qt::white);
    const WindowId thirdId = FindWindow(windows, QStringLiteral("wlroots probe 3"));
    Check(thirdId != 0 && thirdId != otherId && thirdId != id,
          QStringLiteral("ids are not given twice (%1, %2, %3)").arg(id).arg(otherId).arg(thirdId));
    if (!windows.Abilities().copiesWindows)
        return;
    third->setPalette(probe->palette());
    for (const QString& place : moveTo) {
        // On a scaled output, at a logical place whose device place sway rounds.
        const QStringList xy = place.split(QLatin1Char(','));
        QProcess swaymsg;
        swaymsg.setStandardOutputFile(QProcess::nullDevice());
        swaymsg.start(QStringLiteral("swaymsg"),
                      {QStringLiteral("[title=\"^wlroots probe 3$\"]"), QStringLiteral("move"),
                       QStringLiteral("absolute"), QStringLiteral("position"), xy.value(0),
                       xy.value(1)});
        Check(swaymsg.waitForFinished(kWaitMs) && swaymsg.exitCode() == 0,
              QStringLiteral("window moved to %1").arg(place));
        CheckCopy(windows, thirdId, QStringLiteral("wlroots probe 3"));
    }
}

// Another program's window through XWayland: the probe once more, as an X11 client.
void CheckX11Window(WindowSystem& windows) {
    const QString title = QStringLiteral("x11 probe");
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    client.setProcessEnvironment(environment);
    client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve=") + title});
    const WindowId id = FindWindow(windows, title);
    Check(id != 0, QStringLiteral("X11 window listed by title"));
    if (id && windows.Abilities().copiesWindows)
        CheckCopy(windows, id, title);
    client.kill();
    client.waitForFinished(kWaitMs);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("wlroots_probe"));
    std::vector<Expected> expected;
    QStringList moveTo;
    for (const QString& argument : app.arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--serve="))) {
            const std::unique_ptr<QWidget> window = OpenWindow(argument.mid(8), kWindowColor);
            return QApplication::exec();
        }
        if (argument.startsWith(QLatin1String("--move="))) {
            moveTo.append(argument.mid(7));
            continue;
        }
        const QStringList parts = argument.split(QLatin1Char(':'));
        if (parts.size() != 3) {
            QTextStream(stderr) << "usage: wlroots_probe [--move=X,Y] NAME:#RRGGBB:SCALE..."
                                << Qt::endl;
            return 2;
        }
        expected.push_back({parts[0], QColor(parts[1]), parts[2].toDouble()});
    }

    WindowSystem& windows = CurrentWindowSystem();
    Check(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
          QStringLiteral("platform %1").arg(QGuiApplication::platformName()));
    const tw::platform::DesktopAbilities abilities = windows.Abilities();
    Check(windows.CaptureFaultHere() == CaptureFault::None && !abilities.pointerAnywhere &&
              !abilities.windowPlaces,
          QStringLiteral("wlroots backend: copies outputs, pointer and places unknown"));
    CheckOutputs(windows, expected);
    CheckDesktop(windows, expected);
    CheckWindows(windows, moveTo);
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        CheckX11Window(windows);
    QTextStream(stdout) << (failures ? "FAILED " : "passed ") << failures << Qt::endl;
    return failures ? 1 : 0;
}
