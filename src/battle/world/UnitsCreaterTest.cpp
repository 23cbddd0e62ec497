// The developer's spawner: the button bar, its map taps and its self-removal. (sic)
#include "battle/world/UnitsCreaterTest.h"

#include <charconv>
#include <exception>
#include <memory>
#include <string>

#include "battle/systems/BattleFindSystem.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleWorld.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Item.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/factory/UnitFactory.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Places units, weapons and traps by hand in two stages: a button press sets the action, and a
// later map tap carries it out while clickEnable is set. Weapon taps go through the command
// system, while units and traps are created directly by the factory. Taking the taps means
// switching off the battle's own click handling, so removal must switch it on again and drop the
// event handler. The gate below decides whether a spawner can be created at all.
struct SpawnerGate {
#ifdef NDEBUG
    bool allowed = false;
#else
    bool allowed = true;
#endif
};

// The whole text must be one number: "12a" fails because parsing stops before the end, though out
// already holds 12 then. Use out only when this returns true.
bool ToInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The step through int32_t matters, since converting a float beyond the 16-bit range straight to
// int16_t is undefined. 12.5 world units arrive as 1250; 40000 wraps to -25536.
int16_t To16(float hundredths) {
    return static_cast<int16_t>(static_cast<int32_t>(hundredths));  // kept to 16 bits
}

void FireOperation(CEvent::BattleEvt::CommonOperationEvent::eType type, int value) {
    CEvent::BattleEvt::CommonOperationEvent e;
    e.type = type;
    e.intValue = value;
    CEventManager::FireEvent(EventSender(), e);
}

// A throwing look-up counts as a missing item, so a mistyped id ends in a log line instead of an
// exception leaving the tap handler.
bool ItemExists(int type) {
    try {
        return ConfigHelper::GetItem(ConfigExtends::ToItemId(type)) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool UnitsCreaterTest::Allowed() { return eng::Global<SpawnerGate>().allowed; }
void UnitsCreaterTest::SetAllowed(bool allowed) { eng::Global<SpawnerGate>().allowed = allowed; }

std::unique_ptr<UnitsCreaterTest> UnitsCreaterTest::Create() {
    if (!Allowed()) {
        return nullptr;
    }
    return std::unique_ptr<UnitsCreaterTest>(new UnitsCreaterTest());
}

UnitsCreaterTest::UnitsCreaterTest() {
    action = ActionStyle::None;
    // The handler captures this, so it must be unregistered before the object goes; the destructor
    // does that through Remove().
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](const EventSender&, const CEvent::MapMouseEvent& e) { OnMapMouseEvent(e); });
}

UnitsCreaterTest::~UnitsCreaterTest() { Remove(); }

void UnitsCreaterTest::Remove() {
    if (removed_) {
        return;
    }
    // Makes the second call harmless, as the destructor runs Remove() again after Update() has
    // already done so.
    removed_ = true;
    SetBattleSceneClickEnable(true);
    CEventManager::UnregEventHandler(this);
}

// True is returned just once, on the call that removes the spawner; later calls give false.
bool UnitsCreaterTest::Update() {
    if (!removed_ && !BattleWorld::Instance()) {
        Remove();
        return true;
    }
    return false;
}

void UnitsCreaterTest::SetBattleSceneClickEnable(bool enable) {
    BattleWorld* world = BattleWorld::Instance();
    if (!world) {
        return;
    }
    if (BattleMapEventHandler* map = world->MapEventHandler()) {
        map->createUnitEnable = enable;
    }
    if (BattleFindSystem* find = BattleFindSystem::Instance()) {
        find->clickValid = enable;
    }
}

std::vector<UnitsCreaterTest::Button> UnitsCreaterTest::Buttons() const {
    return {
        {62, 60, "设置兵种"},
        {164, 100, "投掷武器"},
        {266, 100, "安装陷阱"},
        {368, 100, ""},
        {430, 60, "结束"},
        {492, 60, "开始"},
        {554, 60, BattleWorld::IsAuto() ? "自动" : "手动"},
    };
}

