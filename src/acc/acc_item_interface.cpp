#include "acc/acc_item_interface.h"

#include "acc/acc_qt_mapping.h"

#include <QWidget>

namespace tw::acc {

AccItemInterface::AccItemInterface(AccControl& owner, int child)
    : ownerWidget_(&owner.Widget()), child_(child) {}

AccControl& AccItemInterface::Owner() const {
    return *AccControlOf(ownerWidget_.data());
}

bool AccItemInterface::isValid() const {
    if (!AccControlOf(ownerWidget_.data())) {
        return false;
    }
    int count = 0;
    Owner().get_accChildCount(count);
    return child_ <= count;
}

QWindow* AccItemInterface::window() const {
    return ownerWidget_ ? ownerWidget_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccItemInterface::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

QAccessibleInterface* AccItemInterface::parent() const {
    return QAccessible::queryAccessibleInterface(ownerWidget_.data());
}

QAccessibleInterface* AccItemInterface::child(int /*index*/) const {
    return nullptr;
}

int AccItemInterface::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QString AccItemInterface::text(QAccessible::Text t) const {
    return QtText(Owner(), child_, t).value_or(QString());
}

void AccItemInterface::setText(QAccessible::Text t, const QString& text) {
    SetQtText(Owner(), child_, t, text);
}

QRect AccItemInterface::rect() const {
    return QtRect(Owner(), child_).value_or(QRect());
}

QAccessible::Role AccItemInterface::role() const {
    return QtRole(Owner(), child_);
}

QAccessible::State AccItemInterface::state() const {
    return QtState(Owner(), child_);
}

void* AccItemInterface::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

// Its default action selects the item.
QStringList AccItemInterface::actionNames() const {
    return {pressAction()};
}

QString AccItemInterface::localizedActionDescription(const QString& name) const {
    QString description;
    if (name == pressAction()) {
        Owner().get_accDefaultAction(child_, description);
    }
    return description;
}

void AccItemInterface::doAction(const QString& name) {
    if (name == pressAction()) {
        Owner().accDoDefaultAction(child_);
    }
}

QStringList AccItemInterface::keyBindingsForAction(const QString& /*name*/) const {
    return {};
}

} // namespace tw::acc
