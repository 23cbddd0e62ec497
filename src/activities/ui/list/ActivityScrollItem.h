// One banner of the activity carousel: its picture, name and time, and the pointer events it passes on as drags.
#pragma once

#include <cstdint>
#include <optional>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// The carousel's values shared by every banner and the carousel (the system has one carousel); kept in the
/// engine's state registry, so a reset starts them afresh.
struct CarouselShared {
    int32_t selectDiIndex = 0;  ///< data index of the centred banner
    float MinPos = 0;           ///< x at which a banner re-enters on the left
    float MaxPos = 0;           ///< x at which a banner re-enters on the right
    float MinPos_move = 0;      ///< x below which a banner leaves on the left
    float MaxPos_move = 0;      ///< x above which a banner leaves on the right
};

/// The banner template's component. A drag is fired on the event bus for the carousel to move every banner; a tap
/// on the centred banner without a drag opens its activity through the relay.
class ActivityScrollItem : public eng::Component,
                           public eng::IPointerDownHandler,
                           public eng::IBeginDragHandler,
                           public eng::IDragHandler,
                           public eng::IEndDragHandler,
                           public eng::IPointerClickHandler {
public:
    static constexpr const char* kPictureRoot = "Assets/ArtResources/Textures/Atlas/Freecenter/";
    static constexpr float kDragLimit = 439;  ///< a drag step must stay strictly inside ±this canvas x

    /// The class-wide values.
    [[nodiscard]] static CarouselShared& Shared();

    // ---- layout fields ----
    eng::Ref<eng::Image> image;
    eng::Ref<eng::SceneObject> info;    ///< name and time, shown on the centred banner only
    eng::Ref<eng::Text> acvivity_mame;  ///< the activity name (sic)
    eng::Ref<eng::Text> showTime;       ///< the remaining time

    /// Shows config `id` of data index `index`; `screenScale` is the canvas's reference resolution.
    void InitView(int64_t id, eng::Vector2 screenScale, int32_t index);
    /// Refreshes the remaining time.
    void ShowDelayTime();

    [[nodiscard]] int32_t Index() const { return index; }
    [[nodiscard]] int32_t ActivityID() const;
    /// A pointer's screen position in canvas units.
    [[nodiscard]] eng::Vector2 CanvasPoint(eng::Vector2 screen) const;

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    std::optional<JCActivityData> _activityBtnData;
    eng::Vector3 _orginPos;  ///< pointer at the last drag step, canvas units (sic)
    eng::Vector2 screenScale_;
    bool _isDrag = false;
    int32_t index = 0;
};

}  // namespace wendle
