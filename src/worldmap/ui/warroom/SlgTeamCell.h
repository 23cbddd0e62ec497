// One team stationed in a city as reinforcement: its owner, power and soldier count, a fold-out list of its
// soldiers, and the owner's recall.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/ui/warroom/SoldierEntryPool.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISlgSoliderItem;  // (sic)

/// A cell of the reinforcement list. Its parts are found by path below the cell; the soldier entry template is set
/// in the cell's layout. It starts folded.
class SlgTeamCell : public eng::Component {
public:
    static constexpr float kOpenHeight = 310;    ///< the cell's height with the soldiers shown
    static constexpr float kClosedHeight = 100;  ///< and folded
    static constexpr float kClosedArrow = -90;   ///< the arrow's turn about the view axis when folded, degrees

    /// The widget table of a cell template at `path` (saved inactive), for the dialogs that list cells.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Shows a team stationed in the city of player `uuid`.
    void SetInfo(std::shared_ptr<SoldierTeamData> team, int64_t uuid);
    /// Folds the soldier list out or in: arrow, height, the parent's layout, then the soldiers.
    void OnClickInfo();
    /// The soldier entries of the team, one per kind and level held.
    void SetSoldierInfo();
    /// Asks to confirm, then sends the recall and hides the cell at once, not waiting for the reply.
    void OnClickRecall();

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] const std::shared_ptr<SoldierTeamData>& Team() const { return _soldierTeamData; }
    [[nodiscard]] int64_t Uuid() const { return _uuid; }
    [[nodiscard]] const SoldierEntryPool& Soldiers() const { return _slgSoliderItems; }

    eng::Ref<eng::Image> _imgHead;               ///< "imgHead" (left as the layout has it)
    eng::Ref<eng::Text> _txtPlayerName;          ///< "txtPlayerName"
    eng::Ref<eng::Text> _txtFight;               ///< "txtFight": the soldier count line
    eng::Ref<eng::Text> _txtSolierNum;           ///< "txtSolierNum": the power line (sic)
    eng::Ref<eng::Button> _btnInfo;              ///< "btnInfo": the fold-out toggle
    eng::Ref<eng::SceneObject> _goTeamInfoNode;  ///< "goTeamInfoNode": the fold-out soldier list
    eng::Ref<eng::SceneObject> _imgJianTou;      ///< "btnInfo/img": the fold arrow
    eng::Ref<eng::Text> _txtLv;                  ///< "imgHead/txtLv": the owner's headquarters level as shown
    eng::Ref<eng::Button> _btnRecall;            ///< "btnRecall": own team only
    /// `_UISlgSoliderItem`: the soldier entry template, set in the layout (sic)
    eng::Ref<UISlgSoliderItem> uISlgSoliderItem_;

protected:
    void Awake() override;

private:
    /// Finds the parts once (the cell may be filled before it wakes).
    void Bind();

    bool bound_ = false;
    std::shared_ptr<SoldierTeamData> _soldierTeamData;  ///< the team shown
    SoldierEntryPool _slgSoliderItems;                  ///< the soldier entries (sic)
    int64_t _uuid = 0;                                  ///< the city owner's player id
};

}  // namespace wendle
