// The hero packs page of the activity center: the chosen hero's three packs, their bundle, the task and the reset.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/UIAttach.h"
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

/// Attached inside the activity center; it reads nothing from its context. Packs, counters and the chosen hero
/// belong to the store manager and the task to the task manager: every refresh reads them again.
class UIActHeroPacksStore final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActHeroPacksStore";
    static constexpr const char* kHeroRoot = "Assets/ArtResources/Textures/Atlas/Hero/";  ///< the portraits
    static constexpr float kTimerStep = 1.0f;

    UIActHeroPacksStore();

    void InitPacks();
    void InitConfig();
    void UpdateUI();
    void UpdateTask();
    void OnClickTask();
    void OnClickSale();
    void OnClickChange();
    void OnTimer();
    void ShowRewardTip();

    [[nodiscard]] const std::map<int32_t, eng::Ref<UIHeroPacksStoreItem>>& PacksDic() const { return _packsDic; }
    [[nodiscard]] const std::vector<int32_t>& PackGroups() const { return _packs; }
    /// True once a sale price was read: without one the bundle is neither shown nor sold.
    [[nodiscard]] bool HasSalePrice() const { return hasSalePrice_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const BindTable<UIActHeroPacksStore>& Bindings();
    template <class U>
    friend void hero_packs::AppendStoreRows(BindTable<U>& rows);
    /// A successful claim's rewards: their tip shows a moment later.
    void OnTaskRewards(const std::vector<JCItemData>& rewards);
    void OnPurchaseSuccess();
    void SetSaleShown(bool shown);

    std::vector<int32_t> _packs;                                  ///< the pack groups, in card order
    std::map<int32_t, eng::Ref<UIHeroPacksStoreItem>> _packsDic;  ///< the card of each group
    JCItemData _salePrice;
    bool hasSalePrice_ = false;
    std::vector<JCItemData> _cacheReward;

    eng::Ref<eng::SceneObject> _goLayout;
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
