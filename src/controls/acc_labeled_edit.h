#pragma once
// Single-line edit with its own caption label, placed above it in the same parent and moved,
// shown, hidden and enabled with it. The label names the edit for clients (its buddy).

#include "controls/acc_line_edit.h"

#include <QLabel>
#include <QPointer>

namespace tw {

class TAccLabeledEdit : public acc::AccLineEdit {
    Q_OBJECT

public:
    explicit TAccLabeledEdit(QWidget* parent = nullptr);
    ~TAccLabeledEdit() override;

    QLabel* EditLabel() const { return label_; }
    QString LabelCaption() const;
    void SetLabelCaption(const QString& caption);

    acc::HResult accSelect(int flags, int child) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceLabel();

    QPointer<QLabel> label_;
};

} // namespace tw
