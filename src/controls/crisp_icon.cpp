#include "controls/crisp_icon.h"

namespace tw {
namespace {

// The ratios desktops offer, from 125 % to 400 %.
constexpr qreal kRatios[] = {1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0, 4.0};

} // namespace

QPixmap CrispPixmap(const QString& pixelArt, const QString& vector, QSize size, qreal ratio) {
    if (ratio == 1.0)
        return QPixmap(pixelArt);
    QPixmap picture = QIcon(vector).pixmap(size, ratio);
    if (picture.isNull())
        picture = QPixmap(pixelArt);
    return picture;
}

QIcon CrispIcon(const QString& pixelArt, const QString& vector, QSize size) {
    QIcon icon;
    const QIcon drawn(vector);
    // The pixel art serves its own size only; a larger one (a larger font) is drawn afresh.
    const QPixmap art(pixelArt);
    const QPixmap atOne = art.size() == size ? QPixmap() : drawn.pixmap(size, 1.0);
    icon.addPixmap(atOne.isNull() ? art : atOne);
    for (const qreal ratio : kRatios) {
        const QPixmap picture = drawn.pixmap(size, ratio);
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}

} // namespace tw
