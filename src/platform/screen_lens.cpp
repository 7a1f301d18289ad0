#include "platform/screen_lens.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#ifdef TINTWISE_HAVE_XCB
#include "platform/xcb_screen_lens.h"
#endif

namespace tw::platform {
namespace {

// The area counts as drawn again once nothing has been drawn into it for this long.
constexpr qint64 kQuietAfterDrawingMs = 40;
// A hole over windows that draw nothing is taken as it is after this long. On a busy machine
// the windows behind may take a few hundred milliseconds to answer the exposure; a copy taken
// before then holds the lens's own last picture and converts it twice.
constexpr qint64 kNothingDrawnMs = 500;
// Where the display reports no drawing, the usual time windows take to draw again.
constexpr qint64 kUnwatchedWaitMs = 150;
constexpr qint64 kLongestWaitMs = 1000;
constexpr int kPollMs = 5;

qint64 Now() {
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

void StartKeyboardMove(QWidget& window) {
#ifdef TINTWISE_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        XcbStartKeyboardMove(window);
#else
    (void)window;
#endif
}

std::unique_ptr<RepaintProbe> MakeRepaintProbe() {
#ifdef TINTWISE_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return MakeXcbRepaintProbe();
#endif
    return nullptr;
}

UncoverWatch::UncoverWatch(QObject* parent) : QObject(parent), probe_(MakeRepaintProbe()) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &UncoverWatch::Poll);
}

UncoverWatch::~UncoverWatch() {
    Stop();
}

void UncoverWatch::Start(const QRect& area, const std::function<void()>& uncover,
                         std::function<void()> settled) {
    Stop();
    area_ = area;
    const bool watching = probe_ && probe_->Begin();
    if (!watching)
        probe_.reset();
    uncover();
    settled_ = std::move(settled);
    started_ = Now();
    lastDrawn_ = -1;
    poll_.start();
}

void UncoverWatch::Stop() {
    poll_.stop();
    if (settled_ && probe_)
        probe_->End();
    settled_ = nullptr;
}

void UncoverWatch::Poll() {
    const qint64 now = Now();
    if (probe_ && probe_->DrawnInto(area_))
        lastDrawn_ = now;
    const qint64 waited = now - started_;
    bool done = waited >= kLongestWaitMs;
    if (!probe_)
        done = done || waited >= kUnwatchedWaitMs;
    else if (lastDrawn_ < 0)
        done = done || waited >= kNothingDrawnMs;
    else
        done = done || now - lastDrawn_ >= kQuietAfterDrawingMs;
    if (done)
        Finish();
}

void UncoverWatch::Finish() {
    std::function<void()> settled = std::move(settled_);
    Stop();
    if (settled)
        settled();
}

} // namespace tw::platform
