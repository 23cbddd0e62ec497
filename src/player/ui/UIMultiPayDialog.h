// The quantity purchase dialog: one quota-limited goods bought several at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

struct JCShopData;
class UIPropItem;

/// Opened by class name ("UIMultiPayDialog") by every store that sells quota-limited goods, with the goods row as
/// the context's payload. It is re-initialised from the context at every showing and sends one purchase for the
/// whole quantity; the opener refreshes itself on the purchase event.
class UIMultiPayDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Store/UIMultiPayDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The goods from the context and the purchases left of its quota; closes the dialog without goods.
    void InitConfig();
    /// The reward, its held amount, the quantity and the slider.
    void InitUI();
    /// The quantity and the total price, red when the player cannot pay it.
    void UpdateNumber();
    /// The slider at the quantity's share of the purchases left.
    void UpdateSlider();

    void OnClickSub();
    void OnClickAdd();
    void OnClickPay();
    /// The slider moved: the quantity follows it (`_OnSliderChanged`).
    void OnSliderChanged(float value);

    [[nodiscard]] int32_t PayCount() const { return _payCount; }
    [[nodiscard]] int32_t RemainNumber() const { return _remainNumber; }
    [[nodiscard]] const std::shared_ptr<JCShopData>& Config() const { return _config; }
    [[nodiscard]] eng::Slider* SliderCount() const { return _sliderCount.get(); }

    // ---- layout references ----
    eng::Ref<UIPropItem> _reward;  ///< the goods' first reward
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Text> _txtBag;     ///< how many of the reward the player holds
    eng::Ref<eng::Text> _txtNumber;  ///< the chosen quantity
    eng::Ref<eng::Text> _txtCost;    ///< the total price
    eng::Ref<eng::Image> _imgCost;
    eng::Ref<eng::SceneObject> _goTouch;  ///< the quantity controls, for batch-buyable goods only

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMultiPayDialog>>& Bindings();
    /// Whether the quantity controls may act: goods without a quota count have nothing to choose from.
    [[nodiscard]] bool HasQuota() const { return _remainNumber > 0; }

    eng::Ref<eng::Slider> _sliderCount;   ///< the quantity as a share of the purchases left
    int32_t _payCount = 0;                ///< the chosen quantity
    std::shared_ptr<JCShopData> _config;  ///< the goods
    int32_t _remainNumber = 0;            ///< purchases left in the quota
};

}  // namespace wendle
