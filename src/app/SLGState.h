// The game state "SLGState".
#pragma once

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The online state of the shared world map, entered behind the closing clouds and left the same way. Its Out handler
/// stays subscribed for the life of the state object, whatever online state is current.
class SLGState : public OnlineStateSingleton<SLGState>, public CEventOwner {
public:
    /// The world map's music (the hall's).
    static constexpr const char* kBgm = "background_music_1";
    /// Seconds between two looks at whether the world-map scene has loaded.
    static constexpr double kLoadedPoll = 0.01;

    ~SLGState() override;

    /// Subscribes the Out handler.
    void Initialize() override;
    /// Removes it.
    void Uninitialize() override;
    /// Plays the music and starts `DoEnter`; `arg` is not read.
    void OnEnterState(const AnyRef& arg) override;
    /// Stops a pending entry, hides the world map, puts the hall view back home and opens the clouds.
    void OnLeaveState() override;

    void PlayBgm(bool play);
    /// Hall view SlgMap, map loading, HUD, map shown; once the scene has loaded the clouds open and the map's state
    /// is refreshed.
    [[nodiscard]] eng::Routine DoEnter();
    /// The leave's steps; they run at once, so the leave has no routine of its own.
    void DoLeave();

private:
    eng::RoutineHandle enter_;
};

}  // namespace wendle
