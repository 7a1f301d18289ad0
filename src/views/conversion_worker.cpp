#include "views/conversion_worker.h"

#include "platform/picture_memory.h"

#include <cstring>

#include <stdexcept>

namespace tw {

ConversionWorker::ConversionWorker(QImage source, SimulationMode mode, QImage* result)
    : BMP(std::move(source)), rBMP(result), Mode(mode) {
    // The thread object lives on the user-interface thread, so this arrives there, queued.
    connect(this, &QThread::finished, this, &ConversionWorker::DeliverCompletion);
}

void ConversionWorker::Cancel() {
    cancel_.store(true);
}

bool ConversionWorker::Cancelled() const {
    return cancel_.load();
}

void ConversionWorker::run() {
    try {
        ConvertImage();
    } catch (const std::exception& e) {
        failure_ = QString::fromUtf8(e.what());
    }
    BMP = QImage();
}

void ConversionWorker::DeliverCompletion() {
    wait(); // the thread has emitted its last signal; let it end before it is deleted
    emit Completed(failure_.isEmpty(), failure_);
    deleteLater();
}

QImage Shared24Bits(QImage image) {
    if (image.isNull()) {
        throw std::runtime_error("There is no image to convert.");
    }
    image.convertTo(QImage::Format_BGR888);
    if (image.isNull()) {
        throw std::runtime_error("There is not enough memory to convert the image.");
    }
    return image;
}

QImage Unshared24Bits(QImage image) {
    image = Shared24Bits(std::move(image));
    if (image.isDetached()) {
        return image;
    }
    QImage copy = Blank24Bits(image.size());
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 3;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(copy.scanLine(y), image.constScanLine(y), rowBytes);
    }
    copy.setDotsPerMeterX(image.dotsPerMeterX());
    copy.setDotsPerMeterY(image.dotsPerMeterY());
    return copy;
}

QImage Blank24Bits(QSize size) {
    QImage blank = platform::NewBgrImage(size);
    if (blank.isNull()) {
        throw std::runtime_error("There is not enough memory to convert the image.");
    }
    return blank;
}

} // namespace tw
