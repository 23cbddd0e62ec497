// The base of the unit cells the production and equipment lists press: the unit and the callback it reports to,
// the icon, count, stars and info button, and the press phases (down, click, leaving, repeat ticks while held).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFields.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UnitData;

/// A press reports `Down_Start`; held, a tick every `longRate` seconds from `kLongDelay` adds `Press_Long`; a click
/// or the pointer leaving (or sliding onto an info button) ends it with `Click_End` or `Exit_End`. The callback gets
/// the cell's unit and the flags. The info button is wired on wake to the cell's `OnClickInfo`.
class PressableUnitCell : public eng::Component,
                          public CEventOwner,
                          public eng::IPointerDownHandler,
                          public eng::IPointerClickHandler,
                          public eng::IPointerExitHandler {
public:
    using Callback = std::function<void(const std::shared_ptr<UnitData>&, EPointerFlags)>;
    static constexpr int kStarCount = 10;      ///< star images the layout holds
    static constexpr float kLongDelay = 0.2f;  ///< seconds held before the first repeat tick

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;                           ///< the unit's icon
    eng::Ref<eng::Text> txtCnt;                             ///< the unit's count
    eng::Ref<eng::Button> btnInfo;                          ///< opens the unit's information
    std::array<eng::Ref<eng::Image>, kStarCount> imgStars;  ///< the level stars ("imgStars0"...)
    eng::Ref<eng::Image> imgType;                           ///< the type badge
    std::array<eng::SpritePtr, 2> sprStars;                 ///< unlit, lit

    [[nodiscard]] const std::shared_ptr<UnitData>& Data() const { return data_; }
    /// The flags of the press in progress (`Free` when none).
    [[nodiscard]] EPointerFlags PointerFlag() const { return pointerFlag_; }

    /// The layout fields of the stars ("imgStars0"... and "sprStars0", "sprStars1") of a cell of type `T`.
    template <class T>
    static void AddStarFields(std::vector<eng::UiField>& fields);

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;

protected:
    explicit PressableUnitCell(float longRate) : longRate_(longRate) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Keeps `data` and `callback` (the cell redraws itself after).
    void Bind(std::shared_ptr<UnitData> data, Callback callback);
    /// The stars of `unit`: lit up to its level, shown up to its highest level.
    void ShowStars(const UnitData& unit);
    /// Stops the repeat ticks (the press stays as it is).
    void StopTicks();
    /// The info button (`_OnClickInfo`).
    virtual void OnClickInfo() = 0;

    std::shared_ptr<UnitData> data_;  ///< `_data`

private:
    void LongPress();  ///< `_LongPress`: a repeat tick
    /// Ends the press with `end`: the ticks stop, the callback runs, the flags go back to `Free`.
    void EndPress(EPointerFlags end);
    /// Calls the callback with the flags, when one and a unit are bound (`_OnClickItem`).
    void Report();

    float longRate_;
    Callback callback_;                                ///< `_callback`
    EPointerFlags pointerFlag_ = EPointerFlags::Free;  ///< `_pointerFlag`
};

template <class T>
void PressableUnitCell::AddStarFields(std::vector<eng::UiField>& fields) {
    using namespace eng::fields;
    for (size_t i = 0; i < kStarCount; ++i) {
        fields.push_back(ComponentRef<T, eng::Image>(
            "imgStars" + std::to_string(i), "Image", [i](const T& t) { return t.imgStars[i].get(); },
            [i](T& t, eng::Image* img) { t.imgStars[i] = img; }));
    }
    for (size_t i = 0; i < 2; ++i) {
        fields.push_back(SpriteName<T>(
            "sprStars" + std::to_string(i), [i](const T& t) { return t.sprStars[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprStars[i] = std::move(s); }));
    }
}

}  // namespace wendle
