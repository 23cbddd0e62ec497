// One mine-field slot of the mine factory: locked, free to lay a field, an empty field, or a field producing or
// holding its mine.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;

/// Filled by the mine factory dialog, which answers its taps. A producing field counts its time down every half
/// second once its production has started.
class UIMineItem : public eng::Component {
public:
    static constexpr float kTickRate = 0.5f;  ///< seconds between ticks
    using ClickHandler = std::function<void(UIMineItem&)>;

    // ---- layout fields ----
    eng::Ref<eng::Button> btnBg;          ///< the slot button
    eng::Ref<eng::Image> imgMineIcon;     ///< the field's mine (while busy)
    eng::Ref<eng::SceneObject> goLock;    ///< beyond the factory's capacity
    eng::Ref<eng::SceneObject> goFree;    ///< an empty field
    eng::Ref<eng::SceneObject> goCancel;  ///< a producing or filled field
    eng::Ref<eng::SceneObject> goSet;     ///< a free slot to lay a field on
    eng::Ref<eng::Text> txtRemainTime;    ///< the production's time left

    /// Rebinds the tap to `onClick`, keeps the field (or null) and whether the slot is within the capacity, and
    /// redraws.
    void SetShowData(std::shared_ptr<BuildingData> data, bool unlock, ClickHandler onClick);
    [[nodiscard]] const std::shared_ptr<BuildingData>& Data() const { return data_; }
    [[nodiscard]] bool Unlock() const { return bUnlock_; }
    /// Whether the production countdown runs.
    [[nodiscard]] bool Ticking() const;

protected:
    void OnDisable() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void RefreshTime();     ///< `_RefreshTime`

    std::shared_ptr<BuildingData> data_;  ///< `data`
    bool bUnlock_ = false;                ///< `bUnlock`
    ClickHandler onClick_;
};

}  // namespace wendle
