#include "color/image_conversion.h"
#include "image_files/qimage_view.h"
#include "support/message_box.h"
#include "support/qt_application.h"
#include "support/random_images.h"
#include "views/img_conv.h"
#include "views/img_conv2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <optional>
#include <random>

namespace tw {
namespace {

using test::Converted;
using test::RandomImage;

// What one run of a worker gave: the result target, and what the completion saw.
struct Outcome {
    QImage result;
    std::optional<bool> attached;
    QString failure;
    bool onUiThread = false;
};

// Runs the event loop until the worker has been deleted, which it does after its completion.
void AwaitEnd(const QPointer<ConversionWorker>& worker) {
    QEventLoop loop;
    QObject::connect(worker, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (worker) {
        loop.exec();
    }
    ASSERT_TRUE(worker.isNull()) << "the worker has not ended";
}

std::function<void(bool, const QString&)> Recorder(Outcome& outcome) {
    return [&outcome](bool attached, const QString& failure) {
        outcome.attached = attached;
        outcome.failure = failure;
        outcome.onUiThread = QThread::currentThread() == qApp->thread();
    };
}

class ConversionWorkers : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }
};

TEST_F(ConversionWorkers, ConvertEveryModeAndReportOnTheUiThread) {
    const QImage source = RandomImage(40, 9, 1);
    for (SimulationMode mode : kSimulationModes) {
        SCOPED_TRACE(std::string(SimulationModeName(mode)));
        const QImage expected = Converted(source, mode);

        Outcome conv;
        QPointer<ConversionWorker> worker =
            new IMG_Conv(source, nullptr, mode, &conv.result, Recorder(conv));
        AwaitEnd(worker);
        EXPECT_EQ(conv.result, expected);
        EXPECT_TRUE(conv.attached.value_or(false));
        EXPECT_TRUE(conv.onUiThread);

        Outcome conv2;
        auto* worker2 = new IMG_Conv2(source, mode, &conv2.result);
        QObject::connect(worker2, &ConversionWorker::Completed, Recorder(conv2));
        worker = worker2;
        worker2->start();
        AwaitEnd(worker);
        EXPECT_EQ(conv2.result, expected);
        EXPECT_TRUE(conv2.onUiThread);
    }
    // The caller's image is not changed by the worker that converted its pixels.
    EXPECT_EQ(source, RandomImage(40, 9, 1));
}

// The bar steps after every row but the first: height - 1 steps in all.
TEST_F(ConversionWorkers, ProgressStepsOncePerRowAfterTheFirst) {
    for (int height : {1, 2, 37}) {
        for (SimulationMode mode : {SimulationMode::Tritanopia, SimulationMode::Cataracts}) {
            QProgressBar bar;
            bar.setRange(0, height);
            bar.setValue(0);
            Outcome outcome;
            QPointer<ConversionWorker> worker = new IMG_Conv(RandomImage(5, height, 2), &bar, mode,
                                                             &outcome.result, Recorder(outcome));
            AwaitEnd(worker);
            EXPECT_EQ(bar.value(), height - 1) << "height " << height;
        }
    }
}

// Cancelled at random moments, each worker hands back what it promises: IMG_Conv the image
// converted up to the pixel where it stopped (cataracts: the output, black after that pixel),
// IMG_Conv2 the unconverted source or, when the request came after the last pixel, the
// converted image.
TEST_F(ConversionWorkers, CancelledAtRandomPointsHandBackWhatTheyPromise) {
    const QImage source = RandomImage(2000, 100, 3);
    std::mt19937 random(4);
    for (SimulationMode mode : {SimulationMode::Invert, SimulationMode::Cataracts}) {
        const QImage complete = Converted(source, mode);
        // Invert changes every byte, and the blank cataracts output is black.
        const QImage untouched =
            mode == SimulationMode::Invert ? source : QImage(source.size(), QImage::Format_BGR888);
        QImage blank = untouched;
        if (mode == SimulationMode::Cataracts) {
            blank.fill(0);
        }
        for (int trial = 0; trial < 12; ++trial) {
            SCOPED_TRACE(std::string(SimulationModeName(mode)) + " trial " + std::to_string(trial));
            QProgressBar bar; // the per-row round trips make the run long enough to interrupt
            bar.setRange(0, source.height());
            Outcome outcome;
            QPointer<ConversionWorker> worker =
                new IMG_Conv(source, &bar, mode, &outcome.result, Recorder(outcome));
            QTimer::singleShot(static_cast<int>(random() % 8), worker,
                               [worker] { worker->Cancel(); });
            AwaitEnd(worker);

            // Bytes before the stop match the complete conversion, bytes after the blank.
            const QImage& r = outcome.result;
            ASSERT_EQ(r.size(), source.size());
            std::size_t stop = 0;
            const std::size_t rowBytes = static_cast<std::size_t>(source.width()) * 3;
            const std::size_t total = rowBytes * source.height();
            const auto byteAt = [&](const QImage& image, std::size_t i) {
                return image.constScanLine(static_cast<int>(i / rowBytes))[i % rowBytes];
            };
            while (stop < total && byteAt(r, stop) == byteAt(complete, stop)) {
                ++stop;
            }
            stop -= stop % 3; // a pixel is written whole
            for (std::size_t i = stop; i < total; ++i) {
                ASSERT_EQ(byteAt(r, i), byteAt(blank, i)) << "byte " << i << " after " << stop;
            }
        }
    }

    for (int trial = 0; trial < 12; ++trial) {
        Outcome outcome;
        auto* worker2 = new IMG_Conv2(source, SimulationMode::Protanopia, &outcome.result);
        QObject::connect(worker2, &ConversionWorker::Completed, Recorder(outcome));
        QPointer<ConversionWorker> worker = worker2;
        if (trial == 0) {
            worker2->Cancel(); // before it even starts
        } else {
            QTimer::singleShot(static_cast<int>(random() % 20), worker2,
                               [worker2] { worker2->Cancel(); });
        }
        worker2->start();
        AwaitEnd(worker);
        EXPECT_TRUE(outcome.result == source ||
                    outcome.result == Converted(source, SimulationMode::Protanopia));
        if (trial == 0) {
            EXPECT_EQ(outcome.result, source);
        }
    }
}

// A failure before the conversion goes to the caller, who decides how to show it; the worker
// itself opens no message box. The result target stays as the caller left it.
TEST_F(ConversionWorkers, AFailureBeforeConvertingIsReportedToTheCallerAndAttachesNothing) {
    Outcome outcome;
    outcome.result = RandomImage(2, 2, 5);
    const QImage before = outcome.result;
    const QString shown = test::MessageBoxTextOf([&] {
        QPointer<ConversionWorker> worker = new IMG_Conv(QImage(), nullptr, SimulationMode::Invert,
                                                         &outcome.result, Recorder(outcome));
        AwaitEnd(worker);
    });
    EXPECT_EQ(shown, "");
    EXPECT_EQ(outcome.failure, "There is no image to convert.");
    EXPECT_EQ(outcome.attached, false);
    EXPECT_EQ(outcome.result, before);
}

} // namespace
} // namespace tw
