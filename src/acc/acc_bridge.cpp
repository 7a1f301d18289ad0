#include "acc/acc_bridge.h"

#include "acc/acc_control_interface.h"

#include <QAccessible>
#include <QWidget>

namespace tw::acc {
namespace {

// Qt asks once per class in an object's hierarchy; the first ask names the object's own class.
QAccessibleInterface* FamilyInterface(const QString& /*className*/, QObject* object) {
    AccControl* control = AccControlOf(qobject_cast<QWidget*>(object));
    return control ? new AccControlInterface(*control) : nullptr;
}

} // namespace

void InstallAccessibleBridge() {
    static const bool installed = [] {
        QAccessible::installFactory(FamilyInterface);
        return true;
    }();
    (void)installed;
}

} // namespace tw::acc
