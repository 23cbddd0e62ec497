// BaseFrameSynchr: the local frame synchroniser's logic, turning real time into logic frames of 45 ms.
#pragma once

#include <cstdint>

#include "legacy/IFrameSynchr.h"

namespace wendle::legacy {

/// Turns the real seconds of each `Advance` into whole logic frames of `SecondPerFrame`, scaled
/// by `FrameScale`; what is left after the last whole frame is banked (at most one frame) towards
/// the first frame of the next `Advance`. It has no network side, no frame buffer and no command
/// queue. A driver calls `Initialize(context)` and `Start()` before advancing it; until both
/// have run (frame length or speed factor 0) it runs no frame and banks nothing.
class BaseFrameSynchr : public IFrameSynchr {
public:
    // ---- the synchroniser's view ----

    [[nodiscard]] int32_t MsPerFrame() const override { return msPerFrame_; }
    void SetMsPerFrame(int32_t value) { msPerFrame_ = value; }
    /// `MsPerFrame` / 1000 (0.045 after `Initialize`).
    [[nodiscard]] float SecondPerFrame() const override { return static_cast<float>(msPerFrame_) / 1000.0f; }
    [[nodiscard]] int32_t CurrentFrame() const override { return currentFrame_; }
    void SetCurrentFrame(int32_t value) { currentFrame_ = value; }
    /// Always 1.
    [[nodiscard]] int32_t FrameLeft() const override { return 1; }
    /// `MsPerFrame` x `CurrentFrame`, multiplied in 32 bits (wrapping as such) and widened.
    [[nodiscard]] int64_t CurrentTimeMs() const override {
        return static_cast<int32_t>(static_cast<uint32_t>(msPerFrame_) * static_cast<uint32_t>(currentFrame_));
    }
    [[nodiscard]] GameContext* Context() const override { return context_; }
    void SetContext(GameContext* context) { context_ = context; }
    [[nodiscard]] float FrameScale() const override { return frameScale_; }
    void SetFrameScale(float value) { frameScale_ = value; }
    [[nodiscard]] float FrameOffsetTime() const override { return frameOffsetTime_; }
    void SetFrameOffsetTime(float value) { frameOffsetTime_ = value; }
    [[nodiscard]] const Action& PreFrameAction() const override { return preFrameAction_; }
    void SetPreFrameAction(Action action) override { preFrameAction_ = std::move(action); }
    /// Called with the whole real time passed to `Advance`, once after each frame it runs.
    [[nodiscard]] const FrameCallback& FrameAction() const override { return frameAction_; }
    void SetFrameAction(FrameCallback action) override { frameAction_ = std::move(action); }
    /// Called by `Start`.
    [[nodiscard]] const Action& StartAction() const { return startAction_; }
    void SetStartAction(Action action) { startAction_ = std::move(action); }
    [[nodiscard]] bool IsStarted() const override { return isStarted_; }
    /// False: nothing speeds the presentation up.
    [[nodiscard]] bool IsSpeedUpMode() const override { return isSpeedUpMode_; }
    void SetIsSpeedUpMode(bool value) { isSpeedUpMode_ = value; }
    /// Always true.
    [[nodiscard]] bool CanStart() const { return true; }

    // ---- its life ----

    /// `Context` = `context`, 45 ms a frame, no frame run yet; then `OnInitialize`.
    virtual void Initialize(GameContext* context);
    /// `OnUninitialize`, then no context.
    void Uninitialize();
    virtual void OnInitialize() {}
    virtual void OnUninitialize() {}
    /// Started at speed 1 with nothing gathered, then `StartAction`.
    void Start() override;
    /// Clears `IsStarted`, which the frame steps do not consult.
    void Stop() override { isStarted_ = false; }
    /// Nothing: there is no command queue.
    void ExecFrameCommands() override {}
    /// True.
    [[nodiscard]] bool CanStep() override { return true; }

    // ---- frames ----

    /// `PreStep(t)`, then up to `maxStep` frames (`Step`, then `FrameAction(t)` for each that
    /// ran), then `PostStep`; returns the frames run.
    int32_t Advance(float t, int32_t maxStep) override;
    /// `LeftTime` = `t`.
    virtual void PreStep(float t) { LeftTime = t; }
    /// Runs one frame when the time left, scaled, pays for what the next frame still needs;
    /// false otherwise, and always false while the frame length or the speed factor is not
    /// positive.
    virtual bool Step();
    /// Banks the scaled time left, up to one frame; nothing while the frame length or the speed
    /// factor is not positive.
    virtual void PostStep();

    float LeftTime = 0;  ///< real seconds of the current `Advance` not yet turned into frames

private:
    /// A frame length and a speed factor that frames can be paid with.
    [[nodiscard]] bool Runnable() const { return msPerFrame_ > 0 && frameScale_ > 0; }

    int32_t msPerFrame_ = 0;          ///< `MsPerFrame`
    int32_t currentFrame_ = 0;        ///< `CurrentFrame`
    Action startAction_;              ///< `StartAction`
    Action preFrameAction_;           ///< `PreFrameAction`
    FrameCallback frameAction_;       ///< `FrameAction`
    bool isSpeedUpMode_ = false;      ///< `IsSpeedUpMode`
    float frameScale_ = 0;            ///< `FrameScale`
    float frameOffsetTime_ = 0;       ///< `FrameOffsetTime`
    bool isStarted_ = false;          ///< `IsStarted`
    GameContext* context_ = nullptr;  ///< `Context`
};

}  // namespace wendle::legacy
