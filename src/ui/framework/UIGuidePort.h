// What the dialog manager reads of the tutorial overlay, which sits above it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

class CGameUI;

/// The tutorial overlay `UIGuide` is registered in the manager under its class name like any
/// dialog; its list of the dialogs that may open while it shows belongs to the tutorial layer,
/// which installs this port. The default answers an empty list, which allows every dialog.
class UIGuidePort : public ServiceSlot<UIGuidePort> {
public:
    virtual ~UIGuidePort() = default;
    /// `UIGuide.GuideNeedUI` of the registered overlay `guide`: short class names.
    [[nodiscard]] virtual std::vector<std::string> GuideNeedUI(const CGameUI& guide) {
        (void)guide;
        return {};
    }
};

}  // namespace wendle
