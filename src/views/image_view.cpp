#include "views/image_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace tw {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setFixedSize(0, 0);
}

void ImageView::SetPicture(const QImage& picture) {
    picture_ = picture;
    // A picture with a device pixel ratio takes as many logical pixels as it covers.
    setFixedSize(picture_.deviceIndependentSize().toSize());
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace tw
