// A window of known pixels over the whole desktop, for tests that read the screen.
//
// On screen s (in Qt's order), the pixel at (x, y) from the screen's top-left corner is
// red x mod 256, green y mod 256, blue 40 + 120 s; except the 2 x 2 square at (300, 300),
// whose left column is black and right column white. The window stays below every other one and
// never takes the focus. Once it shows, it prints "ready X Y WIDTH HEIGHT" (its place).

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop |= screen->geometry();
    }
    Fixture fixture(desktop);
    fixture.show();
    return app.exec();
}
