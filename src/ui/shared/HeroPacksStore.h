// The hero packs store the store's dialog and the activity center's page both are: the chosen hero's three packs,
// their summed price beside the bundle's, the task claim, the hero choice and the midnight refresh.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UIHeroPacksStoreItem;

/// Where the two screens part ways.
struct HeroPacksStoreRules {
    /// Without a bundle price the bundle's button, price and icon are hidden (else they stay, the button inert).
    bool hidesSaleWithoutPrice = false;
    /// The purchase's success tip goes through the dialogs port (else straight to the floating tips).
    bool tipsThroughDialogs = false;
};

/// The store over its dialog base (`UIAttach` for the page, `CGameUI` for the dialog); it reads nothing from its
/// context. Packs, counters and the chosen hero belong to the store manager and the task to the task manager: every
/// refresh reads them again. The screen calls `EnableStore` and `DisableStore` as it is shown and hidden.
template <class Base>
class HeroPacksStore : public Base {
public:
    static constexpr const char* kHeroRoot = "Assets/ArtResources/Textures/Atlas/Hero/";  ///< the portraits
    static constexpr float kTimerStep = 1.0f;

    /// The pack cards under the layout parent, by pack group in child order.
    void InitPacks();
    /// The bundle price.
    void InitConfig();
    /// The packs, the summed and bundle prices, the chosen hero and the bundle's state.
    void UpdateUI();
    /// The task button: usable while the hero packs' current task is completed.
    void UpdateTask();
    void OnClickTask();
    void OnClickSale();
    void OnClickChange();
    /// The countdown to midnight; the packs refresh one second before it.
    void OnTimer();
    void ShowRewardTip();

    [[nodiscard]] const std::map<int32_t, eng::Ref<UIHeroPacksStoreItem>>& PacksDic() const { return _packsDic; }
    [[nodiscard]] const std::vector<int32_t>& PackGroups() const { return _packs; }
    /// True once a bundle price was read: without one the bundle is not sold.
    [[nodiscard]] bool HasSalePrice() const { return hasSalePrice_; }

protected:
    explicit HeroPacksStore(HeroPacksStoreRules rules);

    /// The store's bound rows: the pack cards' parent, the hero's portrait and name, the choice, task and bundle
    /// buttons, the countdown and the two prices with their currency icons.
    [[nodiscard]] static BindTable<HeroPacksStore> BoundRows();
    /// The layout hints of those rows: the task and bundle buttons grey while inert, and each pack card a row of its
    /// own after the rows.
    [[nodiscard]] static LayoutHintTable LayoutRows();

    /// Binds the widgets (the base's `Awake`), finds the grey effects and the pack cards.
    void Awake() override;
    void OnDestroy() override;
    /// Follows the purchases, the hero choice and the tasks, redraws and starts the countdown.
    void EnableStore();
    /// Drops the subscriptions and the pending timed calls.
    void DisableStore();

private:
    /// A successful claim's rewards: their tip shows a moment later.
    void OnTaskRewards(const std::vector<JCItemData>& rewards);
    void OnPurchaseSuccess();
    void SetSaleShown(bool shown);

    HeroPacksStoreRules rules_;
    std::vector<int32_t> _packs;                                  ///< the pack groups, in card order
    std::map<int32_t, eng::Ref<UIHeroPacksStoreItem>> _packsDic;  ///< the card of each group
    JCItemData _salePrice;                                        ///< the bundle price
    bool hasSalePrice_ = false;
    std::vector<JCItemData> _cacheReward;  ///< the last claimed task reward

    eng::Ref<eng::SceneObject> _goLayout;  ///< the parent of the pack cards, in pack order
    eng::Ref<eng::Image> _imgHeroPreview;
    eng::Ref<eng::Text> _txtHeroName;
    eng::Ref<eng::Button> _btnTask;
    eng::Ref<GrayGraphics> _grayTask;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Button> _btnSale;
    eng::Ref<GrayGraphics> _graySale;
    eng::Ref<eng::Text> _txtSalePrice;
    eng::Ref<eng::Image> _imgSaleIcon;
    eng::Ref<eng::Text> _txtOriPrice;
    eng::Ref<eng::Image> _imgOriIcon;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the replies' and dialog's callbacks
};

}  // namespace wendle
