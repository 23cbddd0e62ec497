// The script-driven battle step against the stand-in session, shared by every headless run of a battle script.
#include "battle/world/BattleScriptRunner.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"

namespace wendle {

BattleScriptRunner::BattleScriptRunner(const BattleScript& script, std::shared_ptr<BattleCreateInfo> info)
    : info_(std::move(info)),
      observeSteps_(script.observeSteps > 0 ? script.observeSteps : 1),
      fightSteps_(script.fightSteps > 0 ? script.fightSteps : 1),
      cardsGone_(CardsGoneFrame(script)),
      session_(std::make_shared<OfflineBattleSession>(info_->mode, info_->playerAttack, info_->playerDefense,
                                                      observeSteps_)),
      inputs_(script) {
    // A script that places nothing holds no card from the start.
    session_->SetCanPlaceUnit(!cardsGone_ || *cardsGone_ > 0);
}

BattleScriptRunner::Outcome BattleScriptRunner::Run(const Hooks& hooks, int maxSteps) {
    Outcome out;
    if (!hooks.step) {
        return out;
    }
    BattleSessionPort::Install(session_);
    const int bound = maxSteps > 0 ? maxSteps : Bound();
    size_t scannedCalls = 0;
    const auto work = [&] {
        BattleWorld::Create(info_);
        if (hooks.made) {
            hooks.made();
        }
        BattleWorld::Launch();
        while (out.steps < bound && !out.over) {
            inputs_.PushDue();
            hooks.step();
            ++out.steps;
            const BattleWorld* world = BattleWorld::Instance();
            out.over = !world || world->WorldPhase() == BattlePhase::Over;
            out.frame = world ? world->FrameCount() : out.frame;
            // The stand-in holds the attacker's cards until the script has placed them all.
            session_->SetCanPlaceUnit(!cardsGone_ || out.frame < *cardsGone_);
            // The script's fight ends at its last fighting step, unless the battle ended itself before.
            if (world && world->WorldPhase() == BattlePhase::Fighting && out.frame >= fightSteps_) {
                session_->ReqBeFinish(false);
            }
            if (hooks.stepped) {
                hooks.stepped(world);
            }
            const std::vector<std::string>& calls = session_->Calls();
            bool asked = false;
            for (; scannedCalls < calls.size(); ++scannedCalls) {
                if (calls[scannedCalls].rfind("ReqBeFinish", 0) == 0) {
                    ++out.finishes;
                    asked = true;
                }
            }
            if (asked && out.finishFrame < 0) {
                out.finishFrame = out.frame;
                if (hooks.finishRequested) {
                    hooks.finishRequested(out.finishFrame);
                }
            }
        }
    };
    if (hooks.timed) {
        hooks.timed(work);
    } else {
        work();
    }
    return out;
}

void BattleScriptRunner::End() {
    BattleWorld::Destroy();
    BattleSessionPort::Install(nullptr);
}

}  // namespace wendle
