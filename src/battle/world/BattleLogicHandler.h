// The mode handlers a battle world makes: unit creation, map input, phase logic and the extension.
#pragma once

#include <string_view>
#include <vector>

#include "battle/world/BattleCreateInfo.h"
#include "battle/world/BattleTypes.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventOwner.h"

namespace wendle {

/// Creates the defender's heroes and units and answers the placement operations of a mode: it
/// keeps the chosen card, asks the session for placements, and turns the command system's
/// inputs into units and orders.
class BattleUnitCreateHandler : public CEventOwner {
public:
    /// Width in degrees of the random turn given to a placed unit's direction.
    static constexpr int ExpandAngle = 50;
    /// The random distance range, beyond the unit's radius, a placed unit is moved from the tap.
    static constexpr float MinBronPointExt = 0.2f;  // (sic)
    static constexpr float MaxBronPointExt = 0.4f;

    /// Subscribes to the operation requests and the command system's inputs.
    explicit BattleUnitCreateHandler(EBattleGroupType mode);
    virtual ~BattleUnitCreateHandler();
    BattleUnitCreateHandler(const BattleUnitCreateHandler&) = delete;
    BattleUnitCreateHandler& operator=(const BattleUnitCreateHandler&) = delete;

    /// The class name, for the tests and the trace.
    [[nodiscard]] virtual std::string_view Name() const { return "BattleUnitCreateHandler"; }
    [[nodiscard]] EBattleGroupType Mode() const { return __mode; }

    // The slots, in their order.
    virtual void OnBattleCommonEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e);
    virtual void OnPlaceAttackerUnitEventHandler(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& e);
    virtual void OnPlaceAttackerReinforceEventHandler(const CEvent::BattleInputCmdEvt::OnPlaceReinforceUnitsEvent& e);
    virtual void OnUnitMoveToEventHandler(const CEvent::BattleInputCmdEvt::OnUnitMoveToEvent& e);
    virtual void OnUnitAttackToEvent(const CEvent::BattleInputCmdEvt::OnUnitAttackToEvent& e);
    /// The defender's units of level 1 or more, by ascending id, air force left out.
    virtual void CreateDefenderUnits(const battle::PlayerInfo& defender);
    /// The defender's heroes of level 1 or more still alive, by ascending id; a hero housed in
    /// a building of the player stands on it and guards that base.
    virtual void CreateDefenderHero(const battle::PlayerInfo& defender);
    /// A tap at `pos` places the chosen super weapon; true when one was requested.
    virtual bool TryCreateSuperWeapon(eng::Vector2 pos);
    virtual void Dispose();
    /// The defender's buildings as the battle map would place them, for a battle that no map side
    /// builds: by ascending id at (x × 0.01, −y × 0.01). The guide map takes every building; the
    /// battle map leaves out the destroyed ones (negative hit points) and the super-trap bases,
    /// and then queues the defender's super traps on their bases, in the record's order.
    void CreateDefenderBuildings(const battle::PlayerInfo& defender, bool guideMap);

    /// The chosen unit type (0: none; `BattleConst::ReinforceSelectType`: the reinforcements).
    [[nodiscard]] int SelectCreateUnitType() const { return __selectCreateUnitType; }
    /// The chosen super-weapon type (0: none).
    [[nodiscard]] int SelectCreateWeaponType() const { return __selectCreateWeaponType; }
    /// Placed units are moved a little off the tap point (on by default).
    void SetBornPositionRectify(bool on) { __bornPositionRectify = on; }
    /// Defender heroes and units this handler has made since the world was built.
    [[nodiscard]] int DefenderHeroCount() const { return defenderHeroes_; }
    [[nodiscard]] int DefenderUnitCount() const { return defenderUnits_; }
    [[nodiscard]] int DefenderBuildingCount() const { return defenderBuildings_; }

protected:
    // The chosen cards, which the modes' own handlers set from their operations too.
    int __selectCreateUnitType = 0;
    int __selectCreateWeaponType = 0;

private:
    EBattleGroupType __mode;
    bool __bornPositionRectify = true;
    int defenderHeroes_ = 0;
    int defenderUnits_ = 0;
    int defenderBuildings_ = 0;
};

