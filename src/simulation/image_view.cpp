#include "simulation/image_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace tw {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setFixedSize(0, 0);
}

void ImageView::SetPicture(const QImage& picture) {
    picture_ = picture;
    setFixedSize(picture_.size());
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

} // namespace tw
