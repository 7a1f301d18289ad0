#include "views/img_conv.h"

#include "color/image_conversion.h"
#include "image_files/qimage_view.h"

namespace tw {

IMG_Conv::IMG_Conv(
    QImage hBMP, QProgressBar* PB, SimulationMode M, QImage* ResBMP,
    const std::function<void(bool resultAttached, const QString& failure)>& onTerminate)
    : ConversionWorker(std::move(hBMP), M, ResBMP), Prog(PB), HasProgressBar(PB != nullptr) {
    connect(this, &ConversionWorker::Completed, this, onTerminate);
    start();
}

void IMG_Conv::ConvertImage() {
    const bool cataracts = Mode == SimulationMode::Cataracts;
    // The pointwise modes convert a copy of the caller's picture in place. The box average
    // reads around the pixel it writes: it reads the caller's picture itself, shared and
    // untouched, and writes an image of its own.
    QImage work = cataracts ? Shared24Bits(std::move(BMP)) : Unshared24Bits(std::move(BMP));
    QImage output = cataracts ? Blank24Bits(work.size()) : QImage();
    if (cataracts) {
        output.setDotsPerMeterX(work.dotsPerMeterX());
        output.setDotsPerMeterY(work.dotsPerMeterY());
    }
    QImage& converted = cataracts ? output : work;
    tw::ConvertImage(Mode, ViewOf(std::as_const(work)), ViewOf(converted), CancelRequest(),
                     [this](int y) {
                         if (y > 0 && HasProgressBar) {
                             StepProgress();
                         }
                     });
    *rBMP = std::move(converted);
}

void IMG_Conv::StepProgress() {
    // The worker object lives on the user-interface thread; the bar is looked at only there.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (Prog) {
                Prog->setValue(Prog->value() + 1);
            }
        },
        Qt::BlockingQueuedConnection);
}

} // namespace tw
