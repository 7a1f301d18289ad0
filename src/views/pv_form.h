#pragma once
// The parallel view: a maximised window of its own showing one screen capture six ways side by
// side, each pane with its caption. The screen window draws into its picture.

#include <QWidget>

class QScrollArea;

namespace tw {

class TPictureBox;

class TpvForm : public QWidget {
    Q_OBJECT

public:
    // No owner: a top-level window of its own; it deletes itself when closed.
    explicit TpvForm(const QFont& font, const QString& caption);

    QScrollArea* ScrollBox1;
    TPictureBox* Image1;

    // Whether the window manager has given the window its maximised size since it was shown.
    bool Placed() const { return placed_; }
    // Shows the picture after the screen window has drawn into it.
    void PictureChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace tw
