#pragma once
// The controls whose child ids answer like the entries of a list (combo box, track bar and the
// colour drop-down): other ids are focusable and selectable, have no help, and their default
// action reads "Check or Uncheck".

#include "acc/acc_control.h"

namespace tw::acc {

class AccListStyleControl : public AccControl {
public:
    HResult get_accState(int child, Variant& state) const override;
    HResult get_accHelp(int child, QString& help) const override;
    HResult get_accDefaultAction(int child, QString& action) const override;

protected:
    using AccControl::AccControl;
};

} // namespace tw::acc
