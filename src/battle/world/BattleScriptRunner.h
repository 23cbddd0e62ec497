// The script-driven battle step: one battle script fought against the stand-in session, one logic step at a time,
// with its inputs fed as their frames come, the attacker's cards held until the script has placed them all and the
// finish asked at the script's last fighting step. The program's battle road, its tests and the benchmarks that
// re-simulate a fixture all fight a script through it, so they share one gate.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/BattleScript.gen.h"
#include "battle/world/BattleCreateInfo.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/ScriptInputFeed.h"

namespace wendle {

class BattleWorld;

class BattleScriptRunner {
public:
    /// What a run ends with.
    struct Outcome {
        int steps = 0;         ///< logic steps run, the observation's included
        int frame = 0;         ///< the world's frame after the last step
        int finishFrame = -1;  ///< the frame of the step at which the session first got a finish request; -1: none
        int finishes = 0;      ///< finish requests the session got (the script's and the battle's own)
        bool over = false;     ///< the battle reached `Over`
    };

    /// What the caller adds to a run.
    struct Hooks {
        /// One logic step: one engine frame of 0.0333 s. Required.
        std::function<void()> step;
        /// Runs `work` (the world's making and launch and every step), under a clock say; none: `work` runs as is.
        std::function<void(const std::function<void()>& work)> timed;
        /// After the world is made, before it is launched.
        std::function<void()> made;
        /// After every step, once the runner's gates ran and before the step's finish request is read: the world
        /// (null once it is gone).
        std::function<void(const BattleWorld* world)> stepped;
        /// Once, at the step where the session first got a finish request: that step's frame.
        std::function<void(int frame)> finishRequested;
    };

    /// A run of `script` on `info` (its creation info, the records copied or not as the caller needs). The stand-in
    /// session moves to fighting after the script's observation steps (at least 1).
    BattleScriptRunner(const BattleScript& script, std::shared_ptr<BattleCreateInfo> info);

    [[nodiscard]] const std::shared_ptr<OfflineBattleSession>& Session() const { return session_; }
    [[nodiscard]] const ScriptInputFeed& Inputs() const { return inputs_; }
    /// The fighting frame at which the finish is asked (the script's fighting steps, at least 1).
    [[nodiscard]] int FightSteps() const { return fightSteps_; }
    /// The steps a run takes at most: the observation, the fight and room for the phase notices.
    [[nodiscard]] int Bound() const { return observeSteps_ + fightSteps_ + 16; }

    /// Installs the session, makes and launches the battle world and steps it until it is over or `maxSteps` steps
    /// ran (0: `Bound()`). Each step: the inputs now due, the step, then the cards (held from the script's
    /// cards-gone frame on) and, while fighting from frame `FightSteps()` on, a finish request. The world and the
    /// session stay for the caller to read; `End` takes them away.
    Outcome Run(const Hooks& hooks, int maxSteps = 0);

    /// Destroys the battle world and uninstalls the session.
    static void End();

private:
    std::shared_ptr<BattleCreateInfo> info_;
    int observeSteps_ = 1;
    int fightSteps_ = 1;
    std::optional<int> cardsGone_;
    std::shared_ptr<OfflineBattleSession> session_;
    ScriptInputFeed inputs_;
};

}  // namespace wendle
