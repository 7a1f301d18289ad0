#include "acc/acc_control_interface.h"

#include "acc/acc_item_interface.h"
#include "acc/acc_qt_mapping.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace tw::acc {
namespace {

// The caret and the selection of the two kinds of text widget; other controls have none.
struct Caret {
    int position = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
};

Caret CaretOf(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        return {line->cursorPosition(), start, start + line->selectionLength()};
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        const QTextCursor cursor = plain->textCursor();
        return {cursor.position(), cursor.selectionStart(), cursor.selectionEnd()};
    }
    return {};
}

void SetCaret(QWidget* widget, int anchor, int position) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setSelection(anchor, position - anchor);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

} // namespace

AccControlInterface::AccControlInterface(AccControl& control)
    : QAccessibleWidget(&control.Widget()) {}

AccControlInterface::~AccControlInterface() {
    for (QAccessible::Id id : std::as_const(FItems)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

AccControl& AccControlInterface::Control() const {
    return *AccControlOf(widget());
}

bool AccControlInterface::isValid() const {
    return QAccessibleWidget::isValid() && AccControlOf(widget());
}

QString AccControlInterface::Value() const {
    return text(QAccessible::Value);
}

QAccessible::Role AccControlInterface::role() const {
    return QtRole(Control(), ChildIdSelf);
}

bool AccControlInterface::IsTextRole() const {
    return role() == QAccessible::EditableText;
}

QAccessible::State AccControlInterface::state() const {
    QAccessible::State state = QtState(Control(), ChildIdSelf);
    // What the desktop needs besides the state word.
    state.invisible = !widget()->isVisible();
    state.offscreen = state.invisible;
    state.checkable = role() == QAccessible::CheckBox;
    state.editable = IsTextRole() && !state.readOnly;
    state.multiLine = qobject_cast<QPlainTextEdit*>(widget()) != nullptr;
    return state;
}

QString AccControlInterface::text(QAccessible::Text t) const {
    const QString answer = QtText(Control(), ChildIdSelf, t).value_or(QAccessibleWidget::text(t));
    if (!answer.isEmpty())
        return answer;
    // Where the model is silent, what the window gave the widget for listeners.
    switch (t) {
    case QAccessible::Name:
        return widget()->accessibleName();
    case QAccessible::Description:
        return widget()->accessibleDescription();
    default:
        return answer;
    }
}

void AccControlInterface::setText(QAccessible::Text t, const QString& text) {
    SetQtText(Control(), ChildIdSelf, t, text);
}

QRect AccControlInterface::rect() const {
    return QtRect(Control(), ChildIdSelf).value_or(QAccessibleWidget::rect());
}

int AccControlInterface::childCount() const {
    int count = 0;
    Control().get_accChildCount(count);
    return count;
}

// Child ids that are list items become item objects; the others name child controls, which
// the desktop knows by their widgets, family members or not.
QAccessibleInterface* AccControlInterface::child(int index) const {
    const int id = index + 1;
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (QtRole(Control(), id) != QAccessible::ListItem) {
        return QAccessible::queryAccessibleInterface(Control().ChildControl(id));
    }
    if (!FItems.contains(id)) {
        FItems.insert(
            id, QAccessible::registerAccessibleInterface(new AccItemInterface(Control(), id)));
    }
    return QAccessible::accessibleInterface(FItems.value(id));
}

int AccControlInterface::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    if (const auto* item = dynamic_cast<const AccItemInterface*>(child)) {
        return FItems.contains(item->ChildId()) ? item->ChildId() - 1 : -1;
    }
    auto* control = qobject_cast<QWidget*>(child->object());
    return static_cast<int>(Control().ChildControls().indexOf(control));
}

QAccessibleInterface* AccControlInterface::childAt(int x, int y) const {
    Variant hit;
    if (Control().accHitTest(x, y, hit) != HResult::Ok) {
        return nullptr;
    }
    if (hit.vt == Variant::Type::Dispatch) {
        return QAccessible::queryAccessibleInterface(hit.pdispVal);
    }
    return hit.vt == Variant::Type::I4 && hit.lVal > 0 ? child(hit.lVal - 1) : nullptr;
}

void* AccControlInterface::interface_cast(QAccessible::InterfaceType type) {
    const bool slider = role() == QAccessible::Slider;
    switch (type) {
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface*>(this);
    case QAccessible::ValueInterface:
        return slider ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    case QAccessible::TextInterface:
        return slider ? nullptr : static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return IsTextRole() || role() == QAccessible::ComboBox
                   ? static_cast<QAccessibleEditableTextInterface*>(this)
                   : nullptr;
    default:
        return nullptr;
    }
}

// A push button the model gives no default action is still pressed as a click presses it.
bool AccControlInterface::PressesAsButton() const {
    return Control().DefaultActionKind() == AccControl::DefaultAction::None &&
           qobject_cast<QAbstractButton*>(widget()) != nullptr;
}

QString AccControlInterface::ActionName() const {
    if (PressesAsButton())
        return pressAction();
    switch (Control().DefaultActionKind()) {
    case AccControl::DefaultAction::Click:
        return pressAction();
    case AccControl::DefaultAction::Toggle:
        return toggleAction();
    case AccControl::DefaultAction::Step:
        return QStringLiteral("Step");
    case AccControl::DefaultAction::None:
        break;
    }
    return {};
}

QStringList AccControlInterface::actionNames() const {
    QStringList names;
    if (const QString name = ActionName(); !name.isEmpty()) {
        names.append(name);
    }
    if (state().focusable) {
        names.append(setFocusAction());
    }
    return names;
}

QString AccControlInterface::localizedActionDescription(const QString& name) const {
    QString description;
    if (name == ActionName()) {
        Control().get_accDefaultAction(ChildIdSelf, description);
    }
    return description.isEmpty() ? QAccessibleActionInterface::localizedActionDescription(name)
                                 : description;
}

void AccControlInterface::doAction(const QString& name) {
    if (name == setFocusAction()) {
        Control().accSelect(SelFlag::TakeFocus, ChildIdSelf);
    } else if (name == ActionName() && PressesAsButton()) {
        // As Qt's own buttons do: shown pressed, clicked a moment later, so the client's call
        // returns before a click handler opens a modal window.
        if (widget()->isEnabled())
            qobject_cast<QAbstractButton*>(widget())->animateClick();
    } else if (name == ActionName()) {
        Control().accDoDefaultAction(ChildIdSelf);
    }
}

QStringList AccControlInterface::keyBindingsForAction(const QString& name) const {
    const QString shortcut = text(QAccessible::Accelerator);
    return name == ActionName() && !shortcut.isEmpty() ? QStringList{shortcut} : QStringList{};
}

QVariant AccControlInterface::currentValue() const {
    return Value().toInt();
}

void AccControlInterface::setCurrentValue(const QVariant& value) {
    Control().put_accValue(ChildIdSelf, QString::number(qRound(value.toDouble())));
}

QVariant AccControlInterface::maximumValue() const {
    auto* slider = qobject_cast<QAbstractSlider*>(widget());
    return slider ? slider->maximum() : 0;
}

QVariant AccControlInterface::minimumValue() const {
    auto* slider = qobject_cast<QAbstractSlider*>(widget());
    return slider ? slider->minimum() : 0;
}

QVariant AccControlInterface::minimumStepSize() const {
    return 1;
}

void AccControlInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const Caret caret = CaretOf(widget());
    const bool exists = selectionIndex == 0 && caret.selectionEnd > caret.selectionStart;
    *startOffset = exists ? caret.selectionStart : 0;
    *endOffset = exists ? caret.selectionEnd : 0;
}

