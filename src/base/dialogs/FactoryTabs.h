// The two tabs of the tabbed factory dialogs (production and research): the base units' page and the world-map
// units' page, their buttons' rows and looks, and the building the dialog was opened for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
struct UIContex;

namespace factory_tabs {

/// The tab buttons' names.
inline constexpr const char* kNormalTab = "btnNormal";
inline constexpr const char* kSlgTab = "btnSlg";

/// The rows below both tab buttons: the selected and unselected marks and the label.
inline std::vector<eng::WidgetRow> TabMarks() {
    std::vector<eng::WidgetRow> rows;
    for (const char* tab : {kNormalTab, kSlgTab}) {
        for (eng::WidgetRow& row : eng::WidgetTable(tab, {"imgSelect", "imgUnSelect", "txtName"})) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

/// Shows tab button `btn` selected (its selected mark and light label) or not; nothing without a button.
void Restyle(eng::SceneObject* btn, bool select);

/// The building a dialog was opened for (its context's payload); none without one.
[[nodiscard]] std::shared_ptr<BuildingData> ContextBuilding(const UIContex* context);

}  // namespace factory_tabs

/// A tabbed factory dialog over its base page `Normal` and its world-map page `Slg`: opened with the building as
/// context, a context tab other than 0 asks for the world-map page (when its tab shows), and the tab shown is
/// written back into the context on hide, so the same context shows it again. Selecting a tab restyles both
/// buttons, shows its page alone and has the dialog fill it (`ShowPage`).
template <class Normal, class Slg>
class FactoryTabbedDialog : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIDisable() override {
        if (uicontext) {
            uicontext->tabIndex = selectTabIndex_;
        }
    }

    void OnNormalClick() { SelectTab(0); }  ///< the base page's tab
    void OnSlgClick() { SelectTab(1); }     ///< the world-map page's tab

    [[nodiscard]] int32_t SelectTabIndex() const { return selectTabIndex_; }
    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return building_; }

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::SceneObject* btnNormal = nullptr;
    eng::SceneObject* btnSlg = nullptr;
    Normal* goNormal = nullptr;
    Slg* goSlg = nullptr;

protected:
    /// Reads the building of the context (`_curBuildingData`); false, keeping the one before, without one.
    bool ReadBuilding() {
        std::shared_ptr<BuildingData> building = factory_tabs::ContextBuilding(uicontext.get());
        if (!building) {
            return false;
        }
        building_ = std::move(building);
        return true;
    }
    /// The tab the context asks for: the world-map page's when asked and `slgShown`.
    void OpenAskedTab(bool slgShown) {
        if (uicontext && uicontext->tabIndex != 0 && slgShown) {
            OnSlgClick();
        } else {
            OnNormalClick();
        }
    }
    /// Fills the page of tab `tab` (0 the base page) with the building.
    virtual void ShowPage(int32_t tab) = 0;

    std::shared_ptr<BuildingData> building_;

private:
    void SelectTab(int32_t tab) {
        factory_tabs::Restyle(btnNormal, tab == 0);
        factory_tabs::Restyle(btnSlg, tab == 1);
        selectTabIndex_ = tab;
        widget_show::SetShown(goNormal, tab == 0);
        widget_show::SetShown(goSlg, tab == 1);
        ShowPage(tab);
    }

    int32_t selectTabIndex_ = 0;  ///< `_selectTabIndex`: 0 the base page, 1 the world-map page
};

}  // namespace wendle
