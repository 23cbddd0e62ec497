// The overlay that flies collected reward icons to their counters on the hall screen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "ui/framework/CGameUI.h"
#include "ui/shared/UIPropItem.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class HeroCardItem;
class ItemIcon;
template <class Owner>
struct BoundWidget;

/// The reward dialogs hand their items to `Show`: each icon appears where the item was shown,
/// flies 0.7 s to the hall counter of its kind (resources and credits to theirs, everything else
/// to the head frame), shrinks away in 0.5 s and goes back to its kind's pool. Items leave one
/// after another, `gapTime` apart; the end callback runs once the last one has left. The queue,
/// the gap and the callback are process-wide; the dialog, once opened, stays.
class UIMainPropMoveAnimation final : public CGameUI {
public:
    using List = std::vector<std::shared_ptr<PropMoveData>>;  ///< items to fly, in launch order

    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Hall/UIMainPropMoveAnimation";  ///< layout
    static constexpr int kSortingOrder = 99;      ///< the draw order of the dialog's canvas
    static constexpr float kMoveSeconds = 0.7f;   ///< the flight to the counter
    static constexpr float kScaleSeconds = 0.5f;  ///< the shrinking at the counter
    static constexpr float kDefaultGap = 0.05f;   ///< `_gapTime` before any `Show`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MESSAGE_BOX; }
    /// Flies the list the dialog was opened with.
    void OnUIEnable() override;
    /// Forgets the opening list, so a later showing does not fly it again.
    void OnUIDisable() override;

    /// `Show(moveDatas, endCallback, gapTime)`: keeps the first `Global.itemPopAnimLimitCount`
    /// items and flies them, opening the dialog when it does not exist; the callback and the gap
    /// replace those of an earlier call.
    static void Show(List moveDatas, std::function<void()> endCallback, float gapTime);
    /// `Stop()`: no end callback; the waiting icons hide at once, the flying ones finish.
    static void Stop();
    /// `_instance`: the live dialog, or null.
    [[nodiscard]] static UIMainPropMoveAnimation* instance();
    /// How many items wait for their launch.
    [[nodiscard]] static size_t QueuedCount();
    /// `_gapTime`: seconds between two launches.
    [[nodiscard]] static float GapTime();

    /// `IntPropEndPos`: the hall screen's counter positions, once.
    void IntPropEndPos();
    /// `GetMoveEndPos`: where an item of `type` flies; the head frame's spot for a kind without
    /// its own place or with (0, 0, 0).
    [[nodiscard]] eng::Vector3 GetMoveEndPos(EType type) const;
    /// `ShowContent`: readies the icons and queues them; starts the launches on an empty queue.
    void ShowContent(const List& list);
    /// `StopAnim`: stops the launches and puts every waiting icon back in its pool.
    void StopAnim();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    HeroCardItem* _heroItem = nullptr;                               ///< the hero card template
    ItemIcon* _propItem = nullptr;                                   ///< every other kind's template
    std::map<EType, std::vector<eng::Ref<eng::SceneObject>>> _pool;  ///< idle icons per kind
    eng::Vector3 _defaultEndPos{0, 0, 0};                            ///< where kinds without a place fly
    std::map<EType, eng::Vector3> _moveEndPosDic;                    ///< the places per kind

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMainPropMoveAnimation>>& Bindings();
    void InitMoveData(PropMoveData& data);         ///< `InitMoveData`: its icon, shown at its start
    eng::SceneObject* GetShowObj(EType type);      ///< `GetShowObj`: a pooled icon, or a new one
    eng::SceneObject* GetObjWithType(EType type);  ///< `GetObjWithType`: a copy of the kind's template
    /// `StartMove`: the launches one after another, `_gapTime` apart, then the end callback.
    eng::Routine StartMove();
    /// `RunMove`: one flight, 0.7 s to the counter and 0.5 s shrinking, then back to the pool; the
    /// launch sequence waits the gap after it, so the next launch does not wait a frame more.
    void RunMove(const PropMoveData& data);
    void ToPool(EType type, eng::SceneObject* obj);  ///< hides an icon and pools it

    eng::RoutineHandle startMove_;  ///< the running launches
};

}  // namespace wendle
