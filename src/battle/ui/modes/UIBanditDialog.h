// The alliance bandit event's main screen: the alliance's bandit list, the three summon tokens as tabs, the summon
// button, and the bandit chest's sale and preview.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct CJsonBandit;
class ScrollViewFiller;
class UIBanditItem;

/// Opened without a context, only for players in an alliance. While shown it listens to the alliance's bandit
/// notices, the summon's success and shop purchases, and ticks its rows' timers every second.
class UIBanditDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIBanditDialog";  ///< layout
    static constexpr int32_t kBanditFunc = 10017;    ///< the bandit feature and its red dot
    static constexpr int32_t kBagFunc = 10085;       ///< the bag
    static constexpr int32_t kChestActivity = 2003;  ///< the activity that puts the chest on sale
    static constexpr int32_t kChestProp = 17001;     ///< the bandit chest

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// `_RefreshContent`: clears the list, rebuilds the tabs, asks for the bandits, sets the chest's sale and
    /// restarts the row timer.
    void RefreshContent();
    void InitTab();
    void UpdateTokenCount();
    void OnClickTab(int32_t i);
    /// The summon button's picture, by whether the player's own bandit stands.
    void CheckTake();
    /// The list from the alliance's bandits, the player's own first.
    void UpdateScrollView();
    void OnTimer();
    void OnClickTake();
    void CheckShopButton();
    void OnClickBuy();
    void OnClickChest();
    void OnClickInfo();

    /// The alliance's bandits in list order: `expireTime` latest first, then `stage` highest first (both stable),
    /// then the first of the player's own moved to the front.
    [[nodiscard]] static std::vector<std::shared_ptr<CJsonBandit>> SortedBandits(
        std::vector<std::shared_ptr<CJsonBandit>> list, int64_t self);

    /// The bandit list.
    [[nodiscard]] ScrollViewFiller* ScrollList() const { return _svfScrollView.get(); }

    // ---- widgets, bound on creation ----
    eng::Ref<ScrollViewFiller> _svfScrollView;  ///< the bandit list
    eng::Ref<eng::SceneObject> _goTab;          ///< parent of the token tabs
    eng::Ref<eng::Button> _btnIcon;             ///< token tab template
    eng::Ref<eng::Button> _btnTake;             ///< summon
    eng::Ref<eng::Button> _btnBuy;              ///< buys the chest
    eng::Ref<eng::Text> _txtBuy;                ///< its label
    eng::Ref<eng::Text> _txtTip3;               ///< shown when the chest is not on sale
    eng::Ref<eng::Image> _imgGold;              ///< the price's item
    eng::Ref<eng::Text> _txtGoldCount;          ///< the price
    eng::Ref<eng::Text> _txtChest;              ///< the chest's name
    eng::Ref<UIBanditItem> _banditItem;         ///< row template
    eng::Ref<eng::Text> _txtTitle;

    [[nodiscard]] int32_t IndexClicking() const { return _indexClicking; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& Tabs() const { return _btnTabList; }
    [[nodiscard]] const std::vector<int32_t>& Tokens() const { return _tokenList; }
    /// The bandits the list shows, in order.
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonBandit>>& Shown() const { return shown_; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBanditDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    int32_t _indexClicking = -1;                              ///< the selected tab, -1 for none
    std::vector<eng::Ref<eng::Button>> _btnTabList;           ///< the cloned tabs
    std::vector<int32_t> _tokenList = {17101, 17102, 17103};  ///< tab i shows token i
    int32_t _shopID = 5201;                                   ///< the chest's goods
    std::vector<std::shared_ptr<CJsonBandit>> shown_;         ///< the list's items, held while shown
};

}  // namespace wendle
