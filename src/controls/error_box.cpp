#include "controls/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace tw {

namespace {

void ShowPlainBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& message) {
    // Shown as written: a message may quote a file name or a translation that looks like markup.
    QMessageBox box(icon, title, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ShowErrorBox(QWidget* parent, const QString& message) {
    ShowPlainBox(parent, QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message);
}

void ShowWarningBox(QWidget* parent, const QString& message) {
    ShowPlainBox(parent, QMessageBox::Warning, parent ? parent->window()->windowTitle() : QString(),
                 message);
}

} // namespace tw
