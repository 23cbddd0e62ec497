// The king city's record dialog, with its two list pages, and the builder that turns a city's details into its
// numbered, time-ordered capture records.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/SysCityHistoryData.gen.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TabButtonGroup;
struct CJsonSlgUnionBaseData;
struct ZoneUnitData;

/// Nothing opens it by type; the registry can open it by name. It follows the city details while shown, and its
/// list update is a hook that fills nothing yet: what its alliance and player pages show is still open.
class UIKingCityRecord : public SingleInstanceUI<UIKingCityRecord> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/KingCity/UIKingCityRecord";
    using HistoryList = std::vector<std::shared_ptr<SysCityHistoryData>>;
    using UnionList = std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the city details.
    void OnUIEnable() override;
    /// Stops following them.
    void OnUIDisable() override;

    /// `_GetHistoryListInfo`: a record per capture by an alliance of `unions` (in that order, each alliance's
    /// captures in their order), sorted oldest first with equal times in that built order, numbered from 1. With
    /// `withServerInfo` each record carries its alliance's server label. Empty without a unit, captures or alliances.
    [[nodiscard]] static HistoryList GetHistoryListInfo(const ZoneUnitData* unit, const UnionList* unions,
                                                        bool withServerInfo = false);

    SystemCityInfo info;  ///< the city shown

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UIKingCityRecord>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void updateList_();  ///< `_UpdateList`: the hook run on each details event

    eng::Ref<TabButtonGroup> _goTabs;
    eng::Ref<eng::SceneObject> _goUnions;
    eng::Ref<eng::SceneObject> _goPlayers;
    eng::Ref<ScrollViewFiller> _goList0;
    eng::Ref<eng::SceneObject> _goItem0;
    eng::Ref<ScrollViewFiller> _goList1;
    eng::Ref<eng::SceneObject> _goItem1;
    eng::Ref<eng::Text> _txtTimeState;
    eng::Ref<eng::Text> _txtTime;
};

}  // namespace wendle
