// The two tabs of the tabbed factory dialogs (production and research): the base units' page and the world-map
// units' page, their buttons' rows and looks, and the building the dialog was opened for.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class BuildingData;
struct UIContex;

namespace factory_tabs {

/// The tab buttons' names.
inline constexpr const char* kNormalTab = "btnNormal";
inline constexpr const char* kSlgTab = "btnSlg";

/// The rows below both tab buttons: the selected and unselected marks and the label.
template <class Owner>
void AddTabMarks(BindTable<Owner>& table) {
    for (const char* tab : {kNormalTab, kSlgTab}) {
        for (eng::WidgetRow& row : eng::WidgetTable(tab, {"imgSelect", "imgUnSelect", "txtName"})) {
            table.emplace_back(std::move(row));
        }
    }
}

/// Shows tab button `btn` selected (its selected mark and light label) or not; nothing without a button.
void Restyle(eng::SceneObject* btn, bool select);

/// The building a dialog was opened for (its context's payload); none without one.
[[nodiscard]] std::shared_ptr<BuildingData> ContextBuilding(const UIContex* context);

}  // namespace factory_tabs
}  // namespace wendle