bool UnitsCreaterTest::Press(std::string_view label) {
    using T = CEvent::BattleEvt::CommonOperationEvent::eType;
    int number = 0;
    // The text field is parsed for every button, but only the three type buttons need it. Without
    // a number they change nothing and still return true, because the label was known.
    const bool isNumber = ToInt(unitType, number);
    if (label == "设置兵种") {
        if (isNumber) {
            action = ActionStyle::PlaceUnit;
            SetBattleSceneClickEnable(false);
            FireOperation(T::SelectCreateUnitType, number);
        }
    } else if (label == "投掷武器") {
        if (isNumber) {
            action = ActionStyle::SuperWeapon;
            SetBattleSceneClickEnable(false);
            FireOperation(T::SelectCreateSuperWeapon, number);
        }
    } else if (label == "安装陷阱") {
        if (isNumber) {
            action = ActionStyle::SuperTrap;
            SetBattleSceneClickEnable(true);
            // The trap is created at once at the trap field's position, not at a tap, so the
            // battle keeps its own clicks.
            UnitFactory::CreateSuperTrap(number, 1, trap);
        }
    } else if (label == "结束") {
        SetBattleSceneClickEnable(true);
        // The action survives, so pressing the start button later resumes the same kind of
        // placement.
        clickEnable = false;
    } else if (label == "开始") {
        SetBattleSceneClickEnable(false);
        clickEnable = true;
    } else if (label == "自动" || label == "手动") {
        // Either label flips the mode, whichever one is currently shown; the command processor is
        // then told the new value.
        BattleWorld::SetIsAuto(!BattleWorld::IsAuto());
        UnitCommandProcessor::SetFightAutoMode(BattleWorld::IsAuto());
    } else {
        return false;
    }
    return true;
}

void UnitsCreaterTest::OnMapMouseEvent(const CEvent::MapMouseEvent& e) {
    if (e.type != CEvent::MapMouseEvent::eType::MouseClick || !clickEnable) {
        return;
    }
    const eng::Vector2 p = e.worldPosition;
    if (action == ActionStyle::SuperWeapon) {
        int weapon = 0;
        BattleCommandSystem* command = BattleCommandSystem::Instance();
        // The weapon type is read from the text field at tap time, so an edit made after the
        // button press counts.
        if (ToInt(unitType, weapon) && command) {
            PlaceWeaponInput_Data input;
            input.weaponType = weapon;
            input.x = To16(p.x * 100.0f);
            input.y = To16(p.y * 100.0f);
            command->PushInputData(input);
        }
        return;
    }
    if (action != ActionStyle::PlaceUnit) {
        return;
    }
    const BattleWorld* world = BattleWorld::Instance();
    const BattleUnitCreateHandler* create = world ? world->UnitCreateHandler() : nullptr;
    // Unlike the weapon, the unit type comes from the battle's create handler, not the text field;
    // 0 stands for no handler and is refused below.
    const int type = create ? create->SelectCreateUnitType() : 0;
    eng::ecs::Entity unit;
    if (type > 0 && ItemExists(type)) {
        try {
            unit = UnitFactory::CreateBattleUnit(0, type, !isDefenser, p, level, "static",
                                                 static_cast<int32_t>(CSortingLayer::Default), 0,
                                                 DefenseOrder::Order::Await);
        } catch (const std::exception& err) {
            DebugLogger::LogError(std::string("放置失败！！！ 当前放置ID：") + std::to_string(type) + " " + err.what());
            return;
        }
    } else {
        DebugLogger::LogError("放置失败！！！ 当前放置ID：" + std::to_string(type));
        return;
    }
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    // Attacker units are finished here; the guard place and order below are for defenders.
    if (!isDefenser || !em || unit.IsNull()) {
        return;
    }
    GuardPlace guard;
    guard.hasHeroBase = false;
    guard.position = p;
    guard.baseCenter = {0, 0};
    // The factory may already have given the unit a guard place, so it is overwritten if present
    // and added otherwise.
    if (em->HasComponent<GuardPlace>(unit)) {
        em->SetComponent(unit, guard);
    } else {
        em->AddComponent(unit, guard);
    }
    // The unit was created with Await; the chosen order replaces it just for units that have both
    // components.
    if (em->HasComponent<DefenseOrder>(unit) && em->HasComponent<UnitArmyType>(unit)) {
        DefenseOrder defense;
        defense.order = order;
        em->SetComponent(unit, defense);
    }
}

}  // namespace wendle
