// A slot of a production queue: its unit's icon and count, the remove marker, and the press phases it reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UnitData;

/// Filled by the production screens, empty (no unit) for a free slot. Presses report like the unit cell's, with
/// repeat ticks every 0.06 s from 0.2 s; the callback gets the cell itself, so the caller finds the slot by the
/// cell's place in its own list.
class UIUnitQueueItem : public eng::Component,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler,
                        public eng::IPointerClickHandler,
                        public eng::IPointerExitHandler {
public:
    using Callback = std::function<void(UIUnitQueueItem&, EPointerFlags)>;
    static constexpr float kLongDelay = 0.2f;  ///< seconds held before the first repeat tick
    static constexpr float kLongRate = 0.06f;  ///< seconds between repeat ticks

    // ---- layout fields ----
    eng::Ref<eng::Text> txtCnt;        ///< units in the slot
    eng::Ref<eng::Image> imgIcon;      ///< the unit's icon
    eng::Ref<eng::SceneObject> goDec;  ///< the remove marker

    /// Binds the slot's unit (null: an empty slot, which hides count, icon and marker) and the callback, and
    /// refreshes.
    void SetShowData(std::shared_ptr<UnitData> data, Callback callback);
    /// The bound unit.
    [[nodiscard]] const std::shared_ptr<UnitData>& Data() const { return data_; }
    /// The flags of the press in progress (`Free` when none).
    [[nodiscard]] EPointerFlags PointerFlag() const { return pointerFlag_; }

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void LongPress();       ///< `_LongPress`: a repeat tick
    void EndPress(EPointerFlags end);
    void Report();

    std::shared_ptr<UnitData> data_;                   ///< `_data`
    Callback callback_;                                ///< `callback`
    EPointerFlags pointerFlag_ = EPointerFlags::Free;  ///< `_pointerFlag`
};

}  // namespace wendle
