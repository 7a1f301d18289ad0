#include "about/about_page_accessible.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace tw {

AboutPageAccessible::AboutPageAccessible(QTextEdit& page)
    : QAccessibleWidget(&page, QAccessible::Document) {}

QTextEdit& AboutPageAccessible::page() const {
    return *static_cast<QTextEdit*>(widget());
}

void* AboutPageAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AboutPageAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString AboutPageAccessible::text(QAccessible::Text kind) const {
    // The page is its own value: a reader asking for it gets the text, not the markup.
    if (kind == QAccessible::Value)
        return PlainText();
    return QAccessibleWidget::text(kind);
}

QString AboutPageAccessible::PlainText() const {
    return page().document()->toPlainText();
}

void AboutPageAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = page().textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int AboutPageAccessible::selectionCount() const {
    return page().textCursor().hasSelection() ? 1 : 0;
}

void AboutPageAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AboutPageAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = page().textCursor();
    cursor.clearSelection();
    page().setTextCursor(cursor);
}

void AboutPageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int last = characterCount();
    QTextCursor cursor = page().textCursor();
    cursor.setPosition(std::clamp(startOffset, 0, last));
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    page().setTextCursor(cursor);
}

int AboutPageAccessible::cursorPosition() const {
    return page().textCursor().position();
}

void AboutPageAccessible::setCursorPosition(int position) {
    QTextCursor cursor = page().textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    page().setTextCursor(cursor);
}

QString AboutPageAccessible::text(int startOffset, int endOffset) const {
    const QString plain = PlainText();
    if (endOffset < 0 || endOffset > plain.size())
        endOffset = int(plain.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return plain.mid(startOffset, endOffset - startOffset);
}

int AboutPageAccessible::characterCount() const {
    return int(PlainText().size());
}

QRect AboutPageAccessible::characterRect(int offset) const {
    QTextCursor cursor(page().document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    QRect rect = page().cursorRect(cursor);
    // A character's own width, where the layout knows it.
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect next = page().cursorRect(cursor);
    if (next.top() == rect.top() && next.left() > rect.left())
        rect.setRight(next.left() - 1);
    return QRect(page().viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int AboutPageAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = page().viewport()->mapFromGlobal(point);
    if (!page().viewport()->rect().contains(local))
        return -1;
    return page().cursorForPosition(local).position();
}

void AboutPageAccessible::scrollToSubstring(int startIndex, int endIndex) {
    QTextCursor cursor(page().document());
    cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
    page().setTextCursor(cursor);
    page().ensureCursorVisible();
    cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
    page().setTextCursor(cursor);
    page().ensureCursorVisible();
}

QString AboutPageAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run per paragraph; the page has no formatting a listener needs.
    const QTextBlock block = page().document()->findBlock(std::max(0, offset));
    *startOffset = block.isValid() ? block.position() : 0;
    *endOffset = block.isValid() ? block.position() + block.length() - 1 : characterCount();
    return {};
}

} // namespace tw
