#include "acc/acc_bridge.h"

#include "acc/acc_control_interface.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tw::acc {
namespace {

constexpr const char* kRoleProperty = "twDesktopRole";

// Qt's object for a plain widget, with the role given to it.
class RoleInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::Role role() const override {
        return static_cast<QAccessible::Role>(widget()->property(kRoleProperty).toInt());
    }
};

// Qt asks once per class in an object's hierarchy; the first ask names the object's own class.
QAccessibleInterface* FamilyInterface(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (AccControl* control = AccControlOf(widget))
        return new AccControlInterface(*control);
    if (widget && widget->property(kRoleProperty).isValid())
        return new RoleInterface(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleBridge() {
    static const bool installed = [] {
        QAccessible::installFactory(FamilyInterface);
        return true;
    }();
    (void)installed;
}

void SetDesktopRole(QWidget& widget, QAccessible::Role role) {
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace tw::acc
