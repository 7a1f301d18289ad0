#pragma once
// The object names of the controls Tab visits from the focus until it comes round again, for
// widget tests of a window's Tab order.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace tw::test {

inline QStringList TabStops(QWidget& window) {
    QStringList stops;
    QWidget* first = QApplication::focusWidget();
    for (QWidget* at = first; at && stops.size() < 20;) {
        stops.append(at->objectName());
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first || !window.isAncestorOf(at))
            break;
    }
    return stops;
}

} // namespace tw::test
