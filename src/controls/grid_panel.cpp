#include "controls/grid_panel.h"

#include <QAbstractButton>
#include <QLabel>
#include <algorithm>

namespace tw {
namespace {
// Horizontal room between neighbouring controls.
constexpr int kCellPadding = 2;

// What a label's or a button's caption needs, its box or frame included; 0 without one.
int CaptionWidth(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    const bool captioned =
        (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
    return captioned ? control.minimumSizeHint().width() : 0;
}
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

int GridPanel::NarrowestWidth() const {
    int narrowest = 0;
    for (const Cell& cell : cells_) {
        const QWidget& control = *cell.control;
        const int need = std::max(control.minimumWidth(), CaptionWidth(control)) + kCellPadding;
        int percent = 0;
        for (int j = cell.column; j < cell.column + cell.columnSpan; ++j)
            percent += columns_[j];
        // Both ends of a band round down, so a band may be a pixel short of its percentage.
        narrowest = std::max(narrowest, ((need + 1) * 100 + percent - 1) / percent);
    }
    return narrowest;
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
