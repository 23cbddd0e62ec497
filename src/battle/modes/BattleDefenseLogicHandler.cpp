// The base-defence waves: built from the defence row, dispatched when due, confirmed by the
// server, and the finish after the last kill.
#include "battle/modes/BattleDefenseLogicHandler.h"

#include <map>

#include "battle/modes/DefenseModeRules.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/tables/JCStageLevel.gen.h"
#include "events/CEventManager.h"
#include "net/messages/BattleMessages.gen.h"

namespace wendle {

// Builds the enemy waves on entering Observe, offers the due ones to the server on each dispatch,
// and ends the battle once as many enemies have died as the waves held. Sending does not remove a
// wave from __waveList; the server's success event does, so an unanswered wave goes out again.
// __fightTime decides which waves are due, and the expected total is fixed while the list is still
// whole.
BattleDefenseLogicHandler::BattleDefenseLogicHandler(EBattleGroupType mode) : BattleLogicHandler(mode) {
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnEnemyUnitDeadEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnEnemyUnitDeadEvent& e) {
            OnEnemyUnitDeadEventHandler(e.instanceId);
        });
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnDefenseWaveSuccess>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnDefenseWaveSuccess& e) {
            OnWaveSuccessEventHandler(e.waveIndex);
        });
}

void BattleDefenseLogicHandler::OnPhaseChange() {
    BattleLogicHandler::OnPhaseChange();
    if (Phase() == BattlePhase::Observe) {
        __fightTime = 0;
        const BattleSessionPort* session = BattleSessionPort::Current();
        // Without a session or row the list is emptied and the total stays 0. Deaths are counted
        // before the comparison, so a total of 0 does not finish the battle.
        InitWave(session ? session->PVEDefenseConfigNow(static_cast<int32_t>(Mode())) : nullptr);
    }
}

void BattleDefenseLogicHandler::Tick(float deltaTime, int frameCount) {
    if (Phase() == BattlePhase::Observe) {
        __fightTime += deltaTime;
        if (__fightTime > static_cast<float>(ObserveCD)) {
            // The clock restarts before the dispatch, so while observing just the waves with a
            // delay of 0 or less are due.
            __fightTime = 0;
            DispatchArmyWave();
        }
    } else if (Phase() == BattlePhase::Fighting) {
        __fightTime += deltaTime;  // goes on from what observing left
        DispatchArmyWave();
    }
    BattleLogicHandler::Tick(deltaTime, frameCount);
}

void BattleDefenseLogicHandler::Dispose() {
    BattleLogicHandler::Dispose();
    __waveList.clear();
    battle_.reset();
}

// Each rate row takes its share of each unit type. For 10 units and rates 30, 30 and 40 the waves
// bring 2, 2 and 6, with start indices 0, 2 and 4.
void BattleDefenseLogicHandler::InitWave(const JCPVEDefenseData* row) {
    __dead = 0;
    __total = 0;
    __waveList.clear();
    if (!row) {
        return;
    }
    std::map<int, int> assigned;
    int waveIndex = 0;
    const size_t rows = row->ai.size();
    for (size_t r = 0; r < rows; ++r) {
        const JCDefenseAI& ai = row->ai[r];
        for (const JCItemData& npc : row->npc) {
            const int number = static_cast<int>(npc.number);
            const int b = assigned.contains(npc.id) ? assigned[npc.id] : 0;
            // Single precision, in this order: 30 % of 10 is 2.9999998 and so 2.
            int c = static_cast<int>(static_cast<float>(ai.rate) * 0.01f * static_cast<float>(number));
            // Caps a share at what is left: with 10 units and rates 50 and 100 before the last
            // row, the second share of 10 is cut to 5.
            if (b >= 1 && number < b + c) {
                c = number - b;
            }
            if (r + 1 == rows) {
                c = number - b;  // the last row brings the rest
            }
            if (c > 0) {
                assigned[npc.id] = b + c;
                // An empty share takes no number, so wave numbers run without gaps.
                __waveList.push_back({npc.id, c, ai.angle, static_cast<float>(ai.delay), b, waveIndex});
                ++waveIndex;
            }
        }
    }
    // Summed here because confirmations shrink the list later.
    for (const ArmyWave& w : __waveList) {
        __total += w.count;
    }
}

void BattleDefenseLogicHandler::DispatchArmyWave() {
    std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>> entries;
    for (size_t i = __waveList.size(); i-- > 0;) {
        const ArmyWave& w = __waveList[i];
        if (w.count > 0 && w.delay <= __fightTime) {
            entries.push_back(defense::PlaceUnits(w.waveIndex, w.unitType, w.count, w.angle, w.startIndex));
        }
    }
    if (entries.empty()) {
        return;
    }
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        (void)session->ReqPlaceUnits(entries);
    }
}

void BattleDefenseLogicHandler::OnWaveSuccessEventHandler(int waveIndex) {
    // A repeated or unknown confirmation matches nothing and changes nothing.
    std::erase_if(__waveList, [waveIndex](const ArmyWave& w) { return w.waveIndex == waveIndex; });
}

void BattleDefenseLogicHandler::OnEnemyUnitDeadEventHandler(int64_t instanceId) {
    if (instanceId == 0) {
        return;
    }
    __dead += 1;
    // Equality rather than "at least" lets the finish be asked for once; later deaths pass the
    // total.
    if (__dead == __total) {
        defense::FinishNextFrame(battle_);
    }
}

}  // namespace wendle
