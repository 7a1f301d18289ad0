#pragma once
// A panel divided into rows and columns of fixed percentages. Its controls fill their cells'
// width and keep their own height, centred in the cell, so they follow whatever size the
// window's layout gives the panel.

#include <QList>
#include <QWidget>

#include <initializer_list>

namespace tw {

class GridPanel : public QWidget {
    Q_OBJECT

public:
    GridPanel(std::initializer_list<int> columnPercents, std::initializer_list<int> rowPercents,
              QWidget* parent = nullptr);

    // Puts control into the cell (row, column), spanning columnSpan columns.
    void AddControl(QWidget* control, int row, int column, int columnSpan = 1);
    // The narrowest width at which every control's cell is as wide as the control needs: its
    // minimum width, and a label's or a button's whole caption.
    int NarrowestWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Cell {
        QWidget* control;
        int row;
        int column;
        int columnSpan;
    };

    void PlaceControls();
    // Where the band i of a total length starts, by cumulative percentage.
    static int BandStart(const QList<int>& percents, int i, int total);

    QList<int> columns_;
    QList<int> rows_;
    QList<Cell> cells_;
};

} // namespace tw
