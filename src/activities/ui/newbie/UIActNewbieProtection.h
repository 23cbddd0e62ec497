// The newbie protection page of the activity center: the activity's time left.
#pragma once

#include "activities/ui/newbie/NewbieProtectionCore.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center; it reads nothing from its context.
class UIActNewbieProtection final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActNewbieProtection";

    [[nodiscard]] const NewbieProtectionCore& Core() const { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    /// Takes the config and shows the time left, once per showing.
    void OnEnable() override;

private:
    NewbieProtectionCore core_;  ///< `_txtTimer` and `_config`
};

}  // namespace wendle
