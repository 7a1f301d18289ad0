#include "simulation/conversion_worker.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <stdexcept>

namespace tw {

TConversionWorker::TConversionWorker(QImage source, int mode, QImage* result)
    : BMP(std::move(source)), rBMP(result), Mode(mode) {
    // The thread object lives on the user-interface thread, so this arrives there, queued.
    connect(this, &QThread::finished, this, &TConversionWorker::DeliverCompletion);
}

void TConversionWorker::Cancel() {
    cancel_.store(true);
}

bool TConversionWorker::Cancelled() const {
    return cancel_.load();
}

void TConversionWorker::run() {
    try {
        ConvertImage();
    } catch (const std::exception& e) {
        failure_ = QString::fromUtf8(e.what());
    }
    BMP = QImage();
}

void TConversionWorker::DeliverCompletion() {
    wait(); // the thread has emitted its last signal; let it end before it is deleted
    const bool attached = failure_.isEmpty();
    if (!attached) {
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), failure_);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    emit Completed(attached);
    deleteLater();
}

QImage Unshared24Bits(QImage image) {
    if (image.isNull()) {
        throw std::runtime_error("There is no image to convert.");
    }
    image.convertTo(QImage::Format_BGR888);
    image.detach();
    if (image.isNull()) {
        throw std::runtime_error("There is not enough memory to convert the image.");
    }
    return image;
}

QImage Blank24Bits(QSize size) {
    QImage blank(size, QImage::Format_BGR888);
    if (blank.isNull()) {
        throw std::runtime_error("There is not enough memory to convert the image.");
    }
    blank.fill(0);
    return blank;
}

} // namespace tw
