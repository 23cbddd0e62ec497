// The training slot's unlocking: the slot row's item price (the first item shown, the whole list required), the
// request, and the tip on success.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCHeroTrainingSetData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroSlotUnlock") for the slot `HeroMgr::ClickingSlot` names; it closes itself
/// (kept cached) when the slot has no row.
class UIHeroSlotUnlock final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroSlotUnlock";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void InitConfig();
    void InitUI();
    void OnClickConfirm();
    void OnUnlockTrainingSetSuccess();

    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Image> _imgCost;

private:
    /// The unlocking's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroSlotUnlock>>& Bindings();

    std::shared_ptr<const JCHeroTrainingSetData> _config;
};

}  // namespace wendle
