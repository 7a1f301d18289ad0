#include "controls/hint.h"

#include <QTextDocument>
#include <QWidget>

namespace tw {

QString ShortHint(const QString& hint) {
    const auto bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
    const auto bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString PlainToolTip(const QString& text) {
    // Tooltips guess rich text; a text that looks like markup is escaped and shown as written.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void SetHint(QWidget& widget, const QString& hint) {
    widget.setToolTip(PlainToolTip(ShortHint(hint)));
    widget.setStatusTip(LongHint(hint));
}

} // namespace tw
