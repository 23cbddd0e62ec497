// The teams of a march, one team row each, read-only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class SlgGoTeamInfoCell;

/// Opened by the march pop-up with the march's teams as payload (a list of `std::shared_ptr<SoldierTeamData>`, by
/// value or shared). Filled once per showing; not refreshed while open.
class UISlgTeamListInfo final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgTeamListInfo";  ///< layout
    using TeamList = std::vector<std::shared_ptr<SoldierTeamData>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Replaces the rows with one per team, none arrived.
    void SetInfo();
    void OnClickClose();

    [[nodiscard]] const std::vector<eng::Ref<SlgGoTeamInfoCell>>& Rows() const { return rows_; }

    eng::Ref<eng::SceneObject> _goTeamInfoCell;  ///< "goTeamInfoCell": the team row template

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgTeamListInfo>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<const TeamList> _teamList;       ///< the teams; null when none were handed in
    std::vector<eng::Ref<SlgGoTeamInfoCell>> rows_;  ///< the rows of the latest showing
    ServerListBound teams_{"UISlgTeamListInfo", "teams", ServerListBound::kScrolledRows};
};

}  // namespace wendle
