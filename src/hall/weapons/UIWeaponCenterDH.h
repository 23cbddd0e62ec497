// The weapon center's card exchange page: the weapon score on its bar and one offer per row of
// the exchange shop, with the offer cell.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIWeaponYFCardItem;
class WeaponCardExchangeData;

/// One offer: its card, its score threshold and the exchange press, greyed below the threshold.
class UIWeaponDHItem : public eng::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<WeaponCardExchangeData>&)>;

    // ---- layout fields ----
    eng::Ref<UIWeaponYFCardItem> _cardItem;  ///< the card
    eng::Ref<eng::Text> _txtScore;           ///< the threshold and "wc_t1"
    eng::Ref<eng::Button> _btnDH;            ///< the exchange press

    void SetShowData(std::shared_ptr<WeaponCardExchangeData> data, Callback callback);
    /// Tints the card's own image (kept for a card without one).
    void SetItemBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    /// Greyed exactly when the weapon score is below the threshold.
    void RefreshState();
    /// The exchange press.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<WeaponCardExchangeData>& Data() const { return _data; }
    [[nodiscard]] bool IsGray() const { return gray_; }
    /// The tint last given to the card.
    [[nodiscard]] eng::Color32 ItemBgColor() const { return bgColor_; }

protected:
    void Awake() override;

private:
    std::shared_ptr<WeaponCardExchangeData> _data;  ///< the offer
    Callback _callback;                             ///< the exchange handler
    bool gray_ = false;                             ///< `_gray` is on
    eng::Color32 bgColor_;                          ///< the card's tint
};

/// Tab 3 of the weapon center. The highest threshold comes first; any shop purchase reported
/// while the page is enabled names the card got and refreshes the page.
class UIWeaponCenterDH final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Weapon/UIWeaponCenterDH";  ///< layout

    [[nodiscard]] int32_t GetAttachIdx() override { return 3; }
    /// The score and every offer's state.
    void Refresh();
    /// An offer's exchange (`OnExchange`).
    void OnExchange(const std::shared_ptr<WeaponCardExchangeData>& offer);

    [[nodiscard]] const std::vector<eng::Ref<UIWeaponDHItem>>& Items() const { return _items; }

    eng::Ref<eng::Slider> _sliderScore;
    eng::Ref<eng::Text> _txtCurScore;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWeaponCenterDH>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    eng::Ref<UIWeaponDHItem> _firstItem;           ///< the layout's offer cell, the first of `_items`
    std::vector<eng::Ref<UIWeaponDHItem>> _items;  ///< the offer cells, the layout's first
};

}  // namespace wendle
