#include "acc/acc_item_interface.h"

#include "acc/acc_qt_mapping.h"

#include <QWidget>

namespace tw::acc {

TAccItemInterface::TAccItemInterface(TAccControl& owner, int child)
    : FOwnerWidget(&owner.Widget()), FChild(child) {}

TAccControl& TAccItemInterface::Owner() const {
    return *AccControlOf(FOwnerWidget.data());
}

bool TAccItemInterface::isValid() const {
    if (!AccControlOf(FOwnerWidget.data())) {
        return false;
    }
    int count = 0;
    Owner().get_accChildCount(count);
    return FChild <= count;
}

QWindow* TAccItemInterface::window() const {
    return FOwnerWidget ? FOwnerWidget->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TAccItemInterface::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

QAccessibleInterface* TAccItemInterface::parent() const {
    return QAccessible::queryAccessibleInterface(FOwnerWidget.data());
}

QAccessibleInterface* TAccItemInterface::child(int /*index*/) const {
    return nullptr;
}

int TAccItemInterface::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QString TAccItemInterface::text(QAccessible::Text t) const {
    return QtText(Owner(), FChild, t).value_or(QString());
}

void TAccItemInterface::setText(QAccessible::Text t, const QString& text) {
    SetQtText(Owner(), FChild, t, text);
}

QRect TAccItemInterface::rect() const {
    return QtRect(Owner(), FChild).value_or(QRect());
}

QAccessible::Role TAccItemInterface::role() const {
    return QtRole(Owner(), FChild);
}

QAccessible::State TAccItemInterface::state() const {
    return QtState(Owner(), FChild);
}

void* TAccItemInterface::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

// Its default action selects the item.
QStringList TAccItemInterface::actionNames() const {
    return {pressAction()};
}

QString TAccItemInterface::localizedActionDescription(const QString& name) const {
    QString description;
    if (name == pressAction()) {
        Owner().get_accDefaultAction(FChild, description);
    }
    return description;
}

void TAccItemInterface::doAction(const QString& name) {
    if (name == pressAction()) {
        Owner().accDoDefaultAction(FChild);
    }
}

QStringList TAccItemInterface::keyBindingsForAction(const QString& /*name*/) const {
    return {};
}

} // namespace tw::acc
