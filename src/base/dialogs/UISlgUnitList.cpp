// The row of world-map soldier cells.
#include "base/dialogs/UISlgUnitList.h"

#include <string>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UISlgUnitItem.h"
#include "base/soldiers/SlgUnitData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Keeps a row of cells in step with a building's trainable soldiers. UpdateList fetches the
// soldiers, clones the cells still lacking, rebinds the existing ones and hides the surplus, so
// cell i shows entry i. Highlight relies on that pairing.
void RegisterType(eng::UiTypeTable& table) { table.Register<UISlgUnitList>("UISlgUnitList", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UISlgUnitList::Awake() { Bind(); }

void UISlgUnitList::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    _content = Utility::FindDeepChild(GameObject(), "goContent");
    if (eng::SceneObject* cell = Utility::FindDeepChild(GameObject(), "UISlgUnitItem")) {
        _template = cell->GetComponent<UISlgUnitItem>();
        // The template stays in the scene as the source of the clones, so it is hidden and each
        // cell in use is shown explicitly.
        widget_show::SetShown(cell, false);
    }
}

void UISlgUnitList::UpdateList(const std::shared_ptr<BuildingData>& build) {
    Bind();  // a host may fill the list before it woke
    _buildingData = build;
    if (!_buildingData) {
        return;
    }
    _canProduceList = _buildingData->GetCanProduceSlgUnits();
    for (size_t i = 0; i < _canProduceList.size(); ++i) {
        // With 3 cells and 5 soldiers, cells 0 to 2 are reused and 3 and 4 cloned; a later list of
        // 2 hides cells 2 to 4.
        if (i >= _unitItems.size()) {
            if (!_template || !_content) {
                break;
            }
            eng::SceneObject* clone = eng::Instantiate(_template->GameObject(), &_content->transform());
            auto* cell = clone ? clone->GetComponent<UISlgUnitItem>() : nullptr;
            if (!cell) {
                break;
            }
            clone->SetName("UISlgUnitItem" + std::to_string(i));
            _unitItems.push_back(cell);
        }
        UISlgUnitItem* cell = _unitItems[i];
        widget_show::SetShown(cell, true);
        // This clears the highlight, so Highlight has to come after UpdateList.
        cell->SetShowData(_canProduceList[i], true, nullptr);
    }
    for (size_t i = _canProduceList.size(); i < _unitItems.size(); ++i) {
        widget_show::SetShown(_unitItems[i], false);
    }
}

void UISlgUnitList::Highlight(const std::shared_ptr<SlgUnitData>& unit) {
    // Hidden cells past the list still hold older soldiers, and a failed clone can leave fewer
    // cells than soldiers, hence both bounds. A null unit clears the highlight.
    for (size_t i = 0; i < _unitItems.size() && i < _canProduceList.size(); ++i) {
        _unitItems[i]->SetSelect(unit && _unitItems[i]->Data() && _unitItems[i]->Data()->TypeId() == unit->TypeId());
    }
}

}  // namespace wendle
