#pragma once
// The model's answers for one child id in Qt's terms. Qt numbers its roles as MSAA does.

#include "acc/acc_control.h"

#include <QAccessible>
#include <QRect>

#include <optional>

namespace tw::acc {

QAccessible::Role QtRole(const AccControl& control, int child);
QAccessible::State QtState(const AccControl& control, int child);
// Name, description, value, help and shortcut; nullopt for texts the model does not answer.
std::optional<QString> QtText(const AccControl& control, int child, QAccessible::Text t);
// Name and value go through put_accName and put_accValue; other texts are not written.
void SetQtText(AccControl& control, int child, QAccessible::Text t, const QString& text);
// The screen rectangle, or nullopt when the model gives no location.
std::optional<QRect> QtRect(const AccControl& control, int child);

} // namespace tw::acc
