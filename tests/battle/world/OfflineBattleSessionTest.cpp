// The stand-in session: its answers from the two players' records, as the item look-ups reach
// them, and the record of what the battle asked of it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/OfflineBattleSession.h"
#include "config/items/ItemLookups.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

// The item look-ups a battle answers, from the installed session and the defender's turrets.
class BattleItemLookups final : public ItemLookups {
public:
    // The defender must carry PlayerData, since the turret look-up reads it without a check.
    explicit BattleItemLookups(battle::PlayerInfo defender) : defender_(std::move(defender)) {}
    int32_t GetHeroStar(int64_t instanceId, bool isAttacker) override {
        // The session is asked for at each call and not kept, so the answer follows whichever
        // session is installed at that moment.
        return BattleSessionPort::Current()->GetHeroStar(instanceId, isAttacker);
    }
    bool GetHeroIsUnlockSecondTalent(int64_t instanceId, bool isAttacker) override {
        return BattleSessionPort::Current()->GetHeroIsUnlockSecondTalent(instanceId, isAttacker);
    }
    // Searches the turrets by the building they stand on, because the map's own key is a different
    // number. Empty entries are passed over, and a building without a turret gives the pair 0, 0.
    std::pair<int32_t, int32_t> GetTurretUnitIdByBuildingId(int64_t bid) override {
        for (const auto& [id, turret] : defender_.PlayerData->turrets) {
            if (turret && turret->building_id == bid) {
                return {turret->previous_type, turret->previous_level};
            }
        }
        return {0, 0};
    }

private:
    battle::PlayerInfo defender_;
};

// Two small players whose records differ just enough to tell the answers apart. The attacker has
// two heroes of the same type, a unit and a weapon; the defender has one building with a turret on
// it.
struct Players {
    battle::PlayerInfo attacker{std::make_shared<CJsonPlayer>()};
    battle::PlayerInfo defender{std::make_shared<CJsonPlayer>()};

    Players() {
        auto hero = std::make_shared<CJsonHero>();
        hero->id = 11;
        hero->hero_type = 301;
        hero->hero_color = 4;
        // An empty talent record is enough: having an entry in this list is what makes the second
        // talent count as unlocked. Hero 12 has none.
        hero->spare_talent.push_back(std::make_shared<CJsonHeroTalent>());
        attacker.PlayerData->hero[11] = hero;
        auto plain = std::make_shared<CJsonHero>();
        plain->id = 12;
        plain->hero_type = 301;
        plain->hero_color = 2;
        attacker.PlayerData->hero[12] = plain;
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = 21;
        unit->type = 101;
        attacker.PlayerData->units[21] = unit;
        auto weapon = std::make_shared<CJsonSuperWeapon>();
        weapon->type = 5;
        weapon->lev = 3;
        // The key 1 differs from the weapon's type 5, so the look-up by type cannot succeed by
        // using the key.
        attacker.PlayerData->super_weapon[1] = weapon;
        auto mine = std::make_shared<CJsonBuilding>();
        mine->id = 31;
        mine->hit_point = 900;
        mine->is_filled = 1;
        defender.PlayerData->building[31] = mine;
        auto turret = std::make_shared<CJsonTurrets>();
        turret->building_id = 31;
        turret->previous_type = 7001;
        turret->previous_level = 2;
        defender.PlayerData->turrets[1] = turret;
    }
};

