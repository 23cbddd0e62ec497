// The phase logic of a replay: a short observation, then the recorded inputs fed frame by frame
// into the command system until the recorded end frame, and the replay's speed control.
#pragma once

#include <memory>
#include <string_view>

#include "battle/PlaybackInput.gen.h"
#include "battle/world/BattleLogicHandler.h"
#include "engine/routine/RoutineHandle.h"

namespace wendle {

class BattleCommandSystem;

/// Replays a recorded battle (mode 1111). There is no fight time-out: the replay ends at the
/// recorded `frameTotal`.
class BattlePlaybackLogicHandler : public BattleLogicHandler {
public:
    /// Subscribes to the replay's common operations (restart, speed).
    explicit BattlePlaybackLogicHandler(EBattleGroupType mode);
    [[nodiscard]] std::string_view Name() const override { return "BattlePlaybackLogicHandler"; }

    /// Logic steps the headless run may take beyond the recorded frame total (the observation
    /// and the phase notices that end the fight), so that a fight which never reaches its end
    /// cannot hold the frame for good.
    static constexpr int kHeadlessStepMargin = 256;

    void SetCreateInfo(const BattleCreateInfo& info) override;
    /// Only the phase is followed, and a replay without presentation starts its headless run
    /// when the observation begins; the base's phase work does not run.
    void OnPhaseChange() override;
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
    /// Logic steps the last headless run took in its one frame (0 before it ran).
    [[nodiscard]] int HeadlessSteps() const { return headlessSteps_; }

protected:
    /// The replay has ended; nothing by default.
    virtual void OnPlaybackEnd() {}

private:
    /// The headless run on the long-lived scheduler: once the fight has begun, every logic step
    /// up to the end of the replay runs within one frame.
    void DelayRun();
    // The steps of the headless run once the fight has begun (see DelayRun).
    void RunHeadless();

    bool __ignoreProcess = false;
    int __endFrameCount = 0;
    std::shared_ptr<PlaybackInput> __playInput;
    bool ended_ = false;
    BattlePhase handlerPhase_ = BattlePhase::BeReady;
    int headlessSteps_ = 0;
    // What runs on the scheduler (the fight's start a frame after the observation, the headless
    // run) holds this weakly: once the handler is disposed it does nothing, so a late step can
    // never act on a later battle.
    std::shared_ptr<int> battle_ = std::make_shared<int>(0);
    eng::RoutineHandle headless_;
};

}  // namespace wendle