int AccControlInterface::selectionCount() const {
    const Caret caret = CaretOf(widget());
    return caret.selectionEnd > caret.selectionStart ? 1 : 0;
}

void AccControlInterface::addSelection(int startOffset, int endOffset) {
    SetCaret(widget(), startOffset, endOffset);
}

void AccControlInterface::removeSelection(int /*selectionIndex*/) {
    const int position = cursorPosition();
    SetCaret(widget(), position, position);
}

void AccControlInterface::setSelection(int /*selectionIndex*/, int startOffset, int endOffset) {
    SetCaret(widget(), startOffset, endOffset);
}

int AccControlInterface::cursorPosition() const {
    return CaretOf(widget()).position;
}

void AccControlInterface::setCursorPosition(int position) {
    SetCaret(widget(), position, position);
}

QString AccControlInterface::text(int startOffset, int endOffset) const {
    return Value().mid(startOffset, endOffset - startOffset);
}

int AccControlInterface::characterCount() const {
    return static_cast<int>(Value().size());
}

QRect AccControlInterface::characterRect(int /*offset*/) const {
    return {};
}

int AccControlInterface::offsetAtPoint(const QPoint& /*point*/) const {
    return -1;
}

void AccControlInterface::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString AccControlInterface::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccControlInterface::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void AccControlInterface::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void AccControlInterface::replaceText(int startOffset, int endOffset, const QString& text) {
    QString value = Value();
    value.replace(startOffset, endOffset - startOffset, text);
    Control().put_accValue(ChildIdSelf, value);
}

} // namespace tw::acc
