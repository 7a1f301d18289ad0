#include "views/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace tw {
namespace {

QAccessibleInterface* SimulationAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("tw::TPictureBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // The parallel view is a plain top-level widget; announce it as the window it is.
    if (className == QLatin1String("tw::TpvForm"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(SimulationAccessible);
        return true;
    }();
    (void)installed;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    // A picture with a device pixel ratio shows one image pixel per device pixel.
    painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace tw
