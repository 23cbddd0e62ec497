// The result screen of a finished battle: stars, percentage, rewards, honour, experience and the losses of both
// sides, and the button home.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/session/BattleMgr.h"
#include "engine/core/Life.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class BattleGetResItem;
struct CJsonBattleResult;

/// The result screen of every battle mode that has none of its own; the payload of its context is the battle
/// result (`std::shared_ptr<CJsonBattleResult>`). It sends no request: its home button closes the clouds and leaves
/// the battle.
class UIBattleEndResult : public SingleInstanceUI<UIBattleEndResult> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Battle/UIBattleEndResult";  ///< layout
    static constexpr const char* kCommonAtlas = "Assets/ArtResources/Textures/Atlas/Common/";  ///< honour, score
    static constexpr const char* kCommonIcons = "Assets/ArtResources/Textures/Icons/Common/";  ///< hero experience

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
    /// Fills the screen from the context's result; without one it stays as it was. Interrupts a running fight
    /// tutorial either way.
    void OnUIEnable() override;
    void OnUIDisable() override {}

    /// Fills every part of the screen from `battleResult`, then fires the plot trigger and the battle end.
    void InitView(const CJsonBattleResult& battleResult);
    /// Destroys every cell this screen made, last first.
    void ClearResItems();
    /// The percentage shows unless the player defends.
    void RefreshPercentNum();
    /// The star backgrounds, the stars and the percentage.
    void InitDestroyedInfo(const CJsonBattleResult& battleResult, bool isWinner);
    /// The reward cells: resources with their bonus, rewards, honour, hero experience and weapon score.
    void InitGetResInfo(const CJsonBattleResult& battleResult, bool isWinner);
    /// The loss cells of one side under `patentTrans`: units counted per config id in first-seen order, or each
    /// hero once.
    void InitCostSoldierView(const std::vector<int64_t>& instanceIds, BattleMgr::ItemType type, bool isAttacker,
                             eng::SceneObject* patentTrans);

    /// `_resItems`: every cell made since the last clear, reward and loss cells alike.
    [[nodiscard]] const std::vector<eng::Ref<BattleGetResItem>>& ResItems() const { return _resItems; }
    /// `result`: the result on show, or null.
    [[nodiscard]] const std::shared_ptr<CJsonBattleResult>& Result() const { return result; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const eng::Text* TextBattlePercent() const { return _textBattlePercent; }
    [[nodiscard]] const eng::SceneObject* GoResGroup() const { return _goResGroup; }
    [[nodiscard]] const eng::SceneObject* GoSelfCostSoldierScroll() const { return _goSelfCostSoldierScroll; }
    [[nodiscard]] const eng::SceneObject* GoEnemyCostSoldierScroll() const { return _goEnemyCostSoldierScroll; }

    // ---- widgets, in declaration order ----
    eng::SceneObject* _btnShare = nullptr;    ///< only in alliance friendly battles
    eng::SceneObject* _goStarsBg1 = nullptr;  ///< greyed on a loss
    eng::SceneObject* _goStarsBg2 = nullptr;  ///< greyed on a loss
    eng::SceneObject* _star1 = nullptr;       ///< the first star (the names cross)
    eng::SceneObject* _star2 = nullptr;
    eng::SceneObject* _star3 = nullptr;
    eng::Text* _textBattlePercent = nullptr;
    BattleGetResItem* _goResItem = nullptr;      ///< the reward cell template
    BattleGetResItem* _goSoldierItem = nullptr;  ///< the loss cell template
    eng::Text* _txtCampaignScoreDisplay = nullptr;
    std::vector<eng::SceneObject*> _goStars;                ///< the stars in lighting order
    eng::SceneObject* _goResGroup = nullptr;                ///< parent of the reward cells
    eng::SceneObject* _goSelfCostSoldierScroll = nullptr;   ///< own losses
    eng::SceneObject* _goEnemyCostSoldierScroll = nullptr;  ///< the other side's

    using CGameUI::Dispose;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBattleEndResult>>& Bindings();
    /// A copy of `cellTemplate` under `parent`, kept in `_resItems`; null without template or parent.
    BattleGetResItem* NewCell(const BattleGetResItem* cellTemplate, eng::SceneObject* parent);
    void OnClickBackHome();  ///< `_OnClickBackHome`
    void OnClickShare() {}   ///< `_OnClickShare`: the share button has no function

    std::shared_ptr<CJsonBattleResult> result;          ///< the result on show
    std::vector<eng::Ref<BattleGetResItem>> _resItems;  ///< every cell made
    ServerListBound unitKinds_{"UIBattleEndResult", "unit kinds", ServerListBound::kScrolledRows};
    ServerListBound heroes_{"UIBattleEndResult", "heroes", ServerListBound::kScrolledRows};
};

}  // namespace wendle
