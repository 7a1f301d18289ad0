#include "views/parallel_view_layout.h"

namespace tw {

ParallelViewLayout LayOutParallelView(QSize image, QSize client, bool portrait) {
    const int columns = portrait ? 2 : 3;
    const int rows = portrait ? 3 : 2;
    const int aw = client.width() / columns;
    const int ah = client.height() / rows;
    const int iw = image.width();
    const int ih = image.height();
    const auto fits = [aw, ah](int w, int h) { return w <= aw && h <= ah; };

    QSize cell(aw, ah);
    if (fits(iw, ih)) {
        cell = QSize(iw, ih);
    } else {
        for (int n = 99; n >= 10; --n) {
            if (fits(iw * n / 100, ih * n / 100)) {
                cell = QSize(iw * n / 100, ih * n / 100);
                break;
            }
        }
    }
    ParallelViewLayout layout;
    layout.portrait = portrait;
    layout.cell = cell;
    layout.pane = cell - QSize(1, 1);
    layout.view = QSize(columns * cell.width(), rows * cell.height());
    return layout;
}

QPoint PanePosition(const ParallelViewLayout& layout, int p) {
    const int columns = layout.portrait ? 2 : 3;
    return {(p % columns) * (layout.pane.width() + 1), (p / columns) * (layout.pane.height() + 1)};
}

} // namespace tw
