// A window of known pixels over the whole desktop, for tests that read the screen.
//
// On screen s (in Qt's order), the pixel at (x, y) from the screen's top-left corner is
// red x mod 256, green y mod 256, blue 40 + 120 s; except the 2 x 2 square at (300, 300),
// whose left column is black and right column white. The window stays below every other one and
// never takes the focus. Once it shows, it prints "ready X Y WIDTH HEIGHT" (its place).
//
// With "--blocks TITLE" it is instead an ordinary framed window of that title whose 400 x 200
// client area holds eight 100 x 100 blocks of the colours kBlockColors, four to a row; once it
// shows, it prints "ready ID X Y WIDTH HEIGHT" (its X window id in decimal and its client area
// on the desktop). A line "hide" on its standard input hides it.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

QImage Pattern(const QRect& desktop) {
    QImage image(desktop.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const auto screens = QGuiApplication::screens();
    for (int s = 0; s < screens.size(); ++s) {
        const QRect area = screens[s]->geometry().translated(-desktop.topLeft());
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                const QRgb color = x >= 300 && x <= 301 && y >= 300 && y <= 301
                                       ? (x == 300 ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                                       : qRgb(x % 256, y % 256, 40 + 120 * s);
                image.setPixel(area.left() + x, area.top() + y, color);
            }
        }
    }
    return image;
}

class Fixture : public QWidget {
public:
    explicit Fixture(const QRect& desktop)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                               Qt::WindowDoesNotAcceptFocus),
          pattern_(Pattern(desktop)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(desktop);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, pattern_);
        if (!announced_) {
            announced_ = true;
            // Report once the paint has been handed to the server.
            QTimer::singleShot(0, this, [this] {
                const QRect place(mapToGlobal(QPoint(0, 0)), size());
                std::printf("ready %d %d %d %d\n", place.x(), place.y(), place.width(),
                            place.height());
                std::fflush(stdout);
            });
        }
    }

private:
    QImage pattern_;
    bool announced_ = false;
};

constexpr QRgb kBlockColors[8] = {qRgb(255, 0, 0),   qRgb(0, 160, 0),    qRgb(0, 0, 255),
                                  qRgb(255, 255, 0), qRgb(255, 0, 255),  qRgb(0, 255, 255),
                                  qRgb(128, 64, 32), qRgb(255, 255, 255)};

class Blocks : public QWidget {
public:
    explicit Blocks(const QString& title) {
        setWindowTitle(title);
        setFixedSize(400, 200);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < 8; ++i)
            painter.fillRect(100 * (i % 4), 100 * (i / 4), 100, 100, QColor(kBlockColors[i]));
        if (!announced_) {
            announced_ = true;
            QTimer::singleShot(0, this, [this] {
                const QPoint place = mapToGlobal(QPoint(0, 0));
                std::printf("ready %llu %d %d %d %d\n", static_cast<unsigned long long>(winId()),
                            place.x(), place.y(), width(), height());
                std::fflush(stdout);
            });
        }
    }

private:
    bool announced_ = false;
};

int RunBlocks(QApplication& app, const QString& title) {
    Blocks blocks(title);
    blocks.show();
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&blocks, &input] {
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin)) {
            input.setEnabled(false);
            return;
        }
        if (QByteArray(line).trimmed() == "hide")
            blocks.hide();
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--blocks")
        return RunBlocks(app, QString::fromLocal8Bit(argv[2]));
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop |= screen->geometry();
    }
    Fixture fixture(desktop);
    fixture.show();
    return app.exec();
}
