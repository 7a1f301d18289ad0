#include "acc/acc_control.h"

#include <QWidget>

namespace tw::acc {

TAccControl::TAccControl(QWidget* widget) : FWidget(*widget) {}

TAccControl* AccControlOf(QWidget* widget) {
    return dynamic_cast<TAccControl*>(widget);
}

TAccControl* TAccControl::Link(NavDir direction) const {
    return AccControlOf(FLinks.at(static_cast<std::size_t>(direction) - 1).data());
}

void TAccControl::SetLink(NavDir direction, TAccControl* target) {
    FLinks.at(static_cast<std::size_t>(direction) - 1) = target ? &target->Widget() : nullptr;
}

QList<QWidget*> TAccControl::ChildControls() const {
    QList<QWidget*> controls;
    for (QObject* child : FWidget.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !widget->objectName().startsWith(u"qt_")) {
            controls.append(widget);
        }
    }
    return controls;
}

QWidget* TAccControl::ChildControl(int n) const {
    const QList<QWidget*> controls = ChildControls();
    return n >= 1 && n <= controls.size() ? controls.at(n - 1) : nullptr;
}

QWidget* TAccControl::FamilyChildControl(int n) const {
    QWidget* control = ChildControl(n);
    return AccControlOf(control) ? control : nullptr;
}

HResult TAccControl::FamilyChild(int child, QWidget*& object) const {
    object = child == ChildIdSelf ? &FWidget : FamilyChildControl(child);
    return HResult::Ok;
}

bool TAccControl::IsWindowed(const QWidget& child) {
    // Labels, images and shapes cannot take the focus; they play the part of controls
    // without a window of their own.
    return child.focusPolicy() != Qt::NoFocus;
}

int TAccControl::ChildControlAt(int x, int y, bool includeWindowed) const {
    const QPoint point = FWidget.mapFromGlobal(QPoint(x, y));
    const QList<QWidget*> controls = ChildControls();
    for (auto i = controls.size(); i-- > 0;) {
        const QWidget& control = *controls.at(i);
        if (!control.isHidden() && control.geometry().contains(point) &&
            (includeWindowed || !IsWindowed(control))) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

Location TAccControl::ScreenLocation(const QWidget& widget) {
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    const QSize outer = widget.isWindow() ? widget.frameGeometry().size() : widget.size();
    return {origin.x(), origin.y(), outer.width(), outer.height()};
}

std::uint32_t TAccControl::FocusBits() const {
    std::uint32_t bits = State::Focusable;
    if (!FWidget.isEnabled()) {
        bits |= State::Unavailable;
    }
    if (FWidget.hasFocus()) {
        bits |= State::Focused;
    }
    return bits;
}

std::uint32_t TAccControl::StateBits() const {
    return FocusBits();
}

void TAccControl::HelpTopic(QString& file, int& topic) const {
    file = FHelpPath;
    topic = FHelpContext;
}

HResult TAccControl::get_accParent(QWidget*& parent) const {
    parent = FWidget.parentWidget() ? FWidget.parentWidget() : &FWidget;
    return HResult::Ok;
}

HResult TAccControl::get_accChildCount(int& count) const {
    count = 0;
    return HResult::Ok;
}

HResult TAccControl::get_accChild(int child, QWidget*& object) const {
    object = child == ChildIdSelf ? &FWidget : nullptr;
    return HResult::Ok;
}

HResult TAccControl::get_accName(int child, QString& name) const {
    name = child == ChildIdSelf ? FName : QString();
    return HResult::Ok;
}

HResult TAccControl::get_accValue(int child, QString& value) const {
    value = child == ChildIdSelf ? ValueText() : QString();
    return HResult::Ok;
}

HResult TAccControl::get_accDescription(int child, QString& description) const {
    description = child == ChildIdSelf ? FDesc : QString();
    return HResult::Ok;
}

HResult TAccControl::get_accState(int child, Variant& state) const {
    state = Variant::I4(child == ChildIdSelf ? static_cast<std::int32_t>(StateBits()) : 0);
    return HResult::Ok;
}

HResult TAccControl::get_accHelp(int /*child*/, QString& help) const {
    // The long part of the hint; see hint.h.
    help = FWidget.statusTip();
    return HResult::Ok;
}

HResult TAccControl::get_accHelpTopic(QString& file, int child, int& topic) const {
    file.clear();
    topic = 0;
    if (child == ChildIdSelf) {
        HelpTopic(file, topic);
    }
    return HResult::Ok;
}

HResult TAccControl::get_accKeyboardShortcut(int /*child*/, QString& shortcut) const {
    shortcut.clear();
    return HResult::Ok;
}

HResult TAccControl::get_accFocus(Variant& child) const {
    child = FWidget.hasFocus() ? Variant::I4(ChildIdSelf) : Variant{};
    return HResult::Ok;
}

HResult TAccControl::get_accSelection(Variant& children) const {
    children = Variant::I4(ChildIdSelf);
    return HResult::Ok;
}

HResult TAccControl::get_accDefaultAction(int /*child*/, QString& action) const {
    action = FAcDesc;
    return HResult::Ok;
}

HResult TAccControl::TakeFocusOnSelect(int flags, int child, bool honourRemove) {
    if (child == ChildIdSelf && !(honourRemove && (flags & SelFlag::RemoveSelection))) {
        FWidget.setFocus();
    }
    return HResult::Ok;
}

HResult TAccControl::accSelect(int flags, int child) {
    return TakeFocusOnSelect(flags, child, false);
}

HResult TAccControl::accLocation(Location& location, int child) const {
    if (child != ChildIdSelf) {
        return HResult::False;
    }
    location = ScreenLocation(FWidget);
    return HResult::Ok;
}

HResult TAccControl::NavigateLink(NavDir direction, Variant& end) const {
    if (direction < NavDir::Up || direction > NavDir::LastChild) {
        return HResult::Ok;
    }
    if (TAccControl* target = Link(direction)) {
        end = Variant::Dispatch(&target->Widget());
        return HResult::Ok;
    }
    return HResult::False;
}

int TAccControl::NavigableChildCount() const {
    return ChildControlCount();
}

HResult TAccControl::NavigateFromChild(NavDir direction, int n, Variant& end) const {
    QWidget* neighbour = nullptr;
    if (direction == NavDir::Next) {
        neighbour = FamilyChildControl(n + 1);
    } else if (direction == NavDir::Previous) {
        neighbour = FamilyChildControl(n - 1);
    } else {
        return HResult::Ok;
    }
    if (!neighbour) {
        return HResult::False;
    }
    end = Variant::Dispatch(neighbour);
    return HResult::Ok;
}

HResult TAccControl::accNavigate(NavDir direction, int start, Variant& end) const {
    end = {};
    if (start == ChildIdSelf) {
        return NavigateLink(direction, end);
    }
    if (start < 1 || start > NavigableChildCount()) {
        return HResult::False;
    }
    return NavigateFromChild(direction, start, end);
}

HResult TAccControl::accHitTest(int x, int y, Variant& child) const {
    child = Variant::I4(ChildControlAt(x, y, false));
    return HResult::Ok;
}

} // namespace tw::acc