TEST(OfflineBattleSessionTest, TheLookUpsAnswerFromTheTwoPlayers) {
    BattleHarness h;
    Players p;
    auto session = std::make_shared<OfflineBattleSession>(EBattleGroupType::Exercise, p.attacker, p.defender, 3);
    // The look-ups reach the session through the installed port, so it has to be in place before
    // the first question.
    h.InstallSession(session);
    ItemLookups::Install(std::make_shared<BattleItemLookups>(p.defender));
    ItemLookups& lookups = ItemLookups::Current();

    // The star is the hero's colour, 4. An id that is not found on the given side, or is 0, gives
    // 1 instead.
    EXPECT_EQ(lookups.GetHeroStar(11, true), 4);
    EXPECT_EQ(lookups.GetHeroStar(11, false), 1) << "not a hero of the defender";
    EXPECT_EQ(lookups.GetHeroStar(0, true), 1);
    EXPECT_TRUE(lookups.GetHeroIsUnlockSecondTalent(11, true));
    EXPECT_FALSE(lookups.GetHeroIsUnlockSecondTalent(12, true));
    EXPECT_FALSE(lookups.GetHeroIsUnlockSecondTalent(99, true));
    EXPECT_EQ(lookups.GetTurretUnitIdByBuildingId(31), std::make_pair(7001, 2));
    EXPECT_EQ(lookups.GetTurretUnitIdByBuildingId(32), std::make_pair(0, 0));

    // The last argument selects the kind of record: 2 for heroes, 3 for units and 1 for buildings.
    // Unit 21 is therefore valid as 3 but not as 1, although the id exists.
    EXPECT_TRUE(session->CheckInstanceIDValid(11, true, 2));
    EXPECT_TRUE(session->CheckInstanceIDValid(21, true, 3));
    EXPECT_FALSE(session->CheckInstanceIDValid(21, true, 1));
    EXPECT_TRUE(session->CheckInstanceIDValid(31, false, 1));
    EXPECT_FALSE(session->CheckInstanceIDValid(0, false, 1));
    // Both heroes have type 301, and the last argument decides between 11 and 12. A type that the
    // player does not own gives 0.
    EXPECT_EQ(session->GetInstanceId(true, 301, -1), 11);
    EXPECT_EQ(session->GetInstanceId(true, 301, 1), 12);
    EXPECT_EQ(session->GetInstanceId(true, 101, 0), 21);
    EXPECT_EQ(session->GetInstanceId(true, 999, 0), 0);
    EXPECT_EQ(session->GetSuperWeaponLv(true, 5), 3);
    // The defender has no weapon, and a missing one is reported as -1. The hit points of an
    // unknown building use the same value.
    EXPECT_EQ(session->GetSuperWeaponLv(false, 5), -1);
    EXPECT_EQ(session->GetEnemyBuildingHp(31), 900);
    // The id 11 belongs to a hero of the attacker, so it is not found among the defender's
    // buildings.
    EXPECT_EQ(session->GetEnemyBuildingHp(11), -1);
    EXPECT_TRUE(session->CheckMineFill(31));
    EXPECT_EQ(session->GetHeroSkillLv(0, true), 1);
}

// The session changes its own phase at once, while the world learns of it in the next step.
// Requests made between the two are still accepted and recorded.
TEST(OfflineBattleSessionTest, ItPlaysTheServerAndRecordsEveryCall) {
    BattleHarness h;
    h.observeSteps = 2;
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = EBattleGroupType::BattleGroupBandit;  // a server mode: the stand-in answers for it
    info->randomSeed = 9;
    h.Create(info);
    h.KeepBothSidesStanding();
    OfflineBattleSession& session = *h.Session();
    EXPECT_EQ(session.CurrentPhase(), BattlePhase::BeReady);
    h.Launch();
    EXPECT_EQ(session.CurrentPhase(), BattlePhase::Observe) << "at once";
    EXPECT_EQ(BattleWorld::Instance()->WorldPhase(), BattlePhase::BeReady) << "the notice arrives next step";
    session.ReqPlaceUnit(101, 250, -300);
    session.ReqPlaceReinforce(1, 2);
    session.ReqPlaceSuperWeapon(5, 3, 4);
    // Placements are kept in a list of their own, apart from the general calls, in the order they
    // were made.
    EXPECT_EQ(session.Placements(), (std::vector<std::string>{"unit 101 250 -300", "reinforce 1 2", "weapon 5 3 4"}));
    // With two steps of observing, three steps bring the world from BeReady to Fighting.
    h.Step(3);
    EXPECT_EQ(BattleWorld::Instance()->WorldPhase(), BattlePhase::Fighting);
    // The first request asks for the phase Over straight away. The second is recorded but must not
    // ask again, so Over appears once in the list, between the two requests.
    session.ReqBeFinish(true);
    session.ReqBeFinish(true);  // a finish already awaited
    h.Step();
    EXPECT_EQ(BattleWorld::Instance()->WorldPhase(), BattlePhase::Over);
    // The world asks for the defender's background (none here) when it builds a battle on a base.
    EXPECT_EQ(session.Calls(),
              (std::vector<std::string>{"SwitchBackground 0", "ReqBeReady", "SimulatePhaseChange Observe",
                                        "ReqPlaceUnit 101 250 -300", "ReqPlaceReinforce 1 2",
                                        "ReqPlaceSuperWeapon 5 3 4", "SimulatePhaseChange Fighting", "ReqBeFinish true",
                                        "SimulatePhaseChange Over", "ReqBeFinish true"}));
}

}  // namespace
}  // namespace wendle::test
