// The hero packs store: the chosen hero's three packs, their bundle, the task claim and the midnight refresh.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/HeroPacksStoreRows.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UIHeroPacksStoreItem;

/// Opened by class name ("UIHeroPacksStoreDialog") with no context, from the hero page of the exchange store.
/// Packs, counters and the chosen hero belong to the store manager and the task to the task manager: every refresh
/// reads them again.
class UIHeroPacksStoreDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Store/UIHeroPacksStoreDialog";             ///< layout
    static constexpr const char* kHeroRoot = "Assets/ArtResources/Textures/Atlas/Hero/";  ///< the portraits
    static constexpr float kTimerStep = 1.0f;

    UIHeroPacksStoreDialog();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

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
    /// True once a bundle price was read: without one the bundle is not sold.
    [[nodiscard]] bool HasSalePrice() const { return hasSalePrice_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static const BindTable<UIHeroPacksStoreDialog>& Bindings();
    template <class U>
    friend void hero_packs::AppendStoreRows(BindTable<U>& rows);
    /// A successful claim's rewards: their tip shows a moment later.
    void OnTaskRewards(const std::vector<JCItemData>& rewards);
    void OnPurchaseSuccess();

    eng::Ref<eng::SceneObject> _goLayout;  ///< the parent of the pack cards, in pack order
    eng::Ref<eng::Image> _imgHeroPreview;
    eng::Ref<eng::Text> _txtHeroName;
    eng::Ref<eng::Button> _btnTask;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Button> _btnSale;
    eng::Ref<eng::Text> _txtSalePrice;
    eng::Ref<eng::Image> _imgSaleIcon;
    eng::Ref<eng::Text> _txtOriPrice;
    eng::Ref<eng::Image> _imgOriIcon;
    JCItemData _salePrice;                                        ///< the bundle price
    std::vector<JCItemData> _cacheReward;                         ///< the last claimed task reward
    std::vector<int32_t> _packs;                                  ///< the pack groups, in card order
    std::map<int32_t, eng::Ref<UIHeroPacksStoreItem>> _packsDic;  ///< the card of each group
    bool hasSalePrice_ = false;
    eng::Ref<GrayGraphics> _grayTask;
    eng::Ref<GrayGraphics> _graySale;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the replies' and dialog's callbacks
};

}  // namespace wendle
