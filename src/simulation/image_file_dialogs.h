#pragma once
// The file dialogs of the image windows and their Save command: BMP and JPEG filters with
// JPEG chosen at first, and the filter, not the name, deciding the format written.

#include <QFileDialog>

class QImage;

namespace tw {

// An open or save dialog for BMP and JPEG files, named for tests and screen readers.
QFileDialog* ImageFileDialog(const char* name, QFileDialog::AcceptMode mode, QWidget* parent);

// Runs the save dialog and writes picture: filter 1 as BMP, filter 2 as JPEG of quality 75,
// whatever the chosen name's extension; a name without one gets the filter's. Nothing happens
// when the user cancels. Throws with the reason when the file cannot be written.
void SaveImageAs(QFileDialog* dialog, const QImage& picture);

} // namespace tw
