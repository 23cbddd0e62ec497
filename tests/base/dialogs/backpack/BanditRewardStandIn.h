// Test support of the backpack tests: a stand-in for the gift chest's reward dialog, which the bag and the
// backpack's information panel open by name.
#pragma once

#include "ui/framework/CGameUI.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle::test {

/// Stands for the gift chest's reward dialog; its context is what the opener passed.
class UIBanditRewardDialog final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    static void RegisterClass() {
        DialogRegistry::Register<UIBanditRewardDialog, CGameUI>("Test/UIBanditRewardDialog", true, {});
    }
};

}  // namespace wendle::test
