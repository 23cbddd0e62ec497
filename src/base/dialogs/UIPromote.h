// The promotion of owned world-map soldiers to the highest level research has unlocked: how many, the cost and
// time of the level steps, queued in the production building or done at once for credits.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/dialogs/SlgCostRows.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class SlgUnitData;
class UISlgUnitItem;
template <class Owner>
struct BoundWidget;

/// Opened with `args` [owned soldiers, target level template, building id]. Starts at the largest number; sends
/// the promotion as a one-entry queue [target, number, source] and closes; the stock changes by push only.
class UIPromote final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Factory/UIPromote";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override {}

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] int32_t CntSelect() const { return _cntSelect; }
    [[nodiscard]] int32_t CntLimit() const { return _ctnLimit; }
    [[nodiscard]] int32_t NeedCredits() const { return _pNeedCredits; }
    [[nodiscard]] const SlgCostRows::Amounts& Cost() const { return _cost; }
    [[nodiscard]] int32_t CostTime() const { return _costTime; }

    // ---- widgets, bound on creation ----
    UISlgUnitItem* goCurItem = nullptr;
    UISlgUnitItem* goMaxItem = nullptr;
    eng::Text* txtNumber = nullptr;
    eng::Text* txtNeedTime = nullptr;
    eng::Text* txtName1 = nullptr;
    eng::Text* txtName2 = nullptr;
    eng::Text* txtMoneyCnt = nullptr;
    eng::Slider* sliderCount = nullptr;
    eng::SceneObject* btnPromote = nullptr;
    eng::SceneObject* btnQuickPromote = nullptr;
    SlgCostRows costRows;  ///< the r1, r2, r5 and r6 cost texts

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPromote>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitConfig();
    void InitUI();
    void UpdateNumber();
    void UpdateSlider();
    void UpdateCostInfo();
    void OnClickSub();
    void OnClickAdd();
    void OnSliderChanged_(float value);  ///< `_OnSliderChanged`
    void OnPromoteClick();
    void OnQuickPromoteClick();
    void DoReqProduce_();  ///< `_DoReqProduce`
    [[nodiscard]] bool Ready() const { return _ctnLimit > 0 && _cntSelect > 0; }

    std::shared_ptr<SlgUnitData> _sourceCfg;   ///< the soldiers promoted from
    std::shared_ptr<SlgUnitData> _promoteCfg;  ///< the level promoted to
    int64_t _buildingId = 0;                   ///< the building whose soldier queue is used
    int32_t _cntSelect = 0;                    ///< the chosen number
    int32_t _ctnLimit = 0;                     ///< the largest number
    SlgCostRows::Amounts _cost{};              ///< `_cost`: r1, r2, r5, r6 of the chosen number
    int32_t _costTime = 0;                     ///< `_cost`'s time
    int32_t _pNeedCredits = 0;                 ///< credits for promoting at once
};

}  // namespace wendle
