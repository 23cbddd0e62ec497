// The multi-tab exchange store: one tab per unlocked store feature, each a page of goods cards.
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

struct JCAreaSeasonData;
struct JCFunctionData;
class UIMultiStoreItem;
class UIResItem;
template <class Owner>
struct BoundWidget;

/// Opened by class name, through a feature jump with the tab feature's store group as the context's text. The
/// alliance-war store derives from it and changes only its layer and layout. Each page shows the server's slots of
/// its store group as cards (reused between pages), a countdown, the currency counters and, on the daily page, the
/// paid manual refresh.
class UIMultiStoreDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Store/UIMultiStoreDialog";  ///< layout
    static constexpr int32_t kMultiStore = 10019;                          ///< the store feature, parent of the tabs
    static constexpr const char* kHeroPacksDialog = "UIHeroPacksStoreDialog";  ///< the hero packs, by name
    static constexpr int32_t kSeasonGroupEnd = 9999;  ///< the last store group of the season-style pages

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The unlocked store features; closes the dialog when there is none.
    void InitConfig();
    /// One tab button per store feature; the context's store group picks the selected one.
    void InitTab();
    void OnClickTab(int32_t index);
    /// The selected tab non-interactable with a white label, the others interactable.
    void UpdateTab();
    /// Tab button `button` shown as the selected one or not.
    void SetTabImg(eng::Button* button, bool isActive);
    /// The selected tab's page: its buttons, cards, refresh cost, countdown, counters and tip line.
    void UpdateView();
    /// The three currency counters of the selected page.
    void UpdateRes();
    /// The selected page's countdown (every second while shown).
    void OnTimer();
    /// The paid refreshes of `group` so far: its refresh variable, 0 without one.
    [[nodiscard]] int32_t GetUpdateNumber(int32_t group) const;
    /// Destroys the tab buttons of this showing.
    void Clear();
    /// The paid manual refresh of the selected page, after a confirmation.
    void OnClickUpdate();
    /// The hero packs store.
    void OnClickHeroStore();

    [[nodiscard]] const std::vector<int32_t>& TabFuncs() const { return _listFuncID; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& TabButtons() const { return _btnTabList; }
    [[nodiscard]] int32_t SelectedTab() const { return _indexClicking; }
    [[nodiscard]] const std::vector<eng::Ref<UIMultiStoreItem>>& StoreList() const { return _storeList; }
    /// The store group of the selected tab; 0 without one.
    [[nodiscard]] int32_t SelectedGroup();

    // The store groups the pages are told apart by.
    int32_t DAILY_ID = 100;
    int32_t WEEK_ID = 101;
    int32_t MEDAL_ID = 102;
    int32_t HERO_ID = 103;
    int32_t WORLD_ID = 20901;
    int32_t AREA_ID = 900;

    static constexpr const char* kTabName = "btnTab";      ///< the tab template, and its copies' names with their index
    static constexpr const char* kTabLabel = "txtButton";  ///< a tab's label, below it
    static constexpr const char* kTabDot = "RedDot";       ///< a tab's red dot, below it

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMultiStoreDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The feature row of the selected tab; null without one.
    [[nodiscard]] JCFunctionData* SelectedFunc();

    eng::Ref<eng::SceneObject> _goContent;  ///< parent of the goods cards
    eng::Ref<UIMultiStoreItem> _storeItem;  ///< the card template
    eng::Ref<eng::Text> _txtTime;           ///< the page's countdown
    eng::Ref<eng::Text> _txtTip2;           ///< the page's tip line
    eng::Ref<eng::Button> _btnUpdate;       ///< the manual refresh
    eng::Ref<eng::Text> _txtUpdateCost;
    eng::Ref<eng::Image> _imgMoney;
    eng::Ref<eng::Button> _btnHeroStore;  ///< to the hero-packs store
    eng::Ref<eng::SceneObject> _goTop;    ///< not used by the code
    eng::Ref<UIResItem> _goGoldRes;
    eng::Ref<UIResItem> _goMoneyRes;
    eng::Ref<UIResItem> _goOtherRes;
    eng::Ref<eng::SceneObject> _goTab;                   ///< the tab bar
    eng::Ref<eng::Button> _btnTab;                       ///< the tab button template
    std::vector<eng::Ref<eng::Button>> _btnTabList;      ///< the tabs of this showing
    std::vector<eng::Ref<UIMultiStoreItem>> _storeList;  ///< the cards made so far
    std::shared_ptr<JCAreaSeasonData> _areaConfig;       ///< the hero-arena season now, or none
    std::vector<int32_t> _listFuncID;                    ///< the tab features in tab order
    int32_t _indexClicking = 0;                          ///< the selected tab, kept across showings
};

}  // namespace wendle
