// The phase logic of a replay: a short observation, then the recorded inputs fed frame by frame
// into the command system until the recorded end frame, and the replay's speed control.
#pragma once

#include <memory>
#include <string_view>

#include "battle/PlaybackInput.gen.h"
#include "battle/world/BattleLogicHandler.h"

namespace wendle {

class BattleCommandSystem;

/// Replays a recorded battle (mode 1111). There is no fight time-out: the replay ends at the
/// recorded `frameTotal`.
class BattlePlaybackLogicHandler : public BattleLogicHandler {
public:
    /// Subscribes to the replay's common operations (restart, speed).
    explicit BattlePlaybackLogicHandler(EBattleGroupType mode);
    [[nodiscard]] std::string_view Name() const override { return "BattlePlaybackLogicHandler"; }

    void SetCreateInfo(const BattleCreateInfo& info) override;
    /// Only the phase is followed; the base's phase work does not run.
    void OnPhaseChange() override {}
    void Tick(float deltaTime, int frameCount) override;
    void Dispose() override;

    /// Pushes every recorded input of `frameCount`, list by list: place unit, place weapon,
    /// place reinforcement, move, attack, automatic switch.
    void TryPlayback(int frameCount);
    void OnBattleCommonEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e);

    /// The phase this handler is in: `Exit` once the end of the replay was handled.
    [[nodiscard]] BattlePhase HandlerPhase() const { return handlerPhase_; }
    [[nodiscard]] int EndFrameCount() const { return __endFrameCount; }
    /// The replay runs without presentation, to compute its outcome.
    [[nodiscard]] bool IgnoreProcess() const { return __ignoreProcess; }

protected:
    /// The replay has ended; nothing by default.
    virtual void OnPlaybackEnd() {}

private:
    bool __ignoreProcess = false;
    int __endFrameCount = 0;
    std::shared_ptr<PlaybackInput> __playInput;
    // The fight starts one step after the observation ran out.
    bool fightPending_ = false;
    bool ended_ = false;
    BattlePhase handlerPhase_ = BattlePhase::BeReady;
};

}  // namespace wendle
