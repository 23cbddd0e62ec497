// One team row of a rally or a march: the member's level, name and arrival, his heroes, and a fold-out list of
// his soldiers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/widgets/ServerListBound.h"
#include "worldmap/ui/warroom/SoldierEntryPool.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIHeroItem;
class UISlgSoliderItem;  // (sic)

/// A team row of the rally details and the team list. Its parts are found by name below the row; it starts folded.
class SlgGoTeamInfoCell : public eng::Component {
public:
    static constexpr float kOpenHeight = 385;    ///< the row's height with the soldiers shown
    static constexpr float kClosedHeight = 135;  ///< and folded
    static constexpr float kOpenArrow = -90;     ///< the arrow's turn about the view axis when open, degrees
    static constexpr size_t kHeroItems = 3;      ///< hero cells the synthesised row holds

    /// The widget table of a row template at `path` (saved inactive), for the dialogs that list rows.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Destroys the rows in `rows` and puts in their place a row per team of `teams` (null ones skipped) that
    /// `bound` lets the screen show, copied beside the row template `tmpl`, shown and given the arrival
    /// `isReach(team)`; then hides the template. Without a template the old rows go and none come.
    static void FillRows(std::vector<eng::Ref<SlgGoTeamInfoCell>>& rows, eng::SceneObject* tmpl,
                         const std::vector<std::shared_ptr<SoldierTeamData>>& teams, ServerListBound& bound,
                         const std::function<bool(const SoldierTeamData&)>& isReach);

    /// Shows a team: the level and name from the member's world-map record, "ui_slg_queue_10" when `isReach`
    /// else "reinforce_march", then the heroes.
    void SetInfo(std::shared_ptr<SoldierTeamData> team, bool isReach);
    /// "goHeroNull" exactly when the team has no hero; hero cell i shown with hero i while there is one.
    void SetHeroInfo();
    /// Folds the soldier list out or in: arrow, height, the parent's layout, then the soldiers.
    void OnClickTeamInfoNode();
    /// The soldier entries of the team, one per kind and level held.
    void SetSoldierInfo();
    /// The design binds a share button of some rows to this; it does nothing.
    void OnClickBtnProportion() {}

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] const std::shared_ptr<SoldierTeamData>& Team() const { return _soldierTeamData; }
    [[nodiscard]] const SoldierEntryPool& Soldiers() const { return _slgSoliderItems; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroItem>>& HeroItems() const { return _heroItems; }

    eng::Ref<eng::Text> _txtLV;                  ///< "txtLV": the member's headquarters level as shown
    eng::Ref<eng::Text> _txtPlayerName;          ///< "txtPlayerName"
    eng::Ref<eng::Text> _txtReach;               ///< "txtReach": the arrival state
    eng::Ref<eng::SceneObject> _goTeamInfoNode;  ///< "goTeamInfoNode": the fold-out soldier list
    eng::Ref<eng::SceneObject> _imgJianTou;      ///< "imgJianTou": the fold arrow
    eng::Ref<eng::SceneObject> _goHeroGrid;      ///< "goHeroGrid": the hero cells' parent
    eng::Ref<eng::SceneObject> _goHeroNull;      ///< "goHeroNull": shown for a team without heroes
    /// `_UISlgSoliderItem`, link "UISlgSoliderItem": the soldier entry template (sic)
    eng::Ref<UISlgSoliderItem> uISlgSoliderItem_;

protected:
    void Awake() override;

private:
    /// Finds the parts once (the row may be filled before it wakes).
    void Bind();

    bool bound_ = false;
    std::vector<eng::Ref<UIHeroItem>> _heroItems;       ///< one per child of "goHeroGrid", in child order
    std::shared_ptr<SoldierTeamData> _soldierTeamData;  ///< the team shown
    SoldierEntryPool _slgSoliderItems;                  ///< the soldier entries (sic)
};

}  // namespace wendle
