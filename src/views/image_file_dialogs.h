#pragma once
// The file dialogs of the image windows and their Save command: the open dialog offers every
// picture the windows read; the save dialog BMP and JPEG with JPEG chosen at first, and the
// filter, not the name, deciding the format written. Both start where the user's pictures are.

#include <QFileDialog>

class QImage;

namespace tw {

// An open or save dialog for picture files, named for tests and screen readers.
QFileDialog* ImageFileDialog(const char* name, QFileDialog::AcceptMode mode, QWidget* parent);

// Whether the name ends in an extension the open dialog offers (.bmp, .jpg, .jpeg or .png, in
// any case).
bool HasPictureName(const QString& path);

// Runs the dialog in the folder of shownFile, else in the last folder a dialog was confirmed in,
// else in the user's Pictures folder. The chosen file, or an empty text when the user cancels.
QString RunImageFileDialog(QFileDialog* dialog, const QString& shownFile = {});

// Runs the save dialog and writes picture: filter 1 as BMP, filter 2 as JPEG of quality 75,
// whatever the chosen name's extension; a name without one gets the filter's. Nothing happens
// when the user cancels. Throws with the reason when the file cannot be written.
void SaveImageAs(QFileDialog* dialog, const QImage& picture, const QString& shownFile = {});

} // namespace tw
