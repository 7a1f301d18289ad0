#pragma once
// A hint is "short part|long part": the tooltip shows the short part and the status bar the
// long part; without "|" both are the whole text. On a widget the short part is its tooltip
// and the long part its status tip, which is also what accessibility clients get as help.

#include <QString>

class QWidget;

namespace tw {

QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);
// The text as a tooltip shows it literally, even when it looks like markup.
QString PlainToolTip(const QString& text);
void SetHint(QWidget& widget, const QString& hint);

} // namespace tw
