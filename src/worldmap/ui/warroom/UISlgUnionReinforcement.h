// The reinforcements stationed in a city: one cell per team, the team and soldier counts against the limits, the
// help text, and the call for help.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class SlgTeamCell;

/// Opened with a `CityInfo` (by value) whose `soldierTeams` hold the teams stationed there. It is filled once per
/// showing: server updates while it is open, and a recall, leave the counts as they are until it is opened again.
class UISlgUnionReinforcement final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgUnionReinforcement";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Replaces the cells with one per team and writes the counts.
    void SetInfo(const std::vector<std::shared_ptr<SoldierTeamData>>* teams);
    /// The help notice.
    void OnDesClick();
    /// Opens the call-for-help dialog with whether the teams and the soldiers are at their limits.
    void OnBtnReinforce();
    void OnClickClose();

    [[nodiscard]] const std::vector<eng::Ref<SlgTeamCell>>& Cells() const { return cells_; }
    [[nodiscard]] int32_t MaxTeamNum() const { return _maxTeamNum; }
    [[nodiscard]] int32_t SlgTeamNum() const { return _slgTeamNum; }

    eng::Ref<eng::Text> _txtReinforcementNum;   ///< "txtReinforcementNum": teams / team limit
    eng::Ref<eng::Text> _txtSolderNum;          ///< "txtSolderNum": soldiers / soldier limit
    eng::Ref<eng::SceneObject> _goSlgTeamCell;  ///< "goSlgTeamCell": the team cell template
    eng::Ref<eng::Button> _btnReinforcement;    ///< "btnReinforcement": call for help, hidden on every showing
    eng::Ref<eng::SceneObject> _goEmpty;        ///< "goEmpty": shown when the city has no team
    int32_t num = 0;                            ///< teams listed
    int32_t allNum = 0;                         ///< soldiers listed

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgUnionReinforcement>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    CityInfo _cityInfo;                         ///< the city, copied from the context
    int32_t _maxTeamNum = 0;                    ///< the team limit
    int32_t _slgTeamNum = 0;                    ///< the soldier limit
    std::vector<eng::Ref<SlgTeamCell>> cells_;  ///< the cells of the latest showing
    ServerListBound teams_{"UISlgUnionReinforcement", "teams", ServerListBound::kScrolledRows};
};

}  // namespace wendle
