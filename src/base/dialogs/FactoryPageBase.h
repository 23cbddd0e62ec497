// The base of the factory pages with a production queue (the production panel and the super-weapon factory's
// production page): the building, its queue in the queue cells, the head refresh, the unit cells, the finish-now
// request and the pushes folded into one refresh a frame later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/legacy/PointerFlags.gen.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/CEventOwner.h"
#include "ui/shared/WidgetShow.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class UIUnitQueueItem;
class UnitData;

/// While the queue is busy its head refresh runs every `kHeadRate` seconds: the time left for the whole queue and
/// for its head (after the building's saving and the map's production boost), the head's progress and the
/// finish-now price in credits. A page's full refresh is its own; a push asks for it through `FoldRefresh`.
class FactoryPageBase : public eng::Component, public CEventOwner {
public:
    static constexpr float kHeadRate = 0.5f;  ///< seconds between runs of the head refresh

    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return buildingData_; }
    [[nodiscard]] int32_t QuickFeeCnt() const { return quickFeeCnt_; }
    /// Whether the head refresh is running.
    [[nodiscard]] bool HeadTimerRunning() const;
    /// Full refreshes run so far (for the folding of pushes).
    [[nodiscard]] int32_t Refreshes() const { return refreshes_; }
    [[nodiscard]] const std::vector<UIUnitQueueItem*>& QueueItems() const { return queueItems_; }

protected:
    /// The head's widgets, each optional.
    struct HeadWidgets {
        eng::Text* remainTime;      ///< time left for the whole queue
        eng::SceneObject* quick;    ///< the finish-now button
        eng::Text* quickLabel;      ///< its label
        eng::Text* quickFee;        ///< its price
        eng::Slider* slider;        ///< progress of the unit in production
        eng::Text* lastRemainTime;  ///< time left for that unit
    };
    [[nodiscard]] virtual HeadWidgets Head() const = 0;
    /// The page's full refresh.
    virtual void RefreshAll() = 0;
    /// A press on a queue cell.
    virtual void OnClickQueueItem(UIUnitQueueItem& item, EPointerFlags flags) = 0;
    /// Each run of the head refresh, before it reads the queue (the tutorial's hook).
    virtual void OnHeadRun(bool busy) { (void)busy; }

    /// Reads the building's queue into the queue cells and restarts the head refresh (`_RefreshQueue`).
    void RefreshQueue();
    /// One cell per unit the building can produce, copies of `tmpl` under `parent` named `prefix` and their index,
    /// each shown and filled by `show(cell, unit)`; cells left over hide.
    template <class Cell, class Show>
    void FillUnitCells(std::vector<Cell*>& cells, Cell* tmpl, eng::SceneObject* parent, const std::string& prefix,
                       Show show);
    /// The finish-now button (`_OnClickQuick`): the request when the player can pay its price (or it is free),
    /// else the offer to buy credits.
    void OnClickQuick();
    /// A push: the full refresh one frame later, once however many pushes come in the frame.
    void FoldRefresh();
    /// Stops listening, the head refresh and a folded refresh that is due (the page hides).
    void StopQueue();

    std::shared_ptr<BuildingData> buildingData_;             ///< `_buildingData`
    std::vector<std::shared_ptr<UnitData>> producingList_;   ///< `_producingList` (empty for an empty queue)
    std::vector<std::shared_ptr<UnitData>> canProduceList_;  ///< `_canProduceList`
    std::vector<UIUnitQueueItem*> queueItems_;               ///< `_queueItems`
    int32_t quickFeeCnt_ = 0;                                ///< `_quickFeeCnt`
    int32_t refreshes_ = 0;

private:
    void RefreshFirstContent();          ///< `_RefreshFirstContent`: one run of the head refresh
    eng::Routine DelayRefreshRoutine();  ///< one frame later, the full refresh when still wanted

    bool bNeedRefresh_ = false;    ///< `_bNeedRefresh`
    eng::RoutineHandle delayCor_;  ///< `_delayCor`
};

template <class Cell, class Show>
void FactoryPageBase::FillUnitCells(std::vector<Cell*>& cells, Cell* tmpl, eng::SceneObject* parent,
                                    const std::string& prefix, Show show) {
    for (size_t i = 0; i < canProduceList_.size(); ++i) {
        if (i >= cells.size()) {
            if (!tmpl || !parent) {
                break;
            }
            eng::SceneObject* clone = eng::Instantiate(tmpl->GameObject(), &parent->transform());
            auto* cell = clone ? clone->GetComponent<Cell>() : nullptr;
            if (!cell) {
                break;
            }
            clone->SetName(prefix + std::to_string(i));
            cells.push_back(cell);
        }
        Cell* cell = cells[i];
        widget_show::SetShown(cell, true);
        show(*cell, canProduceList_[i]);
    }
    for (size_t i = canProduceList_.size(); i < cells.size(); ++i) {
        widget_show::SetShown(cells[i], false);
    }
}

}  // namespace wendle
