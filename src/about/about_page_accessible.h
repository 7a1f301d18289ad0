#pragma once
// What a screen reader sees of the about page: a read-only document whose text it can read
// line by line and whole, with the caret the keyboard moves. Qt shows a read-only text browser
// as a label, which a screen reader names and never reads.

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class QTextEdit;

namespace tw {

class AboutPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AboutPageAccessible(QTextEdit& page);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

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

private:
    QTextEdit& page() const;
    // The page's text as offsets count it: one character per paragraph end.
    QString PlainText() const;
};

} // namespace tw
