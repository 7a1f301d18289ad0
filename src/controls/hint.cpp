#include "controls/hint.h"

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

void SetHint(QWidget& widget, const QString& hint) {
    widget.setToolTip(ShortHint(hint));
    widget.setStatusTip(LongHint(hint));
}

} // namespace tw
