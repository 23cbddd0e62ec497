// The production page of the super-weapon factory: its queue of up to five batches, the times left for the whole
// queue and for the unit in production with finishing for credits, and the super units it can produce.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class CGameUI;
class UISuperUnitItem;
class UIUnitQueueItem;
class UnitData;
enum class EButtonType : int32_t;

/// A page hosted by the factory dialog, which passes itself with `SetParent` and calls `RefreshContent` when the
/// page is selected. A completed press on a unit opens the batch dialog; the confirmed batch is appended as one
/// queue entry, paid at once from the local wallet; a completed press on an entry removes it with a refund. The whole
/// queue goes to the server as a list; building and super-weapon pushes fold into one refresh a frame later.
class UISuperFactoryCreate : public eng::Component, public CEventOwner {
public:
    static constexpr int kQueueCells = 5;     ///< queue cells used
    static constexpr float kHeadRate = 0.5f;  ///< seconds between runs of the head refresh

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtRemainTime;                                  ///< time left for the whole queue
    eng::Ref<eng::SceneObject> _btnQuick;                                ///< the finish-now button
    eng::Ref<eng::Text> _txtQuick;                                       ///< its label
    eng::Ref<eng::Text> _txtQuickFee;                                    ///< its price
    eng::Ref<eng::Slider> _sliderLast;                                   ///< progress of the unit in production
    eng::Ref<eng::Text> _txtLastRemainTime;                              ///< time left for that unit
    std::array<eng::Ref<UIUnitQueueItem>, kQueueCells> _unitQueueItems;  ///< the queue cell slots
    eng::Ref<eng::SceneObject> _goUnitsParent;                           ///< parent of the unit cells
    eng::Ref<UISuperUnitItem> _unitItme;                                 ///< the template unit cell (sic)

    /// Sets the host dialog.
    void SetParent(CGameUI* root);
    /// A non-null `tmpData` becomes the factory; with a factory the queue and then the units are redrawn.
    void RefreshContent(std::shared_ptr<BuildingData> tmpData);

    [[nodiscard]] bool IsLongInvalidAdd() const { return isLongInvalidAdd_; }
    void SetIsLongInvalidAdd(bool v) { isLongInvalidAdd_ = v; }
    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return buildingData_; }
    [[nodiscard]] int32_t QuickFeeCnt() const { return quickFeeCnt_; }
    /// Whether the 0.5 s head refresh is running.
    [[nodiscard]] bool HeadTimerRunning() const;
    /// Full refreshes run so far (for the folding of pushes).
    [[nodiscard]] int32_t Refreshes() const { return refreshes_; }
    [[nodiscard]] const std::vector<UISuperUnitItem*>& UnitItems() const { return unitItems_; }
    [[nodiscard]] const std::vector<UIUnitQueueItem*>& QueueItems() const { return queueItems_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshQueue();         ///< `_RefreshQueue`
    void RefreshUnits();         ///< `_RefreshUnits`
    void RefreshFirstContent();  ///< `_RefreshFirstContent`: one run of the head refresh
    void OnClickUnitItem(const std::shared_ptr<UnitData>& data, EPointerFlags flags);        ///< `_OnClickUnitItem`
    void OnClickQueueItem(UIUnitQueueItem& item, EPointerFlags flags);                       ///< `_OnClickQueueItem`
    void AddMultipleUnit(const std::shared_ptr<UnitData>& unit, int32_t cnt, bool bUpdate);  ///< `_AddMultipleUnit`
    void DecQueueUnit(UIUnitQueueItem* item, bool bUpdate);                                  ///< `_DecQueueUnit`
    void OnClickQuick();                                                                     ///< `_OnClickQuick`
    void OnClickMoreRes(EButtonType bt);  ///< the need-resources dialog's answer
    void OnCancelErrorProduceQueue();     ///< the server refused the production list
    void DelayRefresh();                  ///< `DelayRefresh`: the folded refresh of a push
    eng::Routine DelayRefreshRoutine();   ///< one frame later, the full refresh when still wanted

    eng::Ref<CGameUI> root_;                                 ///< `_root`
    std::shared_ptr<BuildingData> buildingData_;             ///< `_buildingData`
    std::vector<std::shared_ptr<UnitData>> producingList_;   ///< `_producingList`
    std::vector<std::shared_ptr<UnitData>> canProduceList_;  ///< `_canProduceList`
    std::vector<UIUnitQueueItem*> queueItems_;               ///< `_queueItems`
    std::vector<UISuperUnitItem*> unitItems_;                ///< `_unitItems`
    int32_t quickFeeCnt_ = 0;                                ///< `_quickFeeCnt`
    bool isLongInvalidAdd_ = false;                          ///< `IsLongInvalidAdd`
    bool bNeedRefresh_ = false;                              ///< `_bNeedRefresh`
    eng::RoutineHandle delayCor_;                            ///< `_delayCor`
    int32_t refreshes_ = 0;
};

}  // namespace wendle
