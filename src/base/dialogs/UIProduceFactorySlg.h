// The world-map soldier page of the production dialog: the building's soldier cells, the selection they share by
// event, the creation panel's face for the selected soldier, and the promotion of owned soldiers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"

namespace wendle {

class BuildingData;
class SlgUnitData;
class UISlgUnitList;
class UISlgUnitMultiCreate;

/// A scene component of the production dialog, listening only while it is the shown tab. The selection goes round
/// by `SelectSlgUnitItem`: the page fires it, the cells draw their highlight from it and the page shows the panel.
class UIProduceFactorySlg : public eng::Component, public CEventOwner {
public:
    /// The promote refusal while the building has a batch: a fixed text, not a key.
    static constexpr const char* kQueueBusy = "--建造队列建造中或者有联队兵未领取";

    /// The page's rows of a host's widget table, the page itself at `at`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& at);

    /// Shows the building: rebuilds the list and selects its soldier.
    void RefreshContent(const std::shared_ptr<BuildingData>& data);

    [[nodiscard]] const std::shared_ptr<SlgUnitData>& Selected() const { return _unitData; }
    [[nodiscard]] UISlgUnitMultiCreate* Create() const { return _goCreate; }
    [[nodiscard]] UISlgUnitList* List() const { return _goList; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Finds the panel, the list and the tip button below the page (once).
    void Bind();
    void OnSelectSlgUnitItem(const std::shared_ptr<SlgUnitData>& unit);
    void UpdateMultiCreate();
    void ShowLockOrStartProduce();
    /// The list rebuilt, then the queue's soldier selected, or the current one when there is none.
    void Reselect();
    void OnPromoteClick(const std::shared_ptr<SlgUnitData>& unit);
    void OnTipClick();  ///< "btnTip": the detail dialog of the building's soldiers
    void Select(const std::shared_ptr<SlgUnitData>& unit);
    /// The soldier of the building's batch among its trainable ones; null when none.
    [[nodiscard]] std::shared_ptr<SlgUnitData> QueueUnit() const;
    [[nodiscard]] bool IsMine(const std::shared_ptr<BuildingData>& b) const;

    UISlgUnitMultiCreate* _goCreate = nullptr;  ///< the creation panel
    UISlgUnitList* _goList = nullptr;           ///< the soldier cells
    std::shared_ptr<BuildingData> _build;       ///< the building shown
    std::shared_ptr<SlgUnitData> _unitData;     ///< the selected soldier
    bool bound_ = false;
};

}  // namespace wendle
