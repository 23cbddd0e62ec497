// The bandit chest's reward dialog: the chest's daily rewards as day cells with the days received marked, and the
// claim of today's reward for a chest the player owns.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct BanditRewardData;
class UIBanditRewardItem;

/// Opened with a `BanditRewardData` as context: a preview from the bandit dialog, or an owned chest from the bag with
/// the claim button. It keeps its data across showings; while shown it hears the claim's reply.
class UIBanditRewardDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIBanditRewardDialog";  ///< layout
    static constexpr int32_t kChestProp = 17001;  ///< the bandit chest

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// `_RefreshContent`: the day cells rebuilt, the texts, then `UpdateReward`.
    void RefreshContent();
    /// The cells' rewards and marks again; closes once every day is received; the claim's interactable state.
    void UpdateReward();
    void OnClickClaim();
    /// The claim's reply: closes when the chest is used up, else redraws.
    void RspOpenDailyGift();

    /// The opener's data; null when it passed none.
    [[nodiscard]] const BanditRewardData* Param() const { return _param.get(); }
    [[nodiscard]] const std::vector<eng::Ref<UIBanditRewardItem>>& Items() const { return _itemList; }

    // ---- widgets, bound on creation ----
    eng::Ref<eng::Text> _txtChest;  ///< the chest's name
    eng::Ref<eng::Text> _txtTip;    ///< its description
    eng::Ref<eng::Button> _btnClaim;
    eng::Ref<eng::SceneObject> _goContent;     ///< parent of the day cells
    eng::Ref<UIBanditRewardItem> _rewardItem;  ///< day cell template

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBanditRewardDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The days received: the owned chest's count, 0 for a preview; sets the claim button's visibility.
    int32_t Received();

    std::vector<eng::Ref<UIBanditRewardItem>> _itemList;  ///< the cloned day cells
    std::shared_ptr<const BanditRewardData> _param;       ///< the opener's data
};

}  // namespace wendle