/// Takes the map's taps, long presses and rectangle selections of a mode and turns them into
/// orders, super-weapon drops and placement requests; keeps the selection of own units.
class BattleMapEventHandler : public CEventOwner {
public:
    /// Seconds between two taps on an own unit that make a double tap.
    static constexpr float __doubleClickTimeDelta = 0.5f;
    /// Seconds a handled long press holds off the next one.
    static constexpr float kLongPressRepeat = 0.1f;

    /// Subscribes to the map's pointer events, the operation requests and rectangle selections.
    explicit BattleMapEventHandler(EBattleGroupType mode);
    virtual ~BattleMapEventHandler();
    BattleMapEventHandler(const BattleMapEventHandler&) = delete;
    BattleMapEventHandler& operator=(const BattleMapEventHandler&) = delete;

    [[nodiscard]] virtual std::string_view Name() const { return "BattleMapEventHandler"; }
    [[nodiscard]] EBattleGroupType Mode() const { return __mode; }

    // The slots, in their order.
    virtual void OnRectSelectEventHandler(const CEvent::RectSelect& e);
    virtual void OnCommonOperationEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e);
    virtual void OnMapMouseEventHandler(const CEvent::MapMouseEvent& e);
    /// A tap (or, with `isLongPress`, a held press, which counts as free ground) at world `position`.
    virtual void OnMapClick(eng::Vector2 position, bool isLongPress);
    virtual void Dispose();

    /// Selects the player's units of that config id (none in the hero arena).
    void SetSelectPlayerUnit(int configId);
    /// A hero card whose hero stands on the player's side selects that hero; true then.
    bool IsSelectHero(int unitType, bool heroIsAttacker);
    /// Unselects and empties the selection (clearing the all-in flag) when there is one.
    void ClearSelectUnits();
    /// Drops selected entities that no longer exist, each by swapping in the last one.
    void CheckSelectTargetValid();
    /// All attacker units are gone: an all-in selection ends.
    void OnAllUnitDieout();

    /// Taps on free ground may request placements (the test spawner turns it off).
    bool createUnitEnable = true;

    /// The selection is not empty.
    [[nodiscard]] bool selectTarget() const { return !__selectUnits.empty(); }
    /// Setting false empties the selection (without unselecting).
    void setSelectTarget(bool value) {
        if (!value) {
            __selectUnits.clear();
        }
    }
    /// Exactly one unit is selected.
    [[nodiscard]] bool isSelectSingleTarget() const { return __selectUnits.size() == 1; }
    [[nodiscard]] const std::vector<eng::ecs::Entity>& SelectUnits() const { return __selectUnits; }
    /// The world's unit-create handler; null without a world.
    [[nodiscard]] BattleUnitCreateHandler* CreateHandler() const;

protected:
    // The selection and the tap clocks, which the modes' own input rules share.
    float __lastClickTime = 0;
    float __longPressTimer = 0;
    std::vector<eng::ecs::Entity> __selectUnits;

private:
    bool TryCreateSuperWeapon(eng::Vector2 position) const;
    /// The side whose units the player commands: the defender in a defense battle.
    [[nodiscard]] bool PlayerIsAttacker() const;
    void SelectAll(std::vector<eng::ecs::Entity> units);

    EBattleGroupType __mode;
};

/// The phase logic of a mode: it follows the announced phases, counts the observation and
/// fighting time down by each step's length and acts when they run out.
class BattleLogicHandler : public CEventOwner {
public:
    explicit BattleLogicHandler(EBattleGroupType mode);
    virtual ~BattleLogicHandler();
    BattleLogicHandler(const BattleLogicHandler&) = delete;
    BattleLogicHandler& operator=(const BattleLogicHandler&) = delete;

