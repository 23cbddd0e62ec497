// The campaign defence waves: the stage's groups as records, their dispatch while fighting, the
// server's confirmations, and the kill count with the finish after the last kill.
#include "battle/modes/BattleCampaignDefenseLogicHandler.h"

#include <algorithm>
#include <string>

#include "battle/modes/DefenseModeRules.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCStageLevel.gen.h"
#include "events/CEventManager.h"
#include "net/messages/BattleMessages.gen.h"
#include "util/game/StringMap.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Due when no row of the group names a delay.
constexpr float kNoDelay = 2147483648.0f;

void FireDeadCount(int total, int dead) {
    CEvent::BattleEvt::OnEnemyDeadCountChange e;
    e.total = total;
    e.dead = dead;
    CEventManager::FireEvent(EventSender(), e);
}

}  // namespace

// Both handlers are active from construction on, before any wave exists. Kills counted before
// observation starts do not matter, because `InitWave` resets the count.
BattleCampaignDefenseLogicHandler::BattleCampaignDefenseLogicHandler(EBattleGroupType mode) : BattleLogicHandler(mode) {
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnEnemyUnitDeadEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnEnemyUnitDeadEvent& e) {
            OnEnemyUnitDeadEventHandler(e.instanceId);
        });
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnDefenseWaveSuccess>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnDefenseWaveSuccess& e) {
            OnWaveSuccessEventHandler(e.waveIndex);
        });
}

void BattleCampaignDefenseLogicHandler::OnPhaseChange() {
    BattleLogicHandler::OnPhaseChange();
    if (Phase() == BattlePhase::Observe) {
        __fightTime = 0;
        InitWave(-1);
    }
}

void BattleCampaignDefenseLogicHandler::Tick(float deltaTime, int frameCount) {
    if (Phase() == BattlePhase::Fighting) {
        // The clock advances before the dispatch, so a record is handled in the very step that
        // reaches its delay, and one with delay 0 goes out in the first fighting step.
        __fightTime += deltaTime;
        DispatchArmyWave();
    }
    BattleLogicHandler::Tick(deltaTime, frameCount);
}

void BattleCampaignDefenseLogicHandler::Dispose() {
    BattleLogicHandler::Dispose();
    __waveList.clear();
    battle_.reset();
}

// Rebuilds everything from zero, including the running key, so confirmations are matched against
// the new records only.
void BattleCampaignDefenseLogicHandler::InitWave(int stage) {
    __total = 0;
    __dead = 0;
    __waveKey = 0;
    __waveList.clear();
    if (stage < 0) {
        const BattleWorld* world = BattleWorld::Instance();
        stage = world ? world->CreateInfo().stage : 0;
    }
    // Shared by all groups of the stage, so a hero's index runs on from one group to the next
    // instead of starting again at 0.
    std::map<int, int> heroCounter;
    const std::shared_ptr<JCStageLevel> levels = ConfigHelper::CfgStageLevel();
    const JCStageLevelData* row = nullptr;
    if (levels) {
        row = levels->stage_level.Find(stage);
    }
    if (row) {
        for (size_t i = 0; i < row->defense_monster_id.size(); ++i) {
            int monsterTemplate = 0;
            // The two lists are matched by position. When the template list is shorter, the group
            // keeps its units and warnings and gets template 0, which switches nothing.
            if (i < row->monster_config_id.size()) {
                monsterTemplate = row->monster_config_id[i];
            } else {
                DebugLogger::LogError("stage " + std::to_string(stage) + ": no wave template for defence group " +
                                      std::to_string(row->defense_monster_id[i]) + ", none is used");
            }
            InitDefenseWave(row->defense_monster_id[i], heroCounter, monsterTemplate);
        }
    }
    // The total counts units, not records: soldier records of 5 and 3 plus one hero make 9.
    // Warning and template records have count 0 and add nothing.
    for (const MonsterWave& w : __waveList) {
        if (w.count > 0) {
            __total += w.count;
        }
    }
    FireDeadCount(__total, 0);
}

