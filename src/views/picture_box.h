#pragma once
// An image control: shows its picture at its upper-left corner, at whatever size the window
// gives it. A screen reader sees a graphic with the control's accessible name (and the
// parallel view, which holds one, as a window).

#include <QImage>
#include <QWidget>

namespace tw {

class TPictureBox : public QWidget {
    Q_OBJECT

public:
    explicit TPictureBox(QWidget* parent = nullptr);

    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // Shows a changed picture.
    void PictureChanged() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace tw
