#pragma once
// Pictures sharp at every device pixel ratio. Each picture has a pixel-art form, drawn for ratio
// 1, and a vector form of the same design, drawn afresh for the device pixels of any other
// ratio; the small picture is never blown up.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tw {

// The picture of size (logical pixels) for ratio: the pixel art at 1, else the vector form
// drawn at size x ratio device pixels, with that device pixel ratio set.
QPixmap CrispPixmap(const QString& pixelArt, const QString& vector, QSize size, qreal ratio);

// An icon holding the pixel art and the vector form drawn for the common ratios, so whatever
// a style asks of it comes at its own device pixels. At a size other than the pixel art's, the
// vector form takes its place at ratio 1 too.
QIcon CrispIcon(const QString& pixelArt, const QString& vector, QSize size);

} // namespace tw