void BattleCampaignDefenseLogicHandler::InitDefenseWave(int group, std::map<int, int>& heroCounter,
                                                        int monsterTemplate) {
    const std::shared_ptr<JCStageDefense> table = ConfigHelper::CfgStageDefense();
    const std::vector<JCStageDefenseData>* rows = nullptr;
    if (table) {
        rows = table->stage_defense.Find(group);
    }
    // Becomes the earliest delay in the group, so rows at 30, 10 and 20 seconds switch the
    // template at 10. Without rows it stays at `kNoDelay`.
    float smallest = kNoDelay;
    if (rows) {
        for (const JCStageDefenseData& r : *rows) {
            const float delay = static_cast<float>(r.ai.delay);
            smallest = std::min(smallest, delay);
            for (const std::vector<int>& soldier : r.soldier) {
                // An entry is a unit id followed by its count. A shorter one is skipped before it
                // takes a key, so the numbering stays without gaps.
                if (soldier.size() < 2) {
                    DebugLogger::LogError("defence group " + std::to_string(group) +
                                          ": a soldier entry without a count");
                    continue;
                }
                __waveList.push_back({soldier[0], soldier[1], r.ai.angle, 0, delay, 0, 0, __waveKey});
                __waveKey += 1;
            }
            for (const int hero : r.hero) {
                // A hero id not seen before starts at 0 in the map. The first record of a hero
                // gets index 0, the second 1, and so on.
                const int k = heroCounter[hero];
                heroCounter[hero] = k + 1;
                __waveList.push_back({hero, 1, r.ai.angle, k, delay, 0, 0, __waveKey});
                __waveKey += 1;
            }
            if (!r.des.empty()) {
                // Count and index keep their default 0, so the dispatch requests no units for this
                // record, and it takes no key from the running number.
                MonsterWave message;
                message.delay = delay;
                message.tipKey = GetStringMapKey(r.des);
                __waveList.push_back(message);
            }
        }
    }
    MonsterWave templateRecord;
    templateRecord.delay = smallest;
    templateRecord.monsterTemplate = monsterTemplate;
    __waveList.push_back(templateRecord);
}

// Unit records stay in the list after being requested, so a due one is requested again in every
// fighting step until `OnWaveSuccessEventHandler` removes it. Warnings and template changes need
// no confirmation and are erased as soon as they are handled.
void BattleCampaignDefenseLogicHandler::DispatchArmyWave() {
    std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>> entries;
    // Walking backwards lets a record be erased without shifting those still to be visited. It
    // also means that due records are handled last to first, so a group's template change comes
    // before its units.
    for (size_t i = __waveList.size(); i-- > 0;) {
        const MonsterWave w = __waveList[i];
        if (w.delay > __fightTime) {
            continue;
        }
        if (w.count > 0) {
            entries.push_back(defense::PlaceUnits(w.waveIndex, w.unitType, w.count, w.angle, w.heroIndex));
        }
        if (w.tipKey > 0) {
            if (BattleSessionPort* session = BattleSessionPort::Current()) {
                session->ShowTip(GetStringMapValue(w.tipKey), BattleTipStyle::Warning);
            }
            __waveList.erase(__waveList.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (w.monsterTemplate > 0) {
            CEvent::BattleEvt::OnDefenseWaveTemplateChange change;
            change.template_ = w.monsterTemplate;
            CEventManager::FireEvent(EventSender(), change);
            __waveList.erase(__waveList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (entries.empty()) {
        return;
    }
    // All units due in this step go out in one request. Without a session nothing is lost, since
    // their records are still listed for the next step.
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        (void)session->ReqPlaceUnits(entries);
    }
}

// An index that matches no unit record, such as one already confirmed, changes nothing.
void BattleCampaignDefenseLogicHandler::OnWaveSuccessEventHandler(int waveIndex) {
    for (size_t i = __waveList.size(); i-- > 0;) {
        const MonsterWave& w = __waveList[i];
        // Message and template records carry index 0 too; only unit records are confirmed.
        if (w.waveIndex == waveIndex && w.count > 0) {
            __waveList.erase(__waveList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void BattleCampaignDefenseLogicHandler::OnEnemyUnitDeadEventHandler(int64_t instanceId) {
    if (instanceId == 0) {
        return;
    }
    // Counts events and does not remember ids, so each event with a nonzero id adds one kill.
    __dead += 1;
    // Tested for equality, so the finish is requested only on the kill that reaches the total, not
    // again on later ones.
    if (__dead == __total) {
        defense::FinishNextFrame(battle_);
    }
    FireDeadCount(__total, __dead);
}

}  // namespace wendle
