// GameStuff: the legacy engine's holder of the current game context and the rendered frame's timing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/fwd.h"

namespace wendle::legacy {

class GameContext;
class IFrameSynchr;

/// The current context and the timing values of the rendered frame. Its fields are process-wide
/// (global state); most of them are kept for their readers and set by nothing.
class GameStuff {
public:
    /// The process-wide fields.
    struct Fields {
        Fields();
        ~Fields();

        eng::Ref<eng::Transform> LandRoot;                 ///< root of the battle land
        std::unique_ptr<legacy::GameContext> GameContext;  ///< the current context, owned
        IFrameSynchr* FrameSynchr = nullptr;               ///< not used
        bool FrameChanged = false;                         ///< not used
        int32_t CurrentFrame = 0;                          ///< not used
        int32_t MsPerFrame = 0;                            ///< not used
        float SecPerFrame = 0;                             ///< not used
        int64_t CurrentTimeMs = 0;                         ///< not used
        float CurretnTimeSec = 0;                          ///< not used (sic)
        float TotalTime = 0;                               ///< not used
        float DeltaTime = 0;                               ///< not used
        float TimePerFrame = 0;                            ///< not used
        float FrameOffsetTime = 0;                         ///< not used
        float FrameProgress = 0;                           ///< not used
        float LogicTotalTime = 0;                          ///< not used
        float FrameStartTime = 0;     ///< real seconds since start-up when the rendered frame began
        float FramePreferTime = 0;    ///< time budget wished for the frame's work, seconds
        bool _frameTimeOver = false;  ///< the budget was exceeded; cleared by `BeginFrame`
    };

    GameStuff() = delete;

    /// Root of the battle land; null while none is set (or it is gone).
    [[nodiscard]] static eng::Transform* LandRoot();
    static void SetLandRoot(eng::Transform* root);
    /// The current context; null before the first `GameContext::Create`.
    [[nodiscard]] static legacy::GameContext* GameContext();
    /// Makes `context` the current one; the one before ends.
    static void SetGameContext(std::unique_ptr<legacy::GameContext> context);

    /// At the start of each late-frame step of the driver: clears the over-budget flag, notes the
    /// real time since start-up and sets the budget to half a frame at the application's target
    /// frame rate (10 s without a target, a rate below 1).
    static void BeginFrame();
    /// Nothing.
    static void RefreshTimeInfo() {}

    /// The process-wide fields themselves.
    [[nodiscard]] static Fields& Statics();
};

}  // namespace wendle::legacy
