// The research list of a training camp, defence lab or battalion lab: its researches as cells, running ones first,
// then what can be unlocked, upgraded, neither, and those at the top level.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AcademyData;
class BuildingData;
class ScrollViewFiller;
template <class Owner>
struct BoundWidget;

/// Opened with the research building's `BuildingData` as context. It redraws on enable keeping the scroll, and
/// back at the top after a research push, a help request sent or a building update; several of those in one frame
/// make one redraw, a frame later. The list rule is also the research page of the tabbed research dialog.
class UIUnitResearch final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Research/UIUnitResearch";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The building's researches in list order: each entry's sort key brought up to date, then by key (the unit id
    /// plus its state's band). Entries without a unit row are left out, each logged once per `logged` set.
    [[nodiscard]] static std::vector<std::shared_ptr<AcademyData>> SortedResearches(const BuildingData& building,
                                                                                    std::set<int32_t>& logged);

    /// `_RefreshContent`: rebuilds the list, back at the top with `bTop`.
    void RefreshContent(bool bTop);

    [[nodiscard]] const std::shared_ptr<BuildingData>& Building() const { return buildingData_; }
    [[nodiscard]] const std::vector<std::shared_ptr<AcademyData>>& Datas() const { return datas_; }
    [[nodiscard]] ScrollViewFiller* List() const { return svf_.get(); }
    /// Full list refreshes so far (for the folding of events).
    [[nodiscard]] int32_t Refreshes() const { return refreshes_; }

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIUnitResearch>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnEvent();  ///< an event that redraws: one redraw a frame later
    eng::Routine DelayRefresh();

    std::shared_ptr<BuildingData> buildingData_;       ///< `buildingData`
    std::vector<std::shared_ptr<AcademyData>> datas_;  ///< `datas`
    eng::Ref<ScrollViewFiller> svf_;                   ///< `svf`
    eng::Ref<eng::SceneObject> goItem_;                ///< `goItem`: the cell template
    std::set<int32_t> logged_;                         ///< research types logged for a missing row
    eng::RoutineHandle delayCor_;
    int32_t refreshes_ = 0;
};

}  // namespace wendle
