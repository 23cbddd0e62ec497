// One team in full, read-only: its soldier total, its heroes and one entry per soldier kind and level.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/warroom/SoldierEntryPool.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIHeroItem;
class UISlgSoliderItem;  // (sic)

/// Opened by name with one team as payload (a `std::shared_ptr<SoldierTeamData>`, or the record by value). Filled
/// once per showing; not refreshed while open.
class UISlgTeamInfo final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgTeamInfo";  ///< layout
    static constexpr size_t kHeroItems = 3;                         ///< hero cells the synthesised layout holds

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The soldier total, then the heroes and the soldiers; nothing without a team.
    void SetInfo();
    /// "txtNull" exactly when the team has no hero; hero cell i shown with hero i while there is one.
    void SetHeroInfo();
    /// The entries of an earlier showing removed, then one per kind and level held.
    void SetSoldierInfo();
    void OnClickClose();

    [[nodiscard]] const std::shared_ptr<SoldierTeamData>& Team() const { return _soldierTeamData; }
    [[nodiscard]] const SoldierEntryPool& Soldiers() const { return soldiers_; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroItem>>& HeroItems() const { return _heroItems; }

    eng::Ref<eng::Text> _txtSoilderNum;      ///< "txtSoilderNum": the soldier total line (sic)
    eng::Ref<eng::SceneObject> _goHeroGrid;  ///< "goHeroGrid": the hero cells' parent
    /// `_UISlgSoliderItem`, link "UISlgSoliderItem": the soldier entry template (sic)
    eng::Ref<UISlgSoliderItem> uISlgSoliderItem_;
    eng::Ref<eng::SceneObject> _txtNull;  ///< "txtNull": shown for a team without heroes

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgTeamInfo>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<SoldierTeamData> _soldierTeamData;  ///< the team shown
    std::vector<eng::Ref<UIHeroItem>> _heroItems;       ///< one per child of "goHeroGrid", collected on creation
    SoldierEntryPool soldiers_;                         ///< the soldier entries
};

}  // namespace wendle
