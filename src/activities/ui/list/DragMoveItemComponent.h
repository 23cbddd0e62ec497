// The activity banner carousel: banners on slots 180 canvas units apart, looping, dragged or moving by themselves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

class ActivityScrollItem;
class GameObjectPool;

/// Rebuilt by the activity list from the configs that got a button; only the activities with a big banner show.
/// Banners and dots are pooled: a rebuild makes objects only when it needs more than the pools hold.
class DragMoveItemComponent : public eng::Component, public CEventOwner {
public:
    static constexpr float kSlot = 180;       ///< distance between slots
    static constexpr float kVisible = 720;    ///< banners this far from the centre or more are hidden
    static constexpr float kGlide = 0.4f;     ///< seconds of the glide to a slot
    static constexpr float kIdleTick = 0.5f;  ///< the automatic move's check interval
    static constexpr float kIdleLimit = 7;    ///< idle seconds after which a move starts
    static constexpr std::array<int32_t, 10> kImgList = {1004,  10005, 10006, 20003, 20004,
                                                         20005, 20006, 20007, 20008, 20010};

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> di;            ///< dot template
    eng::Ref<eng::SceneObject> activeImgPre;  ///< banner template
    eng::Ref<eng::Transform> diGroup;         ///< parent of the dots
    eng::Ref<eng::Transform> itemPoolTrans;   ///< parking parent of pooled objects

    DragMoveItemComponent();
    ~DragMoveItemComponent() override;

    /// Rebuilds the carousel from config ids in button order.
    void Init(const std::vector<int64_t>& showList);

    [[nodiscard]] ActivityScrollItem* TopItem() const { return topItem.get(); }
    [[nodiscard]] const std::vector<eng::Ref<ActivityScrollItem>>& DragItems() const { return _dragItems; }
    [[nodiscard]] int32_t Count() const { return cout; }
    [[nodiscard]] int32_t SubValue() const { return _subValue; }
    [[nodiscard]] eng::Vector2 ScreenScale() const { return screenScale_; }
    [[nodiscard]] bool Dragging() const { return _isDrag; }
    /// Objects the pools have made so far (banners and dots).
    [[nodiscard]] size_t Made() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Layout();
    /// Draw order, wrap and size of one banner.
    void CheckPos(eng::Transform& t, bool left);
    void DrawOrder(eng::Transform& t);
    void RefreshDots();
    void WidenBounds();
    void GlideToSlots();
    void ShowTopInfo(bool on);
    void OnDragBegin();
    void OnDragStep(float movX, bool right);
    void OnDragEnd();
    eng::Routine AutoMove();

    eng::Ref<ActivityScrollItem> topItem;
    std::vector<int64_t> _datas;  ///< config ids shown, in slot order before any offset
    eng::Vector2 screenScale_{1280, 720};
    int32_t cout = 0;  ///< number of banners (sic)
    int32_t sideLeft = 0;
    int32_t _subValue = 0;
    bool _isDrag = false;
    float _autoDelayTime = 0;
    float _moveDelay = 0;
    std::unique_ptr<GameObjectPool> _pool;
    std::unique_ptr<GameObjectPool> _pool_Di;
    std::vector<eng::Ref<ActivityScrollItem>> _dragItems;
    eng::RoutineHandle autoMove_;
};

}  // namespace wendle
