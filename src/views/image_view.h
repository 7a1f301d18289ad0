#pragma once
// Shows a picture at its natural size and takes that size itself, for a scroll area around it.
// A picture with a device pixel ratio shows one of its pixels per device pixel.

#include <QImage>
#include <QWidget>

namespace tw {

class ImageView : public QWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    // Shows a copy of the picture (pixels shared until either side changes).
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace tw
