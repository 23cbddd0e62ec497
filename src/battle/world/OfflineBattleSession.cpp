// The stand-in session: simulated phases, queued placements and look-ups over the two records.
#include "battle/world/OfflineBattleSession.h"

#include <algorithm>
#include <utility>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/PlaybackCodec.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {}  // namespace

// Answers a battle's requests locally, with no server behind it. Phase changes go through
// SimulatePhaseChange, which stores the phase, then announces it; ReqBeReady, Tick and ReqBeFinish
// lead there. Look-ups read the attacker's or defender's record through Side and fall back to a
// fixed value when nothing matches. Requests and notices leave a text line in calls_, while inputs
// also go to the replay record when the mode has one.
OfflineBattleSession::OfflineBattleSession(EBattleGroupType mode, battle::PlayerInfo attacker,
                                           battle::PlayerInfo defender, int observeSteps)
    : mode_(mode), attacker_(std::move(attacker)), defender_(std::move(defender)), observeSteps_(observeSteps) {
    // Other modes leave replay_ null, which PushInput tests before appending. The seed starts as
    // 0.
    if (BattleModeExtension::IsPlayback(mode)) {
        replay_ = NewPlaybackInput(static_cast<int>(mode), 0);
    }
}

// Const, with calls_ mutable, so that const methods can record as well.
void OfflineBattleSession::Record(std::string line) const { calls_.push_back(std::move(line)); }

void OfflineBattleSession::ReqBeReady() {
    Record("ReqBeReady");
    SimulatePhaseChange(BattlePhase::Observe);
}

// Sets phase_ before announcing, so a listener that asks CurrentPhase already gets the new phase.
// Repeating the current phase is not filtered out: it is recorded and announced again.
void OfflineBattleSession::SimulatePhaseChange(BattlePhase phase) {
    Record("SimulatePhaseChange " + std::string(ToString(phase)));
    const BattlePhase last = phase_;
    phase_ = phase;
    // Restarts the count on every change, so a later return to Observe waits the full number of
    // steps again.
    stepsInObserve_ = 0;
    announced_.push_back(phase);
    // Only a battle that was being fought is cleared; going from Observe straight to Over skips
    // this. The clearing comes before the event is sent.
    if (phase == BattlePhase::Over && last == BattlePhase::Fighting) {
        if (BattleClearSystem* clear = BattleClearSystem::Instance()) {
            clear->ClearAll();
        }
    }
    CEvent::BattleEvt::OnPhaseChangeEvent e;
    e.phase = phase;
    e.lastPhase = last;
    // With an event system the change is queued there; without one it is fired at once, so
    // listeners run before this method returns.
    if (BattleEventSystem* events = BattleEventSystem::Instance()) {
        events->Push(EventSender(this), e);
    } else {
        CEventManager::FireEvent(EventSender(this), e);
    }
}

// The request is recorded even when ignored. The flag only appears in that line and does not alter
// the outcome.
void OfflineBattleSession::ReqBeFinish(bool tryKillUnitsInRetreatArea) {
    Record(std::string("ReqBeFinish ") + (tryKillUnitsInRetreatArea ? "true" : "false"));
    if (phase_ == BattlePhase::Over || finishAsked_) {
        return;
    }
    // Never reset, so one session accepts a single finish request. It is set before the phase
    // change, so a request made by a listener during that change is ignored.
    finishAsked_ = true;
    SimulatePhaseChange(BattlePhase::Over);
}

// Steps count only in Observe, and the count rises before the comparison: with observeSteps 3, the
// third tick starts Fighting. With 0 or 1 the first tick does.
void OfflineBattleSession::Tick() {
    // Not recorded: it comes every step.
    if (phase_ == BattlePhase::Observe && ++stepsInObserve_ >= observeSteps_) {
        SimulatePhaseChange(BattlePhase::Fighting);
    }
}

// An input that cannot be appended is logged and left out of the replay, but its line stays in
// calls_.
void OfflineBattleSession::PushInput(std::string_view kind, std::string_view data, int frameCount) {
    Record("PushInput " + std::string(kind) + " " + std::string(data) + " " + std::to_string(frameCount));
    if (replay_) {
        eng::Status added = AppendPlaybackInput(*replay_, kind, data, frameCount);
        if (!added) {
            DebugLogger::LogError("replay input dropped: " + added.error());
        }
    }
}

bool OfflineBattleSession::IsCanContrl() const {
    return phase_ == BattlePhase::Observe || phase_ == BattlePhase::Fighting;
}

// The item type selects the table: 1 buildings, 2 heroes, 3 units. Id 0, any other type or a side
// without player data gives false.
bool OfflineBattleSession::CheckInstanceIDValid(int64_t instanceId, bool isAttacker, int itemType) const {
    const battle::PlayerInfo& side = Side(isAttacker);
    if (instanceId == 0 || !side.PlayerData) {
        return false;
    }
    switch (itemType) {
        case 1:
            return side.PlayerData->building.Find(instanceId) != nullptr;
        case 2:
            return side.PlayerData->hero.Find(instanceId) != nullptr;
        case 3:
            return side.PlayerData->units.Find(instanceId) != nullptr;
        default:
            return false;
    }
}

