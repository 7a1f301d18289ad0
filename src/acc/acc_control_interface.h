#pragma once
// The desktop's accessible object for a family control (on Linux, what AT-SPI clients see):
// name, description, role, states, value, default action, shortcut, help, children and hit
// testing, all read from and written through the control's model.
//
// The value is a number for sliders and text for the others. Where the model has no answer
// the desktop needs (a push button's location, whether a widget is shown, a slider's range,
// the caret of a text), the widget gives it; so do its accessible name and description where
// the model's are empty.

#include "acc/acc_control.h"

#include <QAccessibleWidget>
#include <QHash>

namespace tw::acc {

class AccControlInterface : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit AccControlInterface(AccControl& control);
    ~AccControlInterface() override;

    bool isValid() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Actions: the default action, and taking the focus.
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    // Sliders.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // The value as text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Writing the value as text.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    AccControl& Control() const;
    QString Value() const;
    QString ActionName() const;
    bool PressesAsButton() const;
    bool IsTextRole() const;

    // The list items handed out as children, by child id; the cache owns them.
    mutable QHash<int, QAccessible::Id> FItems;
};

} // namespace tw::acc
