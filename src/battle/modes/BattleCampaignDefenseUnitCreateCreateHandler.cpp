// The campaign defence deployment: the chosen card, deploy requests, deployed units, and the map
// input that asks for them.
#include "battle/modes/BattleCampaignDefenseUnitCreateCreateHandler.h"

#include <exception>
#include <string>

#include "battle/modes/DefenseModeRules.h"
#include "battle/systems/BattleFindSystem.h"
#include "battle/world/BattleConst.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/UnitState.gen.h"
#include "events/CEventManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Takes a map tap through to an own unit on the field, in two separate steps. A ground tap that
// the current selection does not use is fired as a Create operation, which is joined with the card
// chosen earlier and sent to the session as a unit or super weapon request. The unit itself is
// made later, when OnDeployUnitEvent arrives with its instance id, type, level and point. Choosing
// a card also releases selected units on the input side, because a selection takes ground taps as
// move orders before a deploy is considered.
BattleCampaignDefenseUnitCreateCreateHandler::BattleCampaignDefenseUnitCreateCreateHandler(EBattleGroupType mode)
    : BattleUnitCreateHandler(mode) {
    SetBornPositionRectify(false);
    CEventManager::RegEventHandler<CEvent::BattleInputCmdEvt::OnDeployUnitEvent>(
        this, [this](const EventSender&, const CEvent::BattleInputCmdEvt::OnDeployUnitEvent& e) {
            OnDeployUnitEventHandler(e);
        });
}

// Makes the unit on the defender side at exactly `e.to`. A creation that throws is logged and ends
// the handler, so no sound is queued for a unit that does not exist.
void BattleCampaignDefenseUnitCreateCreateHandler::OnDeployUnitEventHandler(
    const CEvent::BattleInputCmdEvt::OnDeployUnitEvent& e) {
    eng::ecs::Entity unit;
    try {
        unit =
            UnitFactory::CreateBattleUnit(e.instanceId, e.unitType, false, e.to, e.unitLv, "static",
                                          static_cast<int32_t>(CSortingLayer::Default), 0, DefenseOrder::Order::Await);
    } catch (const std::exception& err) {
        // One bad deploy from the server must not end the battle.
        DebugLogger::LogError("OnDeployUnitEvent: unit " + std::to_string(e.unitType) + " not created: " + err.what());
        return;
    }
    eng::ecs::EntityManager* entities = ECSHelper::EntityManager();
    // The voice line needs the type from the unit's ConfigID. A null unit, no entity manager or a
    // missing component costs just the sound; the unit stays.
    if (const ConfigID* config = unit.IsNull() || !entities ? nullptr : entities->TryGetComponent<ConfigID>(unit)) {
        SoundPlaySystem::QueueCommon(e.unitType, config->type, EVoiceType::UnitDrop);
    }
}

void BattleCampaignDefenseUnitCreateCreateHandler::OnBattleCommonEventHandler(
    const CEvent::BattleEvt::CommonOperationEvent& e) {
    using T = CEvent::BattleEvt::CommonOperationEvent::eType;
    switch (e.type) {
        case T::SelectCreateUnitType:
            // Each choice clears the other kind. Create tests the unit type first, so a unit type
            // left standing would win over a weapon chosen after it.
            __selectCreateUnitType = e.intValue;
            __selectCreateWeaponType = 0;
            break;
        case T::SelectCreateSuperWeapon:
            __selectCreateUnitType = 0;
            __selectCreateWeaponType = e.intValue;
            break;
        case T::Create: {
            BattleSessionPort* session = BattleSessionPort::Current();
            if (!session) {
                return;
            }
            // Positions go out as whole hundredths, cut toward zero: x = 3.456 becomes 345 and x =
            // -1.239 becomes -123.
            const int x = static_cast<int>(e.vectorValue.x * 100.0f);
            const int y = static_cast<int>(e.vectorValue.y * 100.0f);
            if (__selectCreateUnitType > 0) {
                // The reinforce choice sends nothing on a tap. The card is not cleared after a
                // request, so the next Create asks for the same one again.
                if (__selectCreateUnitType != BattleConst::ReinforceSelectType) {
                    session->ReqDeployUnit(__selectCreateUnitType, x, y);
                }
            } else if (__selectCreateWeaponType > 0) {
                session->ReqPlaceSuperWeapon(__selectCreateWeaponType, x, y);
            }
            break;
        }
        default:
            break;
    }
}

void BattleCampaignDefenseMapEventHandler::OnMapClick(eng::Vector2 position, bool isLongPress) {
    CheckSelectTargetValid();
    defense::Selection selection{__selectUnits, __lastClickTime};
    // A held press keeps this start value and so counts as ground even above a unit, without
    // asking the find system.
    BattleMapClickResult result = BattleMapClickResult::SceneMap;
    eng::ecs::Entity clicked;
    if (!isLongPress) {
        BattleFindSystem* find = BattleFindSystem::Instance();
        if (!find) {
            return;
        }
        const BattleMapClickHit hit = find->GetClickResult(position);
        result = hit.result;
        clicked = hit.entity;
    }
    switch (result) {
        case BattleMapClickResult::SceneMap:
            // A move order has the first claim on a ground tap. Just when MoveTo returns false
            // does the same tap become a deploy request at that point.
            if (!selection.MoveTo(position)) {
                // No position check here: the deploy request itself is judged by the server.
                CEvent::BattleEvt::CommonOperationEvent create;
                create.type = CEvent::BattleEvt::CommonOperationEvent::eType::Create;
                create.vectorValue = position;
                CEventManager::FireEvent(EventSender(), create);
            }
            break;
        case BattleMapClickResult::AttackerArmy:
            selection.ClickAttacker(clicked);
            break;
        case BattleMapClickResult::DefenderArmy:
            selection.ClickDefender(clicked);
            break;
        default:
            break;
    }
}

void BattleCampaignDefenseMapEventHandler::OnRectSelectEventHandler(const CEvent::RectSelect& e) {
    CheckSelectTargetValid();
    defense::Selection{__selectUnits, __lastClickTime}.Rect(e);
}

void BattleCampaignDefenseMapEventHandler::OnCommonOperationEventHandler(
    const CEvent::BattleEvt::CommonOperationEvent& e) {
    using T = CEvent::BattleEvt::CommonOperationEvent::eType;
    if (e.type == T::AllInSet) {
        // Releases the selected units when a card other than a hero is chosen; otherwise the next
        // ground tap would order them to move instead of deploying. UnSelect has to run before the
        // clear, as it works on the list.
        defense::Selection{__selectUnits, __lastClickTime}.AllIn(e.boolValue);
    } else if (e.type == T::SelectCreateUnitType && !IsSelectHero(e.intValue, false)) {
        CheckSelectTargetValid();
        if (!__selectUnits.empty()) {
            UnitCommandProcessor::UnSelect(__selectUnits);
            __selectUnits.clear();
            BattleWorld::SetUnitAllIn(false);
        }
    }
}

}  // namespace wendle