// Finds the index-th entry of a type, heroes first and then units, in the order the containers
// iterate. The count restarts between the two: with one matching hero and index 1, the hero is
// passed over and the second matching unit is returned, not the first. Returns 0 when nothing
// matches.
int64_t OfflineBattleSession::GetInstanceId(bool isAttacker, int unitType, int index) const {
    const battle::PlayerInfo& side = Side(isAttacker);
    if (!side.PlayerData) {
        return 0;
    }
    const int wanted = index < 0 ? 0 : index;
    int seen = 0;
    for (const auto& [id, hero] : side.PlayerData->hero) {
        // The counter moves only when the type matches, because && stops before seen++ otherwise.
        if (hero && hero->hero_type == unitType && seen++ == wanted) {
            return id;
        }
    }
    seen = 0;
    for (const auto& [id, unit] : side.PlayerData->units) {
        if (unit && unit->type == unitType && seen++ == wanted) {
            return id;
        }
    }
    return 0;
}

// An unknown hero counts as 1 star, the same fallback as GetHeroSkillLv.
int OfflineBattleSession::GetHeroStar(int64_t instanceId, bool isAttacker) const {
    const CJsonHero* hero = Side(isAttacker).FindHero(instanceId);
    return hero ? hero->hero_color : 1;
}

bool OfflineBattleSession::GetPillboxUnitInfo(int64_t instanceId, bool isAttacker, std::vector<int64_t>& units,
                                              int32_t& level) const {
    return Side(isAttacker).PillboxUnits(instanceId, units, level);
}

bool OfflineBattleSession::GetHeroBaseInfo(int64_t instanceId, bool isAttacker, int64_t& heroId, eng::ecs::Entity& hero,
                                           int32_t& baseLv) const {
    return Side(isAttacker).HeroBase(instanceId, isAttacker, heroId, hero, baseLv);
}

bool OfflineBattleSession::GetHeroIsUnlockSecondTalent(int64_t instanceId, bool isAttacker) const {
    const CJsonHero* hero = Side(isAttacker).FindHero(instanceId);
    return hero && !hero->spare_talent.empty();
}

int OfflineBattleSession::GetHeroSkillLv(int64_t instanceId, bool isAttacker) const {
    const CJsonHero* hero = Side(isAttacker).FindHero(instanceId);
    return hero ? hero->skillLv() : 1;
}

// Returns -1 when the side has no data or no weapon of that type, so a stored level of 0 stays
// distinct from absence. The first match wins.
int OfflineBattleSession::GetSuperWeaponLv(bool isAttacker, int weaponType) const {
    const battle::PlayerInfo& side = Side(isAttacker);
    if (!side.PlayerData) {
        return -1;
    }
    for (const auto& [id, weapon] : side.PlayerData->super_weapon) {
        if (weapon && weapon->type == weaponType) {
            return weapon->lev;
        }
    }
    return -1;
}

// Looks only in the defender's record; -1 means the building was not found, while 0 can be a real
// stored value.
int64_t OfflineBattleSession::GetEnemyBuildingHp(int64_t instanceId) const {
    const CJsonBuilding* building = defender_.FindBuilding(instanceId);
    return building ? building->hit_point : -1;
}

// Also limited to the defender. Only the value 1 counts as filled, and an unknown id gives false.
bool OfflineBattleSession::CheckMineFill(int64_t instanceId) const {
    const CJsonBuilding* building = defender_.FindBuilding(instanceId);
    return building && building->is_filled == 1;
}

// Unit 7 of the attacker with config 101 gives "OnUnitDead 7 attacker 101".
void OfflineBattleSession::OnUnitDead(int64_t instanceId, bool isAttacker, int configId) {
    Record("OnUnitDead " + std::to_string(instanceId) + (isAttacker ? " attacker " : " defender ") +
           std::to_string(configId));
}

void OfflineBattleSession::OnBuildingDestroy(int64_t instanceId) {
    Record("OnBuildingDestroy " + std::to_string(instanceId));
}

void OfflineBattleSession::OnAttackerUnitDieout(int state, bool heroDieout) {
    Record("OnAttackerUnitDieout " + std::to_string(state) + (heroDieout ? " heroes" : ""));
}

// Only the instance ids go into the line, not the reported values.
void OfflineBattleSession::ReqReportBattleHP(std::span<const BattleUnitHpEvent> reports) {
    std::string line = "ReqReportBattleHP";
    for (const BattleUnitHpEvent& r : reports) {
        line += " " + std::to_string(r.instanceId);
    }
    Record(line);
}

