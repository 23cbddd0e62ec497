// The first-purchase dialog as the payment manager reaches it.
#pragma once

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The first-purchase dialog (`UIFirstPayDialog`), which sits above the payment manager. The
/// default opens the dialog by its name, as the pay entry of the game flow does.
class FirstPayDialogPort : public ServiceSlot<FirstPayDialogPort> {
public:
    virtual ~FirstPayDialogPort() = default;
    /// `UIFirstPayDialog.ShowFirstPay`: refreshes the open first-purchase dialog, else opens it.
    virtual void ShowFirstPay();
};

}  // namespace wendle
