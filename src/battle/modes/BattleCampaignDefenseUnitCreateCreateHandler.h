// The campaign defence modes' unit creation: no defenders from the player's records; the player
// deploys own units during the fight, each deploy a request to the server. (sic)
#pragma once

#include <string_view>

#include "battle/world/BattleLogicHandler.h"

namespace wendle {

/// Deployed units stand exactly where they were put and are made from the command system's
/// deploy inputs. (sic)
class BattleCampaignDefenseUnitCreateCreateHandler : public BattleUnitCreateHandler {
public:
    explicit BattleCampaignDefenseUnitCreateCreateHandler(EBattleGroupType mode);  // (sic)
    // (sic)
    [[nodiscard]] std::string_view Name() const override { return "BattleCampaignDefenseUnitCreateCreateHandler"; }

    void OnBattleCommonEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) override;
    void CreateDefenderUnits(const battle::PlayerInfo& defender) override { (void)defender; }
    void CreateDefenderHero(const battle::PlayerInfo& defender) override { (void)defender; }

    /// A deploy input replayed by the command system: the own unit at its point.
    void OnDeployUnitEventHandler(const CEvent::BattleInputCmdEvt::OnDeployUnitEvent& e);
};

/// The campaign defence map input: own-unit selection and orders as in the base defence, and a
/// ground tap without a selection asks for a deploy at that point.
class BattleCampaignDefenseMapEventHandler : public BattleMapEventHandler {
public:
    explicit BattleCampaignDefenseMapEventHandler(EBattleGroupType mode) : BattleMapEventHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleCampaignDefenseMapEventHandler"; }

    void OnRectSelectEventHandler(const CEvent::RectSelect& e) override;
    void OnCommonOperationEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) override;
    void OnMapClick(eng::Vector2 position, bool isLongPress) override;
};

}  // namespace wendle