void OfflineBattleSession::OnDefenderUnitDieout(int state, bool heroDieout) {
    Record("OnDefenderUnitDieout " + std::to_string(state) + (heroDieout ? " heroes" : ""));
}

void OfflineBattleSession::SetInjureProgress(int percent) { Record("SetInjureProgress " + std::to_string(percent)); }

// The placement is kept as text in calls_ and placements_; unlike ReqPlaceUnits, no input is
// pushed to the command system here.
void OfflineBattleSession::ReqPlaceUnit(int unitType, int x, int y) {
    Record("ReqPlaceUnit " + std::to_string(unitType) + " " + std::to_string(x) + " " + std::to_string(y));
    placements_.push_back("unit " + std::to_string(unitType) + " " + std::to_string(x) + " " + std::to_string(y));
}

// The type of the first argument picks the overload: an int is a unit type, an int64_t a hero's
// instance id. Passing an id held in an int would record it as a unit type.
void OfflineBattleSession::ReqPlaceUnit(int64_t heroInstanceId, int x, int y) {
    Record("ReqPlaceUnit hero " + std::to_string(heroInstanceId) + " " + std::to_string(x) + " " + std::to_string(y));
    placements_.push_back("hero " + std::to_string(heroInstanceId) + " " + std::to_string(x) + " " + std::to_string(y));
}

void OfflineBattleSession::ReqDeployUnit(int unitType, int x, int y) {
    Record("ReqDeployUnit " + std::to_string(unitType) + " " + std::to_string(x) + " " + std::to_string(y));
    placements_.push_back("deploy " + std::to_string(unitType) + " " + std::to_string(x) + " " + std::to_string(y));
}

// Null waves and null units are skipped, and the result is true whatever was skipped.
bool OfflineBattleSession::ReqPlaceUnits(const std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>>& waves) {
    // Clamping keeps an out-of-range coordinate at the edge: 40000 becomes 32767, where a bare
    // cast would wrap to -25536.
    const auto to16 = [](int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); };
    // May be null; waves are then still recorded and confirmed, but none of their units is pushed.
    BattleCommandSystem* command = BattleCommandSystem::Instance();
    for (const auto& wave : waves) {
        if (!wave) {
            continue;
        }
        Record("ReqPlaceUnits wave " + std::to_string(wave->wave) + " " + std::to_string(wave->units.size()));
        placements_.push_back("wave " + std::to_string(wave->wave) + " " + std::to_string(wave->units.size()));
        CEvent::BattleEvt::OnDefenseWaveSuccess success;
        success.waveIndex = wave->wave;
        // Fired immediately, not queued, so listeners hear of the wave before its units are
        // pushed.
        CEventManager::FireEvent(EventSender(this), success);
        for (const auto& unit : wave->units) {
            if (!unit || !command) {
                continue;
            }
            PlaceUnitInput_Data input;
            input.unitType = unit->unitType;
            input.unitLv = 1;
            // For a hero the type and level come from the attacker's record, replacing the
            // message's type and the plain unit's level of 1. A stored level below 1 is raised to
            // 1.
            if (unit->heroId > 0) {
                const CJsonHero* hero = attacker_.FindHero(unit->heroId);
                if (!hero) {
                    continue;  // a hero the attacker does not have cannot come
                }
                input.instanceId = unit->heroId;
                input.unitType = hero->hero_type;
                input.unitLv = std::max(hero->level, 1);
            }
            input.x = to16(unit->X);
            input.y = to16(unit->Y);
            command->PushInputData(input);
        }
    }
    return true;
}

// The map iterates by ascending position, so equal deployments give equal lines, such as
// "ReqStartArena 1:100 3:205".
void OfflineBattleSession::ReqStartArena(const std::map<int32_t, int64_t>& deploy) {
    std::string line = "ReqStartArena";
    for (const auto& [pos, hero] : deploy) {
        line += " " + std::to_string(pos) + ":" + std::to_string(hero);
    }
    Record(line);
}

void OfflineBattleSession::ReqPlaceReinforce(int x, int y) {
    Record("ReqPlaceReinforce " + std::to_string(x) + " " + std::to_string(y));
    placements_.push_back("reinforce " + std::to_string(x) + " " + std::to_string(y));
}

void OfflineBattleSession::ReqPlaceSuperWeapon(int weaponType, int x, int y) {
    Record("ReqPlaceSuperWeapon " + std::to_string(weaponType) + " " + std::to_string(x) + " " + std::to_string(y));
    placements_.push_back("weapon " + std::to_string(weaponType) + " " + std::to_string(x) + " " + std::to_string(y));
}

void OfflineBattleSession::SwitchBackground(int32_t mapId) { Record("SwitchBackground " + std::to_string(mapId)); }

// Every style other than Error is written as a warning.
void OfflineBattleSession::ShowTip(const std::string& textKey, BattleTipStyle style) {
    Record("ShowTip " + textKey + (style == BattleTipStyle::Error ? " error" : " warning"));
}

}  // namespace wendle
