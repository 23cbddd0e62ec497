// The boot component: turns the running launcher into the game and owns the game state machine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/design/Fsm.h"
#include "foundation/design/MonoSingleton.h"

namespace eng {
class Camera;
}  // namespace eng

namespace wendle {

/// The asset-package manager's play modes, as the launcher's scene sets `_playMode`.
enum class EPlayMode : int32_t {
    EditorSimulateMode = 0,  ///< the editor's simulation
    OfflinePlayMode = 1,     ///< packages built into the application
    HostPlayMode = 2,        ///< packages from the package server, cached
    WebPlayMode = 3,         ///< packages streamed from the web
};

/// Added by the launcher to the scene object "Boot". It initialises the process-wide services
/// in their fixed order (on creation, then over the frames of its start routine), enters
/// "InitState", and relays the application's pause and quit to the event bus. It lives for the
/// process; a second `Boot` is destroyed at once.
class Boot : public MonoSingleton<Boot> {
public:
    static constexpr int32_t DefaultSleepTime = 300;  ///< screen sleep time-out in seconds set at start

    /// The module and class name the launcher's hand-over looks the component up by.
    static constexpr const char* ModuleName = "Game.Runtime";
    static constexpr const char* ClassName = "Boot";

    /// What the boot reports of its steps, in the program's words ("Fsm InitState ...").
    using Reporter = std::function<void(const std::string& line)>;
    /// Sets where the step reports go (none: nowhere). Global state: a reset drops it.
    static void SetReporter(Reporter reporter);

    /// Steps 1 to 9 of the initialisation (once per live instance).
    void Initialize() override;
    /// Disposes the 2D path finder and the battle world.
    void Uninitialize() override;

    /// The scene camera.
    [[nodiscard]] eng::Camera* GameCamera() const { return _SceneCamera; }
    /// Stores the scene camera and makes it the sprite renderer's camera.
    void SetGameCamera(eng::Camera* camera);
    /// The game state machine; null before `Initialize`.
    [[nodiscard]] wendle::Fsm* Fsm() const { return fsm_.get(); }
    /// True once a `Boot` finished its initialisation; never reset but by a reset of the global state.
    [[nodiscard]] static bool IsInitialized();

    EPlayMode _playMode = EPlayMode::OfflinePlayMode;  ///< published on the blackboard as "PlayMode"

    /// Waits 0.5 s of game time, then makes the entity world (InitECSWorld) unless it was made.
    eng::Routine DelayInitECSWorld();
    /// Makes "Default World" and sets its time scale and the sprite renderer's camera and layer,
    /// once per instance: DelayInitECSWorld does it half a second after the start, and what
    /// needs the world sooner (a login quicker than that, before the home base) calls it first.
    void InitECSWorld();
    /// The boot sequence, steps 1 to 13.
    eng::Routine BootSequence();

protected:
    /// Starts the boot sequence.
    void Start() override;
    /// Fires `CEvent.ApplicationPause` with `paused`.
    void OnApplicationPause(bool paused) override;
    /// Fires `CEvent.ApplicationQuit`, then releases the battle random generator's tables.
    void OnApplicationQuit() override;

private:
    /// Reports one step line.
    static void Report(const std::string& line);

    eng::Camera* _SceneCamera = nullptr;  ///< `GameCamera`
    std::unique_ptr<wendle::Fsm> fsm_;    ///< `Fsm`
    bool ecsWorldMade_ = false;           ///< InitECSWorld ran
};

}  // namespace wendle
