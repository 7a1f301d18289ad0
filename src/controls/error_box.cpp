#include "controls/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tw {

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), message);
}

} // namespace tw
