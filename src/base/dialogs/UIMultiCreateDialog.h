// The batch dialog of the super-weapon factory: how many units of one super unit type to queue at once, from 0 to
// 20, with a slider and minus and plus buttons, and the batch's time and resource totals.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class UISuperUnitItem;
class UnitData;
template <class Owner>
struct BoundWidget;

/// Opened by the production page with the unit's `UnitData` as context. It only announces the batch with
/// `CEvent.MultiCreateConfirm`; the production page checks, pays and queues it. The confirm button gives way to
/// the not-enough button while the factory's storage cannot take the batch.
class UIMultiCreateDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Factory/UIMultiCreateDialog";  ///< layout
    static constexpr int32_t kMaxBatch = 20;  ///< the largest batch

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override {}

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::shared_ptr<UnitData>& Config() const { return config_; }
    [[nodiscard]] int32_t PayCount() const { return payCount_; }

    // ---- widgets, bound on creation ----
    UISuperUnitItem* UIUnitItem = nullptr;
    eng::Text* txtName = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtBag = nullptr;
    eng::Text* txtNumber = nullptr;
    eng::Slider* sliderCount = nullptr;
    eng::Text* txtNeedTime = nullptr;
    eng::Text* txtR1Cnt = nullptr;
    eng::Text* txtR2Cnt = nullptr;
    eng::Text* txtR5Cnt = nullptr;
    eng::Text* txtR6Cnt = nullptr;
    eng::SceneObject* btnPay = nullptr;
    eng::SceneObject* btnNotEnough = nullptr;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMultiCreateDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitConfig();                  ///< `InitConfig`
    void InitUI();                      ///< `InitUI`
    void UpdateNumber();                ///< `UpdateNumber`
    void UpdateSlider();                ///< `UpdateSlider`
    void UpdateCostInfo();              ///< `UpdateCostInfo`
    void UpdateButtonState();           ///< `UpdateButtonState`
    void OnSliderChanged(float value);  ///< `_OnSliderChanged`
    void OnClickSub();
    void OnClickAdd();
    void OnClickPay();
    void OnClickNotEnough();

    std::shared_ptr<UnitData> config_;  ///< `_config`
    int32_t payCount_ = 0;              ///< `_payCount`
    int32_t remainNumber_ = kMaxBatch;  ///< `_remainNumber`
    bool changeFromClick_ = false;      ///< `_changeFromClick`
};

}  // namespace wendle