    [[nodiscard]] virtual std::string_view Name() const { return "BattleLogicHandler"; }
    [[nodiscard]] EBattleGroupType Mode() const { return __mode; }

    // The slots, in their order.
    /// After each announced phase (the new one is `Phase()`); the modes start their phase work here.
    virtual void OnPhaseChange() {}
    /// Phase BeReady and the two countdowns from the info.
    virtual void SetCreateInfo(const BattleCreateInfo& info);
    /// The observation ran out (at every step while the phase stays Observe).
    virtual void OnObserveTimeout();
    /// The fighting time ran out (once per world).
    virtual void OnFightTimeout();
    /// One logic step of `deltaTime` seconds; `frameCount` is the world's fighting frame.
    virtual void Tick(float deltaTime, int frameCount);
    virtual void Dispose();

    [[nodiscard]] BattlePhase Phase() const { return __phase; }
    /// Seconds of observation left.
    [[nodiscard]] float ObserveCD() const { return __observeCD; }
    /// Seconds of fighting left, following real time across an application pause (the screens
    /// and the time-out use it).
    [[nodiscard]] float FightCD() const { return __fightCD; }
    /// Sets both fighting countdowns.
    void SetFightCD(float seconds) { __fightCD = stepFightCD_ = seconds; }
    /// Seconds of fighting left by the steps alone: the global probability draws read it, so a
    /// pause in a live battle cannot make its replay draw differently.
    [[nodiscard]] float StepFightCD() const { return stepFightCD_; }
    /// The fighting countdown has fired its time-out.
    [[nodiscard]] bool TimeOutTriggered() const { return __timeOutTrigger; }

    /// The application was paused (true) or resumed at real time `realTime` seconds.
    void OnApplicationPause(bool pause, float realTime);

protected:
    // For modes that count the phases down themselves.
    void SetObserveCD(float seconds) { __observeCD = seconds; }
    void CountDownObserve(float seconds) { __observeCD -= seconds; }
    void CountDownFight(float seconds) {
        __fightCD -= seconds;
        stepFightCD_ -= seconds;
    }

private:
    EBattleGroupType __mode;
    BattlePhase __phase = BattlePhase::BeReady;
    bool __timeOutTrigger = false;
    float __observeCD = 0;
    float __fightCD = 0;
    float __pauseTimestamp = 0;
    float stepFightCD_ = 0;
    float createObserveCD_ = 0;  // the info's observation time, for a restart after a change of enemy
};

/// Scales the starting values of new units by the stage templates of campaign and dungeon stages.
/// One class for every mode; it listens for new units only when the stage names a template.
class BattleExtendsHandler : public CEventOwner {
public:
    /// Reads the stage's templates (mode 50 to 53, or a PvE mode whose stage has a stage-level row).
    explicit BattleExtendsHandler(const BattleCreateInfo& info);
    ~BattleExtendsHandler();
    BattleExtendsHandler(const BattleExtendsHandler&) = delete;
    BattleExtendsHandler& operator=(const BattleExtendsHandler&) = delete;
    void Dispose();
    [[nodiscard]] const BattleCreateInfo& CreateInfo() const { return *info_; }
    /// The template applied to monsters, heroes and units (0: none).
    [[nodiscard]] int MonsterTemplate() const { return __monsterTemplate; }
    /// The template applied to buildings (0: none).
    [[nodiscard]] int BuildingTemplate() const { return __buildingTemplate; }
    /// The handler listens for new units.
    [[nodiscard]] bool Subscribed() const { return subscribed_; }

private:
    void OnBattleUnitCreateHandler(const CEvent::BattleEvt::OnBattleUnitCreated& e);

    const BattleCreateInfo* info_;
    EBattleGroupType __mode;
    int __stage = 0;
    int __monsterTemplate = 0;
    int __buildingTemplate = 0;
    bool subscribed_ = false;
};

}  // namespace wendle
