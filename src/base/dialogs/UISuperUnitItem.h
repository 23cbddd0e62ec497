// A super unit cell of the super-weapon factory: the unit's icon, stars and count by mode (the production list, the
// equipment list or a plain picture), the grey-out of an unresearched unit, the info button, and the press phases it
// reports (down, click, leaving, and repeat ticks while held).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UnitData;

/// What a super unit cell counts.
enum class UISuperUnitItemType : int32_t {
    None = 0,    ///< a plain picture: no count
    Create = 1,  ///< the production list: owned, or owned/owned+queued
    Equip = 2,   ///< the equipment list: owned units not chosen for battle
};

/// A press reports `Down_Start`; held, a tick every 0.12 s from 0.2 s adds `Press_Long`; a click or the pointer
/// leaving (or sliding onto an info button) ends it with `Click_End` or `Exit_End`. The callback gets the cell's unit
/// and the flags.
class UISuperUnitItem : public eng::Component,
                        public CEventOwner,
                        public eng::IPointerDownHandler,
                        public eng::IPointerClickHandler,
                        public eng::IPointerExitHandler {
public:
    using Callback = std::function<void(const std::shared_ptr<UnitData>&, EPointerFlags)>;
    static constexpr int kStarCount = 10;      ///< star images the layout holds
    static constexpr float kLongDelay = 0.2f;  ///< seconds held before the first repeat tick
    static constexpr float kLongRate = 0.12f;  ///< seconds between repeat ticks

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;                           ///< the unit's icon
    eng::Ref<eng::Text> txtCnt;                             ///< the count of the mode
    eng::Ref<eng::Button> btnInfo;                          ///< the info button (optional)
    std::array<eng::Ref<eng::Image>, kStarCount> imgStars;  ///< the level stars ("imgStars0"...)
    eng::Ref<eng::Image> imgType;                           ///< hidden on every redraw
    std::array<eng::SpritePtr, 2> sprStars;                 ///< star off, star on
    eng::Ref<GrayGraphics> grayEffect;                      ///< the grey-out (optional: the cell's own when unset)

    /// Keeps the unit, the callback and the mode, and redraws.
    void SetShowData(std::shared_ptr<UnitData> data, Callback callback, UISuperUnitItemType type);
    [[nodiscard]] const std::shared_ptr<UnitData>& Data() const { return data_; }
    /// The type id of the cell's unit (0 without one).
    [[nodiscard]] int32_t UnitType() const;
    [[nodiscard]] UISuperUnitItemType Mode() const { return uiType_; }
    /// In `Equip` mode, the count of owned units of the type not yet chosen for battle.
    void OnSynEquipRemainSuperWeaponCnt();
    /// Whether the cell is greyed out.
    [[nodiscard]] bool Gray() const;
    /// The flags of the press in progress (`Free` when none).
    [[nodiscard]] EPointerFlags PointerFlag() const { return pointerFlag_; }

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void LongPress();       ///< `_LongPress`: a repeat tick
    /// Ends the press with `end`: the ticks stop, the callback runs, the flags go back to `Free`.
    void EndPress(EPointerFlags end);
    void OnClickItem();  ///< `_OnClickItem`: reports the flags when a unit and a callback are bound
    void OnClickInfo();  ///< `_OnClickInfo`
    [[nodiscard]] GrayGraphics* GrayEffect();  ///< the layout's grey-out, else the cell's own

    std::shared_ptr<UnitData> data_;                          ///< `_data`
    Callback callback_;                                       ///< `_callback`
    EPointerFlags pointerFlag_ = EPointerFlags::Free;         ///< `_pointerFlag`
    UISuperUnitItemType uiType_ = UISuperUnitItemType::None;  ///< `_uiType`
};

}  // namespace wendle
