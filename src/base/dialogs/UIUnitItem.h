// A cell of a unit the building can produce: its icon, counts, stars and type badge, an info button, and the press
// phases it reports (down, click, leaving, and repeat ticks while held).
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

class UnitData;

/// Filled by the production screens. A press reports `Down_Start`; held, a tick every 0.03 s from 0.2 s adds
/// `Press_Long`; a click or the pointer leaving (or sliding onto the info button) ends it with `Click_End` or
/// `Exit_End`. The callback gets the cell's unit and the flags.
class UIUnitItem : public eng::Component,
                   public CEventOwner,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IPointerClickHandler,
                   public eng::IPointerExitHandler {
public:
    using Callback = std::function<void(const std::shared_ptr<UnitData>&, EPointerFlags)>;
    static constexpr int kStarCount = 10;      ///< star images the layout holds
    static constexpr float kLongDelay = 0.2f;  ///< seconds held before the first repeat tick
    static constexpr float kLongRate = 0.03f;  ///< seconds between repeat ticks

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;                           ///< the unit's icon
    eng::Ref<eng::Text> txtCnt;                             ///< owned, or owned/owned+queued
    std::array<eng::Ref<eng::Image>, kStarCount> imgStars;  ///< the level stars ("imgStars0"...)
    eng::Ref<eng::Image> imgType;                           ///< the type badge
    std::array<eng::SpritePtr, 2> sprStars;                 ///< unlit, lit
    std::array<eng::SpritePtr, 3> sprType;                  ///< the badges by unit group - 1
    eng::Ref<eng::Button> btnInfo;                          ///< opens the unit information dialog

    /// Binds `data` and `callback` and refreshes.
    void SetShowData(std::shared_ptr<UnitData> data, Callback callback);
    [[nodiscard]] const std::shared_ptr<UnitData>& Data() const { return data_; }
    /// Whether the cell is greyed out (its unit is not researched).
    [[nodiscard]] bool Gray() const { return gray_; }
    /// The flags of the press in progress (`Free` when none).
    [[nodiscard]] EPointerFlags PointerFlag() const { return pointerFlag_; }

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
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
    /// Calls the callback with the flags, when one and a unit are bound.
    void Report();
    void OnClickInfo();  ///< the info button: the information dialog, outside the tutorial fight

    std::shared_ptr<UnitData> data_;                   ///< `_data`
    Callback callback_;                                ///< `_callback`
    EPointerFlags pointerFlag_ = EPointerFlags::Free;  ///< `_pointerFlag`
    bool gray_ = false;                                ///< `_gray`
};

}  // namespace wendle
