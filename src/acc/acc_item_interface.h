#pragma once
// The desktop's accessible object for a child id that names no widget: a list item of a combo
// box. Every answer comes from the owner's model with the item's child id.

#include "acc/acc_control.h"

#include <QAccessibleInterface>
#include <QPointer>

namespace tw::acc {

class AccItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccItemInterface(AccControl& owner, int child);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    int ChildId() const { return child_; }

private:
    AccControl& Owner() const;

    QPointer<QWidget> ownerWidget_;
    int child_;
};

} // namespace tw::acc
