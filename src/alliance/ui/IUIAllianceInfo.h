// The panel of one information tab of the alliance dialog, as the dialog shows and hides it.
#pragma once

#include <memory>

#include "app/ports/AlliancePort.h"

namespace wendle {

/// Implemented by the panels of the information tabs (base information, city, boss, war, message board). The dialog
/// hands each its open parameter, which carries the alliance's record once the server sent it.
class IUIAllianceInfo {
public:
    virtual ~IUIAllianceInfo() = default;
    /// Shows the panel for the alliance of `param`.
    virtual void Show(const std::shared_ptr<UIAllianceOpenParam>& param) = 0;
    /// Hides the panel.
    virtual void Hide() = 0;
    /// Lets the panel go with its dialog.
    virtual void Dispose() = 0;
};

}  // namespace wendle
