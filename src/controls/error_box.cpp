#include "controls/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tw {

void ShowErrorBox(QWidget* parent, const QString& message) {
    // Shown as written: a message may quote a file name or a translation that looks like markup.
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tw
