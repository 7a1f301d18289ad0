#include "views/pv_form.h"

#include "views/picture_box.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tw {
namespace {

constexpr int kDesignWidth = 1180;
constexpr int kDesignHeight = 753;
constexpr int kImageMargin = 3;

} // namespace

TpvForm::TpvForm(const QFont& font, const QString& caption) : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("pvForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(font);
    setWindowTitle(caption);
    resize(kDesignWidth, kDesignHeight);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setAccessibleName(QStringLiteral("Parallel View Scroll Box"));
    auto* inner = new QWidget;
    Image1 = new TPictureBox(inner);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(kImageMargin, kImageMargin);
    Image1->setAccessibleName(QStringLiteral("Parallel View Image"));
    ScrollBox1->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);
}

void TpvForm::PictureChanged() {
    const QSize size = Image1->Picture().size();
    if (Image1->size() != size) {
        Image1->resize(size);
        ScrollBox1->widget()->resize(size + QSize(kImageMargin, kImageMargin));
    }
    Image1->PictureChanged();
}

void TpvForm::showEvent(QShowEvent* event) {
    placed_ = false;
    QWidget::showEvent(event);
}

void TpvForm::resizeEvent(QResizeEvent* event) {
    if (isVisible() && (windowState() & Qt::WindowMaximized) &&
        size() != QSize(kDesignWidth, kDesignHeight))
        placed_ = true;
    QWidget::resizeEvent(event);
}

// Escape closes the view, as it closes the screen window.
void TpvForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tw
