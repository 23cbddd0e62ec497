// The base phase logic: following the announced phases and counting their time down.
#include "battle/world/BattleLogicHandler.h"

#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle {

BattleLogicHandler::BattleLogicHandler(EBattleGroupType mode) : mode_(mode) {
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            OnPhaseChange(e.phase, e.lastPhase);
        });
}

BattleLogicHandler::~BattleLogicHandler() { CEventManager::UnregEventHandler(this); }

void BattleLogicHandler::SetCreateInfo(const BattleCreateInfo& info) {
    phase_ = BattlePhase::BeReady;
    observeCD_ = static_cast<float>(info.observeCD());
    fightCD_ = static_cast<float>(info.fightingCD());
}

void BattleLogicHandler::Tick(float deltaTime, int frameCount) {
    (void)frameCount;
    if (phase_ == BattlePhase::Observe) {
        observeCD_ -= deltaTime;
    } else if (phase_ == BattlePhase::Fighting) {
        fightCD_ -= deltaTime;
    }
}

void BattleLogicHandler::Dispose() { CEventManager::UnregEventHandler(this); }

void BattleLogicHandler::OnPhaseChange(BattlePhase phase, BattlePhase lastPhase) {
    (void)lastPhase;
    phase_ = phase;
}

}  // namespace wendle
