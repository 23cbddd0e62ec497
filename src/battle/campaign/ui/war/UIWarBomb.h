// The war-bomb lottery: one button group per lottery row of the stage with the draw item's stock and the row's cap,
// the single/multiple switch, the draw, and the bombing animation of the drawn row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/CSTcpMsg.h"
#include "ui/framework/CGameUI.h"
#include "ui/shared/BombBurst.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
class UICampaignStageInfo;
template <class Owner>
struct BoundWidget;
struct JCCampaignLotteryData;

/// Opened by a campaign function jump with the campaign id first in its `CampaignUIData`; closing hides it and it
/// stays cached, keeping the switch, the side panel and the bombs' resting places of its first showing.
class UIWarBomb final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/War/UIWarBomb";  ///< layout
    static constexpr float kShadowSlide = 252;                           ///< how far the side panel slides out
    static constexpr float kShadowSeconds = 0.5f;                        ///< and how long it takes

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Each returns false when the dialog closed instead.
    bool InitConfig();
    bool InitArr();
    void InitUI();
    void InitButton();
    void UpdateUI();
    /// The draws of lottery row `id` counted in the current stage; 0 when none is recorded.
    [[nodiscard]] int32_t GetLimitCount(int32_t id) const;
    void OnClickBomb(int32_t idx);
    void StartLottery(int32_t idx);
    void OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void PlayAnimation();
    void OnClickTick();
    void OnClickPay();
    void OnClickInfo();
    void OnClickHide();
    void OnClickClose();

    [[nodiscard]] bool Single() const { return _single; }
    [[nodiscard]] int32_t EffectCount() const { return _burst.Count(); }
    [[nodiscard]] const std::vector<eng::Vector3>& BasePosArr() const { return _basePosArr; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& BombArr() const { return _bombArr; }
    [[nodiscard]] const std::vector<const JCCampaignLotteryData*>& LotteryArr() const { return _lotteryArr; }

    // ---- widgets, in the design's order ----
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTen;
    eng::Ref<eng::Button> _btnTick;
    eng::Ref<eng::SceneObject> _goButtonLayout;
    eng::Ref<eng::SceneObject> _goDescLayout;
    eng::Ref<eng::SceneObject> _goPosA;
    eng::Ref<eng::SceneObject> _goPosB;
    eng::Ref<eng::SceneObject> _goPosC;
    eng::Ref<eng::Image> _imgShadow;
    eng::Ref<eng::Image> _imgArrow;
    eng::Ref<eng::Image> _imgMap;
    eng::Ref<UICampaignStageInfo> _topBanner;
    eng::Ref<eng::SceneObject> _goBomb;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWarBomb>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The draw item row of lottery row `row`, or null.
    [[nodiscard]] static const struct JCLotteryData* LotteryOf(const JCCampaignLotteryData& row);
    /// The lottery row of group child `i`, or null.
    [[nodiscard]] const JCCampaignLotteryData* RowAt(size_t i) const;
    /// Ends every running bomb tween, letting it finish its bomb.
    void StopBombs();

    std::vector<eng::Ref<eng::SceneObject>> _bombArr;
    std::shared_ptr<CampaignData> _config;
    bool _single = true;
    int32_t _clickingIndex = 0;
    std::vector<const JCCampaignLotteryData*> _lotteryArr;
    std::vector<eng::Vector3> _basePosArr;
    std::vector<eng::Vector3> _posArrA;
    std::vector<eng::Vector3> _posArrB;
    std::vector<eng::Vector3> _posArrC;
    BombBurst _burst;  ///< `_effectCount`: the bombs of the volley under way
    bool _shadowHide = false;
    eng::Vector3 _shadowBase;
};

}  // namespace wendle
