// The military rank dialog: level, experience, active time, the daily claims and the per-level gift, browsable by
// level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class UIAwardItem;
template <class Owner>
struct BoundWidget;

/// Shows the player's rank (`_curLv`) and lets the player browse the privileges, daily award and gift of every level
/// (`_attrLv`); the claims and the purchase go through `VipMgr`, whose `CEvent.VipInfoChange` refreshes the dialog.
class UIVIPNewDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Vip/UIVIPNewDialog";  ///< layout
    static constexpr float kRemainRefresh = 0.5f;  ///< seconds between two active-time refreshes

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    [[nodiscard]] int32_t CurLv() const { return _curLv; }
    [[nodiscard]] int32_t AttrLv() const { return _attrLv; }
    /// The daily get, the daily award get and the gift's buy button are greyed as a whole.
    [[nodiscard]] bool DailyGetGrey() const { return dailyGetGrey_; }
    [[nodiscard]] bool DailyAwdGrey() const { return dailyAwdGrey_; }
    [[nodiscard]] bool BuyGiftGrey() const { return buyGiftGrey_; }
    /// The repeating active-time refresh is running.
    [[nodiscard]] bool RemainTimerRunning() const;

    // ---- buttons ----
    void OnClickDailyGet();
    void OnClickActive();
    void OnClickDailyAwdGet();
    void OnClickLeft();
    void OnClickRight();
    void OnClickBuyLvGift();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIVIPNewDialog>>& Bindings();
    void RefreshAll();
    void RefreshLvInfo();
    void RefreshBrowsed();
    void RefreshAttr();
    void RefreshDailyAward();
    void RefreshGift();
    void RefreshDots();
    void RefreshExp();
    void RefreshRemain();  ///< the active-time refresh; stops itself once the time has run out
    void OnVipInfoChange();
    [[nodiscard]] bool OwnLevel() const;
    /// Award cells cloned from `tpl` under its parent, one per reward; surplus cells hidden.
    static void ShowAwards(eng::SceneObject* tpl, std::vector<eng::Ref<UIAwardItem>>& cells,
                           const std::vector<JCItemData>& rewards);

    int32_t _curLv = 1;                                 ///< the player's level as last read
    int32_t _attrLv = 1;                                ///< the level browsed
    std::vector<eng::Ref<UIAwardItem>> _dailyAwdItems;  ///< the daily award's cells
    std::vector<eng::Ref<UIAwardItem>> _giftAwdItems;   ///< the gift's cells
    std::shared_ptr<JCShopData> _shopData;              ///< the browsed level's gift row, or null

    bool dailyGetGrey_ = false;
    bool dailyAwdGrey_ = false;
    bool buyGiftGrey_ = false;
    eng::Ref<eng::Image> imgIcon_;
    eng::Ref<eng::Text> txtLv_;
    eng::Ref<eng::Text> txtActive_;  ///< the activation mark, hidden
    eng::Ref<eng::Slider> sliderExp_;
    eng::Ref<eng::Text> txtExp_;
    eng::Ref<eng::Text> txtRemain_;
    eng::Ref<eng::Text> txtDailyGetTips_;
    eng::Ref<eng::Text> txtLvTitle_;
    eng::Ref<eng::Text> txtLvAttr_;
    eng::Ref<eng::SceneObject> award0_;
    eng::Ref<eng::Text> txtDailyAwdState_;
    eng::Ref<eng::SceneObject> award1_;
    eng::Ref<eng::SceneObject> goBuyFee_;
    eng::Ref<eng::SceneObject> imgCredits_;
    eng::Ref<eng::SceneObject> imgTicket_;
    eng::Ref<eng::Text> txtBuyFee_;
    eng::Ref<eng::Text> txtBuyFeeOri_;
    eng::Ref<eng::Text> txtJXNot_;
    eng::Ref<eng::SceneObject> goGift_;
    eng::Ref<eng::SceneObject> goEmpty_;
    eng::Ref<eng::SceneObject> btnLeft_;
    eng::Ref<eng::SceneObject> btnRight_;
    eng::Ref<eng::SceneObject> imgDailyGetDot_;
    eng::Ref<eng::SceneObject> imgDailyAwdGetDot_;
    eng::Ref<eng::SceneObject> btnDailyGet_;
    eng::Ref<eng::SceneObject> btnDailyAwdGet_;
    eng::Ref<eng::SceneObject> btnBuyLvGift_;
};

}  // namespace wendle
