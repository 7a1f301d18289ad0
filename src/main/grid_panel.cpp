#include "main/grid_panel.h"

#include <algorithm>

namespace tw {
namespace {
// Horizontal room between neighbouring controls.
constexpr int kCellPadding = 2;
} // namespace

TGridPanel::TGridPanel(std::initializer_list<int> columnPercents,
                       std::initializer_list<int> rowPercents, QWidget* parent)
    : QWidget(parent), FColumns(columnPercents), FRows(rowPercents) {}

void TGridPanel::AddControl(QWidget* control, int row, int column, int columnSpan) {
    control->setParent(this);
    FCells.append({control, row, column, columnSpan});
    PlaceControls();
}

void TGridPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceControls();
}

int TGridPanel::BandStart(const QList<int>& percents, int i, int total) {
    int percent = 0;
    for (int j = 0; j < i; ++j)
        percent += percents[j];
    return total * percent / 100;
}

void TGridPanel::PlaceControls() {
    for (const Cell& cell : std::as_const(FCells)) {
        const int left = BandStart(FColumns, cell.column, width());
        const int right = BandStart(FColumns, cell.column + cell.columnSpan, width());
        const int top = BandStart(FRows, cell.row, height());
        const int bottom = BandStart(FRows, cell.row + 1, height());
        const int cellHeight = bottom - top;
        const int height = std::max(cell.control->minimumHeight(),
                                    std::min({cell.control->sizeHint().height(),
                                              cell.control->maximumHeight(), cellHeight}));
        cell.control->setGeometry(left + kCellPadding / 2, top + (cellHeight - height) / 2,
                                  right - left - kCellPadding, height);
    }
}

} // namespace tw
