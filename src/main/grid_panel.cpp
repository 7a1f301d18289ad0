#include "main/grid_panel.h"

#include <algorithm>

namespace tw {
namespace {
// Horizontal room between neighbouring controls.
constexpr int kCellPadding = 2;
} // namespace

GridPanel::GridPanel(std::initializer_list<int> columnPercents,
                     std::initializer_list<int> rowPercents, QWidget* parent)
    : QWidget(parent), columns_(columnPercents), rows_(rowPercents) {}

void GridPanel::AddControl(QWidget* control, int row, int column, int columnSpan) {
    control->setParent(this);
    cells_.append({control, row, column, columnSpan});
    PlaceControls();
}

void GridPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceControls();
}

int GridPanel::BandStart(const QList<int>& percents, int i, int total) {
    int percent = 0;
    for (int j = 0; j < i; ++j)
        percent += percents[j];
    return total * percent / 100;
}

void GridPanel::PlaceControls() {
    for (const Cell& cell : std::as_const(cells_)) {
        const int left = BandStart(columns_, cell.column, width());
        const int right = BandStart(columns_, cell.column + cell.columnSpan, width());
        const int top = BandStart(rows_, cell.row, height());
        const int bottom = BandStart(rows_, cell.row + 1, height());
        const int cellHeight = bottom - top;
        const int height = std::max(cell.control->minimumHeight(),
                                    std::min({cell.control->sizeHint().height(),
                                              cell.control->maximumHeight(), cellHeight}));
        cell.control->setGeometry(left + kCellPadding / 2, top + (cellHeight - height) / 2,
                                  right - left - kCellPadding, height);
    }
}

} // namespace tw
