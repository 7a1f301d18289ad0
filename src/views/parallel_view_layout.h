#pragma once
// The arithmetic of the parallel view: how large each of its six panes is, where each pane goes,
// and which simulation each pane shows.

#include <QPoint>
#include <QSize>

namespace tw {

struct ParallelViewLayout {
    bool portrait = false; // two columns by three rows instead of three by two
    QSize cell;            // one pane and the line of button face right and below it
    QSize pane;            // cell less one pixel each way
    QSize view;            // the whole picture: every cell
};

// Cells as large as the image where they fit into a third by a half of the client area (a
// half by a third on a portrait monitor); otherwise the image shrunk by the first whole
// percentage from 99 down to 10 that fits; failing that, the available cell itself.
ParallelViewLayout LayOutParallelView(QSize image, QSize client, bool portrait);

// Panes in reading order: 0 unconverted, 1 protanopia, 2 deuteranopia, 3 tritanopia,
// 4 cataracts, 5 grayscale. The upper-left corner of pane p.
QPoint PanePosition(const ParallelViewLayout& layout, int p);

} // namespace tw
