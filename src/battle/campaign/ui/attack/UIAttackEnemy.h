// The enemy play's dialog: the stage header and one row per enemy battle of the play's group.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIAttackEnemyItem;
class UICampaignStageInfo;
struct JCCampaignBattleData;

/// Opened by class name from the campaign's function entries; always shows the current campaign. Closing destroys
/// it; the rows are rebuilt at every showing.
class UIAttackEnemy final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/AttackEnemy/UIAttackEnemy";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The header, the description and the rows of the current stage's enemy group; a data fault shows its message
    /// and closes.
    void RefreshUI();
    void UpdateBattleList(const std::vector<const JCCampaignBattleData*>& rows);
    /// Starts the row's battle when the energy covers it.
    void OnReqCampaignNormalBattle(const JCCampaignBattleData& row);

    [[nodiscard]] const std::vector<eng::Ref<UIAttackEnemyItem>>& Rows() const { return _attackEnemyList; }

    eng::Ref<UICampaignStageInfo> _goStageInfo;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::SceneObject> _goContent;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAttackEnemy>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::vector<eng::Ref<UIAttackEnemyItem>> _attackEnemyList;
};

}  // namespace wendle
