#include "acc/acc_control.h"

#include <QWidget>

namespace tw::acc {

AccControl::AccControl(QWidget* widget) : widget_(*widget) {}

AccControl* AccControlOf(QWidget* widget) {
    return dynamic_cast<AccControl*>(widget);
}

AccControl* AccControl::Link(NavDir direction) const {
    return AccControlOf(links_.at(static_cast<std::size_t>(direction) - 1).data());
}

void AccControl::SetLink(NavDir direction, AccControl* target) {
    links_.at(static_cast<std::size_t>(direction) - 1) = target ? &target->Widget() : nullptr;
}

QList<QWidget*> AccControl::ChildControls() const {
    QList<QWidget*> controls;
    for (QObject* child : widget_.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !widget->objectName().startsWith(u"qt_")) {
            controls.append(widget);
        }
    }
    return controls;
}

QWidget* AccControl::ChildControl(int n) const {
    const QList<QWidget*> controls = ChildControls();
    return n >= 1 && n <= controls.size() ? controls.at(n - 1) : nullptr;
}

QWidget* AccControl::FamilyChildControl(int n) const {
    QWidget* control = ChildControl(n);
    return AccControlOf(control) ? control : nullptr;
}

HResult AccControl::FamilyChild(int child, QWidget*& object) const {
    object = child == ChildIdSelf ? &widget_ : FamilyChildControl(child);
    return HResult::Ok;
}

bool AccControl::IsWindowed(const QWidget& child) {
    // Labels, images and shapes cannot take the focus; they play the part of controls
    // without a window of their own.
    return child.focusPolicy() != Qt::NoFocus;
}

int AccControl::ChildControlAt(int x, int y, bool includeWindowed) const {
    const QPoint point = widget_.mapFromGlobal(QPoint(x, y));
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

Location AccControl::ScreenLocation(const QWidget& widget) {
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    const QSize outer = widget.isWindow() ? widget.frameGeometry().size() : widget.size();
    return {origin.x(), origin.y(), outer.width(), outer.height()};
}

std::uint32_t AccControl::FocusBits() const {
    std::uint32_t bits = State::Focusable;
    if (!widget_.isEnabled()) {
        bits |= State::Unavailable;
    }
    if (widget_.hasFocus()) {
        bits |= State::Focused;
    }
    return bits;
}

std::uint32_t AccControl::StateBits() const {
    return FocusBits();
}

void AccControl::HelpTopic(QString& file, int& topic) const {
    file = FHelpPath;
    topic = helpContext_;
}

HResult AccControl::get_accParent(QWidget*& parent) const {
    parent = widget_.parentWidget() ? widget_.parentWidget() : &widget_;
    return HResult::Ok;
}

HResult AccControl::get_accChildCount(int& count) const {
    count = 0;
    return HResult::Ok;
}

HResult AccControl::get_accChild(int child, QWidget*& object) const {
    object = child == ChildIdSelf ? &widget_ : nullptr;
    return HResult::Ok;
}

HResult AccControl::get_accName(int child, QString& name) const {
    name = child == ChildIdSelf ? FName : QString();
    return HResult::Ok;
}

HResult AccControl::get_accValue(int child, QString& value) const {
    value = child == ChildIdSelf ? ValueText() : QString();
    return HResult::Ok;
}

HResult AccControl::get_accDescription(int child, QString& description) const {
    description = child == ChildIdSelf ? FDesc : QString();
    return HResult::Ok;
}

HResult AccControl::get_accState(int child, Variant& state) const {
    state = Variant::I4(child == ChildIdSelf ? static_cast<std::int32_t>(StateBits()) : 0);
    return HResult::Ok;
}

HResult AccControl::get_accHelp(int /*child*/, QString& help) const {
    // The long part of the hint; see hint.h.
    help = widget_.statusTip();
    return HResult::Ok;
}

HResult AccControl::get_accHelpTopic(QString& file, int child, int& topic) const {
    file.clear();
    topic = 0;
    if (child == ChildIdSelf) {
        HelpTopic(file, topic);
    }
    return HResult::Ok;
}

HResult AccControl::get_accKeyboardShortcut(int /*child*/, QString& shortcut) const {
    shortcut.clear();
    return HResult::Ok;
}

HResult AccControl::get_accFocus(Variant& child) const {
    child = widget_.hasFocus() ? Variant::I4(ChildIdSelf) : Variant{};
    return HResult::Ok;
}

HResult AccControl::get_accSelection(Variant& children) const {
    children = Variant::I4(ChildIdSelf);
    return HResult::Ok;
}

HResult AccControl::get_accDefaultAction(int /*child*/, QString& action) const {
    action = FAcDesc;
    return HResult::Ok;
}

HResult AccControl::TakeFocusOnSelect(int flags, int child, bool honourRemove) {
    if (child == ChildIdSelf && !(honourRemove && (flags & SelFlag::RemoveSelection))) {
        widget_.setFocus();
    }
    return HResult::Ok;
}

HResult AccControl::accSelect(int flags, int child) {
    return TakeFocusOnSelect(flags, child, false);
}

HResult AccControl::accLocation(Location& location, int child) const {
    if (child != ChildIdSelf) {
        return HResult::False;
    }
    location = ScreenLocation(widget_);
    return HResult::Ok;
}

HResult AccControl::NavigateLink(NavDir direction, Variant& end) const {
    if (direction < NavDir::Up || direction > NavDir::LastChild) {
        return HResult::Ok;
    }
    if (AccControl* target = Link(direction)) {
        end = Variant::Dispatch(&target->Widget());
        return HResult::Ok;
    }
    return HResult::False;
}

int AccControl::NavigableChildCount() const {
    return ChildControlCount();
}

HResult AccControl::NavigateFromChild(NavDir direction, int n, Variant& end) const {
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

HResult AccControl::accNavigate(NavDir direction, int start, Variant& end) const {
    end = {};
    if (start == ChildIdSelf) {
        return NavigateLink(direction, end);
    }
    if (start < 1 || start > NavigableChildCount()) {
        return HResult::False;
    }
    return NavigateFromChild(direction, start, end);
}

HResult AccControl::accHitTest(int x, int y, Variant& child) const {
    child = Variant::I4(ChildControlAt(x, y, false));
    return HResult::Ok;
}

} // namespace tw::acc
